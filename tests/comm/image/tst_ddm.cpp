// The configuration image builder: golden images of small fixture projects
// (every byte but the embedded project compared; the embedded project must
// unpack to the project's text), and the layout rules one by one.
//
// ZANDREL_WRITE_GOLDEN=1 rewrites the golden files from the builder.

#include "configimage.h"
#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "cspoint.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "ddm.h"
#include "gpmlayout.h"
#include "writtenregisters.h"

#include <QFile>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The value itself doesn't matter to these tests, but stamp() and extractProject() must be given
// the same one.
constexpr quint8 kAddend = 7;

// The name of a data row becomes part of the file name: "cards" leads to image_cards.bin.
QString goldenPath(const QString &name)
{
    return QStringLiteral(ZANDREL_SOURCE_DIR "/tests/comm/image/data/image_%1.bin").arg(name);
}

// The cast keeps bytes from 0x80 up positive: where char is signed, 0xFF would otherwise come out
// as -1 and not as 255.
int byteAt(const QByteArray &image, int at) { return quint8(image.at(at)); }
// Low byte first: the bytes 10 27 give 0x2710, which is 10000.
int word(const QByteArray &image, int at) { return byteAt(image, at) | byteAt(image, at + 1) << 8; }

// A project in memory: a rack with a CPU card and full pools of default
// points; the cases add cards, IEDs and point sources.
struct Fixture
{
    // The source below points at these three records, so a DDM made from it may be used only while
    // the fixture is alive.
    CsProjectRecord project;
    CsRtuDeviceRecord rack;
    CsCpuDeviceRecord cpu;
    // Held by pointer because the source keeps raw pointers to the records: the vector may move
    // its elements when it grows, but the records stay where they are.
    std::vector<std::unique_ptr<CsCardDeviceRecord>> cards;
    std::vector<std::unique_ptr<CsIedDeviceRecord>> ieds;
    DdmSource source;

    Fixture()
    {
        project.Id = 3;
        project.BuildDate = QStringLiteral("2026-05-17 10:20:30");
        // The free points are numbered from 0, unlike the rows of an IED, which start at 1.
        for (int i = 0; i < CsProjectRecord::kFreeAiCount; ++i)
            project.freeAiPoints << seq(new CsPointAiRecord, i);
        for (int i = 0; i < CsProjectRecord::kFreeDiCount; ++i)
            project.freeDiPoints << seq(new CsPointDiRecord, i);
        for (int i = 0; i < CsProjectRecord::kFreeAoCount; ++i)
            project.freeAoPoints << seq(new CsPointAoRecord, i);
        for (int i = 0; i < CsProjectRecord::kFreeDoCount; ++i)
            project.freeDoPoints << seq(new CsPointDoRecord, i);
        for (int i = 0; i < CsProjectRecord::kFreeAccCount; ++i)
            project.freeAccPoints << seq(new CsPointAccRecord, i);
        rack.DeviceId = 21;
        cpu.DeviceId = 34;
        source.project = &project;
        source.rack = &rack;
        source.items = {item(7), cpuItem(&cpu)};
        // One entry per card slot, empty where no card sits; the ten IED positions below start as
        // null for the same reason.
        source.cardKinds = QStringList(16, QString());
        source.ieds = QVector<CsIedDeviceRecord *>(10, nullptr);
        source.projectText = QStringLiteral("Zandrel Database File\r\nfixture project");
    }

    // Returns the pointer in its own type, so that a new point can be numbered and put into the
    // list in one expression.
    template <class P>
    static P *seq(P *point, int i)
    {
        point->SeqId = i;
        return point;
    }
    static DdmDiagramItem item(int type)
    {
        DdmDiagramItem it;
        it.typeId = type;
        return it;
    }
    static DdmDiagramItem cpuItem(const CsCpuDeviceRecord *record)
    {
        DdmDiagramItem it = item(8);
        it.cpu = record;
        return it;
    }

    // A card is entered twice, as a diagram item and as the kind of its slot, and the two must
    // agree. The slot is an index from 0 to 15; anything beyond would reach past the list of
    // kinds.
    void addCard(const QString &kind, int slot, int deviceId)
    {
        cards.push_back(std::make_unique<CsCardDeviceRecord>());
        CsCardDeviceRecord *card = cards.back().get();
        card->ConnectionType = kind;
        card->ConfigParam1 = slot;
        card->DeviceId = deviceId;
        DdmDiagramItem it = item(6);
        it.card = card;
        source.items << it;
        source.cardKinds[slot] = kind;
    }

    // The position counts from 0, while the name and the point sources count from 1: position 3 is
    // "IED 4" and is reached as "4i1", "4i2" and so on. Positions skipped when the list grows are
    // left null.
    CsIedDeviceRecord *addIed(int position)
    {
        ieds.push_back(std::make_unique<CsIedDeviceRecord>(QStringLiteral("IED")));
        CsIedDeviceRecord *ied = ieds.back().get();
        ied->Name = QStringLiteral("IED %1").arg(position + 1);
        if (position >= source.ieds.size())
            source.ieds.resize(position + 1);
        source.ieds[position] = ied;
        return ied;
    }

    // An IED row of the given list: register, scan type, IED type, channel name.
    static CsPointAiRecord *aiRow(CsIedDeviceRecord *ied, int reg, int scan = 0, int iedType = 0)
    {
        auto *p = new CsPointAiRecord;
        // Taken before the row is appended, so the first row gets 1.
        p->SeqId = ied->aiPoints.size() + 1;
        p->IedRegNum = reg;
        p->IedScanType = scan;
        p->IedType = iedType;
        p->ChannelName = QStringLiteral("ai%1").arg(reg);
        ied->aiPoints << p;
        return p;
    }
    static CsPointDiRecord *diRow(CsIedDeviceRecord *ied, int reg, const QString &mask, int scan = 0)
    {
        auto *p = new CsPointDiRecord;
        p->SeqId = ied->diPoints.size() + 1;
        p->IedRegNum = reg;
        p->IedScanType = scan;
        p->IedMask = mask;
        p->ChannelName = QStringLiteral("di%1").arg(reg);
        ied->diPoints << p;
        return p;
    }
    static CsPointAccRecord *accRow(CsIedDeviceRecord *ied, int reg, int scan = 0, int iedType = 0)
    {
        auto *p = new CsPointAccRecord;
        p->SeqId = ied->accPoints.size() + 1;
        p->IedRegNum = reg;
        p->IedScanType = scan;
        p->IedType = iedType;
        p->ChannelName = QStringLiteral("acc%1").arg(reg);
        ied->accPoints << p;
        return p;
    }
    static CsPointDoRecord *doRow(CsIedDeviceRecord *ied, const QString &start, int invert = 0)
    {
        auto *p = new CsPointDoRecord;
        p->SeqId = ied->doPoints.size() + 1;
        p->IedStartAddr = start;
        // The rows made here share the operation and the on and off data; they differ in start
        // address and inversion only.
        p->IedOpType = 5;
        p->IedOnData = 0xFF00;
        p->IedOffData = 0x0000;
        p->IedInvert = invert;
        p->ChannelName = QStringLiteral("do%1").arg(start);
        ied->doPoints << p;
        return p;
    }

    // Each call works with a new DDM, so a test can change the fixture and build again. The
    // caller's lists are replaced, not added to, and they are filled on failure too; a failed
    // build is known by its empty image.
    QByteArray build(QStringList *warnings = nullptr, QString *error = nullptr)
    {
        DDM ddm(source);
        const bool ok = ddm.build();
        if (warnings)
            *warnings = ddm.warnings();
        if (error)
            *error = ddm.errorText();
        return ok ? ddm.image() : QByteArray();
    }
};

// --- the fixture projects of the golden images ---

void setUpEmpty(Fixture &)
{
}

// Points fed straight from card channels: the sources are plain channel numbers, with no IED in
// the project. Several values sit on an edge of the rules, such as the frame size of 75, the
// lowest one accepted.
void setUpCards(Fixture &f)
{
    f.rack.StationName = QStringLiteral("KRJ");
    f.rack.Version = QStringLiteral("2.10");
    f.rack.SystemFrequency = QStringLiteral("0");
    f.rack.StartAoPointNo = QStringLiteral("5");
    f.rack.IOCardErrorStatus = QStringLiteral("1000");
    f.cpu.Address = QStringLiteral("10000");
    f.cpu.MaxFrameSize = QStringLiteral("75");
    f.cpu.Confirm = QStringLiteral("3");
    f.cpu.Reset = QStringLiteral("1");
    f.cpu.Retry = QStringLiteral("5");
    f.cpu.SetupTimePlus = QStringLiteral("2");
    f.cpu.DelayMode = QStringLiteral("6");
    f.cpu.COM2Setting = QStringLiteral("19");
    // Only three parts: layoutRules() shows for the gateway that such an address is stored as four
    // zero bytes.
    f.cpu.SourceIpAddress = QStringLiteral("10.1.2");
    f.cpu.S1IpAddressB = QStringLiteral("172.16.0.9");
    f.cpu.S1PortNoB = QStringLiteral("2404");
    DdmDiagramItem ps = Fixture::item(10);
    ps.powerSupplyDeviceId = 55;
    f.source.items << ps;
    // The cards take the first and the last slot and leave a gap between them, so offsets that
    // depend on the slot show up in the image.
    f.addCard(QStringLiteral("AI4"), 0, 61);
    f.addCard(QStringLiteral("DI8"), 1, 62);
    f.addCard(QStringLiteral("DO8"), 2, 63);
    f.addCard(QStringLiteral("ACC8"), 15, 64);
    auto *ai0 = f.project.freeAiPoints[0];
    ai0->ProvPoint = QStringLiteral("5");
    ai0->Class = 2;
    ai0->Type = 6;
    ai0->Deadband = 300;
    f.project.freeAiPoints[1]->ProvPoint = QStringLiteral("2");
    f.project.freeAiPoints[1]->Type = 10;
    f.project.freeAiPoints[2]->ProvPoint = QStringLiteral("65");   // beyond the AI channels
    f.project.freeDiPoints[0]->ProvPoint = QStringLiteral("9");
    f.project.freeDiPoints[0]->Class = 12;
    f.project.freeDiPoints[0]->Type = 2;
    f.project.freeDiPoints[5]->ProvPoint = QStringLiteral("128");
    f.project.freeAoPoints[0]->ProvPoint = QStringLiteral("3");
    f.project.freeAoPoints[0]->Device1 = 513;
    f.project.freeAoPoints[0]->Offset = 7;
    auto *do0 = f.project.freeDoPoints[0];
    do0->ProvPoint = QStringLiteral("9");
    do0->Attribute = 0;
    do0->Type = 9;
    do0->TimeTick = 20;
    auto *do1 = f.project.freeDoPoints[1];
    do1->ProvPoint = QStringLiteral("3");
    do1->Attribute = 1;
    do1->Type = 41;
    auto *acc0 = f.project.freeAccPoints[0];
    acc0->ProvPoint = QStringLiteral("4");
    acc0->Class = 1;
    acc0->FrozenClass = 11;
    acc0->Type = 7;
    acc0->Deadband = 2;
}

// Points fed from IED rows, in the form "1i2": the IED at position 0, row 2 of its list. The two
// IEDs sit at positions 0 and 3, which leaves empty blocks between them.
void setUpIeds(Fixture &f)
{
    f.addCard(QStringLiteral("DO8"), 2, 63);
    CsIedDeviceRecord *meter = f.addIed(0);
    meter->Address = 17;
    meter->DeviceType = 4;
    meter->ScanTime1 = 2;
    meter->ScanTime2 = 30;
    // Five fields per setup row, starting with register, value and function code: register 100
    // gets 5, then 200 and 201 get 1 and 2 with another code. The text ends in a separator, so an
    // empty field follows the last row.
    meter->ConfigChsParam4 = QStringLiteral("100@5@2@0@0@200@1@1@0@0@201@2@1@0@0@");
    Fixture::aiRow(meter, 10);
    Fixture::aiRow(meter, 11, 0, 3);      // 32-bit, high word first
    Fixture::aiRow(meter, 12);
    // Two rows on one register that differ in the mask only; scanListGroups() shows how rows
    // sharing a register are grouped.
    Fixture::diRow(meter, 20, QStringLiteral("0x0004"));
    Fixture::diRow(meter, 20, QStringLiteral("010"));
    Fixture::accRow(meter, 40, 1, 2);     // scan list 2, 32-bit
    Fixture::accRow(meter, 41, 1);
    // One start address is written in hexadecimal and one in decimal, the second with inversion.
    Fixture::doRow(meter, QStringLiteral("0x10"));
    Fixture::doRow(meter, QStringLiteral("30"), 1);
    CsIedDeviceRecord *relay = f.addIed(3);
    relay->Address = 5;
    Fixture::aiRow(relay, 7, 2);          // function code 4
    Fixture::aiRow(relay, 9, 2);

    f.project.freeAiPoints[0]->ProvPoint = QStringLiteral("1i1");
    f.project.freeAiPoints[1]->ProvPoint = QStringLiteral("1i2");
    f.project.freeAiPoints[2]->ProvPoint = QStringLiteral("1i1");   // shares the channel of point 0
    f.project.freeAiPoints[3]->ProvPoint = QStringLiteral("4i2");
    f.project.freeAiPoints[4]->ProvPoint = QStringLiteral("1i1");
    f.project.freeAiPoints[4]->Type = 7;                             // reads the ACC list, 32-bit
    f.project.freeDiPoints[0]->ProvPoint = QStringLiteral("1i1");
    f.project.freeDiPoints[1]->ProvPoint = QStringLiteral("1i2");
    f.project.freeAccPoints[0]->ProvPoint = QStringLiteral("1i2");
    f.project.freeAccPoints[1]->ProvPoint = QStringLiteral("1i3");
    f.project.freeAccPoints[1]->Type = 6;                            // reads the AI list
    f.project.freeDoPoints[0]->ProvPoint = QStringLiteral("1i1");    // single
    f.project.freeDoPoints[1]->ProvPoint = QStringLiteral("1i2");
    f.project.freeDoPoints[1]->Attribute = 1;                         // pair
    f.project.freeDoPoints[2]->ProvPoint = QStringLiteral("11i1");   // no such position
}

using SetUp = void (*)(Fixture &);

} // namespace

// Lets a function pointer travel through a test data column, which stores its values by meta type.
// The macro specializes a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SetUp)

class TestDdm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A function with the _data suffix supplies the rows for the test of the same name; tests
    // without one run once.
    void golden_data();
    void golden();
    void defaults();
    void layoutRules_data();
    void layoutRules();
    void scanListGroups_data();
    void scanListGroups();
    void groupLimits_data();
    void groupLimits();
    void tooManyRegisterRows();
    void setupRegistersOverflow();
    void setupRowsHeldToSixteenBits_data();
    void setupRowsHeldToSixteenBits();
    void meterOfUnknownLayoutIsNotBuilt();
    void outputsThatWouldOverlap();
    void refusedOutputsKeepTheirPlace();
    void wideRegisterAtTheEndOfTheMap();
    void projectTooLargeToEmbed();
    void compressedTwiceWhenSmaller();
    void helpers();
};

void TestDdm::golden_data()
{
    // The row carries the function that fills the fixture, and its name also selects the golden
    // file.
    QTest::addColumn<SetUp>("setUp");
    QTest::newRow("empty") << SetUp(setUpEmpty);
    QTest::newRow("cards") << SetUp(setUpCards);
    QTest::newRow("ieds") << SetUp(setUpIeds);
}

void TestDdm::golden()
{
    QFETCH(SetUp, setUp);
    Fixture f;
    setUp(f);
    QStringList warnings;
    QString error;
    const QByteArray image = f.build(&warnings, &error);
    QVERIFY2(!image.isEmpty(), qPrintable(error));
    QCOMPARE(image.size(), DDM::kImageSize);

    const QString path = goldenPath(QString::fromLatin1(QTest::currentDataTag()));
    // A copy is blanked from the project flag to the end of the project room. The replacement is
    // as long as what it replaces, so each byte behind it keeps its offset; the whole image is
    // still needed for the unpacking below.
    QByteArray withoutProject = image;
    withoutProject.replace(DDM::kProjectFlagAt, DDM::kProjectDataAt + DDM::kProjectRoom - DDM::kProjectFlagAt,
                           QByteArray(DDM::kProjectDataAt + DDM::kProjectRoom - DDM::kProjectFlagAt, 0));
    // In this mode the file is written first and then compared like any other, so the comparison
    // can't fail on content. The QFile is closed at the end of the block, which flushes it before
    // it is read again.
    if (qEnvironmentVariableIsSet("ZANDREL_WRITE_GOLDEN")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(withoutProject);
    }
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray expected = file.readAll();
    QCOMPARE(expected.size(), DDM::kImageSize);
    // Stops at the first differing byte and names its offset, which can be looked up against the
    // offsets used in the tests below.
    for (int i = 0; i < DDM::kImageSize; ++i)
        if (expected.at(i) != withoutProject.at(i))
            QFAIL(qPrintable(QStringLiteral("byte %1 is %2, expected %3")
                                 .arg(i).arg(byteAt(withoutProject, i)).arg(byteAt(expected, i))));

    // The embedded project unpacks to the project's text.
    QVERIFY(byteAt(image, DDM::kProjectFlagAt) == 1 || byteAt(image, DDM::kProjectFlagAt) == 2);
    QVERIFY(word(image, DDM::kProjectLengthAt) > 0);
    // The builder leaves a placeholder date, so the image is stamped, as before a download, and
    // then unpacked with the same addend. Stamping a copy leaves the built image as it was.
    QByteArray stamped = image;
    ConfigImage::stamp(stamped, QDateTime::currentDateTime(), kAddend);
    QString text;
    QCOMPARE(ConfigImage::extractProject(stamped, kAddend, &text), ConfigImage::Extracted);
    QCOMPARE(text, f.source.projectText);
}

// A project with no points, no IEDs and default records carries the defaults
// of every region.
void TestDdm::defaults()
{
    Fixture f;
    const QByteArray image = f.build();
    // An unused point isn't all zeros: its first byte is 0xFF, and the remaining bytes carry the
    // defaults of its kind.
    QCOMPARE(image.mid(18, 3), QByteArray::fromHex("ff0d03"));
    QCOMPARE(image.mid(402, 6), QByteArray::fromHex("ff0c0c050000"));
    QCOMPARE(image.mid(786, 5), QByteArray::fromHex("ff0d010000"));
    QCOMPARE(image.mid(1426, 4), QByteArray::fromHex("ffff3c00"));
    // Entry 63 of a table with five bytes per entry, at 1938 + 63 * 5 = 2253.
    QCOMPARE(image.mid(1938 + 63 * 5, 5), QByteArray::fromHex("ff00000000"));
    QCOMPARE(image.mid(2322, 1429), QByteArray(1429, 0));
    // 8 + 3 + 13 + 11 = 35 bytes, from 3762 to 3796; the gateway address follows at 3797, as
    // layoutRules() shows.
    QCOMPARE(image.mid(3762, 35), QByteArray(8, 0) + QByteArray(3, char(0xFF)) + QByteArray(13, 0)
                                      + QByteArray(11, char(0xFF)));
    QCOMPARE(image.mid(3874, 14), QByteArray::fromHex("0000000000000000000000000000"));
    QCOMPARE(byteAt(image, 3874 + 28), 2);
    QCOMPARE(image.mid(3930, 5), QByteArray::fromHex("00000000ff"));
    QCOMPARE(image.mid(4250, 2), QByteArray::fromHex("00ff"));
    QCOMPARE(image.mid(4378, 4), QByteArray::fromHex("000000ff"));
    // Entry 255 of the output entries, eight bytes each; 0xFF in the first byte marks one that no
    // output has taken.
    QCOMPARE(image.mid(4890 + 255 * 8, 8), QByteArray::fromHex("ff00000000000000"));
    // The block of the tenth and last IED position, which is empty here. An empty block has its
    // own fill: 0xFF in places and not zeros throughout.
    const int block9 = DDM::kIedBlockBase + 9 * DDM::kIedBlockSize;
    QCOMPARE(image.mid(block9, 4), QByteArray::fromHex("0000ffff"));
    QCOMPARE(image.mid(block9 + 194, 6), QByteArray::fromHex("00ff00000000"));
    QCOMPARE(image.mid(block9 + 531, 512), QByteArray(512, char(0xFF)));
    // The placeholder is as long as the real date and time, 16 characters, so a stamp can replace
    // it without moving anything.
    QCOMPARE(image.mid(DDM::kDateAt, 16), QByteArray("01/01/0100:00:00"));
    QCOMPARE(byteAt(image, DDM::kChecksumAt), 224);
    // Three fields in a row: six characters of station name, four of version and the last eight of
    // the build date's day, so 2026-05-17 is stored as 26-05-17.
    QCOMPARE(image.mid(41949, 18), QByteArray("BRIMEL1.0026-05-17"));
    // The device numbers that the fixture gives the rack (21) and the CPU card (34).
    QCOMPARE(byteAt(image, 2301), 21);
    QCOMPARE(byteAt(image, 2304), 34);
}

void TestDdm::layoutRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");
    // The size is stored less 43: 75 gives 32, or 0x20, and 292 gives 249, or 0xf9. The rows with
    // 74 and 293 lie just outside the range and are stored like 292.
    QTest::newRow("frame 75") << "MaxFrameSize" << "75" << 2300 << QByteArray::fromHex("20");
    QTest::newRow("frame 292") << "MaxFrameSize" << "292" << 2300 << QByteArray::fromHex("f9");
    QTest::newRow("frame 74") << "MaxFrameSize" << "74" << 2300 << QByteArray::fromHex("f9");
    QTest::newRow("frame 293") << "MaxFrameSize" << "293" << 2300 << QByteArray::fromHex("f9");
    QTest::newRow("frequency 0") << "SystemFrequency" << "0" << 3761 << QByteArray::fromHex("ff");
    QTest::newRow("frequency 1") << "SystemFrequency" << "1" << 3761 << QByteArray::fromHex("00");
    // Byte order differs between fields: the retry tick 10000, or 0x2710, is stored high byte
    // first, while the address with the same value is stored low byte first.
    QTest::newRow("retry tick") << "RetryTick" << "10000" << 3809 << QByteArray::fromHex("2710");
    QTest::newRow("address") << "Address" << "10000" << 0 << QByteArray::fromHex("1027");
    // A short name is filled up with zeros to its six bytes, so the version behind it keeps its
    // place.
    QTest::newRow("station 3") << "StationName" << "ABC" << 41949 << QByteArray("ABC\0\0\0", 6);
    QTest::newRow("ip 3 parts") << "GatewayIpAddress" << "10.0.1" << 3797 << QByteArray(4, 0);
    // Text that isn't a number is stored as 0 and doesn't stop the build.
    QTest::newRow("not a number") << "Timeout" << "abc" << 4 << QByteArray(1, 0);
    QTest::newRow("com 19") << "COM1Setting" << "19" << 2281 << QByteArray::fromHex("0302");
}

void TestDdm::layoutRules()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    Fixture f;
    // parameter() gives null for a name the CPU card doesn't have; the fields of the rack are then
    // tried by name, and a misspelt one fails the row instead of passing unnoticed.
    if (QString *p = f.cpu.parameter(field))
        *p = value;
    else if (field == QLatin1String("SystemFrequency"))
        f.rack.SystemFrequency = value;
    else if (field == QLatin1String("StationName"))
        f.rack.StationName = value;
    else
        QFAIL("unknown field");
    QCOMPARE(f.build().mid(offset, expected.size()), expected);
}

// Groups of the scan lists: (registers, function code by scan type) ->
// group entries of scan list 1.
void TestDdm::scanListGroups_data()
{
    QTest::addColumn<QList<int>>("aiRegisters");
    QTest::addColumn<QList<int>>("diRegisters");
    QTest::addColumn<QByteArray>("groups");
    // A group takes six bytes: function code, index of its first row in the map, start register
    // and number of rows, the last two low byte first. Registers 10 to 12 become one group of
    // three from 0x0a. The 00 ff that follows is an unused group.
    QTest::newRow("run 10-12") << QList<int>{10, 11, 12} << QList<int>{}
                               << QByteArray::fromHex("0300" "0a00" "0300" "00ff00000000");
    // A register used by several rows gets a group of its own, marked by 0x10 added to the
    // function code, and its count is that of the rows: register 20 twice gives 13 00, 14 00, 02
    // 00. The next group starts at map row 2.
    QTest::newRow("shared 20, then 21") << QList<int>{21} << QList<int>{20, 20}
                               << QByteArray::fromHex("1300" "1400" "0200" "0302" "1500" "0100");
    // Register 5 would continue the run from 4, but two rows share it, so the run ends after one
    // row and the shared group begins at map row 1.
    QTest::newRow("4, 5, 5") << QList<int>{4, 5, 5} << QList<int>{}
                               << QByteArray::fromHex("0300" "0400" "0100" "1301" "0500" "0200");
    // A gap ends a group: register 8 isn't read along, and 9 opens a second group at map row 1.
    QTest::newRow("gap 7, 9") << QList<int>{7, 9} << QList<int>{}
                               << QByteArray::fromHex("0300" "0700" "0100" "0301" "0900" "0100");
}

void TestDdm::scanListGroups()
{
    QFETCH(QList<int>, aiRegisters);
    QFETCH(QList<int>, diRegisters);
    QFETCH(QByteArray, groups);
    Fixture f;
    // Position 1, so the block read below lies one block size after the base. An offset that
    // ignored the position would show up here.
    CsIedDeviceRecord *ied = f.addIed(1);
    for (int reg : aiRegisters)
        Fixture::aiRow(ied, reg);
    for (int reg : diRegisters)
        Fixture::diRow(ied, reg, QStringLiteral("1"));
    // Scan list 1 keeps its groups from byte 194 of the block on. Only as many bytes are compared
    // as the row gives.
    const QByteArray image = f.build();
    const int block = DDM::kIedBlockBase + DDM::kIedBlockSize;
    QCOMPARE(image.mid(block + 194, groups.size()), groups);
}

void TestDdm::groupLimits_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("error");
    // Each limit is tested at its last allowed count and one above it: ten groups for the first
    // scan list, three for the second.
    QTest::newRow("10 in scan 1") << 0 << 10 << QString();
    QTest::newRow("11 in scan 1") << 0 << 11 << "Error Code 03";
    QTest::newRow("3 in scan 2") << 1 << 3 << QString();
    QTest::newRow("4 in scan 2") << 1 << 4 << "Error Code 04";
}

void TestDdm::groupLimits()
{
    QFETCH(int, scanType);
    QFETCH(int, groups);
    QFETCH(QString, error);
    Fixture f;
    CsIedDeviceRecord *ied = f.addIed(0);
    // Registers ten apart never join into a run, so each row makes one group.
    for (int g = 0; g < groups; ++g)
        Fixture::aiRow(ied, 10 * (g + 1), scanType);
    QString text;
    const QByteArray image = f.build(nullptr, &text);
    // Built or refused has to match the row: an expected error goes with an empty image, and no
    // error with a full one.
    QCOMPARE(image.isEmpty(), !error.isEmpty());
    QVERIFY(text.startsWith(error));
}

// Scan list 2 continues the map of scan list 1; more rows than the map
// holds stop the build with a message.
void TestDdm::tooManyRegisterRows()
{
    Fixture f;
    CsIedDeviceRecord *ied = f.addIed(0);
    for (int r = 0; r < 3; ++r)
        Fixture::aiRow(ied, 100 + r);
    Fixture::aiRow(ied, 200, 1);
    Fixture::aiRow(ied, 201, 1);
    QByteArray image = f.build();
    // The second list's first group, at byte 256 of the block: function code 3, first map row 3
    // because the first list took rows 0 to 2, start register 200 (0xc8) and two rows.
    QCOMPARE(image.mid(DDM::kIedBlockBase + 256, 6), QByteArray::fromHex("0303c8000200"));
    // 3 + 2 + 60 = 65 rows, one more than the map's 64. The registers run on without a gap, so it
    // is the number of rows and not of groups that stops the build.
    for (int r = 0; r < 60; ++r)
        Fixture::aiRow(ied, 300 + r, 2);
    QString error;
    image = f.build(nullptr, &error);
    QVERIFY(image.isEmpty());
    // The message has to give both the number of rows and the limit.
    QVERIFY2(error.contains(QLatin1String("65")) && error.contains(QLatin1String("64")), qPrintable(error));
}

// Setup registers beyond the write table's room stop the build: the user is
// told to edit them, the log says that the project has no more room.
void TestDdm::setupRegistersOverflow()
{
    Fixture f;
    CsIedDeviceRecord *ied = f.addIed(0);
    QStringList fields;
    for (int i = 0; i < 43; ++i)   // single registers two apart: one entry each
        fields << QString::number(2 * i) << QString::number(i) << QStringLiteral("2") << QStringLiteral("0")
               << QStringLiteral("0");
    ied->ConfigChsParam4 = fields.join(QLatin1Char('@'));
    DDM ddm(f.source);
    QVERIFY(!ddm.build());
    QCOMPARE(ddm.errorText(), QStringLiteral("The Setup Configuration Registers are more than space availble in "
                                             "device.\r\nPlease edit Setup registers and try again."));
    QCOMPARE(ddm.logText(), QStringLiteral("There isn't more space for Setup Configuration in project!"));
    // Takes off the five fields of the last row. With 42 entries the table fits, so 43 is the
    // first count that doesn't.
    fields.erase(fields.end() - 5, fields.end());
    ied->ConfigChsParam4 = fields.join(QLatin1Char('@'));
    DDM fits(f.source);
    QVERIFY2(fits.build(), qPrintable(fits.errorText()));
    QCOMPARE(fits.logText(), QString());
}

void TestDdm::setupRowsHeldToSixteenBits_data()
{
    QTest::addColumn<QString>("numbers");   // the third setup row's register and value
    QTest::addColumn<QString>("refusal");   // empty: built
    const QString range = QStringLiteral(", which is out of its range (A number from 0 to 65535, the 16 bits of its "
                                         "place in the write table).\r\nChange it on the \"Setup Configuartion\" page "
                                         "of the device's dialog");
    // The numbers take the place of the third row's register and value, so each message must speak
    // of row 3 and say which of the two is wrong.
    QTest::newRow("value 70000") << "100@70000"
                                 << "The setting \"Value of setup row 3\" of the IED \"IED 1\" holds 70000" + range;
    // The smallest value that no longer fits; its low 16 bits are 0, so it would reach the device
    // as a plain 0.
    QTest::newRow("value 65536") << "100@65536"
                                 << "The setting \"Value of setup row 3\" of the IED \"IED 1\" holds 65536" + range;
    QTest::newRow("value -1") << "100@-1" << "The setting \"Value of setup row 3\" of the IED \"IED 1\" holds -1" + range;
    QTest::newRow("register 70000") << "70000@5"
                                    << "The setting \"Register of setup row 3\" of the IED \"IED 1\" holds 70000" + range;
    // The upper end of the range is still allowed, for the register and the value alike.
    QTest::newRow("register 65535, value 65535") << "65535@65535" << QString();
}

// A setup register or value outside 0 to 65535 would reach the device as
// another (its low 16 bits: 70000 as 4464) or, negative, be left out of the
// write table: the build stops, naming the row, the value and the range.
// A row without a function code writes nothing and is not held.
void TestDdm::setupRowsHeldToSixteenBits()
{
    QFETCH(QString, numbers);
    QFETCH(QString, refusal);
    Fixture f;
    CsIedDeviceRecord *ied = f.addIed(0);
    ied->Address = 3;
    // Two good rows come first, then the row under test, then one with 99999 and -5 but function
    // code 0. That last row must not stop the build, and its register must not turn up in the
    // write table.
    ied->ConfigChsParam4 = QStringLiteral("40@7@2@0@0@41@8@2@0@0@%1@1@0@0@99999@-5@0@0@0").arg(numbers);
    DDM ddm(f.source);
    if (refusal.isEmpty()) {
        QVERIFY2(ddm.build(), qPrintable(ddm.errorText()));
        // Register 65535 := 65535, one value of a write-multiple entry.
        const QByteArray table(reinterpret_cast<const char *>(ied->writeTable.data()), int(ied->writeTable.size()));
        QVERIFY(table.contains(QByteArray("\x10\xFF\xFF\x01\xFF\xFF", 6)));
        // The registers come back in order, and the row without a function code has added none.
        QCOMPARE(writtenRegisters(ied->writeTable), (QList<int>{40, 41, 65535}));
        return;
    }
    QVERIFY(!ddm.build());
    QVERIFY2(ddm.errorText().startsWith(refusal), qPrintable(ddm.errorText()));
}

// A meter whose stored values fit no layout keeps the setup registers made
// for them (here its slave address): the build stops and names the meter and
// where to set it; marked as today's, its three values still give it no
// plan, and the build still stops rather than write those registers.
void TestDdm::meterOfUnknownLayoutIsNotBuilt()
{
    Fixture f;
    CsIedDeviceRecord *meter = f.addIed(0);
    // The connection type makes this IED a power meter, and its three stored values are what the
    // layouts are matched against.
    meter->ConnectionType = QStringLiteral("PM2");
    meter->Name = QStringLiteral("Feeder 9");
    meter->Address = 9;
    meter->ConfigParam2 = QStringLiteral("1@2@3");
    meter->ConfigChsParam4 = QStringLiteral("8193@1@1@1@1");
    DDM ddm(f.source);
    QVERIFY(!ddm.build());
    QVERIFY2(ddm.errorText().startsWith(QLatin1String("The power meter \"Feeder 9\" keeps configuration values of a "
                                                      "layout this program does not know")),
             qPrintable(ddm.errorText()));
    QVERIFY2(ddm.errorText().contains(QLatin1String("Open the meter's Configuration dialog")), qPrintable(ddm.errorText()));
    // Marks the values with the current layout of this meter type. A second DDM is used, so the
    // message checked below belongs to the second build alone.
    meter->ConfigLayout = GPmLayout::current(meter->ConnectionType);
    DDM marked(f.source);
    QVERIFY(!marked.build());
    QVERIFY2(marked.errorText().contains(QLatin1String("power meter \"Feeder 9\"")), qPrintable(marked.errorText()));
}

// A pair output that lands on the output entry a single output took is
// reported and left out, not written over it.
void TestDdm::outputsThatWouldOverlap()
{
    Fixture f;
    CsIedDeviceRecord *ied = f.addIed(0);
    Fixture::doRow(ied, QStringLiteral("1"));
    Fixture::doRow(ied, QStringLiteral("2"));
    // A DO card in slot 0 holds outputs 0 to 15; sixteen singles take the
    // outputs 16 to 31, which are the output entries 32 to 47; the pair then
    // takes outputs 32 and 33, whose entries the first two singles hold.
    f.addCard(QStringLiteral("DO8"), 0, 70);
    for (int i = 0; i < 16; ++i)
        f.project.freeDoPoints[i]->ProvPoint = QStringLiteral("1i1");
    f.project.freeDoPoints[16]->ProvPoint = QStringLiteral("1i2");
    f.project.freeDoPoints[16]->Attribute = 1;
    QStringList warnings;
    const QByteArray image = f.build(&warnings);
    // The second single has output 17 and therefore entry 33; the number of the entry is what the
    // point stores.
    QCOMPARE(byteAt(image, 1426 + 4), 33);
    // The refused pair is point 16, and its four bytes are still the defaults of an unused DO
    // point.
    QCOMPARE(image.mid(1426 + 4 * 16, 4), QByteArray::fromHex("ffff3c00"));
    // The word at offset 2 of an entry is the start address. Entries 32 and 33 still hold 1, the
    // address of the singles' row; the pair would have put 2 and 3 there.
    QCOMPARE(word(image, 4890 + 8 * 33 + 2), 1);
    QCOMPARE(word(image, 4890 + 8 * 32 + 2), 1);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QLatin1String("DO point 17")), qPrintable(warnings.first()));

    // With two singles less the pair takes outputs 30 and 31, whose entries
    // are free.
    f.project.freeDoPoints[14]->ProvPoint.clear();
    // Fourteen singles remain and take the outputs 16 to 29, so the next free pair starts at 30.
    f.project.freeDoPoints[15]->ProvPoint.clear();
    const QByteArray fits = f.build(&warnings);
    QVERIFY(warnings.isEmpty());
    // A pair stores the number of its pair and not of an output: 30 / 2 = 15.
    QCOMPARE(byteAt(fits, 1426 + 4 * 16), 15);
    QCOMPARE(word(fits, 4890 + 8 * 30 + 2), 2);
    // The second half of a pair gets the next address: the row starts at 2, so entry 31 holds 3.
    QCOMPARE(word(fits, 4890 + 8 * 31 + 2), 3);
}

// A refused pair keeps its outputs: the pairs after it move on to outputs
// whose entries are free instead of being given the same ones and refused.
void TestDdm::refusedOutputsKeepTheirPlace()
{
    Fixture f;
    CsIedDeviceRecord *ied = f.addIed(0);
    Fixture::doRow(ied, QStringLiteral("1"));
    f.addCard(QStringLiteral("DO8"), 0, 70);
    // Sixteen singles hold the output entries 32 to 47.
    for (int i = 0; i < 16; ++i)
        f.project.freeDoPoints[i]->ProvPoint = QStringLiteral("1i1");
    // Nine pairs: eight of them meet the entries 32 to 47 held by the singles, two at a time, and
    // the ninth gets past them.
    for (int i = 16; i < 25; ++i) {
        f.project.freeDoPoints[i]->ProvPoint = QStringLiteral("1i1");
        f.project.freeDoPoints[i]->Attribute = 1;
    }
    QStringList warnings;
    const QByteArray image = f.build(&warnings);
    QCOMPARE(warnings.size(), 8);
    // The messages count points from 1: index 16 is reported as DO point 17.
    for (int i = 0; i < 8; ++i)
        QVERIFY2(warnings.at(i).startsWith(QStringLiteral("DO point %1").arg(17 + i)), qPrintable(warnings.at(i)));
    // The ninth pair takes the outputs 48 and 49 and stores 48 / 2 = 24, or 0x18. If refused pairs
    // gave their outputs back, it would be offered 32 again and be refused too.
    QCOMPARE(image.mid(1426 + 4 * 24, 2), QByteArray::fromHex("1800"));
    QCOMPARE(word(image, 4890 + 8 * 48 + 2), 1);
    QCOMPARE(word(image, 4890 + 8 * 49 + 2), 2);

    // Singles beyond output 127 have no output entry: each is refused and
    // said so, the ones before them stay.
    Fixture g;
    Fixture::doRow(g.addIed(0), QStringLiteral("5"));
    // Eight cards with 16 outputs each take 0 to 127, so the first single from an IED is given
    // 128.
    for (int slot = 0; slot < 8; ++slot)
        g.addCard(QStringLiteral("DO8"), slot, 70 + slot);
    g.project.freeDoPoints[0]->ProvPoint = QStringLiteral("1i1");
    g.project.freeDoPoints[1]->ProvPoint = QStringLiteral("1i1");
    const QByteArray beyond = g.build(&warnings);
    QCOMPARE(warnings.size(), 2);
    QVERIFY2(warnings.first().contains(QLatin1String("output 128 has no output entry")), qPrintable(warnings.first()));
    QVERIFY2(warnings.last().contains(QLatin1String("output 129 has no output entry")), qPrintable(warnings.last()));
    // The point keeps its 0xFF of an unused one; the image is still built.
    QCOMPARE(byteAt(beyond, 1426), 255);
}

void TestDdm::wideRegisterAtTheEndOfTheMap()
{
    // Fills the map so that its last place, number 64, falls to a 32-bit register: 9 + 54 + 1 = 64
    // rows. Such a value needs a second place after its own, and the map has none left.
    Fixture f;
    CsIedDeviceRecord *ied = f.addIed(0);
    for (int r = 0; r < 9; ++r)
        Fixture::aiRow(ied, 2 * r + 1);               // nine groups of one row
    for (int r = 9; r < 63; ++r)
        Fixture::aiRow(ied, 100 + r, 2);              // one group of 54 rows
    Fixture::aiRow(ied, 500, 3, 3);                   // map position 64, 32-bit
    f.project.freeAiPoints[0]->ProvPoint = QStringLiteral("1i64");
    f.project.freeAiPoints[1]->ProvPoint = QStringLiteral("1i1");
    QStringList warnings;
    QString error;
    const QByteArray image = f.build(&warnings, &error);
    // Only the point that asks for the wide register is dropped, with a warning; the build itself
    // goes on.
    QVERIFY2(!image.isEmpty(), qPrintable(error));
    QCOMPARE(image.mid(786, 5), QByteArray::fromHex("ff0d010000"));
    // Point 1 gets channel 0: the refused point took none, unlike a refused output pair, which
    // keeps its outputs.
    QCOMPARE(byteAt(image, 786 + 5), 0);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().startsWith(QLatin1String("AI point 1")));
}

void TestDdm::projectTooLargeToEmbed()
{
    Fixture f;
    // Text that hardly compresses: 90 different characters carry about 6.5 bits each, so 60000 of
    // them need some 48 kilobytes, more than the whole image. The fixed start value gives the same
    // text on each run.
    QByteArray noise(60000, 0);
    quint32 state = 12345;
    for (char &c : noise) {
        state = state * 1103515245u + 12345u;
        // The upper bits are used because the low bits of such a generator repeat after short
        // periods. The result runs from '!' to 'z'.
        c = char('!' + (state >> 16) % 90);
    }
    f.source.projectText = QString::fromLatin1(noise);
    QStringList warnings;
    const QByteArray image = f.build(&warnings);
    QVERIFY(!image.isEmpty());
    // A project left out is marked by a flag of 0 in place of 1 or 2. That is a warning and no
    // error, since the rest of the image is complete.
    QCOMPARE(image.mid(DDM::kProjectFlagAt, 3), QByteArray(3, 0));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains(QLatin1String("too large")));
}

void TestDdm::compressedTwiceWhenSmaller()
{
    Fixture f;
    // A long run of one character compresses to data that is itself repetitive, so a second pass
    // makes it smaller still. The flag 2 records this, and extractProject() has to undo both
    // passes.
    f.source.projectText = QString(200000, QLatin1Char('x'));
    const QByteArray image = f.build();
    QCOMPARE(byteAt(image, DDM::kProjectFlagAt), 2);
    QByteArray stamped = image;
    ConfigImage::stamp(stamped, QDateTime::currentDateTime(), kAddend);
    QString text;
    QCOMPARE(ConfigImage::extractProject(stamped, kAddend, &text), ConfigImage::Extracted);
    QCOMPARE(text, f.source.projectText);
}

void TestDdm::helpers()
{
    // Channel 9 gives 16 with true and half of that, 8, with false, where outputs are counted in
    // pairs; channel 3 falls into pair 1, since pairs count from 0.
    QCOMPARE(DDM::doOutputIndex(9, true), 16);
    QCOMPARE(DDM::doOutputIndex(3, false), 1);
    QCOMPARE(DDM::doOutputIndex(9, false), 8);
    // The IED form needs a number on both sides of the "i"; with one missing the form is 0, and
    // with both it is 2.
    QCOMPARE(DDM::provPointForm(QStringLiteral("3i")), 0);
    QCOMPARE(DDM::provPointForm(QStringLiteral("i5")), 0);
    QCOMPARE(DDM::provPointForm(QStringLiteral("3i12")), 2);
    QCOMPARE(DDM::provPointDevice(QStringLiteral("3i12")), 3);
    QCOMPARE(DDM::provPointIndex(QStringLiteral("3i12")), 12);
    // The prefix sets the base, as in C: 0x reads hexadecimal, and a leading 0 reads octal, so
    // "010" is 8 and not 10.
    QCOMPARE(DDM::toAutoNumber(QStringLiteral("0x1f")), 31);
    QCOMPARE(DDM::toAutoNumber(QStringLiteral("010")), 8);
    QCOMPARE(DDM::classCode(1), quint8(4));
    QCOMPARE(DDM::classCode(12), quint8(15));
    QCOMPARE(DDM::aiTypeCode(10), quint8(34));
    QCOMPARE(DDM::accTypeCode(7), quint8(129));
    // The neighbouring types 40 and 41 give 159 and 8: the codes don't follow the order of the
    // types, so none can be worked out from the one before.
    QCOMPARE(DDM::doTypeCode(40), quint8(159));
    QCOMPARE(DDM::doTypeCode(41), quint8(8));

    Fixture f;
    f.addCard(QStringLiteral("DO8"), 2, 9);
    DDM ddm(f.source);
    // Has to run before channels are handed out: it marks the outputs 32 to 47 of the card in slot
    // 2, which would otherwise look free.
    ddm.markUsedChannels();
    for (int c = 0; c < 32; ++c)
        QCOMPARE(ddm.allocateChannel(QStringLiteral("do-single")), c);
    // After 0 to 31 the card's outputs are skipped and 48 is next. The pair then gets 50 and not
    // 49, because a pair starts on an even output.
    QCOMPARE(ddm.allocateChannel(QStringLiteral("do-single")), 48);
    QCOMPARE(ddm.allocateChannel(QStringLiteral("do-pair")), 50);
}

QTEST_GUILESS_MAIN(TestDdm)
#include "tst_ddm.moc"
