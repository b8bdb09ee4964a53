<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CSAboutDlg</name>
    <message>
        <source>About System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released: 20180101</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSDeviceSelect</name>
    <message>
        <source>Form1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSEthernetPropertyEdit</name>
    <message>
        <source>IP Address :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Port No :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Communication Timeout (ms):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSLoginDlg</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSRealTimePropertyEdit</name>
    <message>
        <source>Refresh Interval :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log file of SOE Events in log directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log file of SYSTEM Events in log directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSSerialPropertyEdit</name>
    <message>
        <source>Com Port :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry Count :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSSystemParamDlg</name>
    <message>
        <source>System Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTU System Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of Maintenance Connection :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTU Cards Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of Meter Connection :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Time Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsElementRecord</name>
    <message>
        <source>Unnamed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsManuRecord</name>
    <message>
        <source>Unnamed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GAccessoryDevice</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GCardDevice</name>
    <message>
        <source>IO #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GChargerDevice</name>
    <message>
        <source>Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Charger?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GComPort</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GCpuDevice</name>
    <message>
        <source>This is a DNP3.0 CPU Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a IEC101/104 CPU Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Function Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the CPU?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GCpuPort</name>
    <message>
        <source>ComPort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GDevice</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a model for this device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GDeviceSelect</name>
    <message>
        <source>Project Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GGlobal</name>
    <message>
        <source>Empty Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database manupulation failed! See log file and contact to your provide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the database failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GIedDevice</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Meter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the IED?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ied Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GLoginDlg</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>Zandrel [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Component Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Time Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Online Devices:0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total number of LAN device Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name:Empty Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Devices:0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SysParam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExcelReport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Devices:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Report...                                                                                 .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Microsoft Excel Document...                                                                                 .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project file has been modified to save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Time Window Engine is Open.<byte value="xd"/>
Please close that and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should Save your project.<byte value="xd"/>
Then you can start download database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit the system?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing Real Time Window Engine. Please wait sometime to disconnect from device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GManuDlg</name>
    <message>
        <source>Edit manufacturers and devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GModemDevice</name>
    <message>
        <source>Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDM#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Modem Card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GPMDevice</name>
    <message>
        <source>Power Meter #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM Ext.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync With PC Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Meter Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GPSDevice</name>
    <message>
        <source>Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Power Supply?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProListView</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProjectFrame</name>
    <message>
        <source>Project Management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GRtuDevice</name>
    <message>
        <source>Power Supply Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDM #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHARGER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Meter #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Meter # </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IED  #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Should Remove Cards then Remove Subrack!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove the device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSocket</name>
    <message>
        <source>TCP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket #</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSystemParamDlg</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an invalid entry in your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program is already running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a database connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Project Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize the UDP communication...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Format Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtColorComboBox</name>
    <message>
        <source>Light Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crimson red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak violet red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink passion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In violet red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plum purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta (Rose Red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Orchid Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark purple orchid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark gray-blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghost White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>China Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cornflower Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light steel blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light slate gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alice Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright sky blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep azure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brilliant Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shallow Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chloromelanite Gem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark slate-gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shallow Ocean Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the green gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Spring Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mint cream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sino-Ocean Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greenish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark sea green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash dark green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chatterton Green Wine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grass Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark olive green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow-green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrysanthemum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shallow Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lemon Silk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sphacelotheca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micrantha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White flowers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Lace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buckskin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papaya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown tee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardwood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peach flesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown sand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea Shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loess Sienna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light salmon meat </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark meat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lycopene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mist Rose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rose Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White smoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shallow Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Color 99</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
