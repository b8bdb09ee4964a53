<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>CSAboutDlg</name>
    <message>
        <source>About System</source>
        <translation>درباره سیستم</translation>
    </message>
    <message>
        <source>Released: 20180101</source>
        <translation>انتشار: 20180101</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>CSDeviceSelect</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>انتخاب</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>CSEthernetPropertyEdit</name>
    <message>
        <source>IP Address :</source>
        <translation>آدرس IP :</translation>
    </message>
    <message>
        <source>IP Port No :</source>
        <translation>شماره پورت IP :</translation>
    </message>
    <message>
        <source>Network Communication Timeout (ms):</source>
        <translation>مهلت زمانی ارتباط شبکه (میلی‌ثانیه):</translation>
    </message>
    <message>
        <source>Select Address</source>
        <translation>انتخاب آدرس</translation>
    </message>
</context>
<context>
    <name>CSLoginDlg</name>
    <message>
        <source>Login</source>
        <translation>ورود</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>رمز عبور:</translation>
    </message>
    <message>
        <source>Please enter your password:</source>
        <translation>لطفاً رمز عبور خود را وارد کنید:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
</context>
<context>
    <name>CSRealTimePropertyEdit</name>
    <message>
        <source>Refresh Interval :</source>
        <translation>بازه به‌روزرسانی :</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(ثانیه)</translation>
    </message>
    <message>
        <source>Save Log file of SOE Events in log directory</source>
        <translation>ذخیره فایل گزارش رویدادهای SOE در پوشه گزارش‌ها</translation>
    </message>
    <message>
        <source>Save Log file of SYSTEM Events in log directory</source>
        <translation>ذخیره فایل گزارش رویدادهای سیستم در پوشه گزارش‌ها</translation>
    </message>
</context>
<context>
    <name>CSSerialPropertyEdit</name>
    <message>
        <source>Com Port :</source>
        <translation>پورت COM :</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>نرخ باود :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>توازن (Parity) :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>بیت توقف :</translation>
    </message>
    <message>
        <source>Timeout :</source>
        <translation>مهلت زمانی :</translation>
    </message>
    <message>
        <source>Retry Count :</source>
        <translation>تعداد تلاش مجدد :</translation>
    </message>
</context>
<context>
    <name>CSSystemParamDlg</name>
    <message>
        <source>System Parameter Configuration</source>
        <translation>پیکربندی پارامترهای سیستم</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>زبان:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>RTU System Setting</source>
        <translation>تنظیمات سیستم پایانه دوردست (RTU)</translation>
    </message>
    <message>
        <source>Connection Setting</source>
        <translation>تنظیمات اتصال</translation>
    </message>
    <message>
        <source>Type of Maintenance Connection :</source>
        <translation>نوع اتصال تعمیر و نگهداری :</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>پورت سریال</translation>
    </message>
    <message>
        <source>Ethernet Port</source>
        <translation>پورت اترنت</translation>
    </message>
    <message>
        <source>RTU Cards Setting</source>
        <translation>تنظیمات کارت‌های RTU</translation>
    </message>
    <message>
        <source>Type of Meter Connection :</source>
        <translation>نوع اتصال پاورمتر :</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Real Time Setting</source>
        <translation>تنظیمات پایش بلادرنگ</translation>
    </message>
</context>
<context>
    <name>CsElementRecord</name>
    <message>
        <source>Unnamed</source>
        <translation>بی‌نام</translation>
    </message>
</context>
<context>
    <name>CsManuRecord</name>
    <message>
        <source>Unnamed</source>
        <translation>بی‌نام</translation>
    </message>
</context>
<context>
    <name>GAccessoryDevice</name>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation>حذف کارت</translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation>ذخیره به‌عنوان مدل</translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation>یافتن مدل</translation>
    </message>
</context>
<context>
    <name>GCardDevice</name>
    <message>
        <source>IO #</source>
        <translation>IO #</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>Download Configuration</source>
        <translation>بارگذاری پیکربندی در دستگاه</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation>حذف کارت</translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation>ذخیره به‌عنوان مدل</translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation>یافتن مدل</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Card?</source>
        <translation>آیا از حذف کارت اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>GChargerDevice</name>
    <message>
        <source>Charger</source>
        <translation>شارژر</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Charger?</source>
        <translation>آیا از حذف شارژر اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>GComPort</name>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>GCpuDevice</name>
    <message>
        <source>This is a DNP3.0 CPU Card</source>
        <translation>این یک کارت CPU با پروتکل DNP3.0 است</translation>
    </message>
    <message>
        <source>This is a IEC101/104 CPU Card</source>
        <translation>این یک کارت CPU با پروتکل IEC101/104 است</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>بارگذاری در دستگاه</translation>
    </message>
    <message>
        <source>Download Function Table</source>
        <translation>بارگذاری جدول توابع در دستگاه</translation>
    </message>
    <message>
        <source>Delete CPU</source>
        <translation>حذف CPU</translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation>ذخیره به‌عنوان مدل</translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation>یافتن مدل</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the CPU?</source>
        <translation>آیا از حذف CPU اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>GCpuPort</name>
    <message>
        <source>ComPort</source>
        <translation>پورت COM</translation>
    </message>
</context>
<context>
    <name>GDevice</name>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Please select a model for this device</source>
        <translation>لطفاً یک مدل برای این دستگاه انتخاب کنید</translation>
    </message>
</context>
<context>
    <name>GDeviceSelect</name>
    <message>
        <source>Project Name</source>
        <translation>نام پروژه</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>آدرس IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>ماسک زیرشبکه</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>شماره پورت</translation>
    </message>
</context>
<context>
    <name>GGlobal</name>
    <message>
        <source>Empty Project</source>
        <translation>پروژه خالی</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Database manupulation failed! See log file and contact to your provide</source>
        <translation>عملیات پایگاه داده ناموفق بود! فایل گزارش را بررسی کرده و با تأمین‌کننده خود تماس بگیرید</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Connect to the database failed!</source>
        <translation>اتصال به پایگاه داده ناموفق بود!</translation>
    </message>
</context>
<context>
    <name>GIedDevice</name>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>حذف دستگاه</translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation>ذخیره به‌عنوان مدل</translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation>یافتن مدل</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Meter?</source>
        <translation>آیا از حذف پاورمتر اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the IED?</source>
        <translation>آیا از حذف IED اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Ied Device</source>
        <translation>دستگاه IED</translation>
    </message>
</context>
<context>
    <name>GLoginDlg</name>
    <message>
        <source>Tips</source>
        <translation>توجه</translation>
    </message>
    <message>
        <source>Password Error!</source>
        <translation>رمز عبور اشتباه است!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>Zandrel [</source>
        <translation>Zandrel [</translation>
    </message>
    <message>
        <source>Device Component Library</source>
        <translation>کتابخانه اجزای دستگاه</translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>ویرایشگر ویژگی‌ها</translation>
    </message>
    <message>
        <source>Real Time Monitor</source>
        <translation>پایش بلادرنگ</translation>
    </message>
    <message>
        <source> Online Devices:0</source>
        <translation> دستگاه‌های برخط:0</translation>
    </message>
    <message>
        <source>The total number of LAN device Online</source>
        <translation>تعداد کل دستگاه‌های LAN برخط</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>برای باز کردن دوبار کلیک کنید</translation>
    </message>
    <message>
        <source>Project Name:Empty Project</source>
        <translation>نام پروژه:پروژه خالی</translation>
    </message>
    <message>
        <source>Used Devices:0</source>
        <translation>دستگاه‌های استفاده‌شده:0</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>پروژه</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>سازندگان</translation>
    </message>
    <message>
        <source>SysParam</source>
        <translation>پارامترهای سیستم</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
    <message>
        <source>ExcelReport</source>
        <translation>گزارش Excel</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>بارگذاری در دستگاه</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Upload DB</source>
        <translation>دریافت پایگاه داده</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>بلادرنگ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>نام پروژه:</translation>
    </message>
    <message>
        <source>Used Devices:</source>
        <translation>دستگاه‌های استفاده‌شده:</translation>
    </message>
    <message>
        <source>Device Time: </source>
        <translation>زمان دستگاه: </translation>
    </message>
    <message>
        <source>Creating Report...                                                                                 .</source>
        <translation>در حال ایجاد گزارش...                                                                                 .</translation>
    </message>
    <message>
        <source>Creating Microsoft Excel Document...                                                                                 .</source>
        <translation>در حال ایجاد سند Microsoft Excel...                                                                                 .</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>توجه</translation>
    </message>
    <message>
        <source>Project file has been modified to save?</source>
        <translation>فایل پروژه تغییر کرده است؛ ذخیره شود؟</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>ذخیره نشود</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Real Time Window Engine is Open.<byte value="xd" />
Please close that and try again.</source>
        <translation>موتور پنجره پایش بلادرنگ باز است.</translation>
    </message>
    <message>
        <source>You should Save your project.<byte value="xd" />
Then you can start download database.</source>
        <translation>باید پروژه خود را ذخیره کنید.</translation>
    </message>
    <message>
        <source>System Exit</source>
        <translation>خروج از سیستم</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the system?</source>
        <translation>آیا از خروج از سیستم اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Closing Real Time Window Engine. Please wait sometime to disconnect from device.</source>
        <translation>در حال بستن موتور پنجره پایش بلادرنگ. لطفاً تا قطع ارتباط با دستگاه کمی صبر کنید.</translation>
    </message>
</context>
<context>
    <name>GManuDlg</name>
    <message>
        <source>Edit manufacturers and devices</source>
        <translation>ویرایش سازندگان و دستگاه‌ها</translation>
    </message>
</context>
<context>
    <name>GModemDevice</name>
    <message>
        <source>Modem</source>
        <translation>مودم</translation>
    </message>
    <message>
        <source>MDM#</source>
        <translation>MDM#</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Modem Card?</source>
        <translation>آیا از حذف کارت مودم اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Rtu</source>
        <translation>پایانه دوردست (RTU)</translation>
    </message>
</context>
<context>
    <name>GPMDevice</name>
    <message>
        <source>Power Meter #</source>
        <translation>پاورمتر #</translation>
    </message>
    <message>
        <source>PM Ext.</source>
        <translation>PM خارجی</translation>
    </message>
    <message>
        <source>PM #</source>
        <translation>PM #</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>بارگذاری در دستگاه</translation>
    </message>
    <message>
        <source>Sync With PC Time</source>
        <translation>همگام‌سازی با زمان رایانه</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>حذف دستگاه</translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation>ذخیره به‌عنوان مدل</translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation>یافتن مدل</translation>
    </message>
    <message>
        <source>Power Meter Device</source>
        <translation>دستگاه پاورمتر</translation>
    </message>
</context>
<context>
    <name>GPSDevice</name>
    <message>
        <source>Power Supply</source>
        <translation>منبع تغذیه</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Power Supply?</source>
        <translation>آیا از حذف منبع تغذیه اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Rtu</source>
        <translation>پایانه دوردست (RTU)</translation>
    </message>
</context>
<context>
    <name>GProListView</name>
    <message>
        <source>Property</source>
        <translation>ویژگی</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
</context>
<context>
    <name>GProjectFrame</name>
    <message>
        <source>Project Management</source>
        <translation>مدیریت پروژه</translation>
    </message>
</context>
<context>
    <name>GRtuDevice</name>
    <message>
        <source>Power Supply Card</source>
        <translation>کارت منبع تغذیه</translation>
    </message>
    <message>
        <source>Blank Position</source>
        <translation>موقعیت خالی</translation>
    </message>
    <message>
        <source>CPU #</source>
        <translation>CPU #</translation>
    </message>
    <message>
        <source>MDM #</source>
        <translation>MDM #</translation>
    </message>
    <message>
        <source>I/O #</source>
        <translation>I/O #</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>خالی</translation>
    </message>
    <message>
        <source>CHARGER</source>
        <translation>شارژر</translation>
    </message>
    <message>
        <source>Power Meter #1</source>
        <translation>پاورمتر #1</translation>
    </message>
    <message>
        <source>Power Meter # </source>
        <translation>پاورمتر # </translation>
    </message>
    <message>
        <source>IED  #</source>
        <translation>IED  #</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>حذف دستگاه</translation>
    </message>
    <message>
        <source>Print Structure</source>
        <translation>چاپ ساختار</translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation>ذخیره به‌عنوان مدل</translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation>یافتن مدل</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>You Should Remove Cards then Remove Subrack!</source>
        <translation>ابتدا باید کارت‌ها و سپس رک را حذف کنید!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the device?</source>
        <translation>آیا از حذف دستگاه اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>دستگاه</translation>
    </message>
</context>
<context>
    <name>GSocket</name>
    <message>
        <source>TCP Server</source>
        <translation>TCP Server</translation>
    </message>
    <message>
        <source>TCP Client</source>
        <translation>TCP Client</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Socket #</source>
        <translation>سوکت #</translation>
    </message>
</context>
<context>
    <name>GSystemParamDlg</name>
    <message>
        <source>English</source>
        <translation>انگلیسی</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>Ethernet Port</source>
        <translation>پورت اترنت</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>پورت سریال</translation>
    </message>
    <message>
        <source>Warining</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>There is an invalid entry in your data</source>
        <translation>داده‌های شما شامل یک ورودی نامعتبر است</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tips</source>
        <translation>توجه</translation>
    </message>
    <message>
        <source>Program is already running!</source>
        <translation>برنامه از قبل در حال اجرا است!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Create a database connection...</source>
        <translation>ایجاد اتصال به پایگاه داده...</translation>
    </message>
    <message>
        <source>Load Project Template...</source>
        <translation>بارگذاری الگوی پروژه...</translation>
    </message>
    <message>
        <source>Initialize the UDP communication...</source>
        <translation>راه‌اندازی ارتباط UDP...</translation>
    </message>
    <message>
        <source>Input Format Error!</source>
        <translation>خطای قالب ورودی!</translation>
    </message>
</context>
<context>
    <name>QtColorComboBox</name>
    <message>
        <source>Light Pink</source>
        <translation>صورتی روشن</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>صورتی</translation>
    </message>
    <message>
        <source>Crimson red</source>
        <translation>قرمز زرشکی</translation>
    </message>
    <message>
        <source>Purple red</source>
        <translation>قرمز ارغوانی</translation>
    </message>
    <message>
        <source>Weak violet red</source>
        <translation>قرمز بنفش کم‌رنگ</translation>
    </message>
    <message>
        <source>Pink passion</source>
        <translation>صورتی تند</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>صورتی پررنگ</translation>
    </message>
    <message>
        <source>In violet red</source>
        <translation>قرمز بنفش متوسط</translation>
    </message>
    <message>
        <source>Dark purple</source>
        <translation>ارغوانی تیره</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>خارمریمی</translation>
    </message>
    <message>
        <source>plum purple</source>
        <translation>آلویی</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفشه‌ای</translation>
    </message>
    <message>
        <source>Magenta (Rose Red)</source>
        <translation>سرخابی (قرمز رز)</translation>
    </message>
    <message>
        <source>Deep Magenta</source>
        <translation>سرخابی تیره</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>ارغوانی</translation>
    </message>
    <message>
        <source>In Orchid Purple</source>
        <translation>ارکیده‌ای متوسط</translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation>بنفش تیره</translation>
    </message>
    <message>
        <source>Dark purple orchid</source>
        <translation>ارکیده‌ای تیره</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>نیلی</translation>
    </message>
    <message>
        <source>Blue Violet</source>
        <translation>آبی بنفش</translation>
    </message>
    <message>
        <source>In purple</source>
        <translation>ارغوانی متوسط</translation>
    </message>
    <message>
        <source>In dark blue</source>
        <translation>آبی تیره متوسط</translation>
    </message>
    <message>
        <source>Stone Blue</source>
        <translation>آبی سنگی</translation>
    </message>
    <message>
        <source>Dark gray-blue</source>
        <translation>آبی خاکستری تیره</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>اسطوخودوسی</translation>
    </message>
    <message>
        <source>Ghost White</source>
        <translation>سفید مه‌گون</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>آبی</translation>
    </message>
    <message>
        <source>China Blue</source>
        <translation>آبی چینی</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>آبی نیمه‌شب</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>آبی تیره</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>سرمه‌ای</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>آبی سلطنتی</translation>
    </message>
    <message>
        <source>Cornflower Blue</source>
        <translation>آبی گل گندمی</translation>
    </message>
    <message>
        <source>Light steel blue</source>
        <translation>آبی فولادی روشن</translation>
    </message>
    <message>
        <source>Light slate gray</source>
        <translation>خاکستری سنگی روشن</translation>
    </message>
    <message>
        <source>Slate gray</source>
        <translation>خاکستری سنگی</translation>
    </message>
    <message>
        <source>Flash blue</source>
        <translation>آبی براق</translation>
    </message>
    <message>
        <source>Alice Blue</source>
        <translation>آبی آلیسی</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>آبی فولادی</translation>
    </message>
    <message>
        <source>Bright sky blue</source>
        <translation>آبی آسمانی روشن</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>آبی آسمانی</translation>
    </message>
    <message>
        <source>Deep azure</source>
        <translation>لاجوردی پررنگ</translation>
    </message>
    <message>
        <source>Brilliant Blue</source>
        <translation>آبی تابان</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>آبی پودری</translation>
    </message>
    <message>
        <source>Army Blue</source>
        <translation>آبی ارتشی</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>لاجوردی</translation>
    </message>
    <message>
        <source>Shallow Cyan</source>
        <translation>فیروزه‌ای روشن</translation>
    </message>
    <message>
        <source>Weak Emerald</source>
        <translation>زمردی کم‌رنگ</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>فیروزه‌ای</translation>
    </message>
    <message>
        <source>Chloromelanite Gem</source>
        <translation>یشمی</translation>
    </message>
    <message>
        <source>Dark slate-gray</source>
        <translation>خاکستری سنگی تیره</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>فیروزه‌ای تیره</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>سبز کله‌غازی</translation>
    </message>
    <message>
        <source>In the Emerald</source>
        <translation>زمردی متوسط</translation>
    </message>
    <message>
        <source>Shallow Ocean Green</source>
        <translation>سبز دریایی روشن</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>زمردی</translation>
    </message>
    <message>
        <source>Stone green</source>
        <translation>سبز سنگی</translation>
    </message>
    <message>
        <source>In the green gems</source>
        <translation>سبز گوهری متوسط</translation>
    </message>
    <message>
        <source>In Spring Green</source>
        <translation>سبز بهاری متوسط</translation>
    </message>
    <message>
        <source>Mint cream</source>
        <translation>کرم نعنایی</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>سبز بهاری</translation>
    </message>
    <message>
        <source>Sino-Ocean Green</source>
        <translation>سبز دریایی متوسط</translation>
    </message>
    <message>
        <source>Ocean Green</source>
        <translation>سبز دریایی</translation>
    </message>
    <message>
        <source>Honey</source>
        <translation>عسلی</translation>
    </message>
    <message>
        <source>Greenish</source>
        <translation>سبز روشن</translation>
    </message>
    <message>
        <source>Weak Green</source>
        <translation>سبز کم‌رنگ</translation>
    </message>
    <message>
        <source>Dark sea green</source>
        <translation>سبز دریایی تیره</translation>
    </message>
    <message>
        <source>Flash dark green</source>
        <translation>سبز لیمویی</translation>
    </message>
    <message>
        <source>Flashing Green</source>
        <translation>سبز درخشان</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>سبز جنگلی</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>سبز تیره</translation>
    </message>
    <message>
        <source>Chatterton Green Wine</source>
        <translation>سبز شارتروز</translation>
    </message>
    <message>
        <source>Grass Green</source>
        <translation>سبز چمنی</translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation>سبز مایل به زرد</translation>
    </message>
    <message>
        <source>Dark olive green</source>
        <translation>سبز زیتونی تیره</translation>
    </message>
    <message>
        <source>Yellow-green</source>
        <translation>زرد مایل به سبز</translation>
    </message>
    <message>
        <source>Olive brown</source>
        <translation>قهوه‌ای زیتونی</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>بژ</translation>
    </message>
    <message>
        <source>Chrysanthemum</source>
        <translation>داوودی</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>عاجی</translation>
    </message>
    <message>
        <source>Shallow Yellow</source>
        <translation>زرد روشن</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>زرد</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>زیتونی</translation>
    </message>
    <message>
        <source>Dark brown</source>
        <translation>قهوه‌ای تیره</translation>
    </message>
    <message>
        <source>Lemon Silk</source>
        <translation>لیمویی ابریشمی</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>طلایی کم‌رنگ</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>برنزه</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>طلایی</translation>
    </message>
    <message>
        <source>Sphacelotheca</source>
        <translation>کاکل ذرتی</translation>
    </message>
    <message>
        <source>Micrantha</source>
        <translation>طلایی خردلی</translation>
    </message>
    <message>
        <source>Dark Gold</source>
        <translation>طلایی تیره</translation>
    </message>
    <message>
        <source>White flowers</source>
        <translation>سفید گلی</translation>
    </message>
    <message>
        <source>Old Lace</source>
        <translation>سفید توری</translation>
    </message>
    <message>
        <source>Wheaten</source>
        <translation>گندمی</translation>
    </message>
    <message>
        <source>Buckskin</source>
        <translation>پوست آهویی</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>نارنجی</translation>
    </message>
    <message>
        <source>Papaya</source>
        <translation>پاپایی</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>زردآلویی</translation>
    </message>
    <message>
        <source>Nava</source>
        <translation>سفید ناواهو</translation>
    </message>
    <message>
        <source>Antique</source>
        <translation>سفید عتیقه</translation>
    </message>
    <message>
        <source>Brown tee</source>
        <translation>قهوه‌ای روشن</translation>
    </message>
    <message>
        <source>Hardwood</source>
        <translation>چوبی</translation>
    </message>
    <message>
        <source>Blank Yellow</source>
        <translation>زرد بیسکویتی</translation>
    </message>
    <message>
        <source>Deep orange</source>
        <translation>نارنجی پررنگ</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>کتانی</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>پرو</translation>
    </message>
    <message>
        <source>Peach flesh</source>
        <translation>هلویی</translation>
    </message>
    <message>
        <source>Brown sand</source>
        <translation>قهوه‌ای شنی</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>شکلاتی</translation>
    </message>
    <message>
        <source>Heavy brown</source>
        <translation>قهوه‌ای سیر</translation>
    </message>
    <message>
        <source>Sea Shell</source>
        <translation>صدفی</translation>
    </message>
    <message>
        <source>Loess Sienna</source>
        <translation>اخرایی</translation>
    </message>
    <message>
        <source>Light salmon meat </source>
        <translation>سالمونی روشن </translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>مرجانی</translation>
    </message>
    <message>
        <source>Orange red</source>
        <translation>نارنجی مایل به قرمز</translation>
    </message>
    <message>
        <source>Dark meat</source>
        <translation>گوشتی تیره</translation>
    </message>
    <message>
        <source>Lycopene</source>
        <translation>گوجه‌ای</translation>
    </message>
    <message>
        <source>Mist Rose</source>
        <translation>رز مه‌آلود</translation>
    </message>
    <message>
        <source>meat</source>
        <translation>گوشتی</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>برفی</translation>
    </message>
    <message>
        <source>Light coral</source>
        <translation>مرجانی روشن</translation>
    </message>
    <message>
        <source>Rose Brown</source>
        <translation>قهوه‌ای رزی</translation>
    </message>
    <message>
        <source>Indian Red</source>
        <translation>قرمز هندی</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>قرمز</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>قهوه‌ای</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>آجری</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>زرشکی</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>شرابی</translation>
    </message>
    <message>
        <source>White</source>
        <translation>سفید</translation>
    </message>
    <message>
        <source>White smoke</source>
        <translation>سفید دودی</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>خاکستری روشن</translation>
    </message>
    <message>
        <source>Shallow Gray</source>
        <translation>خاکستری کم‌رنگ</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>نقره‌ای</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>خاکستری تیره</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>خاکستری</translation>
    </message>
    <message>
        <source>Dim gray</source>
        <translation>خاکستری مات</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>سیاه</translation>
    </message>
    <message>
        <source>System</source>
        <translation>سیستم</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>بیشتر...</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>رنگ سفارشی</translation>
    </message>
    <message>
        <source>User Color 99</source>
        <translation>رنگ کاربر 99</translation>
    </message>
</context>
</TS>