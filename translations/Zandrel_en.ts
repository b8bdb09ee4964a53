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
    <name>CSCpuFunctionDownloadDlg</name>
    <message>
        <source>Downloading Function Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to Update Function Table?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: [unKnown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSDeviceDownKernelDlg</name>
    <message>
        <source>Downloading New Kernel to Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select New Firmware file to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: [unKnown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSDeviceSelect</name>
    <message>
        <source>Device Selection</source>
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
    <name>CSDeviceSolidifyDlg</name>
    <message>
        <source>Downloading Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sure you want to update the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: [unKnown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSDoManualCommandDlg</name>
    <message>
        <source>DoManualCommand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Point Information: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Attributes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Time Pulse (ms) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Time pulse (ms) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Messages: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control did not choose ......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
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
    <name>CSManuEdit</name>
    <message>
        <source>manuedit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Desc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSPMDownloadDlg</name>
    <message>
        <source>Downloading Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to update configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: [unKnown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSProjectPropertyDlg</name>
    <message>
        <source>Project Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProjectName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProjectDescription:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EngineerName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensed Point Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Point Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo View</source>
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
    <name>CSRealTimeSetting</name>
    <message>
        <source>GRealTimeSetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm Reset RTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Local Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync CPU Time with PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge LAN Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear RTU Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSRtuTypeEdit</name>
    <message>
        <source>GRtuTypeEdit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtu Model Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Desc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo View</source>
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
    <name>ConfigTransfer</name>
    <message>
        <source>The upload was ended after section %1 of %2. Nothing is written to the RTU by an upload: it keeps its configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No section of the configuration had been written: the RTU keeps its configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 sections had been written: the RTU holds the new configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was interrupted after section %1 of %2: the RTU holds an incomplete configuration. Download the configuration again before the RTU is put back to work.</source>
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
    <name>CsProjectRecord</name>
    <message>
        <source>A project needs a name; a blank name is not taken.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DDM</name>
    <message>
        <source>Error Building ConfigurationFile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no device in project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Setup Configuration Registers are more than space availble in device.<byte value="xd"/>
Please edit Setup registers and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IED &quot;%1&quot; at position %2 reads %3 registers; its register map holds %4.<byte value="xd"/>
Please remove registers from its scan lists and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code 03 : Number of Functions codes exceeds 10 in scan time 1, please fill blanks with non proved registers to decrease functions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code 04 : Number of Functions code exceeds 3 in scan time 2, please fill blanks with non proved registers to decrease functions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power meter &quot;%1&quot; keeps configuration values of a layout this program does not know, and setup registers made from them.<byte value="xd"/>
Open the meter&apos;s Configuration dialog, set its values and press Save, save the project and build the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power meter &quot;%1&quot; has the Modbus Address %2, outside the range 1 to 247 of a meter&apos;s address: the RTU would poll it and write its setup registers at another address, another device&apos;s or every meter&apos;s.<byte value="xd"/>
Set the meter&apos;s Modbus Address in the Property Editor to a value from 1 to 247, save the project and build the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IED &quot;%1&quot; has the Modbus Address %2, outside the range 0 to 247 of a device&apos;s address: the RTU would poll it at another address.<byte value="xd"/>
Set the IED&apos;s Modbus Address in the Property Editor to a value from 0 to 247, save the project and build the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup registers of the power meter &quot;%1&quot; cannot be made from its configuration: its register map does not take it (code %2).<byte value="xd"/>
Open the meter&apos;s Configuration dialog, check the values and press Save, save the project and build the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration of the power meter &quot;%1&quot; is incomplete: its setting &quot;%2&quot; has no value, so its setup registers cannot be made.<byte value="xd"/>
Set it on %3, press Save, save the project and build the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration of the power meter &quot;%1&quot; is incomplete: its setting &quot;%2&quot; holds %3, which is no number, so its setup registers cannot be made.<byte value="xd"/>
Set it on %4, press Save, save the project and build the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; of the power meter &quot;%2&quot; holds %3, %4.<byte value="xd"/>
Change it on %5, save the project and build the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; of the IED &quot;%2&quot; holds %3, %4.<byte value="xd"/>
Change it on %5, save the project and build the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; of the CPU card &quot;%2&quot; holds %3, %4.<byte value="xd"/>
Change it in the card&apos;s &quot;Configuration&quot; dialog (right-click the CPU card on the rack), save the project and build the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GACIVDownloadDlg</name>
    <message>
        <source>Slot Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GAccessoryDevice</name>
    <message>
        <source>Delete Card</source>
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
        <source>Download Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Card</source>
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
    <name>GChangeNotice</name>
    <message>
        <source>The connection to the database server was lost while the change was being committed; it is not known whether it was made.
%1
Look at the database again once the server can be reached, before making the change again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another session of the database holds this project and did not release it within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GChannelText</name>
    <message>
        <source>(Reserve)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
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
    <message>
        <source>MODBUS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GConfReader</name>
    <message>
        <source>The definition file %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The definition file %1 cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The definition file %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The definition file %1 has no section [%2]: it is damaged or of another version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too few fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 is no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the editor &quot;%1&quot; is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list has no options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spin box has no bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The definition file %1 has %2 lines that the program cannot use; what they define is left out or stays empty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more; the details list every line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GConfigSetDlg</name>
    <message>
        <source>Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes have not been saved. Save them before closing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GCpuCardSetDlg</name>
    <message>
        <source>Ai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Di</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>] Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CPU Card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GCpuCardTable</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel can not be single!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel can not be paired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the point its source first.</source>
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
    <name>GCpuDownloadJob</name>
    <message>
        <source>No section of the function table had been written: the CPU card keeps its function table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 sections of the function table had been written: the CPU card holds the new function table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was interrupted after section %1 of %2: the CPU card holds an incomplete function table. Download the function table again before the RTU is put back to work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No section of the firmware had been flashed: the CPU card keeps its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 sections of the firmware had been flashed: the CPU card holds the new firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing was interrupted after section %1 of %2: the CPU card holds an incomplete firmware and may not start. Flash the firmware again now, without switching the device off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GCpuFunctionDownloadDlg</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Device: Serial Port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Device: IP Address %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating... Please wait to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update is completed successfull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update is failed. Need to re-download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Table update fails, need to re-download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are downloading the function table. Do you want to quit and cancel job?</source>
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
    <name>GDb</name>
    <message>
        <source>The database server did not answer within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another session of the database holds the rows this work needs and did not release them within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server did not finish the statement within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server was lost (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server is lost and could not be made again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server is lost and could not be made again (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the database and keeps it locked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GDbLock</name>
    <message>
        <source>Another program is using the database %1 and keeps it locked, so this program cannot read it now; it waited %2 seconds for it.
Close the other program or let it finish, then press Retry; Cancel goes on without what was to be read.</source>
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
    <message>
        <source>The model is not saved: the name &quot;%1&quot; holds the character &quot;@&quot;, which a model cannot store. Please rename it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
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
    <name>GDeviceDownKernelDlg</name>
    <message>
        <source> Device: Serial Port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Device: IP Address %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware-Files (*.K*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected wrong firmware file.!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected wrong firmware file format.!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to flash new firmware?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Code: %1<byte value="xd"/>
Firmware Date: %2<byte value="xd"/>
Firmware CheckSum: 0x%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing new firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=blue&gt;&lt;b&gt;Flashing new firmware will be started soon.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Please be sure during flashing new firmware,your &lt;font color=red&gt;power source of device not disconnect&lt;/font&gt; and<byte value="xd"/>
after flashing complete you will see RUN LED<byte value="xd"/>
sometime is in ON or OFF status but you must see<byte value="xd"/>
after some seconds RUN LED fast flashing and then<byte value="xd"/>
device restarted.&lt;br&gt;So in this case new firmware will be running.&lt;br&gt;&lt;br&gt;&lt;br&gt;Press OK to continue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing Firmware. Please wait to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash new Firmware completed successfull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing new firmware finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=blue&gt;&lt;b&gt;Flashing new firmware finished.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Now please see &lt;font color=red&gt;&lt;b&gt;RUN LED&lt;/b&gt;&lt;/font&gt; of your device,it is somewhile ON or OFF status then after see fast flashing and get normal oprtation,the new firmware is activated.&lt;br&gt;&lt;br&gt;&lt;br&gt;Press OK to continue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update is failed. Need to re-flash!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash new Firmware fails, need to re-flash!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are flashing the Fimrware.<byte value="xd"/>
If you cancel job your device may not working properly.<byte value="xd"/>
Do you want to quit and cancel job?</source>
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
    <name>GDeviceSolidifyDlg</name>
    <message>
        <source> Device: Serial Port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Device: IP Address %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Configuration File from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Build/Select Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select your Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating... Please wait to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading... Please wait to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration image was built, but not all of the project fits in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Success. Are you sure to update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generates the configuration file fails!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update is completed successfull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update is failed. Need to re-download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration update fails, need to re-download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload is failed. Need to re-start!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration upload fails, need to re-start!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload DB is completed successfull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload DB encountered to the Error!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Database successfull.<byte value="xd"/>
Do you want to open project Now?<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a configuration image that can be sent:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to update the configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cfg-Files (*.cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are downloading the Database. Do you want to quit and cancel job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are uploading the Database. Do you want to quit and cancel job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file %1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The uploaded project was not imported:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GDoManualCommandDlg</name>
    <message>
        <source>&lt;font color=red&gt;The index number must be 0 to 255.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Command Canceled by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Command Issued, waiting for reply ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Local Command Bad Response, check configuration or Enable Local Commands.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=blue&gt;Local Command Succesfull, Please check output.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GDocumentation</name>
    <message>
        <source>The configuration of the power meter &quot;%1&quot; is left out: it keeps %2 configuration values, which fit no layout this program knows, so they cannot be listed under its settings. Open the meter&apos;s Configuration dialog, set its values, press Save and save the project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GDownloadDialog</name>
    <message>
        <source>Advanced -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GFileNames</name>
    <message>
        <source>%1 is no folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no right to write it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 is in the way</source>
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
        <source>Database manupulation failed! See log file and contact to your provide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the database failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same Project name is exist on your project management group.<byte value="xd"/>
Please select if you want to Overwrite to existing database or not.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, far larger than any project; it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current  Project Version: %1,  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded Project Version: %1,  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These stored names and descriptions hold control or direction characters. The file keeps them as they are; an import of it takes them without these characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These names and descriptions of the file held control or direction characters, which were taken out:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GGraphView</name>
    <message>
        <source>Adding IED Device Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Power Meter Device Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Power Meter Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding I/O Card Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Subrack Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding CPU Card Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Power Supply Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Charger Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Modem Card Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add an RTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add a subrack first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Add Cpu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release on RTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Slot is not Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no power meter position here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is another power meter added here. please add to another position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no space to add an ied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no I/O card slot in this area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected slot is not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t place ACI or ACV card here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t add more than one Subrack to a project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Slot is not Related to this Card Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Slot is not empty, please remove that Cpu and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release on Power Supply Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a Power Supply Card Added before. Please Remove That And Add This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release on Charger Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a Charger Card Added before. Please Remove That And Add This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is IED devices with zero address or same address.
 please verify them and then save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of the program saved this project as version %1 after it was opened here; nothing was saved.
Open the project again to work on that version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server is lost and could not be made again (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be written to the database; nothing was saved.
%1
Your changes are kept: save again once the cause is mended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the save was being committed; it is not known whether the project was saved.
%1
Your changes are kept: save again once the server can be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database holds version %1 of this project, older than version %2 last saved here: the database server lost the saves made since; nothing was saved.
Save this window&apos;s project over it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another session of the database holds this project and did not release it within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server did not answer within %1 seconds while the save was being committed; once the connection was made again, the save was found in the database: the project is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server is lost and could not be made again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A session of this program given up earlier, when the database server did not answer, still holds this project: the server was asked to end it and has not done so yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A session of this program given up earlier, when the database server did not answer, still holds this project: the server refused to end it (%1), so it ends only when the server&apos;s own limit on the session runs out. Save again then.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GIedDevice</name>
    <message>
        <source>Delete Device</source>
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
    <name>GIedDeviceSetDlg</name>
    <message>
        <source>Ai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Di</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Configuartion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoints Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>] Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not add function code without other definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not add register name without other definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not have blank lines between sequence of your setup registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power meter&apos;s settings do not fit its register map (code %1); the setup registers are left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Power Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[IED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GIedDeviceTable</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not add duplicate register number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not add duplicate register with same scan type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Register Number has been reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Change need a free register that is not reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next register for 32 bit register should be defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This or next register is currently defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This You can not add duplicate register with same scan type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next register is 32 bit and can not paired with this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete paired register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Register Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This row holds no point of the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired With : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GInstallSettings</name>
    <message>
        <source>The file is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is no setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no [Login] section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password hash is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GIoCardSetDlg</name>
    <message>
        <source>AI Card : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DI Card : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AO Card : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO Card : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACC Card : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at Slot #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ] Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>] Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACI Card at Slot #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACV Card at Slot #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ACI Card: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ACV Card: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[IO Card: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[IO Card </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GLibraryText</name>
    <message>
        <source>The file is no UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a project-group file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no library file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header is missing or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library file has the format %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header&apos;s point counts are no numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manufacturer row is missing or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device-type row is missing or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device-type row names no device type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model row is missing or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds fewer point rows than its header announces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header names the manufacturer &quot;%1&quot;, its row &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header names the device type &quot;%1&quot;, its row &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds nothing but %2 and blanks: without them no name is left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, a point row of %2, is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model holds a setting out of its range: %1<byte value="xd"/>
Change it in &quot;%2&quot; of the model &quot;%3&quot; in the library this file was exported from, and export the model again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GLog</name>
    <message>
        <source>The program log %1 cannot be written (%2). Messages that refer to the log find no entry there.</source>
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
    <message>
        <source>The login settings file %1 cannot be used: %2
No login is possible until the file is mended.</source>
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
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! Your definition file has an error.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! You do not have any RTU or CPU Protocol definition yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! The report data file [%1] could not be written.&lt;br&gt;%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] exists already.&lt;br&gt;Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! The file [%1] is exist and could not continue.&lt;br&gt;Please remove that and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! Your configuration file in the &quot;init/csExce_en.conf&quot; missed or currupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! Your configuration file in the &quot;init/csExce_en.conf&quot; is currupted.&lt;br&gt;Repair file and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Excel file [ %1 ] created successfull in ./tmp directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! The Excel file [%1] could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! The diagram picture [%1] could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GManuDlg</name>
    <message>
        <source>Edit manufacturers and devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manufacturers and devices could not be saved. Nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an unnamed entry or the existence of the same name, or no choice of the protocol!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GManuListView</name>
    <message>
        <source>Column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not delete this. It has a model in Component Library under Manufacturer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not delete this. It is used by a device of the project: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GMessageBox</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GModbusDownloadDlg</name>
    <message>
        <source>Sync Time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing Time with PC Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to Sync Time command?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Your Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing... Please wait to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating... Please wait to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synch Time is completed successfull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update is completed successfull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing Time is failed. Need to re-doing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing time fails, need to re-doing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update is failed. Need to re-download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration update fails, need to re-download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are Synchronizing time with PC time.<byte value="xd"/>
Do you want to quit and cancel job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are updating the New Configuration.<byte value="xd"/>
If you cancel this job your device may not work properly.<byte value="xd"/>
Do you want to quit and cancel job?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GModbusJob</name>
    <message>
        <source>The configuration of this power meter is incomplete: some of its values are empty.
Open the meter&apos;s Configuration dialog, check the values and press Save, then download again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meter&apos;s clock has been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meter&apos;s clock was not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No part of the configuration had been written: the AC card keeps its configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No part of the configuration had been written: the power meter keeps its configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole configuration had been written to the AC card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole configuration had been written to the power meter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was interrupted after block %1 of %2: the AC card holds part of the new configuration. Download the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was interrupted after block %1 of %2: the power meter holds part of the new configuration. Download the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time was sent to the meter, but the meter did not confirm it: its clock may have been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first block of the configuration was sent, but the AC card did not confirm it: the card may hold part of the new configuration. Download the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first block of the configuration was sent, but the power meter did not confirm it: the meter may hold part of the new configuration. Download the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the meter&apos;s Modbus Address in the Property Editor to a value from 1 to 247, save the project and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This power meter has no MODBUS address yet: its Modbus Address is 0, the broadcast address, and a write to it would reach every meter on the line. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This power meter&apos;s Modbus Address is %1, outside the range 1 to 247 of a meter&apos;s address: a request would carry another address and reach another device on the line, or every meter. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This AC card&apos;s slot number is %1, outside the slots 1 to 16 of a rack: its MODBUS address, the slot, would be another device&apos;s on the line. Nothing was sent.
Place the card in a slot of the rack, save the project and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent: the card&apos;s slot number %1 is outside 1 to 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent: the meter&apos;s Modbus Address %1 is outside the range 1 to 247.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; of the AC card &quot;%2&quot; at slot %3 holds %4, %5. Nothing was sent.
Change it on %6, save the project and download the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; of the power meter &quot;%2&quot; holds %3, %4. Nothing was sent.
Change it on %5, save the project and download the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; of the AC card &quot;%2&quot; at slot %3 holds %4, which cannot be sent (%5). Nothing was sent.
Change it on %6, save the project and download the configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GModelFrame</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need to add the rtu model!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model not Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be looked for in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be looked for in the database:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GModelView</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this model?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Model Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library-Files (*.db)
All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Model Library...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Model Library Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Model Library success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file that you selected could not open, or invalid, please check again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is Project file and it is not a Model Library file, please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is Project Group file and it is not a Model Library file, please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not valid Model Library file, please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Model Library file is too old.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact technical support and report it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you need to import this type of library, it is need to get support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import library has been canceled now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Model Library failure during importing data! please check if your file do not corrupted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database cannot be reached.
The library is shown again as soon as it can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be deleted from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be created in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be written to the database; nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server does not answer.
The library is shown again as soon as it answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the database and keeps it locked.
The library is shown again as soon as it can be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GModelViewItem</name>
    <message>
        <source>Power Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IED Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBRACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Supply Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Model Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export This Model Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Model Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library-Files (*.db)
All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file that you selected is exist.<byte value="xd"/>
Are you sure to continue and repalce the existing file?<byte value="xd"/>
Selected: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Model Library success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Model Library Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be saved to the database.</source>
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
    <name>GNameRule</name>
    <message>
        <source>A name cannot hold control characters or line breaks; this one holds U+%1 at character %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A description cannot hold control characters other than line breaks, nor direction controls; this one holds U+%1 at character %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 (%2, column %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2; it is taken as &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And %1 more, all named in the program log.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GOpenProject</name>
    <message>
        <source>The project no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its rows could not be read from the database.</source>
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
    <name>GPMDownloadDlg</name>
    <message>
        <source>MODBUS Address : %1</source>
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
    <name>GPictureChooser</name>
    <message>
        <source>The file is no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s images folder is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be copied into the program&apos;s images folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image-Files (*.bmp *.jpg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GPmLayout</name>
    <message>
        <source>The power meter &quot;%1&quot; keeps %2 configuration values, which fit no layout this program knows. They are left as they are and are not used: the meter is not configured or built into an image with them.
Open the meter&apos;s Configuration dialog, set its values and press Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power meter &quot;%1&quot; keeps configuration values of an earlier layout that do not fit its register map (code %2). They are left as they are and are not used.
Open the meter&apos;s Configuration dialog, set its values and press Save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GPointTable</name>
    <message>
        <source>Insert  Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add  Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete  Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covering Paste  Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProGroupListView</name>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProjectGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your project group name is exist!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project group could not be deleted from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for the project group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project group could not be created in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project group could not be renamed in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project groups could not be read from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project groups could not be read from the database:
%1</source>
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
    <name>GProgressDlg</name>
    <message>
        <source>Data loading...Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data saving...Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 device(s) of this project do not fit the places stored for them and are not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be read from the database; nothing was opened.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProjectFrame</name>
    <message>
        <source>Project Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Project Group Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Project Group Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file that you selected is exist.<byte value="xd"/>
Are you sure to continue and repalce the existing file?<byte value="xd"/>
Selected: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project-Files (*.db)
All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export project success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Project Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Project Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library-Group-Files (*.db)
All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Project Group Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Project Group Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project-Files (*.db)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Project..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import project success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd"/>
The file that you selected could not be written and return error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd"/>
The file is Project Group file not a project file, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd"/>
The file that you selected is Library file not a project file, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd"/>
The file is not compatible project file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file is too old.<byte value="xd"/>
Please contact technical support and report it.<byte value="xd"/>
If you need to import this type of project, it is need to get support.<byte value="xd"/>
Import project will be canceled now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project canceled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd"/>
The file is damaged and was not imported:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd"/>
The database refused the project; nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project-Group-Files (*.db)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Project Group..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import projectes from group file success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project group file corrupted.<byte value="xd"/>
.Some of project could not import!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd"/>
The file is Project file not a Profject Group file, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd"/>
The file that you selected is Library file not a Project Group file, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd"/>
The file is not compatible Project Group file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd"/>
The file is damaged and was not imported:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd"/>
The database refused the project group; nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be opened:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd"/>
A device setting in the file is out of its range; nothing was imported.<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd"/>
A device setting in the file is out of its range; nothing was imported.<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Failure!<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project Group Failure!<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProjectPropertyDlg</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProjectText</name>
    <message>
        <source>The file holds no project header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project header has %1 fields instead of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project header gives no row count for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no project row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds %1 rows where its header announces %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 (%2) has %3 fields instead of %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 (%2) has an id that is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be read from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no project with the id %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows of %1 could not be read from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s rows do not agree with their count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projects of the group could not be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group header announces %1 projects; the file holds %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 of the group cannot be imported (code %2). %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database refused a row; nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 (%2) keeps a slot or position that no rack has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; of the group: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the import was being committed; it is not known whether it was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows could not be written to the database; nothing was imported.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds nothing but %2 and blanks: without them no name is left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 2 (the header&apos;s group name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 of the group, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; of the device &quot;%2&quot; holds %3, %4.<byte value="xd"/>
Change it on %5 in the project this file was exported from, save the project and export it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProjectView</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrale Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolbrin Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Ostrale Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comming Soon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be created in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projects of this group could not be read from the database:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy could not be written to the database (code %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project was not pasted.<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project that was cut or copied is no longer in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be moved to this group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projects of this group could not be read from the database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProjectViewItem</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project?</source>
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
        <source>The project could not be deleted from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be renamed in the database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProperty</name>
    <message>
        <source>Project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library model: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device of the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device of the project: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProtocolDlg</name>
    <message>
        <source>Protocol of the List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProtocolTable</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input format error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GRealDecode</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disbaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket ARP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Sync Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Sync Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Finish Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Time Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Close Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Last ACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket IPRAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket MACRAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket PPPOE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Clinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Request......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening......</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GRealStatusTable</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GRealTimeSetting</name>
    <message>
        <source>Reset RTU Command succseefull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Database RTU Command succseefull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Databse of RTU Command return error, retrying ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Local Command return error, retrying ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Local Command succseefull, now you can send commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Local Command succseefull, you will not able to send commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTU Time Syncronization Command return error, retrying ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTU Time Syncronization to &quot; %1 &quot;is successfull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Aknowledges Command return error, retrying ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTU Alarms acknowledged, check Statuses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN Ports Alarm Aknowledges Command return error, retrying ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN Ports Alarms acknowledged, check LAN-Statuses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRealTimeSetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm Reset RTU Command has been issued, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable DO Local Command has been issued, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DO Local Command has been issued, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncronization of RTU Time with your PC Time has been started, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge of local Alarms of RTU has been issued, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge of LAN Alarms of RTU has been issued, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Database of RTU command has been issued, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued instruction seeting has been canceled by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Local Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Local Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to Erase Databas of RTU?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, Clear Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GRealTimeWindow</name>
    <message>
        <source>Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host_1: Master-&gt;RTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host_1: RTU-&gt;Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host_2: Master-&gt;RTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host_2: RTU-&gt;Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next FCB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Code Seq#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport Seq#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm. Port Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP Control Seq#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SOE log %1 cannot be written (%2). The events are shown but not logged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system-event log %1 cannot be written (%2). The events are shown but not logged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOE Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ai List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Di List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GReportDefinition</name>
    <message>
        <source>Software Documentation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GReportEngine</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written (%2). An earlier file of that name is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written (%2).</source>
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
    <name>GRtuTypeEdit</name>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DI8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACC8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AO4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACI4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACI8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACI12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACV4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACV12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RKB16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RKB8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RKB0G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RKB5D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RKB5A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RKB3A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1LAN-2Com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0LAN-2Com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHARGER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSchemaUpgrade</name>
    <message>
        <source>The tables of the database %1 could not be read, so the program cannot work on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 holds none of the tables of the program&apos;s project database, so the program cannot work on it. It was left as it was.
Make the project database as the README says, or name the right one in csDbConn.conf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 could not be brought up to date for this version of the program; it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It lacks: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These of its columns have another type than this version of the program gives them: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program goes on with the database as it is, and whatever needs these tables or columns fails. Start the program again once the cause is mended (the database file made writable, for instance), or start over with a fresh database as the README says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 in the database, %3 in this version)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the database %1 and keeps it locked, so this program cannot read it now; it waited %2 seconds for it.
Close the other program or let it finish, then press Retry; Cancel ends this program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSettingRanges</name>
    <message>
        <source>&quot;%1&quot; cannot take %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;Configuration&quot; page of the CPU card&apos;s dialog (right-click the card on the rack, &quot;Configuration&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoints Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;%1&quot; page of the power meter&apos;s dialog (right-click the meter in the project&apos;s diagram, &quot;Configuration&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its options: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which is none of its options (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which its rule does not take (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which is out of its range (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Card at Slot #%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Configuartion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;%1&quot; row of the Property Editor (select the device in the project&apos;s diagram)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;Setup Configuartion&quot; page of the device&apos;s dialog (right-click the device in the project&apos;s diagram, &quot;Configuration&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &quot;%1&quot; page of the card&apos;s dialog (right-click the card on the rack, &quot;Configuration&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the meter&apos;s display settings, which the dialog of a PM3 meter keeps without a page of their own (place the meter again from the library to give it the library model&apos;s settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number from 0 to %1; 0: not set yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register of setup row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value of setup row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number from 0 to %1, the 16 bits of its place in the write table</source>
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
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system parameters could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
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
    <message>
        <source>Factory and/or device not found. please select a device from list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 was left by the program on the computer &quot;%2&quot; (process %3).
If the program no longer runs there on this installation folder, this start can take the lock over.
Take the lock over?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program keeps its lock file %1 there and cannot start without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created: the folder %2 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system parameter file %1 is missing or cannot be read. The program cannot start without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 cannot be read; a program that ended abnormally may have left it.
If the program is not running on this installation folder, this start can take the lock over.
Take the lock over?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 cannot be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the character &quot;@&quot; cannot be stored. Please enter the text without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power meters stored in an earlier layout could not be brought up to date; the database is left as it was:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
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
