#pragma once

#include <QString>
#include <QStringList>

class QSqlQuery;

// The 106 parameters of a CPU card, shared by the card model and the card of
// a project: the four serial ports, the DNP3 application settings, the
// network address, the four LAN sockets with their peers, the IED line
// (ConfigParam1, 50 fields) and the DNP3 link and reporting settings
// (ConfigParam2, 56 fields). All are texts as the property panel and the
// configuration dialog edit them; the field names are the property keys.
//
// Category "4" is the DNP3 card, "8" the IEC 60870-5-101/104 card. Both
// cards keep both blocks in the same layout; an IEC card whose stored
// ConfigParam1 is empty (stored before it was kept) keeps its values, one
// whose ConfigParam2 is empty takes the defaults of its own protocol table.
struct CsCpuParameters
{
    QString Category = QStringLiteral("4");

    QString COM1Setting = QStringLiteral("5");
    QString COM2Setting = QStringLiteral("5");
    QString COM3Setting = QStringLiteral("5");
    QString COM4Setting = QStringLiteral("5");
    QString Class0DataReport = QStringLiteral("61");
    QString DisableDOFunctions = QStringLiteral("0");
    QString DisableAOFunctions = QStringLiteral("0");
    QString HostCommTimeout = QStringLiteral("1");
    QString AppResponseTimeout = QStringLiteral("40");
    QString AppRetry = QStringLiteral("0");
    QString IIN = QStringLiteral("0");
    QString DisableAccEvent = QStringLiteral("0");
    QString DisableAiEvent = QStringLiteral("0");
    QString ChangeWithTimeSoe = QStringLiteral("0");
    QString SourceIpAddress = QStringLiteral("192.168.1.200");
    QString SubnetMask = QStringLiteral("255.255.0.0");
    QString GatewayIpAddress = QStringLiteral("192.168.1.254");
    QString RetryTick = QStringLiteral("10000");
    QString RetryCount = QStringLiteral("3");
    QString TxDelayTime = QStringLiteral("2");
    QString SocketCommTimeout = QStringLiteral("2");
    QString S0PortNo = QStringLiteral("20000");
    QString S0Protocol = QStringLiteral("0");
    QString S1PortNo = QStringLiteral("25000");
    QString S1Protocol = QStringLiteral("0");
    QString S2PortNo = QStringLiteral("0");
    QString S2Protocol = QStringLiteral("1");
    QString S3PortNo = QStringLiteral("30003");
    QString S3Protocol = QStringLiteral("0");
    QString S0IpAddressA = QStringLiteral("255.255.255.255");
    QString S0PortNoA = QStringLiteral("65535");
    QString S0IpAddressB = QStringLiteral("255.255.255.255");
    QString S0PortNoB = QStringLiteral("65535");
    QString S1IpAddressA = QStringLiteral("255.255.255.255");
    QString S1PortNoA = QStringLiteral("65535");
    QString S1IpAddressB = QStringLiteral("255.255.255.255");
    QString S1PortNoB = QStringLiteral("65535");
    QString S2IpAddressA = QStringLiteral("255.255.255.255");
    QString S2PortNoA = QStringLiteral("65535");
    QString S2IpAddressB = QStringLiteral("255.255.255.255");
    QString S2PortNoB = QStringLiteral("65535");
    QString S3IpAddressA = QStringLiteral("255.255.255.255");
    QString S3PortNoA = QStringLiteral("65535");
    QString S3IpAddressB = QStringLiteral("255.255.255.255");
    QString S3PortNoB = QStringLiteral("65535");
    QString IedBackupChannelNo = QStringLiteral("1");
    QString IedSwitchTime = QStringLiteral("0");
    QString IedBaudrate = QStringLiteral("5");
    QString IedStopBit = QStringLiteral("0");
    QString Address = QStringLiteral("1");
    QString SetupTime = QStringLiteral("5");
    QString SetupTimePlus = QStringLiteral("0");
    QString HoldTime = QStringLiteral("0");
    QString DelayMode = QStringLiteral("0");
    QString Confirm = QStringLiteral("0");
    QString Reset = QStringLiteral("0");
    QString Timeout = QStringLiteral("40");
    QString Retry = QStringLiteral("0");
    QString TripCloseTime = QStringLiteral("10");
    QString TimeSynchronization = QStringLiteral("15");
    QString BinaryInput = QStringLiteral("2");
    QString BinaryInputChange = QStringLiteral("2");
    QString BinaryOutput = QStringLiteral("2");
    QString BinaryCounter = QStringLiteral("5");
    QString FrozenCounter = QStringLiteral("9");
    QString CounterChangeEvent = QStringLiteral("1");
    QString FrozenCounterEvent = QStringLiteral("1");
    QString AnalogInput = QStringLiteral("4");
    QString AnalogChangeEvent = QStringLiteral("2");
    QString AnalogOutputStatus = QStringLiteral("2");
    QString AutoFrozenTiem = QStringLiteral("0");
    QString DiPointNo = QStringLiteral("1");
    QString State = QStringLiteral("0");
    QString TimeSyncMode = QStringLiteral("1");
    QString SboRelayMode = QStringLiteral("1");
    QString H1Rs1 = QStringLiteral("1");
    QString H1Rs2 = QStringLiteral("1");
    QString H1Rs3 = QStringLiteral("1");
    QString H1Rs4 = QStringLiteral("1");
    QString H1AddressA = QStringLiteral("0");
    QString H1AddressB = QStringLiteral("1");
    QString H2Rs1 = QStringLiteral("0");
    QString H2Rs2 = QStringLiteral("1");
    QString H2Rs3 = QStringLiteral("1");
    QString H2Rs4 = QStringLiteral("1");
    QString H2AddressA = QStringLiteral("0");
    QString H2AddressB = QStringLiteral("1");
    QString H1EnableAutoReport = QStringLiteral("0");
    QString H1NoWaitTimeMode = QStringLiteral("0");
    QString H1EnableClass0 = QStringLiteral("0");
    QString H1EnableClass1 = QStringLiteral("0");
    QString H1EnableClass2 = QStringLiteral("0");
    QString H1EnableClass3 = QStringLiteral("0");
    QString H1Class0Di = QStringLiteral("0");
    QString H1Class0Ci = QStringLiteral("0");
    QString H1Class0Ai = QStringLiteral("0");
    QString H2EnableAutoReport = QStringLiteral("0");
    QString H2NoWaitTimeMode = QStringLiteral("0");
    QString H2EnableClass0 = QStringLiteral("0");
    QString H2EnableClass1 = QStringLiteral("0");
    QString H2EnableClass2 = QStringLiteral("0");
    QString H2EnableClass3 = QStringLiteral("0");
    QString H2Class0Di = QStringLiteral("0");
    QString H2Class0Ci = QStringLiteral("0");
    QString H2Class0Ai = QStringLiteral("0");
    QString MaxFrameSize = QStringLiteral("292");

    // The 50 ConfigParam1 fields, each followed by "@".
    QString encodeConfigParam1() const;
    void decodeConfigParam1(const QString &text);
    // The 56 ConfigParam2 fields joined by "@" (none after the last).
    QString encodeConfigParam2() const;
    void decodeConfigParam2(const QString &text);
    // An IEC card keeps the values of its own protocol table in the first
    // ConfigParam2 fields; this gives them the defaults of that table (the
    // configuration definitions of the current language). A DNP3 card's
    // defaults are the fields' own.
    void takeProtocolDefaults();


    // The parameter of a property key (its field name), nullptr for any
    // other key.
    QString *parameter(const QString &key);
    const QString *parameter(const QString &key) const;
    // The 106 keys: ConfigParam1 positions 1 to 50, then ConfigParam2
    // positions 1 to 56.
    static QStringList parameterKeys();

protected:
    ~CsCpuParameters() = default;   // not deleted through this base
};

// A CPU card model of the component library: one CsModel row. Category and
// ConnectionType are the element's; set Category before load.
struct CsCpuModelRecord : CsCpuParameters
{
    explicit CsCpuModelRecord(const QString &connectionType);

    int Id = 0;
    int ManuId = 0;
    int DeviceId = 0;
    QString ConnectionType;
    QString Name = QStringLiteral("none");
    QString Description;

    bool load(int id, QSqlQuery &query);
    int insert(QSqlQuery &query);   // the new id, 0 on failure
    bool update(QSqlQuery &query);  // never writes DeviceId or ManuId
    bool remove(QSqlQuery &query, int id);
};

// The CPU card of a project: one CsDevice row of category "4" or "8".
struct CsCpuDeviceRecord : CsCpuParameters
{
    int Id = 0;
    int ProjectId = 0;
    int DeviceId = 0;
    int ManuId = 0;
    int ModelId = 0;
    QString ConnectionType;
    QString Name = QStringLiteral("none");
    QString Description = QStringLiteral("none");

    bool load(int id, QSqlQuery &query);
    int insert(QSqlQuery &query);   // the new id, 0 on failure
    bool update(QSqlQuery &query);  // never writes ProjectId, Category, ConnectionType
    bool remove(QSqlQuery &query, int id);
};
