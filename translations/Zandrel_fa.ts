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
    <name>CSCpuFunctionDownloadDlg</name>
    <message>
        <source>Downloading Function Table</source>
        <translation>بارگذاری جدول توابع</translation>
    </message>
    <message>
        <source>Are you sure to Update Function Table?</source>
        <translation>آیا از به‌روزرسانی جدول توابع مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Device: [unKnown]</source>
        <translation>دستگاه: [ناشناخته]</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>آغاز به‌روزرسانی</translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation>پیشرفته +</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>CSDeviceDownKernelDlg</name>
    <message>
        <source>Downloading New Kernel to Device</source>
        <translation>بارگذاری هستهٔ تازه در دستگاه</translation>
    </message>
    <message>
        <source>Select New Firmware file to update.</source>
        <translation>پروندهٔ سفت‌افزار تازه را برای به‌روزرسانی برگزینید.</translation>
    </message>
    <message>
        <source>Device: [unKnown]</source>
        <translation>دستگاه: [ناشناخته]</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>گزینش سفت‌افزار</translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation>پیشرفته +</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>آغاز به‌روزرسانی</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>CSDeviceSelect</name>
    <message>
        <source>Device Selection</source>
        <translation>انتخاب دستگاه</translation>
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
    <name>CSDeviceSolidifyDlg</name>
    <message>
        <source>Downloading Configuration</source>
        <translation>بارگذاری پیکربندی در دستگاه</translation>
    </message>
    <message>
        <source>Sure you want to update the</source>
        <translation>آیا از به‌روزرسانی مطمئن هستید</translation>
    </message>
    <message>
        <source>Device: [unKnown]</source>
        <translation>دستگاه: [ناشناخته]</translation>
    </message>
    <message>
        <source>Select Cfg</source>
        <translation>انتخاب پیکربندی</translation>
    </message>
    <message>
        <source>Backup Cfg</source>
        <translation>پشتیبان پیکربندی</translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation>پیشرفته +</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>شروع به‌روزرسانی</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>CSDoManualCommandDlg</name>
    <message>
        <source>DoManualCommand</source>
        <translation>فرمان دستی DO</translation>
    </message>
    <message>
        <source>Control Point Information: </source>
        <translation>اطلاعات نقطه کنترل: </translation>
    </message>
    <message>
        <source>Index Number:</source>
        <translation>شماره شاخص:</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>نام کانال:</translation>
    </message>
    <message>
        <source>Control Attributes: </source>
        <translation>ویژگی‌های کنترل: </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>On</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>On Time Pulse (ms) :</source>
        <translation>پالس زمان روشن (ms) :</translation>
    </message>
    <message>
        <source>Off Time pulse (ms) :</source>
        <translation>پالس زمان خاموش (ms) :</translation>
    </message>
    <message>
        <source>Remote Control Messages: </source>
        <translation>پیام‌های کنترل از دور: </translation>
    </message>
    <message>
        <source>Remote control did not choose ......</source>
        <translation>کنترل از دور انتخاب نشده است ......</translation>
    </message>
    <message>
        <source>Exec</source>
        <translation>اجرا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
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
    <name>CSManuEdit</name>
    <message>
        <source>manuedit</source>
        <translation>ویرایش سازنده</translation>
    </message>
    <message>
        <source>Factory Edit</source>
        <translation>ویرایش سازنده</translation>
    </message>
    <message>
        <source>Factory Name:</source>
        <translation>نام سازنده:</translation>
    </message>
    <message>
        <source>Factory Desc:</source>
        <translation>توضیحات سازنده:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>شخص رابط:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>تلفن:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>تلفن همراه:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>ایمیل:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>آدرس:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>تصویر:</translation>
    </message>
    <message>
        <source>Photo View</source>
        <translation>نمایش تصویر</translation>
    </message>
</context>
<context>
    <name>CSPMDownloadDlg</name>
    <message>
        <source>Downloading Configuration</source>
        <translation>بارگذاری پیکربندی</translation>
    </message>
    <message>
        <source>Are you sure to update configuration?</source>
        <translation>آیا از به‌روزرسانی پیکربندی مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Device: [unKnown]</source>
        <translation>دستگاه: [ناشناخته]</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>آغاز به‌روزرسانی</translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation>پیشرفته +</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>CSProjectPropertyDlg</name>
    <message>
        <source>Project Properties</source>
        <translation>ویژگی‌های پروژه</translation>
    </message>
    <message>
        <source>ProjectName:</source>
        <translation>نام پروژه:</translation>
    </message>
    <message>
        <source>ProjectDescription:</source>
        <translation>توضیحات پروژه:</translation>
    </message>
    <message>
        <source>EngineerName:</source>
        <translation>نام مهندس:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>شرکت:</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>واحد:</translation>
    </message>
    <message>
        <source>Project Number:</source>
        <translation>شماره پروژه:</translation>
    </message>
    <message>
        <source>Project Version:</source>
        <translation>نسخه پروژه:</translation>
    </message>
    <message>
        <source>Build Date:</source>
        <translation>تاریخ ایجاد:</translation>
    </message>
    <message>
        <source>Licensed Point Count:</source>
        <translation>تعداد نقاط مجاز (لایسنس):</translation>
    </message>
    <message>
        <source>Used Point Count:</source>
        <translation>تعداد نقاط استفاده‌شده:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>یادداشت:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>تصویر:</translation>
    </message>
    <message>
        <source>Photo View</source>
        <translation>نمایش تصویر</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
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
    <name>CSRealTimeSetting</name>
    <message>
        <source>GRealTimeSetting</source>
        <translation>تنظیم بی‌درنگ</translation>
    </message>
    <message>
        <source>Warm Reset RTU</source>
        <translation>راه‌اندازی گرم RTU</translation>
    </message>
    <message>
        <source>Enable Local Command</source>
        <translation>فعال کردن فرمان محلی</translation>
    </message>
    <message>
        <source>Sync CPU Time with PC</source>
        <translation>همزمانی ساعت CPU با رایانه</translation>
    </message>
    <message>
        <source>Acknowledge Alarms</source>
        <translation>تأیید هشدارها</translation>
    </message>
    <message>
        <source>Acknowledge LAN Alarms</source>
        <translation>تأیید هشدارهای شبکه</translation>
    </message>
    <message>
        <source>Clear RTU Database</source>
        <translation>پاک کردن پایگاه داده RTU</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>CSRtuTypeEdit</name>
    <message>
        <source>GRtuTypeEdit</source>
        <translation>ویرایش مدل RTU</translation>
    </message>
    <message>
        <source>Rtu Model Editor</source>
        <translation>ویرایشگر مدل RTU</translation>
    </message>
    <message>
        <source>Device Types</source>
        <translation>انواع دستگاه</translation>
    </message>
    <message>
        <source>Connection Types</source>
        <translation>انواع اتصال</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>ستون 1</translation>
    </message>
    <message>
        <source>Model Name:</source>
        <translation>نام مدل:</translation>
    </message>
    <message>
        <source>Model Desc:</source>
        <translation>توضیحات مدل:</translation>
    </message>
    <message>
        <source>Factory:</source>
        <translation>سازنده:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>تصویر:</translation>
    </message>
    <message>
        <source>Photo View</source>
        <translation>نمایش تصویر</translation>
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
    <name>ConfigTransfer</name>
    <message>
        <source>The upload was ended after section %1 of %2. Nothing is written to the RTU by an upload: it keeps its configuration.</source>
        <translation>خواندن پیکربندی پس از قسمت %1 از %2 پایان یافت. خواندن چیزی در RTU نمی‌نویسد: پیکربندی آن دست‌نخورده می‌ماند.</translation>
    </message>
    <message>
        <source>No section of the configuration had been written: the RTU keeps its configuration.</source>
        <translation>هیچ قسمتی از پیکربندی نوشته نشده بود: RTU پیکربندی پیشین خود را نگه می‌دارد.</translation>
    </message>
    <message>
        <source>All %1 sections had been written: the RTU holds the new configuration.</source>
        <translation>هر %1 قسمت نوشته شده بود: RTU پیکربندی تازه را دارد.</translation>
    </message>
    <message>
        <source>The download was interrupted after section %1 of %2: the RTU holds an incomplete configuration. Download the configuration again before the RTU is put back to work.</source>
        <translation>بارگذاری پس از قسمت %1 از %2 قطع شد: RTU پیکربندی‌ای ناقص دارد. پیش از آنکه RTU دوباره به کار گرفته شود، پیکربندی را دوباره بارگذاری کنید.</translation>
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
    <name>CsProjectRecord</name>
    <message>
        <source>A project needs a name; a blank name is not taken.</source>
        <translation>پروژه به نام نیاز دارد؛ نام خالی پذیرفته نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>DDM</name>
    <message>
        <source>Error Building ConfigurationFile</source>
        <translation>خطا در ساخت فایل پیکربندی</translation>
    </message>
    <message>
        <source>There is no device in project.</source>
        <translation>هیچ دستگاهی در پروژه نیست.</translation>
    </message>
    <message>
        <source>The Setup Configuration Registers are more than space availble in device.<byte value="xd" />
Please edit Setup registers and try again.</source>
        <translation>رجیسترهای تنظیم پیکربندی بیش از فضای موجود در دستگاه است.<byte value="xd" />
لطفاً رجیسترهای تنظیم را ویرایش کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The IED "%1" at position %2 reads %3 registers; its register map holds %4.<byte value="xd" />
Please remove registers from its scan lists and try again.</source>
        <translation>تجهیز هوشمند «%1» در جایگاه %2 تعداد %3 رجیستر می‌خواند؛ نقشهٔ رجیسترهای آن %4 جا دارد.<byte value="xd" />
لطفاً رجیسترهایی را از فهرست‌های پویش آن حذف کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Error Code 03 : Number of Functions codes exceeds 10 in scan time 1, please fill blanks with non proved registers to decrease functions.</source>
        <translation>کد خطا 03 : تعداد کدهای تابع در زمان پویش 1 از 10 بیشتر است؛ برای کاستن از تابع‌ها، فاصله‌ها را با رجیسترهای بی‌استفاده پر کنید.</translation>
    </message>
    <message>
        <source>Error Code 04 : Number of Functions code exceeds 3 in scan time 2, please fill blanks with non proved registers to decrease functions.</source>
        <translation>کد خطا 04 : تعداد کدهای تابع در زمان پویش 2 از 3 بیشتر است؛ برای کاستن از تابع‌ها، فاصله‌ها را با رجیسترهای بی‌استفاده پر کنید.</translation>
    </message>
    <message>
        <source>The power meter "%1" keeps configuration values of a layout this program does not know, and setup registers made from them.<byte value="xd" />
Open the meter's Configuration dialog, set its values and press Save, save the project and build the configuration again.</source>
        <translation>کنتور «%1» مقدارهای پیکربندی با چینشی دارد که این برنامه نمی‌شناسد، و رجیسترهای تنظیمی که از آن‌ها ساخته شده است.<byte value="xd" />
پنجرهٔ پیکربندی کنتور را باز کنید، مقدارهای آن را تعیین کنید و «ذخیره» را بزنید، پروژه را ذخیره کنید و پیکربندی را دوباره بسازید.</translation>
    </message>
    <message>
        <source>The power meter "%1" has the Modbus Address %2, outside the range 1 to 247 of a meter's address: the RTU would poll it and write its setup registers at another address, another device's or every meter's.<byte value="xd" />
Set the meter's Modbus Address in the Property Editor to a value from 1 to 247, save the project and build the configuration again.</source>
        <translation>«نشانی مدباس» کنتور «%1» %2 است، بیرون از بازهٔ 1 تا 247 نشانی کنتور: RTU آن را در نشانی دیگری، نشانی دستگاهی دیگر یا همهٔ کنتورها، می‌پرسد و رجیسترهای تنظیمش را در آن می‌نویسد.<byte value="xd" />
نشانی مدباس کنتور را در ویرایشگر ویژگی‌ها روی مقداری از 1 تا 247 بگذارید، پروژه را ذخیره کنید و پیکربندی را دوباره بسازید.</translation>
    </message>
    <message>
        <source>The IED "%1" has the Modbus Address %2, outside the range 0 to 247 of a device's address: the RTU would poll it at another address.<byte value="xd" />
Set the IED's Modbus Address in the Property Editor to a value from 0 to 247, save the project and build the configuration again.</source>
        <translation>«نشانی مدباس» تجهیز هوشمند «%1» %2 است، بیرون از بازهٔ 0 تا 247 نشانی دستگاه: RTU آن را در نشانی دیگری می‌پرسد.<byte value="xd" />
نشانی مدباس تجهیز هوشمند را در ویرایشگر ویژگی‌ها روی مقداری از 0 تا 247 بگذارید، پروژه را ذخیره کنید و پیکربندی را دوباره بسازید.</translation>
    </message>
    <message>
        <source>The setup registers of the power meter "%1" cannot be made from its configuration: its register map does not take it (code %2).<byte value="xd" />
Open the meter's Configuration dialog, check the values and press Save, save the project and build the configuration again.</source>
        <translation>رجیسترهای تنظیم کنتور «%1» از پیکربندی آن ساخته نمی‌شوند: نقشهٔ رجیسترهای آن، آن را نمی‌پذیرد (کد %2).<byte value="xd" />
پنجرهٔ پیکربندی کنتور را باز کنید، مقدارها را بررسی کنید و «ذخیره» را بزنید، پروژه را ذخیره کنید و پیکربندی را دوباره بسازید.</translation>
    </message>
    <message>
        <source>The configuration of the power meter "%1" is incomplete: its setting "%2" has no value, so its setup registers cannot be made.<byte value="xd" />
Set it on %3, press Save, save the project and build the configuration again.</source>
        <translation>پیکربندی کنتور «%1» کامل نیست: تنظیم «%2» آن مقداری ندارد، پس رجیسترهای تنظیم آن ساخته نمی‌شوند.<byte value="xd" />
آن را در %3 تعیین کنید، «ذخیره» را بزنید، پروژه را ذخیره کنید و پیکربندی را دوباره بسازید.</translation>
    </message>
    <message>
        <source>The configuration of the power meter "%1" is incomplete: its setting "%2" holds %3, which is no number, so its setup registers cannot be made.<byte value="xd" />
Set it on %4, press Save, save the project and build the configuration again.</source>
        <translation>پیکربندی کنتور «%1» کامل نیست: تنظیم «%2» آن مقدار %3 را دارد که عدد نیست، پس رجیسترهای تنظیم آن ساخته نمی‌شوند.<byte value="xd" />
آن را در %4 تعیین کنید، «ذخیره» را بزنید، پروژه را ذخیره کنید و پیکربندی را دوباره بسازید.</translation>
    </message>
    <message>
        <source>The setting "%1" of the power meter "%2" holds %3, %4.<byte value="xd" />
Change it on %5, save the project and build the configuration again.</source>
        <translation>تنظیم «%1» در کنتور «%2» مقدار %3 را دارد %4.<byte value="xd" />
آن را در %5 تغییر دهید، پروژه را ذخیره کنید و پیکربندی را دوباره بسازید.</translation>
    </message>
    <message>
        <source>The setting "%1" of the IED "%2" holds %3, %4.<byte value="xd" />
Change it on %5, save the project and build the configuration again.</source>
        <translation>تنظیم «%1» در تجهیز هوشمند «%2» مقدار %3 را دارد %4.<byte value="xd" />
آن را در %5 تغییر دهید، پروژه را ذخیره کنید و پیکربندی را دوباره بسازید.</translation>
    </message>
    <message>
        <source>The setting "%1" of the CPU card "%2" holds %3, %4.<byte value="xd" />
Change it in the card's "Configuration" dialog (right-click the CPU card on the rack), save the project and build the configuration again.</source>
        <translation>تنظیم «%1» در کارت CPU با نام «%2» مقدار %3 را دارد %4.<byte value="xd" />
آن را در پنجرهٔ «پیکربندی» کارت تغییر دهید (روی کارت CPU در رک کلیک راست کنید)، پروژه را ذخیره کنید و پیکربندی را دوباره بسازید.</translation>
    </message>
</context>
<context>
    <name>GACIVDownloadDlg</name>
    <message>
        <source>Slot Number: %1</source>
        <translation>شمارهٔ شکاف: %1</translation>
    </message>
</context>
<context>
    <name>GAccessoryDevice</name>
    <message>
        <source>Delete Card</source>
        <translation>حذف کارت</translation>
    </message>
</context>
<context>
    <name>GCardDevice</name>
    <message>
        <source>IO #</source>
        <translation>IO #</translation>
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
        <source>Are you sure you want to delete the Card?</source>
        <translation>آیا از حذف کارت اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>GChangeNotice</name>
    <message>
        <source>The connection to the database server was lost while the change was being committed; it is not known whether it was made.
%1
Look at the database again once the server can be reached, before making the change again.</source>
        <translation>ارتباط با سرور پایگاه داده هنگام ثبت نهایی تغییر قطع شد؛ معلوم نیست که این تغییر انجام شده است یا نه.
%1
پیش از انجام دوبارهٔ تغییر، هنگامی که سرور در دسترس است، پایگاه داده را دوباره بررسی کنید.</translation>
    </message>
    <message>
        <source>Another session of the database holds this project and did not release it within %1 seconds.</source>
        <translation>نشست دیگری از پایگاه داده این پروژه را در دست دارد و در %1 ثانیه آن را رها نکرد.</translation>
    </message>
</context>
<context>
    <name>GChannelText</name>
    <message>
        <source>(Reserve)</source>
        <translation>(رزرو)</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>ناموجود</translation>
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
    <message>
        <source>MODBUS</source>
        <translation>مدباس</translation>
    </message>
</context>
<context>
    <name>GConfReader</name>
    <message>
        <source>The definition file %1 is missing.</source>
        <translation>فایل تعریف %1 وجود ندارد.</translation>
    </message>
    <message>
        <source>The definition file %1 cannot be read (%2).</source>
        <translation>فایل تعریف %1 خوانده نمی‌شود (%2).</translation>
    </message>
    <message>
        <source>The definition file %1 is empty.</source>
        <translation>فایل تعریف %1 خالی است.</translation>
    </message>
    <message>
        <source>The definition file %1 has no section [%2]: it is damaged or of another version.</source>
        <translation>فایل تعریف %1 بخش [%2] را ندارد: آسیب دیده است یا از نسخه دیگری است.</translation>
    </message>
    <message>
        <source>too few fields</source>
        <translation>فیلدها کمتر از حد لازم است</translation>
    </message>
    <message>
        <source>field %1 is no number</source>
        <translation>فیلد %1 عدد نیست</translation>
    </message>
    <message>
        <source>the editor "%1" is unknown</source>
        <translation>ویرایشگر «%1» ناشناخته است</translation>
    </message>
    <message>
        <source>the list has no options</source>
        <translation>فهرست هیچ گزینه‌ای ندارد</translation>
    </message>
    <message>
        <source>the spin box has no bounds</source>
        <translation>جعبه عددی کران ندارد</translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation>سطر %1 (%2): %3</translation>
    </message>
    <message>
        <source>The definition file %1 has %2 lines that the program cannot use; what they define is left out or stays empty:</source>
        <translation>فایل تعریف %1 دارای %2 سطر است که برنامه نمی‌تواند از آن‌ها استفاده کند؛ آنچه تعریف می‌کنند کنار گذاشته می‌شود یا خالی می‌ماند:</translation>
    </message>
    <message>
        <source>... and %1 more; the details list every line.</source>
        <translation>... و %1 سطر دیگر؛ جزئیات همهٔ سطرها را فهرست می‌کند.</translation>
    </message>
</context>
<context>
    <name>GConfigSetDlg</name>
    <message>
        <source>Parameter Configuration</source>
        <translation>پیکربندی پارامترها</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>بیشینه</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادی</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>The changes have not been saved. Save them before closing?</source>
        <translation>تغییرها ذخیره نشده‌اند. پیش از بستن ذخیره شوند؟</translation>
    </message>
</context>
<context>
    <name>GCpuCardSetDlg</name>
    <message>
        <source>Ai</source>
        <translation>Ai</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Ao</source>
        <translation>Ao</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>ویژگی</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>] Parameter Configuration</source>
        <translation>] پیکربندی پارامترها</translation>
    </message>
    <message>
        <source>[CPU Card</source>
        <translation>[کارت CPU</translation>
    </message>
</context>
<context>
    <name>GCpuCardTable</name>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>This channel can not be single!</source>
        <translation>این کانال نمی‌تواند تکی باشد!</translation>
    </message>
    <message>
        <source>This channel can not be paired</source>
        <translation>این کانال را نمی‌توان جفت کرد</translation>
    </message>
    <message>
        <source>Give the point its source first.</source>
        <translation>نخست منبع نقطه را تعیین کنید.</translation>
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
    <name>GCpuDownloadJob</name>
    <message>
        <source>No section of the function table had been written: the CPU card keeps its function table.</source>
        <translation>هیچ قسمتی از جدول توابع نوشته نشده بود: کارت CPU جدول توابع پیشین خود را نگه می‌دارد.</translation>
    </message>
    <message>
        <source>All %1 sections of the function table had been written: the CPU card holds the new function table.</source>
        <translation>هر %1 قسمت جدول توابع نوشته شده بود: کارت CPU جدول توابع تازه را دارد.</translation>
    </message>
    <message>
        <source>The download was interrupted after section %1 of %2: the CPU card holds an incomplete function table. Download the function table again before the RTU is put back to work.</source>
        <translation>بارگذاری پس از قسمت %1 از %2 قطع شد: کارت CPU جدول توابعی ناقص دارد. پیش از آنکه RTU دوباره به کار گرفته شود، جدول توابع را دوباره بارگذاری کنید.</translation>
    </message>
    <message>
        <source>No section of the firmware had been flashed: the CPU card keeps its firmware.</source>
        <translation>هیچ قسمتی از سفت‌افزار نوشته نشده بود: کارت CPU سفت‌افزار پیشین خود را نگه می‌دارد.</translation>
    </message>
    <message>
        <source>All %1 sections of the firmware had been flashed: the CPU card holds the new firmware.</source>
        <translation>هر %1 قسمت سفت‌افزار نوشته شده بود: کارت CPU سفت‌افزار تازه را دارد.</translation>
    </message>
    <message>
        <source>Flashing was interrupted after section %1 of %2: the CPU card holds an incomplete firmware and may not start. Flash the firmware again now, without switching the device off.</source>
        <translation>نوشتن سفت‌افزار پس از قسمت %1 از %2 قطع شد: کارت CPU سفت‌افزاری ناقص دارد و شاید راه نیفتد. هم‌اکنون، بی‌آنکه دستگاه را خاموش کنید، سفت‌افزار را دوباره بنویسید.</translation>
    </message>
</context>
<context>
    <name>GCpuFunctionDownloadDlg</name>
    <message>
        <source>Download</source>
        <translation>بارگذاری</translation>
    </message>
    <message>
        <source> Device: Serial Port %1</source>
        <translation> دستگاه: درگاه سریال %1</translation>
    </message>
    <message>
        <source> Device: IP Address %1</source>
        <translation> دستگاه: نشانی IP %1</translation>
    </message>
    <message>
        <source>Updating... Please wait to complete.</source>
        <translation>در حال به‌روزرسانی... لطفاً تا پایان صبر کنید.</translation>
    </message>
    <message>
        <source>Function Table:</source>
        <translation>جدول توابع:</translation>
    </message>
    <message>
        <source>Update is completed successfull.</source>
        <translation>به‌روزرسانی با موفقیت انجام شد.</translation>
    </message>
    <message>
        <source>Update is failed. Need to re-download!</source>
        <translation>به‌روزرسانی ناموفق بود. باید دوباره بارگذاری شود!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>راهنمایی</translation>
    </message>
    <message>
        <source>Function Table update fails, need to re-download!</source>
        <translation>به‌روزرسانی جدول توابع ناموفق بود، باید دوباره بارگذاری شود!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>You are downloading the function table. Do you want to quit and cancel job?</source>
        <translation>در حال بارگذاری جدول توابع هستید. آیا می‌خواهید کار را رها و لغو کنید؟</translation>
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
    <name>GDb</name>
    <message>
        <source>The database server did not answer within %1 seconds.</source>
        <translation>سرور پایگاه داده در %1 ثانیه پاسخی نداد.</translation>
    </message>
    <message>
        <source>Another session of the database holds the rows this work needs and did not release them within %1 seconds.</source>
        <translation>نشست دیگری از پایگاه داده ردیف‌هایی را که این کار لازم دارد در دست دارد و در %1 ثانیه آن‌ها را رها نکرد.</translation>
    </message>
    <message>
        <source>The database server did not finish the statement within %1 seconds.</source>
        <translation>سرور پایگاه داده دستور را در %1 ثانیه به پایان نرساند.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost.</source>
        <translation>ارتباط با سرور پایگاه داده قطع شد.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost (%1).</source>
        <translation>ارتباط با سرور پایگاه داده قطع شد (%1).</translation>
    </message>
    <message>
        <source>The connection to the database server is lost and could not be made again.</source>
        <translation>ارتباط با سرور پایگاه داده قطع شده و دوباره برقرار نشد.</translation>
    </message>
    <message>
        <source>The connection to the database server is lost and could not be made again (%1).</source>
        <translation>ارتباط با سرور پایگاه داده قطع شده و دوباره برقرار نشد (%1).</translation>
    </message>
    <message>
        <source>Another program is using the database and keeps it locked.</source>
        <translation>برنامهٔ دیگری از پایگاه داده استفاده می‌کند و آن را قفل نگه داشته است.</translation>
    </message>
</context>
<context>
    <name>GDbLock</name>
    <message>
        <source>Another program is using the database %1 and keeps it locked, so this program cannot read it now; it waited %2 seconds for it.
Close the other program or let it finish, then press Retry; Cancel goes on without what was to be read.</source>
        <translation>برنامهٔ دیگری از پایگاه دادهٔ %1 استفاده می‌کند و آن را قفل نگه داشته است، از این رو این برنامه اکنون نمی‌تواند آن را بخواند؛ %2 ثانیه برای آن صبر کرد.
برنامهٔ دیگر را ببندید یا بگذارید کارش تمام شود، سپس «تلاش دوباره» را بزنید؛ با «انصراف» برنامه بدون آنچه باید خوانده می‌شد ادامه می‌دهد.</translation>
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
    <message>
        <source>The model is not saved: the name "%1" holds the character "@", which a model cannot store. Please rename it first.</source>
        <translation>مدل ذخیره نشد: نام «%1» نویسهٔ «@» را دارد که مدل نمی‌تواند آن را نگه دارد. لطفاً نخست نام را تغییر دهید.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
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
    <name>GDeviceDownKernelDlg</name>
    <message>
        <source> Device: Serial Port %1</source>
        <translation> دستگاه: درگاه سریال %1</translation>
    </message>
    <message>
        <source> Device: IP Address %1</source>
        <translation> دستگاه: نشانی IP %1</translation>
    </message>
    <message>
        <source>Select the firmware file</source>
        <translation>پروندهٔ سفت‌افزار را برگزینید</translation>
    </message>
    <message>
        <source>Firmware-Files (*.K*)</source>
        <translation>پرونده‌های سفت‌افزار (*.K*)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>راهنمایی</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>پرونده وجود ندارد</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>You have selected wrong firmware file.!</source>
        <translation>پروندهٔ سفت‌افزار برگزیده نادرست است!</translation>
    </message>
    <message>
        <source>You have selected wrong firmware file format.!</source>
        <translation>قالب پروندهٔ سفت‌افزار برگزیده نادرست است!</translation>
    </message>
    <message>
        <source>Are you sure to flash new firmware?</source>
        <translation>آیا از نوشتن سفت‌افزار تازه مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Firmware Code: %1<byte value="xd" />
Firmware Date: %2<byte value="xd" />
Firmware CheckSum: 0x%3</source>
        <translation>کد سفت‌افزار: %1<byte value="xd" />
تاریخ سفت‌افزار: %2<byte value="xd" />
چک‌سام سفت‌افزار: 0x%3</translation>
    </message>
    <message>
        <source>Flashing new firmware.</source>
        <translation>نوشتن سفت‌افزار تازه.</translation>
    </message>
    <message>
        <source>&lt;font color=blue&gt;&lt;b&gt;Flashing new firmware will be started soon.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Please be sure during flashing new firmware,your &lt;font color=red&gt;power source of device not disconnect&lt;/font&gt; and<byte value="xd" />
after flashing complete you will see RUN LED<byte value="xd" />
sometime is in ON or OFF status but you must see<byte value="xd" />
after some seconds RUN LED fast flashing and then<byte value="xd" />
device restarted.&lt;br&gt;So in this case new firmware will be running.&lt;br&gt;&lt;br&gt;&lt;br&gt;Press OK to continue...</source>
        <translation>&lt;font color=blue&gt;&lt;b&gt;نوشتن سفت‌افزار تازه به‌زودی آغاز می‌شود.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;در هنگام نوشتن سفت‌افزار تازه مطمئن شوید که &lt;font color=red&gt;برق دستگاه قطع نشود&lt;/font&gt; و<byte value="xd" />
پس از پایان نوشتن، چراغ RUN را<byte value="xd" />
گاهی روشن و گاهی خاموش می‌بینید، ولی باید<byte value="xd" />
پس از چند ثانیه چشمک زدن تند آن و سپس<byte value="xd" />
راه‌اندازی دوبارهٔ دستگاه را ببینید.&lt;br&gt;در این صورت سفت‌افزار تازه در حال کار است.&lt;br&gt;&lt;br&gt;&lt;br&gt;برای ادامه «تأیید» را بزنید...</translation>
    </message>
    <message>
        <source>Flashing Firmware. Please wait to complete.</source>
        <translation>در حال نوشتن سفت‌افزار. لطفاً تا پایان صبر کنید.</translation>
    </message>
    <message>
        <source>Flash new Firmware completed successfull.</source>
        <translation>نوشتن سفت‌افزار تازه با موفقیت انجام شد.</translation>
    </message>
    <message>
        <source>Flashing new firmware finished.</source>
        <translation>نوشتن سفت‌افزار تازه پایان یافت.</translation>
    </message>
    <message>
        <source>&lt;font color=blue&gt;&lt;b&gt;Flashing new firmware finished.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Now please see &lt;font color=red&gt;&lt;b&gt;RUN LED&lt;/b&gt;&lt;/font&gt; of your device,it is somewhile ON or OFF status then after see fast flashing and get normal oprtation,the new firmware is activated.&lt;br&gt;&lt;br&gt;&lt;br&gt;Press OK to continue...</source>
        <translation>&lt;font color=blue&gt;&lt;b&gt;نوشتن سفت‌افزار تازه پایان یافت.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;اکنون &lt;font color=red&gt;&lt;b&gt;چراغ RUN&lt;/b&gt;&lt;/font&gt; دستگاه را ببینید؛ مدتی روشن یا خاموش می‌ماند، سپس تند چشمک می‌زند و دستگاه به کار عادی برمی‌گردد؛ آنگاه سفت‌افزار تازه فعال است.&lt;br&gt;&lt;br&gt;&lt;br&gt;برای ادامه «تأیید» را بزنید...</translation>
    </message>
    <message>
        <source>Update is failed. Need to re-flash!</source>
        <translation>به‌روزرسانی ناموفق بود. باید دوباره نوشته شود!</translation>
    </message>
    <message>
        <source>Flash new Firmware fails, need to re-flash!</source>
        <translation>نوشتن سفت‌افزار تازه ناموفق بود، باید دوباره نوشته شود!</translation>
    </message>
    <message>
        <source>You are flashing the Fimrware.<byte value="xd" />
If you cancel job your device may not working properly.<byte value="xd" />
Do you want to quit and cancel job?</source>
        <translation>در حال نوشتن سفت‌افزار هستید.<byte value="xd" />
اگر کار را لغو کنید، ممکن است دستگاه درست کار نکند.<byte value="xd" />
آیا می‌خواهید کار را رها و لغو کنید؟</translation>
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
    <name>GDeviceSolidifyDlg</name>
    <message>
        <source> Device: Serial Port %1</source>
        <translation> دستگاه: درگاه سریال %1</translation>
    </message>
    <message>
        <source> Device: IP Address %1</source>
        <translation> دستگاه: نشانی IP %1</translation>
    </message>
    <message>
        <source>Uploading Configuration</source>
        <translation>خواندن پیکربندی از دستگاه</translation>
    </message>
    <message>
        <source>Upload Configuration File from device</source>
        <translation>خواندن فایل پیکربندی از دستگاه</translation>
    </message>
    <message>
        <source>Upload DB</source>
        <translation>خواندن پایگاه داده</translation>
    </message>
    <message>
        <source>Build Cfg</source>
        <translation>ساخت پیکربندی</translation>
    </message>
    <message>
        <source>Please Build/Select Configuration File</source>
        <translation>لطفاً فایل پیکربندی را بسازید یا انتخاب کنید</translation>
    </message>
    <message>
        <source>Update Cfg</source>
        <translation>به‌روزرسانی پیکربندی</translation>
    </message>
    <message>
        <source>Please select your Configuration File</source>
        <translation>لطفاً فایل پیکربندی خود را انتخاب کنید</translation>
    </message>
    <message>
        <source>Advanced -</source>
        <translation>پیشرفته -</translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation>پیشرفته +</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Generating...</source>
        <translation>در حال ساخت...</translation>
    </message>
    <message>
        <source>Updating... Please wait to complete.</source>
        <translation>در حال به‌روزرسانی... لطفاً تا پایان صبر کنید.</translation>
    </message>
    <message>
        <source>File:%1</source>
        <translation>فایل:%1</translation>
    </message>
    <message>
        <source>Uploading... Please wait to complete.</source>
        <translation>در حال خواندن... لطفاً تا پایان صبر کنید.</translation>
    </message>
    <message>
        <source>The configuration image was built, but not all of the project fits in it.</source>
        <translation>تصویر پیکربندی ساخته شد، اما همهٔ پروژه در آن جا نمی‌گیرد.</translation>
    </message>
    <message>
        <source>Build Success. Are you sure to update?</source>
        <translation>ساخت موفق بود. آیا از به‌روزرسانی مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Generates the configuration file fails!</source>
        <translation>ساخت فایل پیکربندی ناموفق بود!</translation>
    </message>
    <message>
        <source>Update is completed successfull.</source>
        <translation>به‌روزرسانی با موفقیت کامل شد.</translation>
    </message>
    <message>
        <source>Update is failed. Need to re-download!</source>
        <translation>به‌روزرسانی ناموفق بود. باید دوباره بارگذاری شود!</translation>
    </message>
    <message>
        <source>Configuration update fails, need to re-download!</source>
        <translation>به‌روزرسانی پیکربندی ناموفق بود، باید دوباره بارگذاری شود!</translation>
    </message>
    <message>
        <source>Upload is failed. Need to re-start!</source>
        <translation>خواندن ناموفق بود. باید دوباره آغاز شود!</translation>
    </message>
    <message>
        <source>Configuration upload fails, need to re-start!</source>
        <translation>خواندن پیکربندی ناموفق بود، باید دوباره آغاز شود!</translation>
    </message>
    <message>
        <source>Upload DB is completed successfull.</source>
        <translation>خواندن پایگاه داده با موفقیت کامل شد.</translation>
    </message>
    <message>
        <source>Upload DB encountered to the Error!!</source>
        <translation>خواندن پایگاه داده با خطا روبه‌رو شد!!</translation>
    </message>
    <message>
        <source>Upload Database successfull.<byte value="xd" />
Do you want to open project Now?<byte value="xd" />
</source>
        <translation>خواندن پایگاه داده موفق بود.<byte value="xd" />
آیا می‌خواهید اکنون پروژه را باز کنید؟<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>باز کردن پروژه</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>فایل وجود ندارد</translation>
    </message>
    <message>
        <source>The file is not a configuration image that can be sent:
%1</source>
        <translation>این فایل تصویر پیکربندی قابل ارسال نیست:
%1</translation>
    </message>
    <message>
        <source>Are you sure to update the configuration?</source>
        <translation>آیا از به‌روزرسانی پیکربندی مطمئن هستید؟</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>فایل:</translation>
    </message>
    <message>
        <source>Open the file</source>
        <translation>باز کردن فایل</translation>
    </message>
    <message>
        <source>Cfg-Files (*.cfg)</source>
        <translation>فایل‌های پیکربندی (*.cfg)</translation>
    </message>
    <message>
        <source>Save the file</source>
        <translation>ذخیرهٔ فایل</translation>
    </message>
    <message>
        <source>You are downloading the Database. Do you want to quit and cancel job?</source>
        <translation>در حال بارگذاری پایگاه داده هستید. آیا می‌خواهید خارج شوید و کار را لغو کنید؟</translation>
    </message>
    <message>
        <source>You are uploading the Database. Do you want to quit and cancel job?</source>
        <translation>در حال خواندن پایگاه داده هستید. آیا می‌خواهید خارج شوید و کار را لغو کنید؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be written: %2.</source>
        <translation>فایل پیکربندی %1 نوشته نشد: %2.</translation>
    </message>
    <message>
        <source>The uploaded project was not imported:
%1</source>
        <translation>پروژهٔ خوانده‌شده از دستگاه وارد نشد:
%1</translation>
    </message>
</context>
<context>
    <name>GDoManualCommandDlg</name>
    <message>
        <source>&lt;font color=red&gt;The index number must be 0 to 255.&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;شماره شاخص باید از 0 تا 255 باشد.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Local Command Canceled by user.</source>
        <translation>فرمان محلی به دست کاربر لغو شد.</translation>
    </message>
    <message>
        <source>Local Command Issued, waiting for reply ...</source>
        <translation>فرمان محلی فرستاده شد، در انتظار پاسخ ...</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Local Command Bad Response, check configuration or Enable Local Commands.&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;پاسخ نادرست به فرمان محلی؛ پیکربندی را بررسی کنید یا فرمان‌های محلی را فعال کنید.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=blue&gt;Local Command Succesfull, Please check output.&lt;/font&gt;</source>
        <translation>&lt;font color=blue&gt;فرمان محلی موفق بود، لطفاً خروجی را بررسی کنید.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>GDocumentation</name>
    <message>
        <source>The configuration of the power meter "%1" is left out: it keeps %2 configuration values, which fit no layout this program knows, so they cannot be listed under its settings. Open the meter's Configuration dialog, set its values, press Save and save the project.</source>
        <translation>پیکربندی کنتور «%1» آورده نشده است: این کنتور %2 مقدار پیکربندی دارد که با هیچ چینشی که این برنامه می‌شناسد جور نیست، پس نمی‌توان آن‌ها را زیر تنظیمات آن فهرست کرد. پنجرهٔ پیکربندی کنتور را باز کنید، مقدارهای آن را تعیین کنید، «ذخیره» را بزنید و پروژه را ذخیره کنید.</translation>
    </message>
</context>
<context>
    <name>GDownloadDialog</name>
    <message>
        <source>Advanced -</source>
        <translation>پیشرفته -</translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation>پیشرفته +</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>راهنمایی</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>GFileNames</name>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 پوشه نیست</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>پوشه %1 وجود ندارد</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>نام فایل بیش از حد طولانی است</translation>
    </message>
    <message>
        <source>there is no right to write it</source>
        <translation>اجازه نوشتن در آن وجود ندارد</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>دیسک پر است</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>پوشه‌ای به همین نام سر راه است</translation>
    </message>
    <message>
        <source>the folder %1 is in the way</source>
        <translation>پوشهٔ %1 سر راه است</translation>
    </message>
</context>
<context>
    <name>GGlobal</name>
    <message>
        <source>Empty Project</source>
        <translation>پروژه خالی</translation>
    </message>
    <message>
        <source>Database manupulation failed! See log file and contact to your provide</source>
        <translation>عملیات پایگاه داده ناموفق بود! فایل گزارش را بررسی کرده و با تأمین‌کننده خود تماس بگیرید</translation>
    </message>
    <message>
        <source>Connect to the database failed!</source>
        <translation>اتصال به پایگاه داده ناموفق بود!</translation>
    </message>
    <message>
        <source>Importing Project...</source>
        <translation>در حال وارد کردن پروژه...</translation>
    </message>
    <message>
        <source>The same Project name is exist on your project management group.<byte value="xd" />
Please select if you want to Overwrite to existing database or not.<byte value="xd" />
<byte value="xd" />
</source>
        <translation>پروژه‌ای با همین نام در گروه پروژه شما وجود دارد.<byte value="xd" />
لطفاً انتخاب کنید که پایگاه داده موجود بازنویسی شود یا نه.<byte value="xd" />
<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>بازنویسی</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>ایجاد پروژه جدید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>در حال صدور...</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>فایل، متن UTF-8 نیست.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>در حال وارد کردن...</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, far larger than any project; it was not read.</source>
        <translation>این پرونده از %1 مگابایت بزرگ‌تر است، بسیار بزرگ‌تر از هر پروژه‌ای؛ خوانده نشد.</translation>
    </message>
    <message>
        <source>Project Group</source>
        <translation>گروه پروژه</translation>
    </message>
    <message>
        <source>Current  Project Version: %1,  %2</source>
        <translation>نسخهٔ پروژهٔ کنونی: %1،  %2</translation>
    </message>
    <message>
        <source>Uploaded Project Version: %1,  %2</source>
        <translation>نسخهٔ پروژهٔ خوانده‌شده: %1،  %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>فایل %1 نوشته نشد: %2.</translation>
    </message>
    <message>
        <source>These stored names and descriptions hold control or direction characters. The file keeps them as they are; an import of it takes them without these characters:</source>
        <translation>این نام‌ها و توضیح‌های ذخیره‌شده نویسهٔ کنترلی یا کنترل جهت دارند. فایل آن‌ها را همان‌گونه که هستند نگه می‌دارد؛ ورود آن فایل آن‌ها را بی این نویسه‌ها می‌گیرد:</translation>
    </message>
    <message>
        <source>These names and descriptions of the file held control or direction characters, which were taken out:</source>
        <translation>این نام‌ها و توضیح‌های فایل نویسهٔ کنترلی یا کنترل جهت داشتند که برداشته شدند:</translation>
    </message>
</context>
<context>
    <name>GGraphView</name>
    <message>
        <source>Adding IED Device Problem</source>
        <translation>مشکل در افزودن دستگاه IED</translation>
    </message>
    <message>
        <source>Adding Power Meter Device Problem</source>
        <translation>مشکل در افزودن دستگاه پاورمتر</translation>
    </message>
    <message>
        <source>Adding Power Meter Problem</source>
        <translation>مشکل در افزودن پاورمتر</translation>
    </message>
    <message>
        <source>Adding I/O Card Problem</source>
        <translation>مشکل در افزودن کارت I/O</translation>
    </message>
    <message>
        <source>Add Subrack Problem</source>
        <translation>مشکل در افزودن رک</translation>
    </message>
    <message>
        <source>Adding CPU Card Problem</source>
        <translation>مشکل در افزودن کارت CPU</translation>
    </message>
    <message>
        <source>Adding Power Supply Problem</source>
        <translation>مشکل در افزودن منبع تغذیه</translation>
    </message>
    <message>
        <source>Adding Charger Problem</source>
        <translation>مشکل در افزودن شارژر</translation>
    </message>
    <message>
        <source>Adding Modem Card Problem</source>
        <translation>مشکل در افزودن کارت مودم</translation>
    </message>
    <message>
        <source>Please add an RTU</source>
        <translation>لطفاً یک RTU اضافه کنید</translation>
    </message>
    <message>
        <source>Please add a subrack first</source>
        <translation>لطفاً ابتدا یک رک اضافه کنید</translation>
    </message>
    <message>
        <source>Please Add Cpu</source>
        <translation>لطفاً یک CPU اضافه کنید</translation>
    </message>
    <message>
        <source>Release on RTU</source>
        <translation>روی RTU رها کنید</translation>
    </message>
    <message>
        <source>Selected Slot is not Empty</source>
        <translation>اسلات انتخاب‌شده خالی نیست</translation>
    </message>
    <message>
        <source>There is no power meter position here</source>
        <translation>در اینجا موقعیتی برای پاورمتر وجود ندارد</translation>
    </message>
    <message>
        <source>There is another power meter added here. please add to another position</source>
        <translation>پاورمتر دیگری در اینجا اضافه شده است. لطفاً در موقعیت دیگری اضافه کنید</translation>
    </message>
    <message>
        <source>There is no space to add an ied</source>
        <translation>فضایی برای افزودن IED وجود ندارد</translation>
    </message>
    <message>
        <source>There is no I/O card slot in this area</source>
        <translation>در این ناحیه اسلاتی برای کارت I/O وجود ندارد</translation>
    </message>
    <message>
        <source>The selected slot is not empty</source>
        <translation>اسلات انتخاب‌شده خالی نیست</translation>
    </message>
    <message>
        <source>You can't place ACI or ACV card here</source>
        <translation>نمی‌توانید کارت ACI یا ACV را در اینجا قرار دهید</translation>
    </message>
    <message>
        <source>You can't add more than one Subrack to a project</source>
        <translation>نمی‌توانید بیش از یک رک به پروژه اضافه کنید</translation>
    </message>
    <message>
        <source>This Slot is not Related to this Card Type</source>
        <translation>این اسلات مربوط به این نوع کارت نیست</translation>
    </message>
    <message>
        <source>The Slot is not empty, please remove that Cpu and try again</source>
        <translation>اسلات خالی نیست، لطفاً آن CPU را حذف کرده و دوباره تلاش کنید</translation>
    </message>
    <message>
        <source>Release on Power Supply Position</source>
        <translation>روی موقعیت منبع تغذیه رها کنید</translation>
    </message>
    <message>
        <source>There is a Power Supply Card Added before. Please Remove That And Add This</source>
        <translation>قبلاً یک کارت منبع تغذیه اضافه شده است. لطفاً آن را حذف کرده و این را اضافه کنید</translation>
    </message>
    <message>
        <source>Release on Charger Position</source>
        <translation>روی موقعیت شارژر رها کنید</translation>
    </message>
    <message>
        <source>There is a Charger Card Added before. Please Remove That And Add This</source>
        <translation>قبلاً یک کارت شارژر اضافه شده است. لطفاً آن را حذف کرده و این را اضافه کنید</translation>
    </message>
    <message>
        <source>Saving Problem</source>
        <translation>مشکل در ذخیره‌سازی</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>There is IED devices with zero address or same address.
 please verify them and then save project</source>
        <translation>دستگاه‌های IED با آدرس صفر یا آدرس تکراری وجود دارند.
 لطفاً آن‌ها را بررسی کرده و سپس پروژه را ذخیره کنید</translation>
    </message>
    <message>
        <source>Another copy of the program saved this project as version %1 after it was opened here; nothing was saved.
Open the project again to work on that version.</source>
        <translation>نسخهٔ دیگری از برنامه پس از باز شدن این پروژه در اینجا، آن را با ویرایش %1 ذخیره کرده است؛ چیزی ذخیره نشد.
پروژه را دوباره باز کنید تا روی آن ویرایش کار کنید.</translation>
    </message>
    <message>
        <source>The connection to the database server is lost and could not be made again (%1).</source>
        <translation>ارتباط با سرور پایگاه داده قطع شده و دوباره برقرار نشد (%1).</translation>
    </message>
    <message>
        <source>The project could not be written to the database; nothing was saved.
%1
Your changes are kept: save again once the cause is mended.</source>
        <translation>پروژه در پایگاه داده نوشته نشد؛ هیچ چیزی ذخیره نشد.
%1
تغییرات شما حفظ شده است: پس از رفع علت، دوباره ذخیره کنید.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the save was being committed; it is not known whether the project was saved.
%1
Your changes are kept: save again once the server can be reached.</source>
        <translation>اتصال به سرور پایگاه داده هنگام ثبت نهایی ذخیره‌سازی قطع شد؛ معلوم نیست پروژه ذخیره شده است یا نه.
%1
تغییرات شما حفظ شده است: وقتی سرور در دسترس بود، دوباره ذخیره کنید.</translation>
    </message>
    <message>
        <source>The database holds version %1 of this project, older than version %2 last saved here: the database server lost the saves made since; nothing was saved.
Save this window's project over it?</source>
        <translation>پایگاه داده نسخهٔ %1 این پروژه را دارد که از نسخهٔ %2، آخرین نسخهٔ ذخیره‌شده در اینجا، قدیمی‌تر است: سرور پایگاه داده ذخیره‌های پس از آن را از دست داده است؛ چیزی ذخیره نشد.
پروژهٔ این پنجره روی آن ذخیره شود؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Another session of the database holds this project and did not release it within %1 seconds.</source>
        <translation>نشست دیگری از پایگاه داده این پروژه را در دست دارد و در %1 ثانیه آن را رها نکرد.</translation>
    </message>
    <message>
        <source>The database server did not answer within %1 seconds while the save was being committed; once the connection was made again, the save was found in the database: the project is saved.</source>
        <translation>هنگام ثبت نهایی ذخیره، سرور پایگاه داده در %1 ثانیه پاسخی نداد؛ پس از برقراری دوبارهٔ اتصال، ذخیره در پایگاه داده یافت شد: پروژه ذخیره شده است.</translation>
    </message>
    <message>
        <source>The connection to the database server is lost and could not be made again.</source>
        <translation>ارتباط با سرور پایگاه داده قطع شده و دوباره برقرار نشد.</translation>
    </message>
    <message>
        <source>A session of this program given up earlier, when the database server did not answer, still holds this project: the server was asked to end it and has not done so yet.</source>
        <translation>نشستی از همین برنامه که پیش‌تر، هنگامی که سرور پایگاه داده پاسخ نداد، رها شد، هنوز این پروژه را در اختیار دارد: از سرور خواسته شد آن را پایان دهد و هنوز چنین نکرده است.</translation>
    </message>
    <message>
        <source>A session of this program given up earlier, when the database server did not answer, still holds this project: the server refused to end it (%1), so it ends only when the server's own limit on the session runs out. Save again then.</source>
        <translation>نشستی از همین برنامه که پیش‌تر، هنگامی که سرور پایگاه داده پاسخ نداد، رها شد، هنوز این پروژه را در اختیار دارد: سرور از پایان دادن آن خودداری کرد (%1)، از این رو تنها هنگامی پایان می‌یابد که مهلت خود سرور برای آن نشست به سر آید. آنگاه دوباره ذخیره کنید.</translation>
    </message>
</context>
<context>
    <name>GIedDevice</name>
    <message>
        <source>Delete Device</source>
        <translation>حذف دستگاه</translation>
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
    <name>GIedDeviceSetDlg</name>
    <message>
        <source>Ai</source>
        <translation>Ai</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Setup Configuartion</source>
        <translation>پیکربندی راه‌اندازی</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>Display Configuration</source>
        <translation>پیکربندی نمایشگر</translation>
    </message>
    <message>
        <source>Setpoints Configuration</source>
        <translation>پیکربندی نقاط تنظیم</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>ویژگی</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>] Parameter Configuration</source>
        <translation>] پیکربندی پارامترها</translation>
    </message>
    <message>
        <source>You can not add function code without other definitions</source>
        <translation>نمی‌توانید کد تابع را بدون تعریف‌های دیگر اضافه کنید</translation>
    </message>
    <message>
        <source>You can not add register name without other definitions</source>
        <translation>نمی‌توانید نام ثبات را بدون تعریف‌های دیگر اضافه کنید</translation>
    </message>
    <message>
        <source>You can not have blank lines between sequence of your setup registers</source>
        <translation>میان ردیف‌های ثبات‌های راه‌اندازی نباید سطر خالی باشد</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>The power meter's settings do not fit its register map (code %1); the setup registers are left as they were.</source>
        <translation>تنظیمات کنتور با نقشهٔ ثبات‌های آن سازگار نیست (کد %1)؛ ثبات‌های راه‌اندازی همان‌گونه که بودند می‌مانند.</translation>
    </message>
    <message>
        <source>[Power Meter</source>
        <translation>[کنتور</translation>
    </message>
    <message>
        <source>[IED</source>
        <translation>[IED</translation>
    </message>
</context>
<context>
    <name>GIedDeviceTable</name>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>You can not add duplicate register number</source>
        <translation>نمی‌توانید شمارهٔ ثبات تکراری اضافه کنید</translation>
    </message>
    <message>
        <source>You can not add duplicate register with same scan type</source>
        <translation>نمی‌توانید ثبات تکراری با همان نوع پویش اضافه کنید</translation>
    </message>
    <message>
        <source>This Register Number has been reserved</source>
        <translation>این شمارهٔ ثبات رزرو شده است</translation>
    </message>
    <message>
        <source>This Change need a free register that is not reserved</source>
        <translation>این تغییر به ثبات آزادی نیاز دارد که رزرو نشده باشد</translation>
    </message>
    <message>
        <source>Next register for 32 bit register should be defined</source>
        <translation>ثبات بعدی برای ثبات 32 بیتی باید تعریف شده باشد</translation>
    </message>
    <message>
        <source>This or next register is currently defined</source>
        <translation>این ثبات یا ثبات بعدی هم‌اکنون تعریف شده است</translation>
    </message>
    <message>
        <source>This You can not add duplicate register with same scan type</source>
        <translation>نمی‌توانید ثبات تکراری با همان نوع پویش اضافه کنید</translation>
    </message>
    <message>
        <source>Next register is 32 bit and can not paired with this one</source>
        <translation>ثبات بعدی 32 بیتی است و نمی‌توان آن را با این ثبات جفت کرد</translation>
    </message>
    <message>
        <source>Can not delete paired register</source>
        <translation>ثبات جفت‌شده را نمی‌توان حذف کرد</translation>
    </message>
    <message>
        <source>Next Register Not Found</source>
        <translation>ثبات بعدی پیدا نشد</translation>
    </message>
    <message>
        <source>This row holds no point of the device.</source>
        <translation>این سطر هیچ نقطه‌ای از دستگاه را ندارد.</translation>
    </message>
    <message>
        <source>Paired With : %1</source>
        <translation>جفت با : %1</translation>
    </message>
</context>
<context>
    <name>GInstallSettings</name>
    <message>
        <source>The file is missing.</source>
        <translation>فایل وجود ندارد.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>فایل خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>Line %1 is no setting.</source>
        <translation>سطر %1 یک تنظیم نیست.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>فایل خالی است.</translation>
    </message>
    <message>
        <source>The file has no [Login] section.</source>
        <translation>فایل بخش [Login] را ندارد.</translation>
    </message>
    <message>
        <source>The password hash is damaged.</source>
        <translation>درهم‌ساز رمز عبور آسیب دیده است.</translation>
    </message>
</context>
<context>
    <name>GIoCardSetDlg</name>
    <message>
        <source>AI Card : </source>
        <translation>کارت AI : </translation>
    </message>
    <message>
        <source>DI Card : </source>
        <translation>کارت DI : </translation>
    </message>
    <message>
        <source>AO Card : </source>
        <translation>کارت AO : </translation>
    </message>
    <message>
        <source>DO Card : </source>
        <translation>کارت DO : </translation>
    </message>
    <message>
        <source>ACC Card : </source>
        <translation>کارت ACC : </translation>
    </message>
    <message>
        <source>Channel Names</source>
        <translation>نام کانال‌ها</translation>
    </message>
    <message>
        <source>at Slot #</source>
        <translation>در شیار #</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>ویژگی</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source> ] Parameter Configuration</source>
        <translation> ] پیکربندی پارامترها</translation>
    </message>
    <message>
        <source>] Parameter Configuration</source>
        <translation>] پیکربندی پارامترها</translation>
    </message>
    <message>
        <source>ACI Card at Slot #</source>
        <translation>کارت ACI در شیار #</translation>
    </message>
    <message>
        <source>ACV Card at Slot #</source>
        <translation>کارت ACV در شیار #</translation>
    </message>
    <message>
        <source>[ACI Card: </source>
        <translation>[کارت ACI: </translation>
    </message>
    <message>
        <source>[ACV Card: </source>
        <translation>[کارت ACV: </translation>
    </message>
    <message>
        <source>[IO Card: </source>
        <translation>[کارت ورودی/خروجی: </translation>
    </message>
    <message>
        <source>[IO Card </source>
        <translation>[کارت ورودی/خروجی </translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
    </message>
</context>
<context>
    <name>GLibraryText</name>
    <message>
        <source>The file is no UTF-8 text.</source>
        <translation>فایل، متن UTF-8 نیست.</translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation>فایل هیچ متنی ندارد.</translation>
    </message>
    <message>
        <source>The file is a project file.</source>
        <translation>این فایل، فایل پروژه است.</translation>
    </message>
    <message>
        <source>The file is a project-group file.</source>
        <translation>این فایل، فایل گروه پروژه است.</translation>
    </message>
    <message>
        <source>The file is no library file.</source>
        <translation>این فایل، فایل کتابخانه نیست.</translation>
    </message>
    <message>
        <source>The header is missing or incomplete.</source>
        <translation>سرآیند فایل وجود ندارد یا ناقص است.</translation>
    </message>
    <message>
        <source>The library file has the format %1.</source>
        <translation>فایل کتابخانه در قالب %1 است.</translation>
    </message>
    <message>
        <source>The header's point counts are no numbers.</source>
        <translation>تعداد نقاط در سرآیند، عدد نیست.</translation>
    </message>
    <message>
        <source>The manufacturer row is missing or incomplete.</source>
        <translation>سطر سازنده وجود ندارد یا ناقص است.</translation>
    </message>
    <message>
        <source>The device-type row is missing or incomplete.</source>
        <translation>سطر نوع دستگاه وجود ندارد یا ناقص است.</translation>
    </message>
    <message>
        <source>The device-type row names no device type.</source>
        <translation>سطر نوع دستگاه، هیچ نوع دستگاهی را مشخص نمی‌کند.</translation>
    </message>
    <message>
        <source>The model row is missing or incomplete.</source>
        <translation>سطر مدل وجود ندارد یا ناقص است.</translation>
    </message>
    <message>
        <source>The file holds fewer point rows than its header announces.</source>
        <translation>تعداد سطرهای نقاط فایل کمتر از مقدار اعلام‌شده در سرآیند آن است.</translation>
    </message>
    <message>
        <source>The header names the manufacturer "%1", its row "%2".</source>
        <translation>سرآیند فایل سازنده «%1» را نام می‌برد و سطر آن «%2» را.</translation>
    </message>
    <message>
        <source>The header names the device type "%1", its row "%2".</source>
        <translation>سرآیند فایل نوع دستگاه «%1» را نام می‌برد و سطر آن «%2» را.</translation>
    </message>
    <message>
        <source>%1 holds nothing but %2 and blanks: without them no name is left.</source>
        <translation>%1 جز %2 و فاصله چیزی ندارد: بی آن‌ها نامی باقی نمی‌ماند.</translation>
    </message>
    <message>
        <source>Line %1, a point row of %2, is incomplete.</source>
        <translation>سطر %1، سطری از نقطه‌های %2، ناقص است.</translation>
    </message>
    <message>
        <source>The model holds a setting out of its range: %1<byte value="xd" />
Change it in "%2" of the model "%3" in the library this file was exported from, and export the model again.</source>
        <translation>مدل تنظیمی بیرون از بازهٔ خود دارد: %1<byte value="xd" />
آن را در «%2» مدل «%3» در کتابخانه‌ای که این فایل از آن صادر شده است تغییر دهید و مدل را دوباره صادر کنید.</translation>
    </message>
</context>
<context>
    <name>GLog</name>
    <message>
        <source>The program log %1 cannot be written (%2). Messages that refer to the log find no entry there.</source>
        <translation>در فایل گزارش برنامه %1 نمی‌توان نوشت (%2). پیام‌هایی که به گزارش ارجاع می‌دهند، موردی در آن نخواهند یافت.</translation>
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
    <message>
        <source>The login settings file %1 cannot be used: %2
No login is possible until the file is mended.</source>
        <translation>فایل تنظیمات ورود %1 قابل استفاده نیست: %2
تا این فایل اصلاح نشود، ورود ممکن نیست.</translation>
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
        <translation>موتور پنجره پایش بلادرنگ باز است.<byte value="xd" />
لطفاً آن را ببندید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>You should Save your project.<byte value="xd" />
Then you can start download database.</source>
        <translation>باید پروژه خود را ذخیره کنید.<byte value="xd" />
سپس می‌توانید بارگذاری پایگاه داده در دستگاه را آغاز کنید.</translation>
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
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Sorry! Your definition file has an error.&lt;br&gt;</source>
        <translation>متأسفیم! پرونده تعریف گزارش شما خطا دارد.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Sorry! You do not have any RTU or CPU Protocol definition yet.</source>
        <translation>متأسفیم! هنوز هیچ تعریفی از RTU یا پروتکل کارت CPU ندارید.</translation>
    </message>
    <message>
        <source>Sorry! The report data file [%1] could not be written.&lt;br&gt;%2</source>
        <translation>متأسفیم! پرونده داده گزارش [%1] نوشته نشد.&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>The file [%1] exists already.&lt;br&gt;Do you want to replace it?</source>
        <translation>فایل [%1] از قبل وجود دارد.&lt;br&gt;آیا می‌خواهید آن را جایگزین کنید؟</translation>
    </message>
    <message>
        <source>Sorry! The file [%1] is exist and could not continue.&lt;br&gt;Please remove that and try again.</source>
        <translation>متأسفیم! فایل [%1] وجود دارد و ادامه ممکن نیست.&lt;br&gt;لطفاً آن را حذف کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Sorry! Your configuration file in the "init/csExce_en.conf" missed or currupted.</source>
        <translation>متأسفیم! فایل پیکربندی "‪init/csExce_en.conf‬" وجود ندارد یا خراب است.</translation>
    </message>
    <message>
        <source>Sorry! Your configuration file in the "init/csExce_en.conf" is currupted.&lt;br&gt;Repair file and try again.</source>
        <translation>متأسفیم! فایل پیکربندی "‪init/csExce_en.conf‬" خراب است.&lt;br&gt;فایل را ترمیم کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Microsoft Excel file [ %1 ] created successfull in ./tmp directory.</source>
        <translation>فایل اکسل [ %1 ] با موفقیت در پوشه ‪./tmp‬ ساخته شد.</translation>
    </message>
    <message>
        <source>Sorry! The Excel file [%1] could not be written: %2.</source>
        <translation>متأسفیم! فایل اکسل [%1] نوشته نشد: %2.</translation>
    </message>
    <message>
        <source>Sorry! The diagram picture [%1] could not be written: %2.</source>
        <translation>متأسفیم! تصویر نمودار [%1] نوشته نشد: %2.</translation>
    </message>
    <message>
        <source>Report error</source>
        <translation>خطای گزارش</translation>
    </message>
</context>
<context>
    <name>GManuDlg</name>
    <message>
        <source>Edit manufacturers and devices</source>
        <translation>ویرایش سازندگان و دستگاه‌ها</translation>
    </message>
    <message>
        <source>Change Device</source>
        <translation>تغییر دستگاه</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>The manufacturers and devices could not be saved. Nothing has been changed.</source>
        <translation>سازندگان و دستگاه‌ها ذخیره نشدند. هیچ تغییری اعمال نشد.</translation>
    </message>
    <message>
        <source>There is an unnamed entry or the existence of the same name, or no choice of the protocol!</source>
        <translation>یک مورد بدون نام یا با نام تکراری وجود دارد، یا پروتکلی انتخاب نشده است!</translation>
    </message>
</context>
<context>
    <name>GManuListView</name>
    <message>
        <source>Column 1</source>
        <translation>ستون 1</translation>
    </message>
    <message>
        <source>Add Factory</source>
        <translation>افزودن سازنده</translation>
    </message>
    <message>
        <source>Delete Factory</source>
        <translation>حذف سازنده</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>افزودن مدل</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>حذف مدل</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>آیا از حذف اطمینان دارید؟</translation>
    </message>
    <message>
        <source>You can not delete this. It has a model in Component Library under Manufacturer: </source>
        <translation>امکان حذف این مورد وجود ندارد. در کتابخانه اجزا، مدلی زیر این سازنده دارد: </translation>
    </message>
    <message>
        <source>You can not delete this. It is used by a device of the project: </source>
        <translation>امکان حذف این مورد وجود ندارد. دستگاهی از این پروژه از آن استفاده می‌کند: </translation>
    </message>
</context>
<context>
    <name>GMessageBox</name>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>GModbusDownloadDlg</name>
    <message>
        <source>Sync Time!</source>
        <translation>همگام‌سازی زمان!</translation>
    </message>
    <message>
        <source>Synchronizing Time with PC Time</source>
        <translation>همگام‌سازی زمان با زمان رایانه</translation>
    </message>
    <message>
        <source>Are you sure to Sync Time command?</source>
        <translation>آیا از همگام‌سازی زمان مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Download!</source>
        <translation>بارگذاری!</translation>
    </message>
    <message>
        <source>Update Cfg</source>
        <translation>به‌روزرسانی پیکربندی</translation>
    </message>
    <message>
        <source>Please Select Your Configuration File</source>
        <translation>لطفاً پروندهٔ پیکربندی خود را برگزینید</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>دستگاه: %1</translation>
    </message>
    <message>
        <source>Synchronizing... Please wait to complete.</source>
        <translation>در حال همگام‌سازی... لطفاً تا پایان صبر کنید.</translation>
    </message>
    <message>
        <source>Updating... Please wait to complete.</source>
        <translation>در حال به‌روزرسانی... لطفاً تا پایان صبر کنید.</translation>
    </message>
    <message>
        <source>Synch Time is completed successfull.</source>
        <translation>همگام‌سازی زمان با موفقیت انجام شد.</translation>
    </message>
    <message>
        <source>Update is completed successfull.</source>
        <translation>به‌روزرسانی با موفقیت انجام شد.</translation>
    </message>
    <message>
        <source>Synchronizing Time is failed. Need to re-doing!</source>
        <translation>همگام‌سازی زمان ناموفق بود. باید دوباره انجام شود!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>راهنمایی</translation>
    </message>
    <message>
        <source>Synchronizing time fails, need to re-doing!</source>
        <translation>همگام‌سازی زمان ناموفق بود، باید دوباره انجام شود!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Update is failed. Need to re-download!</source>
        <translation>به‌روزرسانی ناموفق بود. باید دوباره بارگذاری شود!</translation>
    </message>
    <message>
        <source>Configuration update fails, need to re-download!</source>
        <translation>به‌روزرسانی پیکربندی ناموفق بود، باید دوباره بارگذاری شود!</translation>
    </message>
    <message>
        <source>You are Synchronizing time with PC time.<byte value="xd" />
Do you want to quit and cancel job?</source>
        <translation>در حال همگام‌سازی زمان با زمان رایانه هستید.<byte value="xd" />
آیا می‌خواهید کار را رها و لغو کنید؟</translation>
    </message>
    <message>
        <source>You are updating the New Configuration.<byte value="xd" />
If you cancel this job your device may not work properly.<byte value="xd" />
Do you want to quit and cancel job?</source>
        <translation>در حال به‌روزرسانی پیکربندی تازه هستید.<byte value="xd" />
اگر این کار را لغو کنید، ممکن است دستگاه درست کار نکند.<byte value="xd" />
آیا می‌خواهید کار را رها و لغو کنید؟</translation>
    </message>
</context>
<context>
    <name>GModbusJob</name>
    <message>
        <source>The configuration of this power meter is incomplete: some of its values are empty.
Open the meter's Configuration dialog, check the values and press Save, then download again.</source>
        <translation>پیکربندی این کنتور کامل نیست: برخی از مقدارهای آن خالی است.
پنجرهٔ پیکربندی کنتور را باز کنید، مقدارها را بررسی کنید و «ذخیره» را بزنید، سپس دوباره بارگذاری کنید.</translation>
    </message>
    <message>
        <source>The meter's clock has been set.</source>
        <translation>ساعت کنتور تنظیم شد.</translation>
    </message>
    <message>
        <source>The meter's clock was not set.</source>
        <translation>ساعت کنتور تنظیم نشد.</translation>
    </message>
    <message>
        <source>No part of the configuration had been written: the AC card keeps its configuration.</source>
        <translation>هیچ بخشی از پیکربندی نوشته نشده بود: کارت AC پیکربندی پیشین خود را نگه می‌دارد.</translation>
    </message>
    <message>
        <source>No part of the configuration had been written: the power meter keeps its configuration.</source>
        <translation>هیچ بخشی از پیکربندی نوشته نشده بود: کنتور پیکربندی پیشین خود را نگه می‌دارد.</translation>
    </message>
    <message>
        <source>The whole configuration had been written to the AC card.</source>
        <translation>همهٔ پیکربندی در کارت AC نوشته شده بود.</translation>
    </message>
    <message>
        <source>The whole configuration had been written to the power meter.</source>
        <translation>همهٔ پیکربندی در کنتور نوشته شده بود.</translation>
    </message>
    <message>
        <source>The configuration was interrupted after block %1 of %2: the AC card holds part of the new configuration. Download the configuration again.</source>
        <translation>پیکربندی پس از بلوک %1 از %2 قطع شد: کارت AC بخشی از پیکربندی تازه را دارد. پیکربندی را دوباره بارگذاری کنید.</translation>
    </message>
    <message>
        <source>The configuration was interrupted after block %1 of %2: the power meter holds part of the new configuration. Download the configuration again.</source>
        <translation>پیکربندی پس از بلوک %1 از %2 قطع شد: کنتور بخشی از پیکربندی تازه را دارد. پیکربندی را دوباره بارگذاری کنید.</translation>
    </message>
    <message>
        <source>The time was sent to the meter, but the meter did not confirm it: its clock may have been set.</source>
        <translation>زمان به کنتور فرستاده شد، اما کنتور آن را تأیید نکرد: ممکن است ساعت آن تنظیم شده باشد.</translation>
    </message>
    <message>
        <source>The first block of the configuration was sent, but the AC card did not confirm it: the card may hold part of the new configuration. Download the configuration again.</source>
        <translation>نخستین بلوک پیکربندی فرستاده شد، اما کارت AC آن را تأیید نکرد: ممکن است کارت بخشی از پیکربندی تازه را داشته باشد. پیکربندی را دوباره بارگذاری کنید.</translation>
    </message>
    <message>
        <source>The first block of the configuration was sent, but the power meter did not confirm it: the meter may hold part of the new configuration. Download the configuration again.</source>
        <translation>نخستین بلوک پیکربندی فرستاده شد، اما کنتور آن را تأیید نکرد: ممکن است کنتور بخشی از پیکربندی تازه را داشته باشد. پیکربندی را دوباره بارگذاری کنید.</translation>
    </message>
    <message>
        <source>Set the meter's Modbus Address in the Property Editor to a value from 1 to 247, save the project and try again.</source>
        <translation>نشانی مدباس کنتور را در ویرایشگر ویژگی‌ها روی مقداری از 1 تا 247 بگذارید، پروژه را ذخیره کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>This power meter has no MODBUS address yet: its Modbus Address is 0, the broadcast address, and a write to it would reach every meter on the line. Nothing was sent.</source>
        <translation>این کنتور هنوز نشانی مدباس ندارد: «نشانی مدباس» آن 0 است، یعنی نشانی همگانی، و نوشتن در آن به همهٔ کنتورهای روی خط می‌رسد. چیزی فرستاده نشد.</translation>
    </message>
    <message>
        <source>This power meter's Modbus Address is %1, outside the range 1 to 247 of a meter's address: a request would carry another address and reach another device on the line, or every meter. Nothing was sent.</source>
        <translation>«نشانی مدباس» این کنتور %1 است، بیرون از بازهٔ 1 تا 247 نشانی کنتور: درخواست نشانی دیگری می‌برد و به دستگاه دیگری روی خط، یا به همهٔ کنتورها، می‌رسد. چیزی فرستاده نشد.</translation>
    </message>
    <message>
        <source>This AC card's slot number is %1, outside the slots 1 to 16 of a rack: its MODBUS address, the slot, would be another device's on the line. Nothing was sent.
Place the card in a slot of the rack, save the project and try again.</source>
        <translation>شمارهٔ شکاف این کارت AC %1 است، بیرون از شکاف‌های 1 تا 16 رک: نشانی MODBUS آن، که همان شکاف است، نشانی دستگاه دیگری روی خط می‌شد. چیزی فرستاده نشد.
کارت را در یکی از شکاف‌های رک بگذارید، پروژه را ذخیره کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Nothing was sent: the card's slot number %1 is outside 1 to 16.</source>
        <translation>چیزی فرستاده نشد: شمارهٔ شکاف کارت، %1، بیرون از 1 تا 16 است.</translation>
    </message>
    <message>
        <source>Nothing was sent: the meter's Modbus Address %1 is outside the range 1 to 247.</source>
        <translation>چیزی فرستاده نشد: «نشانی مدباس» کنتور، %1، بیرون از بازهٔ 1 تا 247 است.</translation>
    </message>
    <message>
        <source>Nothing was sent: %1.</source>
        <translation>چیزی فرستاده نشد: %1.</translation>
    </message>
    <message>
        <source>The setting "%1" of the AC card "%2" at slot %3 holds %4, %5. Nothing was sent.
Change it on %6, save the project and download the configuration again.</source>
        <translation>تنظیم «%1» در کارت AC با نام «%2» در شیار %3 مقدار %4 را دارد %5. چیزی فرستاده نشد.
آن را در %6 تغییر دهید، پروژه را ذخیره کنید و پیکربندی را دوباره بارگذاری کنید.</translation>
    </message>
    <message>
        <source>The setting "%1" of the power meter "%2" holds %3, %4. Nothing was sent.
Change it on %5, save the project and download the configuration again.</source>
        <translation>تنظیم «%1» در کنتور «%2» مقدار %3 را دارد %4. چیزی فرستاده نشد.
آن را در %5 تغییر دهید، پروژه را ذخیره کنید و پیکربندی را دوباره بارگذاری کنید.</translation>
    </message>
    <message>
        <source>The setting "%1" of the AC card "%2" at slot %3 holds %4, which cannot be sent (%5). Nothing was sent.
Change it on %6, save the project and download the configuration again.</source>
        <translation>تنظیم «%1» در کارت AC با نام «%2» در شیار %3 مقدار %4 را دارد که فرستادنی نیست (%5). چیزی فرستاده نشد.
آن را در %6 تغییر دهید، پروژه را ذخیره کنید و پیکربندی را دوباره بارگذاری کنید.</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>هیچ مقداری</translation>
    </message>
</context>
<context>
    <name>GModelFrame</name>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Need to add the rtu model!</source>
        <translation>باید مدل RTU اضافه شود!</translation>
    </message>
    <message>
        <source>Model not Found!</source>
        <translation>مدل یافت نشد!</translation>
    </message>
    <message>
        <source>The model could not be looked for in the database.</source>
        <translation>جست‌وجوی مدل در پایگاه داده انجام نشد.</translation>
    </message>
    <message>
        <source>The model could not be looked for in the database:
%1</source>
        <translation>جست‌وجوی مدل در پایگاه داده انجام نشد:
%1</translation>
    </message>
</context>
<context>
    <name>GModelView</name>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this model?</source>
        <translation>آیا از حذف این مدل اطمینان دارید؟</translation>
    </message>
    <message>
        <source>Import Model Library</source>
        <translation>وارد کردن کتابخانه مدل‌ها</translation>
    </message>
    <message>
        <source>Library-Files (*.db)
All files (*.*)</source>
        <translation>فایل‌های کتابخانه (*.db)
همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Importing Model Library...</source>
        <translation>در حال وارد کردن کتابخانه مدل‌ها...</translation>
    </message>
    <message>
        <source>Import Model Library Failure!</source>
        <translation>وارد کردن کتابخانه مدل‌ها ناموفق بود!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>توجه</translation>
    </message>
    <message>
        <source>Import Model Library success!</source>
        <translation>کتابخانه مدل‌ها با موفقیت وارد شد!</translation>
    </message>
    <message>
        <source>The file that you selected could not open, or invalid, please check again!</source>
        <translation>فایل انتخاب‌شده باز نشد یا نامعتبر است، لطفاً دوباره بررسی کنید!</translation>
    </message>
    <message>
        <source>The file is Project file and it is not a Model Library file, please try again!</source>
        <translation>این فایل، فایل پروژه است و فایل کتابخانه مدل‌ها نیست، لطفاً دوباره تلاش کنید!</translation>
    </message>
    <message>
        <source>The file is Project Group file and it is not a Model Library file, please try again!</source>
        <translation>این فایل، فایل گروه پروژه است و فایل کتابخانه مدل‌ها نیست، لطفاً دوباره تلاش کنید!</translation>
    </message>
    <message>
        <source>The file is not valid Model Library file, please try again!</source>
        <translation>این فایل، فایل معتبر کتابخانه مدل‌ها نیست، لطفاً دوباره تلاش کنید!</translation>
    </message>
    <message>
        <source>The Model Library file is too old.</source>
        <translation>فایل کتابخانه مدل‌ها بیش از حد قدیمی است.</translation>
    </message>
    <message>
        <source>Please contact technical support and report it.</source>
        <translation>لطفاً با پشتیبانی فنی تماس گرفته و آن را گزارش کنید.</translation>
    </message>
    <message>
        <source>If you need to import this type of library, it is need to get support.</source>
        <translation>برای وارد کردن این نوع کتابخانه باید از پشتیبانی کمک بگیرید.</translation>
    </message>
    <message>
        <source>Import library has been canceled now</source>
        <translation>وارد کردن کتابخانه لغو شد</translation>
    </message>
    <message>
        <source>Import Model Library failure during importing data! please check if your file do not corrupted!</source>
        <translation>وارد کردن کتابخانه مدل‌ها در حین وارد کردن داده‌ها ناموفق بود! لطفاً بررسی کنید که فایل شما خراب نباشد!</translation>
    </message>
    <message>
        <source>The database cannot be reached.
The library is shown again as soon as it can be.</source>
        <translation>پایگاه داده در دسترس نیست.
کتابخانه به محض در دسترس شدن آن دوباره نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>The model could not be deleted from the database.</source>
        <translation>مدل از پایگاه داده حذف نشد.</translation>
    </message>
    <message>
        <source>The model could not be created in the database.</source>
        <translation>مدل در پایگاه داده ساخته نشد.</translation>
    </message>
    <message>
        <source>The model could not be written to the database; nothing was imported.</source>
        <translation>مدل در پایگاه داده نوشته نشد؛ هیچ چیزی وارد نشد.</translation>
    </message>
    <message>
        <source>The database server does not answer.
The library is shown again as soon as it answers.</source>
        <translation>سرور پایگاه داده پاسخ نمی‌دهد.
کتابخانه به محض پاسخ دادن آن دوباره نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>Another program is using the database and keeps it locked.
The library is shown again as soon as it can be read.</source>
        <translation>برنامهٔ دیگری از پایگاه داده استفاده می‌کند و آن را قفل نگه داشته است.
کتابخانه به محض خوانده شدن آن دوباره نمایش داده می‌شود.</translation>
    </message>
</context>
<context>
    <name>GModelViewItem</name>
    <message>
        <source>Power Meter</source>
        <translation>پاورمتر</translation>
    </message>
    <message>
        <source>IED Device</source>
        <translation>دستگاه IED</translation>
    </message>
    <message>
        <source>I/O Card</source>
        <translation>کارت I/O</translation>
    </message>
    <message>
        <source>SUBRACK</source>
        <translation>رک</translation>
    </message>
    <message>
        <source>CPU Card</source>
        <translation>کارت CPU</translation>
    </message>
    <message>
        <source>Charger Card</source>
        <translation>کارت شارژر</translation>
    </message>
    <message>
        <source>Power Supply Card</source>
        <translation>کارت منبع تغذیه</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>مودم</translation>
    </message>
    <message>
        <source>This is the device</source>
        <translation>این دستگاه است</translation>
    </message>
    <message>
        <source>Import Model Library</source>
        <translation>وارد کردن کتابخانه مدل‌ها</translation>
    </message>
    <message>
        <source>Export This Model Library</source>
        <translation>صدور این کتابخانه مدل‌ها</translation>
    </message>
    <message>
        <source>Export Model Library</source>
        <translation>صدور کتابخانه مدل‌ها</translation>
    </message>
    <message>
        <source>Library-Files (*.db)
All files (*.*)</source>
        <translation>فایل‌های کتابخانه (*.db)
همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>The file that you selected is exist.<byte value="xd" />
Are you sure to continue and repalce the existing file?<byte value="xd" />
Selected: </source>
        <translation>فایل انتخاب‌شده از قبل وجود دارد.<byte value="xd" />
آیا مطمئن هستید که می‌خواهید ادامه دهید و فایل موجود را جایگزین کنید؟<byte value="xd" />
فایل انتخاب‌شده: </translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>توجه</translation>
    </message>
    <message>
        <source>Export Model Library success!</source>
        <translation>کتابخانه مدل‌ها با موفقیت صادر شد!</translation>
    </message>
    <message>
        <source>Export Model Library Failed!</source>
        <translation>صدور کتابخانه مدل‌ها ناموفق بود!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>The model could not be saved to the database.</source>
        <translation>مدل در پایگاه داده ذخیره نشد.</translation>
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
    <name>GNameRule</name>
    <message>
        <source>A name cannot hold control characters or line breaks; this one holds U+%1 at character %2.</source>
        <translation>نام نمی‌تواند نویسهٔ کنترلی یا شکست خط داشته باشد؛ این نام در نویسهٔ %2 نویسهٔ U+%1 را دارد.</translation>
    </message>
    <message>
        <source>A description cannot hold control characters other than line breaks, nor direction controls; this one holds U+%1 at character %2.</source>
        <translation>توضیح جز شکست خط نمی‌تواند نویسهٔ کنترلی یا کنترل جهت داشته باشد؛ این توضیح در نویسهٔ %2 نویسهٔ U+%1 را دارد.</translation>
    </message>
    <message>
        <source>Line %1 (%2, column %3)</source>
        <translation>سطر %1 (%2، ستون %3)</translation>
    </message>
    <message>
        <source>%1 holds %2; it is taken as "%3".</source>
        <translation>%1 نویسهٔ %2 را دارد؛ به صورت «%3» گرفته می‌شود.</translation>
    </message>
    <message>
        <source>And %1 more, all named in the program log.</source>
        <translation>و %1 مورد دیگر، که همه در گزارش برنامه نام برده شده‌اند.</translation>
    </message>
</context>
<context>
    <name>GOpenProject</name>
    <message>
        <source>The project no longer exists.</source>
        <translation>این پروژه دیگر وجود ندارد.</translation>
    </message>
    <message>
        <source>Its rows could not be read from the database.</source>
        <translation>ردیف‌های آن از پایگاه داده خوانده نشد.</translation>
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
    <name>GPMDownloadDlg</name>
    <message>
        <source>MODBUS Address : %1</source>
        <translation>نشانی MODBUS : %1</translation>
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
    <name>GPictureChooser</name>
    <message>
        <source>The file is no picture.</source>
        <translation>این فایل، تصویر نیست.</translation>
    </message>
    <message>
        <source>The program's images folder is missing.</source>
        <translation>پوشه تصاویر برنامه وجود ندارد.</translation>
    </message>
    <message>
        <source>The picture could not be copied into the program's images folder.</source>
        <translation>تصویر در پوشه تصاویر برنامه کپی نشد.</translation>
    </message>
    <message>
        <source>Open the image file</source>
        <translation>باز کردن فایل تصویر</translation>
    </message>
    <message>
        <source>image-Files (*.bmp *.jpg *.png)</source>
        <translation>فایل‌های تصویری (*.bmp *.jpg *.png)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
</context>
<context>
    <name>GPmLayout</name>
    <message>
        <source>The power meter "%1" keeps %2 configuration values, which fit no layout this program knows. They are left as they are and are not used: the meter is not configured or built into an image with them.
Open the meter's Configuration dialog, set its values and press Save.</source>
        <translation>کنتور «%1» تعداد %2 مقدار پیکربندی دارد که با هیچ چینشی که این برنامه می‌شناسد جور نیست. این مقدارها همان‌گونه که هستند می‌مانند و به کار نمی‌روند: کنتور با آن‌ها پیکربندی نمی‌شود و در فایل پیکربندی ساخته نمی‌شود.
پنجرهٔ پیکربندی کنتور را باز کنید، مقدارهای آن را تعیین کنید و «ذخیره» را بزنید.</translation>
    </message>
    <message>
        <source>The power meter "%1" keeps configuration values of an earlier layout that do not fit its register map (code %2). They are left as they are and are not used.
Open the meter's Configuration dialog, set its values and press Save.</source>
        <translation>کنتور «%1» مقدارهای پیکربندی با چینش پیشین دارد که با نقشهٔ رجیسترهای آن جور نیست (کد %2). این مقدارها همان‌گونه که هستند می‌مانند و به کار نمی‌روند.
پنجرهٔ پیکربندی کنتور را باز کنید، مقدارهای آن را تعیین کنید و «ذخیره» را بزنید.</translation>
    </message>
</context>
<context>
    <name>GPointTable</name>
    <message>
        <source>Insert  Ctrl+I</source>
        <translation>درج  Ctrl+I</translation>
    </message>
    <message>
        <source>Add  Insert</source>
        <translation>افزودن  Insert</translation>
    </message>
    <message>
        <source>Delete  Delete</source>
        <translation>حذف  Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف همه</translation>
    </message>
    <message>
        <source>Covering Paste  Ctrl+V</source>
        <translation>چسباندن روی آن  Ctrl+V</translation>
    </message>
</context>
<context>
    <name>GProGroupListView</name>
    <message>
        <source>Id</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>ProjectGroup</source>
        <translation>گروه پروژه</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>New Project Group</source>
        <translation>گروه پروژه جدید</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>نام را وارد کنید:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>توجه</translation>
    </message>
    <message>
        <source>Your project group name is exist!!!</source>
        <translation>گروه پروژه‌ای با این نام وجود دارد!!!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project group?</source>
        <translation>آیا از حذف این گروه پروژه اطمینان دارید؟</translation>
    </message>
    <message>
        <source>The project group could not be deleted from the database.</source>
        <translation>گروه پروژه از پایگاه داده حذف نشد.</translation>
    </message>
    <message>
        <source>Please enter a name for the project group.</source>
        <translation>لطفاً نامی برای گروه پروژه وارد کنید.</translation>
    </message>
    <message>
        <source>The project group could not be created in the database.</source>
        <translation>گروه پروژه در پایگاه داده ساخته نشد.</translation>
    </message>
    <message>
        <source>The project group could not be renamed in the database.</source>
        <translation>نام گروه پروژه در پایگاه داده تغییر نکرد.</translation>
    </message>
    <message>
        <source>The project groups could not be read from the database.</source>
        <translation>گروه‌های پروژه از پایگاه داده خوانده نشدند.</translation>
    </message>
    <message>
        <source>The project groups could not be read from the database:
%1</source>
        <translation>گروه‌های پروژه از پایگاه داده خوانده نشدند:
%1</translation>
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
    <name>GProgressDlg</name>
    <message>
        <source>Data loading...Please wait!</source>
        <translation>در حال بارگیری داده‌ها...لطفاً صبر کنید!</translation>
    </message>
    <message>
        <source>Data saving...Please wait!</source>
        <translation>در حال ذخیره داده‌ها...لطفاً صبر کنید!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>%1 device(s) of this project do not fit the places stored for them and are not shown.</source>
        <translation>%1 دستگاه این پروژه در جایگاه‌های ذخیره‌شده‌شان جا نمی‌شوند و نشان داده نمی‌شوند.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>باز کردن پروژه</translation>
    </message>
    <message>
        <source>The project could not be read from the database; nothing was opened.
%1</source>
        <translation>پروژه از پایگاه داده خوانده نشد؛ چیزی باز نشد.
%1</translation>
    </message>
</context>
<context>
    <name>GProjectFrame</name>
    <message>
        <source>Project Management</source>
        <translation>مدیریت پروژه</translation>
    </message>
    <message>
        <source>  Export</source>
        <translation>صدور  </translation>
    </message>
    <message>
        <source>  Import</source>
        <translation>وارد کردن  </translation>
    </message>
    <message>
        <source> Project Group Export</source>
        <translation>صدور گروه پروژه </translation>
    </message>
    <message>
        <source> Project Group Import</source>
        <translation>وارد کردن گروه پروژه </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>The file that you selected is exist.<byte value="xd" />
Are you sure to continue and repalce the existing file?<byte value="xd" />
Selected: </source>
        <translation>فایل انتخاب‌شده از قبل وجود دارد.<byte value="xd" />
آیا مطمئن هستید که می‌خواهید ادامه دهید و فایل موجود را جایگزین کنید؟<byte value="xd" />
فایل انتخاب‌شده: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>تلاش مجدد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Export Project</source>
        <translation>صدور پروژه</translation>
    </message>
    <message>
        <source>Project-Files (*.db)
All files (*.*)</source>
        <translation>فایل‌های پروژه (*.db)
همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>توجه</translation>
    </message>
    <message>
        <source>Export project success!</source>
        <translation>پروژه با موفقیت صادر شد!</translation>
    </message>
    <message>
        <source>Export Project Failed!</source>
        <translation>صدور پروژه ناموفق بود!</translation>
    </message>
    <message>
        <source>Export Project Group</source>
        <translation>صدور گروه پروژه</translation>
    </message>
    <message>
        <source>Library-Group-Files (*.db)
All files (*.*)</source>
        <translation>فایل‌های گروه کتابخانه (*.db)
همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Export Project Group Success!</source>
        <translation>گروه پروژه با موفقیت صادر شد!</translation>
    </message>
    <message>
        <source>Export Project Group Failed!</source>
        <translation>صدور گروه پروژه ناموفق بود!</translation>
    </message>
    <message>
        <source>Import Project</source>
        <translation>وارد کردن پروژه</translation>
    </message>
    <message>
        <source>Project-Files (*.db)</source>
        <translation>فایل‌های پروژه (*.db)</translation>
    </message>
    <message>
        <source>Importing Project..</source>
        <translation>در حال وارد کردن پروژه..</translation>
    </message>
    <message>
        <source>Import project success!</source>
        <translation>پروژه با موفقیت وارد شد!</translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd" />
The file that you selected could not be written and return error.</source>
        <translation>وارد کردن پروژه ناموفق بود!<byte value="xd" />
فایل انتخاب‌شده نوشته نشد و خطا برگرداند.</translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd" />
The file is Project Group file not a project file, please try again.</source>
        <translation>وارد کردن پروژه ناموفق بود!<byte value="xd" />
این فایل، فایل گروه پروژه است نه فایل پروژه، لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd" />
The file that you selected is Library file not a project file, please try again.</source>
        <translation>وارد کردن پروژه ناموفق بود!<byte value="xd" />
فایل انتخاب‌شده فایل کتابخانه است نه فایل پروژه، لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd" />
The file is not compatible project file system.</source>
        <translation>وارد کردن پروژه ناموفق بود!<byte value="xd" />
این فایل با ساختار فایل پروژه سازگار نیست.</translation>
    </message>
    <message>
        <source>The project file is too old.<byte value="xd" />
Please contact technical support and report it.<byte value="xd" />
If you need to import this type of project, it is need to get support.<byte value="xd" />
Import project will be canceled now</source>
        <translation>فایل پروژه بیش از حد قدیمی است.<byte value="xd" />
لطفاً با پشتیبانی فنی تماس بگیرید و آن را گزارش کنید.<byte value="xd" />
اگر به وارد کردن این گونه پروژه نیاز دارید، باید از پشتیبانی کمک بگیرید.<byte value="xd" />
وارد کردن پروژه اکنون لغو می‌شود</translation>
    </message>
    <message>
        <source>Import Project canceled!</source>
        <translation>وارد کردن پروژه لغو شد!</translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd" />
The file is damaged and was not imported:<byte value="xd" />
%1</source>
        <translation>وارد کردن پروژه ناموفق بود!<byte value="xd" />
فایل آسیب دیده است و وارد نشد:<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd" />
The database refused the project; nothing was imported.</source>
        <translation>وارد کردن پروژه ناموفق بود!<byte value="xd" />
پایگاه داده پروژه را نپذیرفت؛ چیزی وارد نشد.</translation>
    </message>
    <message>
        <source>Project-Group-Files (*.db)</source>
        <translation>فایل‌های گروه پروژه (*.db)</translation>
    </message>
    <message>
        <source>Importing Project Group..</source>
        <translation>در حال وارد کردن گروه پروژه..</translation>
    </message>
    <message>
        <source>Import projectes from group file success!</source>
        <translation>پروژه‌ها با موفقیت از فایل گروه وارد شدند!</translation>
    </message>
    <message>
        <source>Project group file corrupted.<byte value="xd" />
.Some of project could not import!</source>
        <translation>فایل گروه پروژه خراب است.<byte value="xd" />
برخی از پروژه‌ها وارد نشدند!</translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd" />
The file is Project file not a Profject Group file, please try again.</source>
        <translation>وارد کردن گروه پروژه ناموفق بود!<byte value="xd" />
این فایل، فایل پروژه است نه فایل گروه پروژه، لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd" />
The file that you selected is Library file not a Project Group file, please try again.</source>
        <translation>وارد کردن گروه پروژه ناموفق بود!<byte value="xd" />
فایل انتخاب‌شده فایل کتابخانه است نه فایل گروه پروژه، لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd" />
The file is not compatible Project Group file system.</source>
        <translation>وارد کردن گروه پروژه ناموفق بود!<byte value="xd" />
این فایل با ساختار فایل گروه پروژه سازگار نیست.</translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd" />
The file is damaged and was not imported:<byte value="xd" />
%1</source>
        <translation>وارد کردن گروه پروژه ناموفق بود!<byte value="xd" />
فایل آسیب دیده است و وارد نشد:<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd" />
The database refused the project group; nothing was imported.</source>
        <translation>وارد کردن گروه پروژه ناموفق بود!<byte value="xd" />
پایگاه داده گروه پروژه را نپذیرفت؛ چیزی وارد نشد.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>باز کردن پروژه</translation>
    </message>
    <message>
        <source>The project could not be opened:
%1</source>
        <translation>پروژه باز نشد:
%1</translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd" />
A device setting in the file is out of its range; nothing was imported.<byte value="xd" />
%1</source>
        <translation>وارد کردن پروژه ناموفق بود!<byte value="xd" />
یکی از تنظیمات دستگاه‌ها در این فایل بیرون از بازهٔ خود است؛ چیزی وارد نشد.<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd" />
A device setting in the file is out of its range; nothing was imported.<byte value="xd" />
%1</source>
        <translation>وارد کردن گروه پروژه ناموفق بود!<byte value="xd" />
یکی از تنظیمات دستگاه‌ها در این فایل بیرون از بازهٔ خود است؛ چیزی وارد نشد.<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd" />
%1</source>
        <translation>وارد کردن پروژه ناموفق بود!<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd" />
%1</source>
        <translation>وارد کردن گروه پروژه ناموفق بود!<byte value="xd" />
%1</translation>
    </message>
</context>
<context>
    <name>GProjectPropertyDlg</name>
    <message>
        <source>Tips</source>
        <translation>راهنمایی</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>GProjectText</name>
    <message>
        <source>The file holds no project header.</source>
        <translation>فایل، سرآیند پروژه ندارد.</translation>
    </message>
    <message>
        <source>The project header has %1 fields instead of %2.</source>
        <translation>سرآیند پروژه به‌جای %2 فیلد، %1 فیلد دارد.</translation>
    </message>
    <message>
        <source>The project header gives no row count for %1.</source>
        <translation>سرآیند پروژه، تعداد سطرهای %1 را مشخص نکرده است.</translation>
    </message>
    <message>
        <source>The file holds no project row.</source>
        <translation>فایل، سطر پروژه ندارد.</translation>
    </message>
    <message>
        <source>The file holds %1 rows where its header announces %2.</source>
        <translation>فایل %1 سطر دارد، در حالی که سرآیند آن %2 سطر اعلام کرده است.</translation>
    </message>
    <message>
        <source>Line %1 (%2) has %3 fields instead of %4.</source>
        <translation>سطر %1 (%2) به‌جای %4 فیلد، %3 فیلد دارد.</translation>
    </message>
    <message>
        <source>Line %1 (%2) has an id that is not a number.</source>
        <translation>شناسه سطر %1 (%2) عدد نیست.</translation>
    </message>
    <message>
        <source>The project could not be read from the database.</source>
        <translation>پروژه از پایگاه داده خوانده نشد.</translation>
    </message>
    <message>
        <source>There is no project with the id %1.</source>
        <translation>پروژه‌ای با شناسه %1 وجود ندارد.</translation>
    </message>
    <message>
        <source>The rows of %1 could not be read from the database.</source>
        <translation>سطرهای %1 از پایگاه داده خوانده نشدند.</translation>
    </message>
    <message>
        <source>The project's rows do not agree with their count.</source>
        <translation>سطرهای پروژه با تعداد اعلام‌شده آن‌ها مطابقت ندارند.</translation>
    </message>
    <message>
        <source>The projects of the group could not be selected.</source>
        <translation>پروژه‌های گروه انتخاب نشدند.</translation>
    </message>
    <message>
        <source>The group header announces %1 projects; the file holds %2.</source>
        <translation>سرآیند گروه %1 پروژه اعلام کرده است؛ فایل %2 پروژه دارد.</translation>
    </message>
    <message>
        <source>Project %1 of the group cannot be imported (code %2). %3</source>
        <translation>پروژه %1 از گروه قابل وارد کردن نیست (کد %2). %3</translation>
    </message>
    <message>
        <source>The database refused a row; nothing was imported.</source>
        <translation>پایگاه داده یک سطر را نپذیرفت؛ هیچ چیزی وارد نشد.</translation>
    </message>
    <message>
        <source>Line %1 (%2) keeps a slot or position that no rack has.</source>
        <translation>سطر %1 (%2) جایگاه یا موقعیتی دارد که هیچ رکی ندارد.</translation>
    </message>
    <message>
        <source>The project "%1" of the group: %2</source>
        <translation>پروژهٔ «%1» از این گروه: %2</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the import was being committed; it is not known whether it was made.</source>
        <translation>ارتباط با سرور پایگاه داده هنگام ثبت نهایی ورود قطع شد؛ معلوم نیست که ورود انجام شده است یا نه.</translation>
    </message>
    <message>
        <source>The rows could not be written to the database; nothing was imported.
%1</source>
        <translation>سطرها در پایگاه داده نوشته نشدند؛ هیچ چیزی وارد نشد.
%1</translation>
    </message>
    <message>
        <source>%1 holds nothing but %2 and blanks: without them no name is left.</source>
        <translation>%1 جز %2 و فاصله چیزی ندارد: بی آن‌ها نامی باقی نمی‌ماند.</translation>
    </message>
    <message>
        <source>Line 2 (the header's group name)</source>
        <translation>سطر 2 (نام گروه در سرآیند)</translation>
    </message>
    <message>
        <source>Project %1 of the group, %2</source>
        <translation>پروژهٔ %1 گروه، %2</translation>
    </message>
    <message>
        <source>The setting "%1" of the device "%2" holds %3, %4.<byte value="xd" />
Change it on %5 in the project this file was exported from, save the project and export it again.</source>
        <translation>تنظیم «%1» در دستگاه «%2» مقدار %3 را دارد %4.<byte value="xd" />
آن را در %5 در پروژه‌ای که این فایل از آن صادر شده است تغییر دهید، پروژه را ذخیره کنید و آن را دوباره صادر کنید.</translation>
    </message>
</context>
<context>
    <name>GProjectView</name>
    <message>
        <source>New</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>Ostrale Project</source>
        <translation>پروژه Ostrale</translation>
    </message>
    <message>
        <source>Kolbrin Project</source>
        <translation>پروژه Kolbrin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>New Ostrale Project</source>
        <translation>پروژه Ostrale جدید</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Comming Soon!</source>
        <translation>به‌زودی!</translation>
    </message>
    <message>
        <source>The project could not be created in the database.</source>
        <translation>پروژه در پایگاه داده ایجاد نشد.</translation>
    </message>
    <message>
        <source>Project Group</source>
        <translation>گروه پروژه</translation>
    </message>
    <message>
        <source>The projects of this group could not be read from the database:
%1</source>
        <translation>پروژه‌های این گروه از پایگاه داده خوانده نشد:
%1</translation>
    </message>
    <message>
        <source>The copy could not be written to the database (code %1).</source>
        <translation>کپی در پایگاه داده نوشته نشد (کد %1).</translation>
    </message>
    <message>
        <source>The project was not pasted.<byte value="xd" />
%1</source>
        <translation>پروژه چسبانده نشد.<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>The project that was cut or copied is no longer in the database.</source>
        <translation>پروژه‌ای که برش داده یا کپی شده بود دیگر در پایگاه داده نیست.</translation>
    </message>
    <message>
        <source>The project could not be moved to this group.</source>
        <translation>پروژه به این گروه منتقل نشد.</translation>
    </message>
    <message>
        <source>The projects of this group could not be read from the database.</source>
        <translation>پروژه‌های این گروه از پایگاه داده خوانده نشدند.</translation>
    </message>
</context>
<context>
    <name>GProjectViewItem</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>ویژگی‌ها</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project?</source>
        <translation>آیا از حذف پروژه اطمینان دارید؟</translation>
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
        <source>The project could not be deleted from the database.</source>
        <translation>پروژه از پایگاه داده حذف نشد.</translation>
    </message>
    <message>
        <source>This is the device</source>
        <translation>این دستگاه است</translation>
    </message>
    <message>
        <source>The project could not be renamed in the database.</source>
        <translation>نام پروژه در پایگاه داده تغییر نکرد.</translation>
    </message>
</context>
<context>
    <name>GProperty</name>
    <message>
        <source>Project: %1</source>
        <translation>پروژه: %1</translation>
    </message>
    <message>
        <source>Library model</source>
        <translation>مدل کتابخانه</translation>
    </message>
    <message>
        <source>Library model: %1</source>
        <translation>مدل کتابخانه: %1</translation>
    </message>
    <message>
        <source>Device of the project</source>
        <translation>دستگاه پروژه</translation>
    </message>
    <message>
        <source>Device of the project: %1</source>
        <translation>دستگاه پروژه: %1</translation>
    </message>
</context>
<context>
    <name>GProtocolDlg</name>
    <message>
        <source>Protocol of the List</source>
        <translation>فهرست پروتکل‌ها</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>Protocol Name</source>
        <translation>نام پروتکل</translation>
    </message>
    <message>
        <source>Protocol Desc</source>
        <translation>توضیح پروتکل</translation>
    </message>
    <message>
        <source>Multi-unit</source>
        <translation>چندواحدی</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>الگو</translation>
    </message>
</context>
<context>
    <name>GProtocolTable</name>
    <message>
        <source>Property</source>
        <translation>ویژگی</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Input format error!</source>
        <translation>قالب ورودی نادرست است!</translation>
    </message>
</context>
<context>
    <name>GRealDecode</name>
    <message>
        <source>OK</source>
        <translation>سالم</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ناموفق</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Disbaled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Unset</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>کم</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>وصل</translation>
    </message>
    <message>
        <source>Unknown [%1]</source>
        <translation>ناشناخته [%1]</translation>
    </message>
    <message>
        <source>Socket Closed</source>
        <translation>سوکت بسته</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>صبر...</translation>
    </message>
    <message>
        <source>Socket ARP</source>
        <translation>سوکت ARP</translation>
    </message>
    <message>
        <source>Initializing Connection</source>
        <translation>آغاز اتصال</translation>
    </message>
    <message>
        <source>Socket Listening</source>
        <translation>سوکت در حال شنود</translation>
    </message>
    <message>
        <source>Socket Sync Send</source>
        <translation>سوکت ارسال SYN</translation>
    </message>
    <message>
        <source>Socket Sync Receive</source>
        <translation>سوکت دریافت SYN</translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation>اتصال برقرار است</translation>
    </message>
    <message>
        <source>Socket Finish Wait</source>
        <translation>سوکت در انتظار پایان</translation>
    </message>
    <message>
        <source>Socket Closing</source>
        <translation>سوکت در حال بسته شدن</translation>
    </message>
    <message>
        <source>Socket Time Wait</source>
        <translation>سوکت در انتظار زمان</translation>
    </message>
    <message>
        <source>Socket Close Wait</source>
        <translation>سوکت در انتظار بستن</translation>
    </message>
    <message>
        <source>Socket Last ACK</source>
        <translation>سوکت در انتظار آخرین ACK</translation>
    </message>
    <message>
        <source>Socket UDP</source>
        <translation>سوکت UDP</translation>
    </message>
    <message>
        <source>Socket IPRAW</source>
        <translation>سوکت IPRAW</translation>
    </message>
    <message>
        <source>Socket MACRAW</source>
        <translation>سوکت MACRAW</translation>
    </message>
    <message>
        <source>Socket PPPOE</source>
        <translation>سوکت PPPOE</translation>
    </message>
    <message>
        <source>TCP Server</source>
        <translation>سرور TCP</translation>
    </message>
    <message>
        <source>TCP Clinet</source>
        <translation>کلاینت TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بسته</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <translation>کد خطا: %1</translation>
    </message>
    <message>
        <source>No Request......</source>
        <translation>بدون درخواست......</translation>
    </message>
    <message>
        <source>Listening......</source>
        <translation>در انتظار......</translation>
    </message>
</context>
<context>
    <name>GRealStatusTable</name>
    <message>
        <source>Property</source>
        <translation>ویژگی</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>شرح</translation>
    </message>
</context>
<context>
    <name>GRealTimeSetting</name>
    <message>
        <source>Reset RTU Command succseefull.</source>
        <translation>فرمان راه‌اندازی RTU موفق بود.</translation>
    </message>
    <message>
        <source>Clear Database RTU Command succseefull.</source>
        <translation>فرمان پاک کردن پایگاه داده RTU موفق بود.</translation>
    </message>
    <message>
        <source>Clear Databse of RTU Command return error, retrying ...</source>
        <translation>فرمان پاک کردن پایگاه داده RTU خطا داد، تلاش دوباره ...</translation>
    </message>
    <message>
        <source>Enable Local Command return error, retrying ...</source>
        <translation>فرمان فعال کردن فرمان محلی خطا داد، تلاش دوباره ...</translation>
    </message>
    <message>
        <source>Enable Local Command succseefull, now you can send commands.</source>
        <translation>فعال کردن فرمان محلی موفق بود، اکنون می‌توانید فرمان بفرستید.</translation>
    </message>
    <message>
        <source>Disable Local Command succseefull, you will not able to send commands.</source>
        <translation>غیرفعال کردن فرمان محلی موفق بود، دیگر نمی‌توانید فرمان بفرستید.</translation>
    </message>
    <message>
        <source>RTU Time Syncronization Command return error, retrying ...</source>
        <translation>فرمان همزمانی ساعت RTU خطا داد، تلاش دوباره ...</translation>
    </message>
    <message>
        <source>RTU Time Syncronization to " %1 "is successfull.</source>
        <translation>همزمانی ساعت RTU با " %1 " موفق بود.</translation>
    </message>
    <message>
        <source>Alarm Aknowledges Command return error, retrying ...</source>
        <translation>فرمان تأیید هشدارها خطا داد، تلاش دوباره ...</translation>
    </message>
    <message>
        <source>RTU Alarms acknowledged, check Statuses.</source>
        <translation>هشدارهای RTU تأیید شد، وضعیت‌ها را بررسی کنید.</translation>
    </message>
    <message>
        <source>LAN Ports Alarm Aknowledges Command return error, retrying ...</source>
        <translation>فرمان تأیید هشدارهای درگاه‌های شبکه خطا داد، تلاش دوباره ...</translation>
    </message>
    <message>
        <source>LAN Ports Alarms acknowledged, check LAN-Statuses.</source>
        <translation>هشدارهای درگاه‌های شبکه تأیید شد، وضعیت شبکه را بررسی کنید.</translation>
    </message>
    <message>
        <source>GRealTimeSetting</source>
        <translation>تنظیم بی‌درنگ</translation>
    </message>
    <message>
        <source>Warm Reset RTU Command has been issued, please wait ...</source>
        <translation>فرمان راه‌اندازی گرم RTU فرستاده شد، لطفاً صبر کنید ...</translation>
    </message>
    <message>
        <source>Disable DO Local Command has been issued, please wait ...</source>
        <translation>فرمان غیرفعال کردن فرمان محلی DO فرستاده شد، لطفاً صبر کنید ...</translation>
    </message>
    <message>
        <source>Enable DO Local Command has been issued, please wait ...</source>
        <translation>فرمان فعال کردن فرمان محلی DO فرستاده شد، لطفاً صبر کنید ...</translation>
    </message>
    <message>
        <source>Syncronization of RTU Time with your PC Time has been started, please wait ...</source>
        <translation>همزمانی ساعت RTU با ساعت رایانه آغاز شد، لطفاً صبر کنید ...</translation>
    </message>
    <message>
        <source>Acknowledge of local Alarms of RTU has been issued, please wait ...</source>
        <translation>فرمان تأیید هشدارهای محلی RTU فرستاده شد، لطفاً صبر کنید ...</translation>
    </message>
    <message>
        <source>Acknowledge of LAN Alarms of RTU has been issued, please wait ...</source>
        <translation>فرمان تأیید هشدارهای شبکه RTU فرستاده شد، لطفاً صبر کنید ...</translation>
    </message>
    <message>
        <source>Clear Database of RTU command has been issued, please wait ...</source>
        <translation>فرمان پاک کردن پایگاه داده RTU فرستاده شد، لطفاً صبر کنید ...</translation>
    </message>
    <message>
        <source>Issued instruction seeting has been canceled by user.</source>
        <translation>فرمان فرستاده‌شده به دست کاربر لغو شد.</translation>
    </message>
    <message>
        <source>Disable Local Command</source>
        <translation>غیرفعال کردن فرمان محلی</translation>
    </message>
    <message>
        <source>Enable Local Command</source>
        <translation>فعال کردن فرمان محلی</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Are you sure to Erase Databas of RTU?</source>
        <translation>آیا از پاک کردن پایگاه دادهٔ RTU مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Ok, Clear Database</source>
        <translation>تأیید، پاک کردن پایگاه داده</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>GRealTimeWindow</name>
    <message>
        <source>Sequence</source>
        <translation>ردیف</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Event#</source>
        <translation>رویداد#</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Channel#</source>
        <translation>کانال#</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>مورد</translation>
    </message>
    <message>
        <source>Host_1: Master-&gt;RTU</source>
        <translation>میزبان ۱: مرکز-&gt;RTU</translation>
    </message>
    <message>
        <source>Host_1: RTU-&gt;Master</source>
        <translation>میزبان ۱: RTU-&gt;مرکز</translation>
    </message>
    <message>
        <source>Host_2: Master-&gt;RTU</source>
        <translation>میزبان ۲: مرکز-&gt;RTU</translation>
    </message>
    <message>
        <source>Host_2: RTU-&gt;Master</source>
        <translation>میزبان ۲: RTU-&gt;مرکز</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Next FCB</source>
        <translation>FCB بعدی</translation>
    </message>
    <message>
        <source>Function Code Seq#</source>
        <translation>ردیف کد تابع#</translation>
    </message>
    <message>
        <source>Function Code</source>
        <translation>کد تابع</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>نام تابع</translation>
    </message>
    <message>
        <source>Transport Seq#</source>
        <translation>ردیف انتقال#</translation>
    </message>
    <message>
        <source>Comm. Port Name</source>
        <translation>نام درگاه ارتباطی</translation>
    </message>
    <message>
        <source>AP Control Seq#</source>
        <translation>ردیف کنترل AP#</translation>
    </message>
    <message>
        <source>AP Control</source>
        <translation>کنترل AP</translation>
    </message>
    <message>
        <source>AP Function</source>
        <translation>تابع AP</translation>
    </message>
    <message>
        <source>The SOE log %1 cannot be written (%2). The events are shown but not logged.</source>
        <translation>در گزارش SOE %1 نمی‌توان نوشت (%2). رویدادها نمایش داده می‌شوند اما ثبت نمی‌شوند.</translation>
    </message>
    <message>
        <source>The system-event log %1 cannot be written (%2). The events are shown but not logged.</source>
        <translation>در گزارش رویدادهای سیستم %1 نمی‌توان نوشت (%2). رویدادها نمایش داده می‌شوند اما ثبت نمی‌شوند.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>پیام‌ها</translation>
    </message>
    <message>
        <source>Protocol Status</source>
        <translation>وضعیت پروتکل</translation>
    </message>
    <message>
        <source>LAN Status</source>
        <translation>وضعیت شبکه</translation>
    </message>
    <message>
        <source>System Events</source>
        <translation>رویدادهای سیستم</translation>
    </message>
    <message>
        <source>SOE Events</source>
        <translation>رویدادهای SOE</translation>
    </message>
    <message>
        <source>Ai List</source>
        <translation>فهرست AI</translation>
    </message>
    <message>
        <source>Di List</source>
        <translation>فهرست DI</translation>
    </message>
    <message>
        <source>Do List</source>
        <translation>فهرست DO</translation>
    </message>
    <message>
        <source>Acc List</source>
        <translation>فهرست ACC</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>فرمان‌ها</translation>
    </message>
</context>
<context>
    <name>GReportDefinition</name>
    <message>
        <source>Software Documentation</source>
        <translation>مستندات نرم‌افزار</translation>
    </message>
</context>
<context>
    <name>GReportEngine</name>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written (%2). An earlier file of that name is kept.</source>
        <translation>فایل PDF %1 نوشته نشد (%2). فایل قبلی با همین نام دست‌نخورده باقی ماند.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read: %2</source>
        <translation>فایل داده %1 خوانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>The printer cannot be opened</source>
        <translation>چاپگر باز نمی‌شود</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written (%2).</source>
        <translation>فایل PDF %1 نوشته نشد (%2).</translation>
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
    <name>GRtuTypeEdit</name>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>DI8</source>
        <translation>DI8</translation>
    </message>
    <message>
        <source>DO8</source>
        <translation>DO8</translation>
    </message>
    <message>
        <source>DO5</source>
        <translation>DO5</translation>
    </message>
    <message>
        <source>DO4</source>
        <translation>DO4</translation>
    </message>
    <message>
        <source>ACC8</source>
        <translation>ACC8</translation>
    </message>
    <message>
        <source>AI4</source>
        <translation>AI4</translation>
    </message>
    <message>
        <source>AO4</source>
        <translation>AO4</translation>
    </message>
    <message>
        <source>ACI4</source>
        <translation>ACI4</translation>
    </message>
    <message>
        <source>ACI8</source>
        <translation>ACI8</translation>
    </message>
    <message>
        <source>ACI12</source>
        <translation>ACI12</translation>
    </message>
    <message>
        <source>ACV4</source>
        <translation>ACV4</translation>
    </message>
    <message>
        <source>ACV8</source>
        <translation>ACV8</translation>
    </message>
    <message>
        <source>ACV12</source>
        <translation>ACV12</translation>
    </message>
    <message>
        <source>RKB16</source>
        <translation>RKB16</translation>
    </message>
    <message>
        <source>RKB8</source>
        <translation>RKB8</translation>
    </message>
    <message>
        <source>RKB0G</source>
        <translation>RKB0G</translation>
    </message>
    <message>
        <source>RKB5D</source>
        <translation>RKB5D</translation>
    </message>
    <message>
        <source>RKB5A</source>
        <translation>RKB5A</translation>
    </message>
    <message>
        <source>RKB3A</source>
        <translation>RKB3A</translation>
    </message>
    <message>
        <source>1LAN-2Com</source>
        <translation>1LAN-2Com</translation>
    </message>
    <message>
        <source>0LAN-2Com</source>
        <translation>0LAN-2Com</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>منبع تغذیه</translation>
    </message>
    <message>
        <source>CHARGER</source>
        <translation>شارژر</translation>
    </message>
    <message>
        <source>PM1</source>
        <translation>PM1</translation>
    </message>
    <message>
        <source>PM2</source>
        <translation>PM2</translation>
    </message>
    <message>
        <source>PM3</source>
        <translation>PM3</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>VOICE</source>
        <translation>صوتی</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>داده</translation>
    </message>
</context>
<context>
    <name>GSchemaUpgrade</name>
    <message>
        <source>The tables of the database %1 could not be read, so the program cannot work on it.</source>
        <translation>جدول‌های پایگاه دادهٔ %1 خوانده نشد؛ از این رو برنامه نمی‌تواند با آن کار کند.</translation>
    </message>
    <message>
        <source>The database %1 holds none of the tables of the program's project database, so the program cannot work on it. It was left as it was.
Make the project database as the README says, or name the right one in csDbConn.conf.</source>
        <translation>پایگاه دادهٔ %1 هیچ‌یک از جدول‌های پایگاه دادهٔ پروژهٔ برنامه را ندارد؛ از این رو برنامه نمی‌تواند با آن کار کند. پایگاه داده همان‌گونه که بود رها شد.
پایگاه دادهٔ پروژه را همان‌گونه که README می‌گوید بسازید، یا نام پایگاه دادهٔ درست را در csDbConn.conf بنویسید.</translation>
    </message>
    <message>
        <source>The database %1 could not be brought up to date for this version of the program; it was left as it was.</source>
        <translation>پایگاه دادهٔ %1 برای این نسخهٔ برنامه به‌روز نشد؛ همان‌گونه که بود رها شد.</translation>
    </message>
    <message>
        <source>It lacks: %1.</source>
        <translation>این‌ها را ندارد: %1.</translation>
    </message>
    <message>
        <source>These of its columns have another type than this version of the program gives them: %1.</source>
        <translation>نوع این ستون‌های آن با نوعی که این نسخهٔ برنامه به آن‌ها می‌دهد فرق دارد: %1.</translation>
    </message>
    <message>
        <source>The program goes on with the database as it is, and whatever needs these tables or columns fails. Start the program again once the cause is mended (the database file made writable, for instance), or start over with a fresh database as the README says.</source>
        <translation>برنامه با پایگاه داده همان‌گونه که هست ادامه می‌دهد، و هر کاری که به این جدول‌ها یا ستون‌ها نیاز دارد انجام نمی‌شود. پس از برطرف شدن علت (برای نمونه، نوشتنی شدن پروندهٔ پایگاه داده) برنامه را دوباره اجرا کنید، یا همان‌گونه که README می‌گوید با یک پایگاه دادهٔ تازه از نو آغاز کنید.</translation>
    </message>
    <message>
        <source>%1 (%2 in the database, %3 in this version)</source>
        <translation>%1 (%2 در پایگاه داده، %3 در این نسخه)</translation>
    </message>
    <message>
        <source>Another program is using the database %1 and keeps it locked, so this program cannot read it now; it waited %2 seconds for it.
Close the other program or let it finish, then press Retry; Cancel ends this program.</source>
        <translation>برنامهٔ دیگری از پایگاه دادهٔ %1 استفاده می‌کند و آن را قفل نگه داشته است، از این رو این برنامه اکنون نمی‌تواند آن را بخواند؛ %2 ثانیه برای آن صبر کرد.
برنامهٔ دیگر را ببندید یا بگذارید کارش تمام شود، سپس «تلاش دوباره» را بزنید؛ «انصراف» این برنامه را می‌بندد.</translation>
    </message>
</context>
<context>
    <name>GSettingRanges</name>
    <message>
        <source>"%1" cannot take %2 (%3)</source>
        <translation>«%1» نمی‌تواند %2 را بپذیرد (%3)</translation>
    </message>
    <message>
        <source>the "Configuration" page of the CPU card's dialog (right-click the card on the rack, "Configuration")</source>
        <translation>صفحهٔ «پیکربندی» پنجرهٔ کارت CPU (روی کارت در رک کلیک راست کنید، «پیکربندی»)</translation>
    </message>
    <message>
        <source>Display Configuration</source>
        <translation>پیکربندی نمایشگر</translation>
    </message>
    <message>
        <source>Setpoints Configuration</source>
        <translation>پیکربندی نقاط تنظیم</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>the "%1" page of the power meter's dialog (right-click the meter in the project's diagram, "Configuration")</source>
        <translation>صفحهٔ «%1» پنجرهٔ کنتور (روی کنتور در نمودار پروژه کلیک راست کنید، «پیکربندی»)</translation>
    </message>
    <message>
        <source>its options: %1</source>
        <translation>گزینه‌های آن: %1</translation>
    </message>
    <message>
        <source>which is none of its options (%1)</source>
        <translation>که هیچ‌یک از گزینه‌های آن نیست (%1)</translation>
    </message>
    <message>
        <source>which its rule does not take (%1)</source>
        <translation>که قاعدهٔ آن نمی‌پذیرد (%1)</translation>
    </message>
    <message>
        <source>which is out of its range (%1)</source>
        <translation>که بیرون از بازهٔ آن است (%1)</translation>
    </message>
    <message>
        <source>%1 Card at Slot #%2</source>
        <translation>کارت %1 در شیار #%2</translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>ویرایشگر ویژگی‌ها</translation>
    </message>
    <message>
        <source>Setup Configuartion</source>
        <translation>پیکربندی راه‌اندازی</translation>
    </message>
    <message>
        <source>the "%1" row of the Property Editor (select the device in the project's diagram)</source>
        <translation>ردیف «%1» ویرایشگر ویژگی‌ها (دستگاه را در نمودار پروژه انتخاب کنید)</translation>
    </message>
    <message>
        <source>the "Setup Configuartion" page of the device's dialog (right-click the device in the project's diagram, "Configuration")</source>
        <translation>صفحهٔ «پیکربندی راه‌اندازی» پنجرهٔ دستگاه (روی دستگاه در نمودار پروژه کلیک راست کنید، «پیکربندی»)</translation>
    </message>
    <message>
        <source>the "%1" page of the card's dialog (right-click the card on the rack, "Configuration")</source>
        <translation>صفحهٔ «%1» پنجرهٔ کارت (روی کارت در رک کلیک راست کنید، «پیکربندی»)</translation>
    </message>
    <message>
        <source>the meter's display settings, which the dialog of a PM3 meter keeps without a page of their own (place the meter again from the library to give it the library model's settings)</source>
        <translation>تنظیم‌های نمایشگر کنتور، که پنجرهٔ کنتور PM3 آن‌ها را بی‌صفحه‌ای از آن خود نگه می‌دارد (کنتور را دوباره از کتابخانه بگذارید تا تنظیم‌های مدل کتابخانه را بگیرد)</translation>
    </message>
    <message>
        <source>Modbus Address</source>
        <translation>نشانی مدباس</translation>
    </message>
    <message>
        <source>A number from 0 to %1; 0: not set yet</source>
        <translation>عددی از 0 تا %1؛ 0: هنوز تعیین نشده</translation>
    </message>
    <message>
        <source>Register of setup row %1</source>
        <translation>ثبات ردیف راه‌اندازی %1</translation>
    </message>
    <message>
        <source>Value of setup row %1</source>
        <translation>مقدار ردیف راه‌اندازی %1</translation>
    </message>
    <message>
        <source>A number from 0 to %1, the 16 bits of its place in the write table</source>
        <translation>عددی از 0 تا %1، یعنی ۱۶ بیتِ جای آن در جدول نوشتن</translation>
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
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>The system parameters could not be written to %1.</source>
        <translation>پارامترهای سیستم در %1 نوشته نشد.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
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
    <message>
        <source>Factory and/or device not found. please select a device from list.</source>
        <translation>سازنده و/یا دستگاه یافت نشد. لطفاً یک دستگاه از فهرست انتخاب کنید.</translation>
    </message>
    <message>
        <source>The lock file %1 was left by the program on the computer "%2" (process %3).
If the program no longer runs there on this installation folder, this start can take the lock over.
Take the lock over?</source>
        <translation>فایل قفل %1 را برنامه روی رایانه «%2» (فرایند %3) به جا گذاشته است.
اگر برنامه دیگر در آنجا روی این پوشه نصب اجرا نمی‌شود، این اجرا می‌تواند قفل را در اختیار بگیرد.
قفل در اختیار گرفته شود؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>%1 is no folder.</source>
        <translation>%1 یک پوشه نیست.</translation>
    </message>
    <message>
        <source>The folder %1 is missing.</source>
        <translation>پوشه %1 وجود ندارد.</translation>
    </message>
    <message>
        <source>The program keeps its lock file %1 there and cannot start without it.</source>
        <translation>برنامه فایل قفل خود %1 را در آنجا نگه می‌دارد و بدون آن اجرا نمی‌شود.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created: the folder %2 cannot be written.</source>
        <translation>فایل قفل %1 ساخته نمی‌شود: در پوشه %2 نمی‌توان نوشت.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>The system parameter file %1 is missing or cannot be read. The program cannot start without it.</source>
        <translation>فایل پارامترهای سیستم %1 وجود ندارد یا خوانده نمی‌شود. برنامه بدون آن اجرا نمی‌شود.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be read; a program that ended abnormally may have left it.
If the program is not running on this installation folder, this start can take the lock over.
Take the lock over?</source>
        <translation>فایل قفل %1 خوانده نمی‌شود؛ شاید برنامه‌ای که به‌طور غیرعادی بسته شده آن را به جا گذاشته باشد.
اگر برنامه روی این پوشه نصب در حال اجرا نیست، این اجرا می‌تواند قفل را در اختیار بگیرد.
قفل در اختیار گرفته شود؟</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be replaced.</source>
        <translation>فایل قفل %1 را نمی‌توان جایگزین کرد.</translation>
    </message>
    <message>
        <source>%1: the character "@" cannot be stored. Please enter the text without it.</source>
        <translation>%1: نویسه «@» ذخیره نمی‌شود. لطفاً متن را بدون آن وارد کنید.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>دور انداختن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>The power meters stored in an earlier layout could not be brought up to date; the database is left as it was:
%1</source>
        <translation>کنتورهایی که با چینش پیشین ذخیره شده‌اند به‌روز نشدند؛ پایگاه داده همان‌گونه که بود رها شد:
%1</translation>
    </message>
    <message>
        <source>A number from %1 to %2</source>
        <translation>عددی از %1 تا %2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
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