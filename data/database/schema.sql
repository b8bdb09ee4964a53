-- Tables of the project database. Ids are assigned by the program (largest id plus 1).
-- Name columns compare without regard to case; table and column names are case-blind in SQLite.

CREATE TABLE CsProjectGroup (
    Id INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE
);

CREATE TABLE CsProject (
    Id INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    ProjectGroupId INTEGER,
    ProjectType INTEGER,
    Description TEXT,
    DeviceNum INTEGER,
    CsVersion TEXT,
    EngineerName TEXT,
    Company TEXT,
    Department TEXT,
    ProjectNumber TEXT,
    ProjectVersion TEXT,
    BuildDate TEXT,
    LicensedPointCount TEXT,
    UsedPointCount TEXT,
    Comment TEXT,
    ImagePath TEXT
);

CREATE TABLE CsDevice (
    Id INTEGER PRIMARY KEY,
    ProjectId INTEGER,
    DeviceId INTEGER,
    Name TEXT COLLATE NOCASE,
    ManuId INTEGER,
    Category INTEGER,
    ModelId INTEGER,
    ConnectionType TEXT,
    ConfigParam1 TEXT,
    ConfigChsParam1 TEXT,
    ConfigParam2 TEXT,
    ConfigChsParam2 TEXT,
    ConfigParam3 TEXT,
    ConfigChsParam3 TEXT,
    ConfigParam4 TEXT,
    ConfigChsParam4 TEXT,
    ConfigParam5 TEXT,
    ConfigChsParam5 TEXT,
    CsvContent1 TEXT,
    CsvContent2 TEXT,
    CsvContent3 TEXT,
    CsvContent4 TEXT,
    CsVersion TEXT,
    Description TEXT
);

CREATE TABLE CsPointAi (
    Id INTEGER PRIMARY KEY,
    ProjectId INTEGER,
    DeviceId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    Class INTEGER,
    Type INTEGER,
    Deadband INTEGER,
    IedType INTEGER,
    IedReference INTEGER,
    IedMaxEu INTEGER,
    IedRegNum INTEGER,
    IedScanType INTEGER,
    IsHex INTEGER,
    ValueType INTEGER,
    EngFactor REAL,
    EngOffset REAL
);

CREATE TABLE CsPointDi (
    Id INTEGER PRIMARY KEY,
    ProjectId INTEGER,
    DeviceId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    Class INTEGER,
    Type INTEGER,
    IedType INTEGER,
    IedMask TEXT,
    IedRegNum INTEGER,
    IedScanType INTEGER,
    IsHex INTEGER
);

CREATE TABLE CsPointAo (
    Id INTEGER PRIMARY KEY,
    ProjectId INTEGER,
    DeviceId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    Device1 INTEGER,
    Device2 INTEGER,
    Offset INTEGER
);

CREATE TABLE CsPointDo (
    Id INTEGER PRIMARY KEY,
    ProjectId INTEGER,
    DeviceId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    Attribute INTEGER,
    TimeTick INTEGER,
    Type INTEGER,
    IedDeviceNo INTEGER,
    IedOpType INTEGER,
    IedStartAddr TEXT,
    IedOnData INTEGER,
    IedOffData INTEGER,
    IedRegNum INTEGER,
    IedScanType INTEGER,
    IedInvert INTEGER
);

CREATE TABLE CsPointAcc (
    Id INTEGER PRIMARY KEY,
    ProjectId INTEGER,
    DeviceId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    FrozenClass INTEGER,
    Type INTEGER,
    Deadband INTEGER,
    IedType INTEGER,
    IedRegNum INTEGER,
    IedScanType INTEGER,
    IsHex INTEGER,
    ValueType INTEGER,
    EngFactor REAL,
    EngOffset REAL
);

CREATE TABLE CsManu (
    Id INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    Description TEXT,
    User TEXT,
    Tel TEXT,
    Mobile TEXT,
    Email TEXT,
    Address TEXT,
    ImagePath TEXT
);

CREATE TABLE CsElement (
    Id INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    Description TEXT,
    ManuId INTEGER,
    ProtocolList TEXT,
    CommType INTEGER,
    ImagePath TEXT,
    DeviceTypeId INTEGER,
    ConnectionType TEXT,
    ProjectType TEXT
);

CREATE TABLE CsDeviceType (
    Id INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    Category TEXT
);

CREATE TABLE CsModel (
    Id INTEGER PRIMARY KEY,
    DeviceId INTEGER,
    Name TEXT COLLATE NOCASE,
    ManuId INTEGER,
    ConfigParam1 TEXT,
    ConfigParam2 TEXT,
    ConfigParam3 TEXT,
    ConfigParam4 TEXT,
    ConfigChsParam1 TEXT,
    ConfigChsParam2 TEXT,
    ConfigChsParam3 TEXT,
    ConfigChsParam4 TEXT,
    CsvContent1 TEXT,
    CsvContent2 TEXT,
    CsvContent3 TEXT,
    CsvContent4 TEXT,
    CsVersion TEXT,
    Description TEXT,
    ConfigParam5 TEXT
);

CREATE TABLE CsPointAiModel (
    Id INTEGER PRIMARY KEY,
    ModelId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    Class INTEGER,
    Type INTEGER,
    Deadband INTEGER,
    IedType INTEGER,
    IedReference INTEGER,
    IedMaxEu INTEGER,
    IedRegNum INTEGER,
    IedScanType INTEGER,
    IsHex INTEGER,
    ValueType INTEGER,
    EngFactor REAL,
    EngOffset REAL
);

CREATE TABLE CsPointDiModel (
    Id INTEGER PRIMARY KEY,
    ModelId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    Class INTEGER,
    Type INTEGER,
    IedType INTEGER,
    IedMask TEXT,
    IedRegNum INTEGER,
    IedScanType INTEGER,
    IsHex INTEGER
);

CREATE TABLE CsPointAoModel (
    Id INTEGER PRIMARY KEY,
    ModelId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    Device1 INTEGER,
    Device2 INTEGER,
    Offset INTEGER
);

CREATE TABLE CsPointDoModel (
    Id INTEGER PRIMARY KEY,
    ModelId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    Attribute INTEGER,
    TimeTick INTEGER,
    Type INTEGER,
    IedDeviceNo INTEGER,
    IedOpType INTEGER,
    IedStartAddr TEXT,
    IedOnData INTEGER,
    IedOffData INTEGER,
    IedRegNum INTEGER,
    IedScanType INTEGER,
    IedInvert INTEGER
);

CREATE TABLE CsPointAccModel (
    Id INTEGER PRIMARY KEY,
    ModelId INTEGER,
    SeqId INTEGER,
    ChannelName TEXT,
    ProvPoint TEXT,
    PointName TEXT,
    FrozenClass INTEGER,
    Type INTEGER,
    Deadband INTEGER,
    IedType INTEGER,
    IedRegNum INTEGER,
    IedScanType INTEGER,
    IsHex INTEGER,
    ValueType INTEGER,
    EngFactor REAL,
    EngOffset REAL
);

CREATE TABLE CsProtocol (
    Id INTEGER PRIMARY KEY,
    Name TEXT COLLATE NOCASE,
    Description TEXT,
    SupportManyRtu INTEGER,
    CsvFile INTEGER
);

CREATE INDEX CsProject_Group ON CsProject (ProjectGroupId);
CREATE INDEX CsDevice_Project ON CsDevice (ProjectId);
CREATE INDEX CsPointAi_Owner ON CsPointAi (ProjectId, DeviceId);
CREATE INDEX CsPointAiModel_Owner ON CsPointAiModel (ModelId);
CREATE INDEX CsPointDi_Owner ON CsPointDi (ProjectId, DeviceId);
CREATE INDEX CsPointDiModel_Owner ON CsPointDiModel (ModelId);
CREATE INDEX CsPointAo_Owner ON CsPointAo (ProjectId, DeviceId);
CREATE INDEX CsPointAoModel_Owner ON CsPointAoModel (ModelId);
CREATE INDEX CsPointDo_Owner ON CsPointDo (ProjectId, DeviceId);
CREATE INDEX CsPointDoModel_Owner ON CsPointDoModel (ModelId);
CREATE INDEX CsPointAcc_Owner ON CsPointAcc (ProjectId, DeviceId);
CREATE INDEX CsPointAccModel_Owner ON CsPointAccModel (ModelId);
