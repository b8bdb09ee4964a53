// The power-meter and AC-card jobs over MODBUS RTU: against libmodbus as the
// slave on a pseudo-terminal, and against replies made up in memory for what
// libmodbus never sends.

#include "gconfreader.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "gmodbusjob.h"
#include "gprotocolrows.h"
#include "maintenanceclock.h"
#include "maintenanceio.h"
#include "modbusrtu.h"
#include "globalsession.h"

#include "modbusslave.h"

#include <QtTest>

#include <memory>

namespace {

// Completes a reply frame made up in memory. The upper byte of the result of modbusCrc16 goes out
// first, so that function has to return the CRC with the first byte on the wire in its upper half.
QByteArray withCrc(QByteArray frame)
{
    const quint16 crc = modbusCrc16(reinterpret_cast<const quint8 *>(frame.constData()), quint16(frame.size()));
    frame.append(char(crc >> 8));
    frame.append(char(crc & 0xFF));
    return frame;
}

// Puts an "@" between the values but none behind the last, so a caller can go on with "@0":
// repeated("3", 2) gives "3@3". cardValues(), in contrast, ends its text with one.
QString repeated(const QString &value, int count)
{
    return QStringList(QList<QString>(count, value)).join(QLatin1Char('@'));
}

// The AC card values: one per row and an "@" behind each. The channels take
// functions that both card kinds list (frequency, the three angles, not
// used), the lists after them their second option; the transformer ratio,
// second to last, is a decimal.
QString cardValues(int rows)
{
    // The first twelve rows go through this list in turn: row 0 gets 328, row 4 gets 0, row 5 gets
    // 328 again and row 11 gets 330.
    static const int kChannelFunctions[] = {328, 330, 331, 332, 0};
    QStringList values;
    // The ratio's row depends on the number of rows. With 15 rows it is row 13, between the "1" of
    // rows 12 and 14; with 16 it is row 14.
    for (int i = 0; i < rows; ++i)
        values << (i == rows - 2 ? QStringLiteral("3.5")
                   : i < 12      ? QString::number(kChannelFunctions[i % 5])
                                 : QStringLiteral("1"));
    return values.join(QLatin1Char('@')) + QLatin1Char('@');
}

// The fixed time gives each part of the clock a different value, so that swapped bytes show.
// Packed in pairs it is 0x0709 for minute 7 and second 9, 0x050E for day 5 and hour 14, 0x1803 for
// year 24 and month 3.
const QDateTime kSyncTime(QDate(2024, 3, 5), QTime(14, 7, 9));

} // namespace

// A test builds the job with makeJob(), hands it a meter or a card, drives it with run() and then
// checks the flags, the log lines and what arrived. The far end is either a ModbusSlave behind the
// port the job opens, or the memory port put in by useFake(), whose replies have to be queued
// before run().
class TestModbusJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void timeBlock();
    void syncTimeWithSlave();
    void pmUpdateWithSlave();
    void acCardWithSlave_data();
    void acCardWithSlave();
    void cardPlan_data();
    void cardPlan();
    void shippedCardMaps_data();
    void shippedCardMaps();
    void broadcastAddressRefused_data();
    void broadcastAddressRefused();
    void cardHeldToItsRanges_data();
    void cardHeldToItsRanges();
    void unsupportedMeter();
    void emptyPlanSendsNothing();
    void malformedReplies_data();
    void malformedReplies();
    void failingBlockIsNamed();
    void malformedVersionReply();
    void stateAfterAnUnansweredBlock_data();
    void stateAfterAnUnansweredBlock();

private:
    void makeJob(GModbusJob::Mode mode, const QString &port);
    void useFake();
    void run();

    // One session serves all tests, so a change that a test makes to its installation files is
    // seen by the tests after it unless the test puts the file back.
    std::unique_ptr<GlobalSession> m_session;
    std::unique_ptr<GModbusJob> m_job;
    // The job's link holds plain pointers to this clock and to m_fake, so the job has to be
    // destroyed before either of them is replaced.
    std::unique_ptr<MaintenanceManualClock> m_clock;
    std::unique_ptr<MaintenanceMemoryIo> m_fake;
    QStringList m_lines;
    // The job reports through these three, which it gets in GJobFlags. run() watches the last two
    // to know when to stop, and the tests read the outcome from them.
    int m_step = 0;
    bool m_done = false;
    bool m_failed = false;
};

void TestModbusJob::initTestCase()
{
    m_session = std::make_unique<GlobalSession>();
    QVERIFY(m_session->isValid());
}

// The job is released here by hand because the members would otherwise be destroyed in reverse
// order of declaration: m_fake and m_clock would be gone while the job's link still pointed to
// them.
void TestModbusJob::cleanupTestCase()
{
    m_job.reset();
    m_session.reset();
}

// Runs before each test and each data row. The job goes first, then the memory port, which holds
// the clock, and last the clock is replaced. A new clock also starts the sum of the slept time
// afresh.
void TestModbusJob::init()
{
    m_job.reset();
    m_fake.reset();
    m_clock = std::make_unique<MaintenanceManualClock>();
    m_lines.clear();
}

// The job gets its port, the settings, the clock and a fixed time here, but no device: setMeter()
// or setCard() has to follow before run(). Without useFake() the link opens the port named here.
void TestModbusJob::makeJob(GModbusJob::Mode mode, const QString &port)
{
    m_job = std::make_unique<GModbusJob>(mode, GJobFlags{m_step, m_done, m_failed},
                                         [this](const QString &line) { m_lines << line; });
    // The settings are texts, as the snapshot holds them. The baud rate has to be the one the
    // slave is started with, and it also enters the pacing time that syncTimeWithSlave() checks.
    GSettingsSnapshot settings;
    settings.pmComPort = port;
    settings.pmBaudrate = QStringLiteral("19200");
    settings.pmParity = QStringLiteral("NONE");
    settings.pmStopbit = QStringLiteral("1");
    settings.pmTimeout = QStringLiteral("300");
    m_job->setSettings(settings);
    // The pacing sleeps only move this clock; the replies come in real time.
    m_job->link().setClock(m_clock.get());
    // A time from the real clock would differ from run to run, and the registers and frames could
    // not be compared with constants.
    m_job->setNow([] { return kSyncTime; });
}

// Has to come after makeJob(), which creates the job whose link takes the port, and before run(),
// which opens it. The port shares the clock of the link, so both see the same time.
void TestModbusJob::useFake()
{
    m_fake = std::make_unique<MaintenanceMemoryIo>(m_clock.get());
    m_job->link().setIo(m_fake.get());
}

// Starts the job and steps it until it is done or has failed. The bound of 200 steps turns a job
// that hangs into a failed check of the flags. Neither init() nor makeJob() clears the flags, so
// start() has to, or the result of the run before would end the loop at once.
void TestModbusJob::run()
{
    m_job->start();
    for (int ticks = 0; ticks < 200 && !m_done && !m_failed; ++ticks)
        m_job->runStep();
}

void TestModbusJob::timeBlock()
{
    QCOMPARE(GModbusJob::timeBlock(kSyncTime), (QVector<int>{0x0709, 0x050E, 0x1803}));
    // The year is sent as its distance from 2000 in the upper byte beside the month, so 2255 with
    // 255 is the last year that fits.
    QCOMPARE(GModbusJob::timeBlock(QDateTime(QDate(2255, 12, 31), QTime(23, 59, 58)))[2], (255 << 8) | 12);
}

void TestModbusJob::syncTimeWithSlave()
{
    ModbusSlave slave(7, 100);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    makeJob(GModbusJob::PmSyncTime, slave.masterPort());
    m_job->setMeter(7, QStringLiteral("PM2"), QString(), QString(), QString());
    QCOMPARE(int(m_job->slaveAddress()), 7);
    run();
    // On failure the whole log is printed, since the flags alone do not tell which step went
    // wrong.
    QVERIFY2(m_done && !m_failed, qPrintable(m_lines.join('\n')));
    QCOMPARE(slave.holdingRegister(48), quint16(0x0709));
    QCOMPARE(slave.holdingRegister(49), quint16(0x050E));
    QCOMPARE(slave.holdingRegister(50), quint16(0x1803));
    QCOMPARE(m_lines.first(), QStringLiteral("Synchronizing time command prepared OK."));
    QVERIFY(m_lines.contains(QStringLiteral("Writing Section #0: OK")));
    QCOMPARE(m_lines.last(), QStringLiteral("Synchronizing Time with PC Completed With No Error."));
    // The plan of the write is keyed by start register: a single key 48 means that the three
    // registers went out as one block, not as three.
    QCOMPARE(gGlobal->pmConfigWrites.keys(), QList<int>{48});
    // 300 ms after the port opened, then 15 bytes at 19200 baud and 400 ms.
    QCOMPARE(m_clock->totalSlept(), qint64(300 + 7 + 400));
}

void TestModbusJob::pmUpdateWithSlave()
{
    ModbusSlave slave(12, 12500);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    makeJob(GModbusJob::PmUpdate, slave.masterPort());
    // The definitions' values, with a CT primary current past 16 bits.
    QStringList config;
    // Taking the defaults from the shipped definitions keeps the number and order of the values in
    // step with the table, so a row added there needs no change here.
    for (const GProtocolRowDef &row :
         readProtocolSection(QStringLiteral("init/csConfiguration_en.conf"), QStringLiteral("csPM3DeviceConfig")).rows)
        config << row.defaultValue;
    // 70000 is 0x11170, one bit more than a register holds, so this value shows whether both
    // halves of a 32-bit setting are sent.
    config[0] = QStringLiteral("70000");
    // The display's and the setpoints' last rows are lists: their first
    // options.
    m_job->setMeter(12, QStringLiteral("PM3"), config.join(QLatin1Char('@')),
                    repeated(QStringLiteral("3"), 5) + QStringLiteral("@0"),
                    repeated(QStringLiteral("25"), 10) + QStringLiteral("@0@0"));
    int total = 0;
    // Has to be set before run(), as the job tells the total while it runs.
    m_job->progressTotalChanged = [&total](int t) { total = t; };
    run();
    QVERIFY2(m_done && !m_failed, qPrintable(m_lines.join('\n')));
    const QMap<int, QVector<int>> plan = gGlobal->pmConfigWrites;
    // Without this an empty or nearly empty plan would pass, because the loop below would have
    // little or nothing to compare.
    QVERIFY(plan.size() > 3);
    // The progress counts two steps beside the blocks of the plan.
    QCOMPARE(total, int(plan.size()) + 2);
    // Each entry is a start register with the values of the registers that follow it. The plan
    // holds them as int, so each is cut to 16 bits before it is compared with what the slave
    // received.
    for (auto it = plan.cbegin(); it != plan.cend(); ++it) {
        for (int i = 0; i < it.value().size(); ++i)
            QCOMPARE(slave.holdingRegister(it.key() + i), quint16(it.value().at(i) & 0xFFFF));
    }
    // A 32-bit configuration value over its pair of registers.
    QCOMPARE(slave.holdingRegister(12293), quint16(0x1170));
    // The low half comes first: 70000 is 1 * 65536 + 4464, so register 12293 holds 4464 (0x1170)
    // and 12294 holds 1.
    QCOMPARE(slave.holdingRegister(12294), quint16(0x0001));
    // One request for each block and no other: a block sent twice or a read in between would raise
    // the count.
    QCOMPARE(slave.requestsServed(), int(plan.size()));
    // The sections are numbered from 0, so the last one is the size of the plan less one.
    QVERIFY(m_lines.contains(QStringLiteral("Writing Section #%1: OK").arg(plan.size() - 1)));
    QCOMPARE(m_lines.last(), QStringLiteral("Updating Configuration Completed With No Error."));
}

// The expected address bytes hold one entry for every four channels, the rest being 16. Up to
// version 112 they count from the slot, so ACI8 at slot 3 gives 3, 4; from 113 on they count from
// 17 whatever the slot is.
void TestModbusJob::acCardWithSlave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("version");
    QTest::addColumn<QVector<int>>("address");
    QTest::newRow("ACI8 slot 3, old version") << "ACI8" << 3 << 112 << QVector<int>{3, 4, 16, 16};
    QTest::newRow("ACI8 slot 3, new version") << "ACI8" << 3 << 113 << QVector<int>{17, 18, 16, 16};
    // 65535 is the largest version a register can hold. Read as a signed number it would be -1 and
    // pass for an old version.
    QTest::newRow("ACV12 slot 5, new version") << "ACV12" << 5 << 65535 << QVector<int>{17, 18, 19, 16};
    QTest::newRow("ACI4 slot 2") << "ACI4" << 2 << 0 << QVector<int>{2, 16, 16, 16};
    QTest::newRow("ACV4 slot 9") << "ACV4" << 9 << 1 << QVector<int>{9, 16, 16, 16};
    // Slot 0 is a valid slot of a card and is used as its address, while the same address is
    // refused for a meter.
    QTest::newRow("ACI4 slot 0") << "ACI4" << 0 << 112 << QVector<int>{0, 16, 16, 16};
    QTest::newRow("ACV8 slot 0, new version") << "ACV8" << 0 << 113 << QVector<int>{17, 18, 16, 16};
}

void TestModbusJob::acCardWithSlave()
{
    QFETCH(QString, kind);
    QFETCH(int, slot);
    QFETCH(int, version);
    QFETCH(QVector<int>, address);
    const bool voltage = kind.startsWith(QLatin1String("ACV"));
    // A voltage card has one row more than a current card, which moves the ratio from row 13 to
    // row 14 and its register from 77 to 78.
    const int rows = voltage ? 16 : 15;

    ModbusSlave slave(slot, 200);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    // Register 3 is where the job reads the version before it writes, so it has to be set before
    // run().
    slave.setHoldingRegister(3, quint16(version));
    makeJob(GModbusJob::AcCard, slave.masterPort());
    m_job->setCard(kind, slot, cardValues(rows),
                   voltage ? QStringLiteral("csACVCardConfig_Map") : QStringLiteral("csACICardConfig_Map"));
    run();
    QVERIFY2(m_done && !m_failed, qPrintable(m_lines.join('\n')));

    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(slave.holdingRegister(8 + i)), address.at(i));
    const QStringList values = cardValues(rows).split(QLatin1Char('@'));
    // The last two rows are checked on their own below, because the ratio "3.5" is no integer and
    // arrives scaled.
    for (int i = 0; i < rows - 2; ++i)
        QCOMPARE(int(slave.holdingRegister(64 + i)), values.at(i).toInt());
    QCOMPARE(int(slave.holdingRegister(64 + rows - 2)), 35);   // the ratio in tenths
    QCOMPARE(int(slave.holdingRegister(64 + rows - 1)), 1);
    // These two registers form the third block. Their values come from the card map and not from
    // the values given to setCard().
    QCOMPARE(slave.holdingRegister(96), quint16(0x5AA5));
    QCOMPARE(slave.holdingRegister(97), quint16(1));

    // The first plan is made before the version is known. From version 113 on its address bytes
    // are wrong, so the plan is made a second time, over the port that is already open.
    const bool renewed = version >= 113;
    QCOMPARE(int(m_lines.count(QStringLiteral("Re-configuration for new version..."))), renewed ? 1 : 0);
    QCOMPARE(int(m_lines.count(QStringLiteral("Configuration prepared OK."))), renewed ? 2 : 1);
    QCOMPARE(int(m_lines.count(QStringLiteral("Opening ..."))), 1);
    // The version read and three blocks.
    QCOMPARE(slave.requestsServed(), 4);
    QCOMPARE(m_lines.last(), QStringLiteral("Updating Configuration Completed With No Error."));
}

void TestModbusJob::cardPlan_data()
{
    QTest::addColumn<QString>("regMap");
    QTest::addColumn<QString>("cardMap");
    QTest::addColumn<QString>("constMap");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("floatMap");   // "-": the section has no FloatMap line
    QTest::addColumn<QString>("result");     // the error, or the plan "start:v,v start:v"

    // In the first row the registers 10, 11 and 12 follow one another and join into one block,
    // "0x10" is read as 16 and 3.5 goes out as 35. The constants 30 and 25 are not adjacent to
    // anything and get a block each.
    const QString cards = QStringLiteral("20,21,22,23");
    // 031 is octal: register 25.
    QTest::newRow("plan") << "10,11,0x0C" << cards << "30,5,031,6" << "1@0x10@3.5@" << "-" << "10:1,16,35 20:7,16,16,16 25:6 30:5";
    // The RegMap holds an "x" and the ConstMap is odd in number as well, so the row also fixes the
    // order of the checks: the size of the CardMap is looked at before these. The next row does
    // the same for the ConstMap.
    QTest::newRow("CardMap of three") << "10,11,x" << "20,21,22" << "30" << "1@" << "-" << "Configuration CardMap must be four items!";
    QTest::newRow("ConstMap of five") << "10,x" << cards << "30,1,31,2,32" << "1@" << "-" << "Configuration ConstMap dose not have last value item!";
    // Four registers stand against three values; the "@" at the end does not count as a fourth,
    // empty value.
    QTest::newRow("RegMap too long") << "10,11,12,13" << cards << "" << "1@2@3.5@" << "-" << "Configuration parameters with RegMap dose not match!";
    QTest::newRow("register not a number") << "10,z,12" << cards << "" << "1@2@3@" << "-" << "Configuration RegMap has an error on item 2";
    QTest::newRow("value not a number") << "10,11,12" << cards << "" << "1@b@3@" << "-" << "Configuration value has an error on item 2";
    // Without a FloatMap line the last value is the one taken as a decimal, which is why the same
    // mistake is reported here as a float value and in the row above as a plain one.
    QTest::newRow("last value not a number") << "10,11,12" << cards << "" << "1@2@c@" << "-" << "Configuration float value has an error on item 3";
    QTest::newRow("card register") << "10" << "20,21,q,23" << "" << "1@" << "-" << "Configuration CardMap has an error on item 3";
    QTest::newRow("const register") << "10" << cards << "30,1,r,2" << "1@" << "-" << "Configuration ConstMap has an error on item 3";
    // Empty or blank lines mean no registers, not an error. The card's address block is still
    // written, as it needs no value from the user.
    QTest::newRow("empty lines") << "" << cards << " " << "" << "-" << "20:7,16,16,16";
    QTest::newRow("const value") << "10" << cards << "30,1,31,v" << "1@" << "-" << "Configuration ContsMap value has an error on item 4";
    // The FloatMap counts the values from 1: "2" sends 2.5 as 25. Once the line is there, the last
    // value loses its special treatment and the 1 stays 1, so the next row's 0.5 is refused.
    QTest::newRow("FloatMap names the ratio") << "10,11,12" << cards << "" << "1@2.5@1@" << "2" << "10:1,25,1 20:7,16,16,16";
    QTest::newRow("FloatMap leaves the last an integer") << "10,11,12" << cards << "" << "1@2.5@0.5@" << "2"
                                                         << "Configuration value has an error on item 3";
    QTest::newRow("FloatMap beyond RegMap") << "10,11" << cards << "" << "1@2@" << "3" << "Configuration FloatMap has an error on item 1";
    QTest::newRow("values without the last @") << "10,11" << cards << "" << "7@2.5" << "-" << "10:7,25 20:7,16,16,16";
}

void TestModbusJob::cardPlan()
{
    QFETCH(QString, regMap);
    QFETCH(QString, cardMap);
    QFETCH(QString, constMap);
    QFETCH(QString, values);
    QFETCH(QString, floatMap);
    QFETCH(QString, result);
    // The card's address bytes of an "ACI4" at slot 7 are 7, 16, 16, 16.
    QList<QStringList> lines{{"RegMap", regMap, ""}, {"CardMap", cardMap, ""}, {"ConstMap", constMap, ""}};
    // A missing FloatMap line and an empty one are different inputs, so the marker leaves the
    // whole line out.
    if (floatMap != QLatin1String("-"))
        lines << QStringList{"FloatMap", floatMap, ""};
    QMap<int, QVector<int>> blocks;
    const QString error = GModbusJob::buildCardPlan(lines, QStringLiteral("ACI4"), 7, values, blocks);
    // An expected plan has a colon behind each start register and none of the expected error texts
    // contains one, so the colon tells the two kinds of row apart.
    if (!result.contains(QLatin1Char(':'))) {
        QCOMPARE(error, result);
        // After an error no part of the plan may be left over that a caller could send.
        QVERIFY(blocks.isEmpty());
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList plan;
    // The map is walked in ascending order of its keys, so the expected text lists the blocks by
    // start register and not in the order of the card's lines.
    for (auto it = blocks.cbegin(); it != blocks.cend(); ++it) {
        QStringList v;
        for (int value : it.value())
            v << QString::number(value);
        plan << QString::number(it.key()) + QLatin1Char(':') + v.join(QLatin1Char(','));
    }
    QCOMPARE(plan.join(QLatin1Char(' ')), result);
}

void TestModbusJob::shippedCardMaps_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("ratioRow");   // the row the card dialog takes the ratio from
    for (const char *language : {"en", "fa"}) {
        const QString file = QStringLiteral("init/csConfiguration_%1.conf").arg(QLatin1String(language));
        QTest::newRow(qPrintable(QStringLiteral("ACI %1").arg(QLatin1String(language)))) << file << "ACI" << 13;
        QTest::newRow(qPrintable(QStringLiteral("ACV %1").arg(QLatin1String(language)))) << file << "ACV" << 14;
    }
}

// The shipped card maps hold a register for every row of the card's
// configuration table and send in tenths exactly the rows that take a
// decimal: the ratio. The table's own defaults make a plan.
void TestModbusJob::shippedCardMaps()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(int, ratioRow);
    QList<QStringList> map, rows;
    QVERIFY(readConfSection(file, QStringLiteral("cs%1CardConfig_Map").arg(kind), map));
    QVERIFY(readConfSection(file, QStringLiteral("cs%1CardConfig").arg(kind), rows));
    // The lines are taken by position below: the first as the RegMap, the last as the FloatMap.
    // Another order in the shipped file would fail here although buildCardPlan() might accept it.
    QCOMPARE(map.size(), 4);
    QCOMPARE(map.at(0).value(1).split(QLatin1Char(',')).size(), rows.size());
    QStringList decimals;
    QStringList defaults;
    for (int r = 0; r < rows.size(); ++r) {
        // A row that takes a decimal is known by the number format in its fourth column. Its
        // number is noted from 1, as the FloatMap counts, so row 13 becomes "14".
        if (rows.at(r).value(3).contains(QLatin1String("%.1f")))
            decimals << QString::number(r + 1);
        defaults << rows.at(r).value(1);
    }
    QCOMPARE(decimals, QStringList{QString::number(ratioRow + 1)});
    QCOMPARE(map.at(3).value(1).split(QLatin1Char(',')), decimals);

    QMap<int, QVector<int>> blocks;
    const QString error = GModbusJob::buildCardPlan(map, kind + QStringLiteral("12"), 1,
                                                    defaults.join(QLatin1Char('@')) + QLatin1Char('@'), blocks);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const double ratio = defaults.at(ratioRow).toDouble();
    const int ratioRegister = map.at(0).value(1).split(QLatin1Char(',')).at(ratioRow).toInt();
    // Stays -1, which no register value equals, if no block covers the ratio's register. The loop
    // finds the block whose range holds the register and takes the value at its distance from the
    // start.
    int sent = -1;
    for (auto it = blocks.cbegin(); it != blocks.cend(); ++it)
        if (ratioRegister >= it.key() && ratioRegister < it.key() + it.value().size())
            sent = it.value().at(ratioRegister - it.key());
    QCOMPARE(sent, int(ratio * 10));

    // The ratio's register holds tenths up to 6553.5, the range its row
    // states: the largest is sent whole, the next is refused by the row.
    const GProtocolRowDef rule = protocolSection(rows).rows.at(ratioRow);
    QVERIFY(rule.accepts(QStringLiteral("6553.5")));
    QVERIFY(!rule.accepts(QStringLiteral("6553.6")));
    // 6553.5 in tenths is 65535, all 16 bits set; 6553.6 would be 65536, which needs a 17th bit
    // and would arrive as 0.
    defaults[ratioRow] = QStringLiteral("6553.5");
    QVERIFY(GModbusJob::buildCardPlan(map, kind + QStringLiteral("12"), 1,
                                      defaults.join(QLatin1Char('@')) + QLatin1Char('@'), blocks)
                    .isEmpty());
    for (auto it = blocks.cbegin(); it != blocks.cend(); ++it)
        if (ratioRegister >= it.key() && ratioRegister < it.key() + it.value().size())
            sent = it.value().at(ratioRegister - it.key());
    QCOMPARE(sent, 65535);
}

void TestModbusJob::broadcastAddressRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("named");   // what the refusal says of the stored address
    // Address 0 has a wording of its own, because it is the broadcast address and not just a
    // number out of range.
    QTest::newRow("meter update, address 0")
            << int(GModbusJob::PmUpdate) << 0
            << "MODBUS address 0 is the broadcast address: a write to it reaches every meter on the line. "
               "Nothing was sent."
            << "its Modbus Address is 0, the broadcast address";
    // In their low 8 bits 256 and 512 become 0, 257 becomes 1, 300 becomes 44, 503 becomes 247 and
    // -1 becomes 255. So the list covers a broadcast, addresses of other meters and, with 248, the
    // first number past the range.
    for (int address : {256, 512, 257, 300, 503, 248, -1}) {
        for (int mode : {int(GModbusJob::PmSyncTime), int(GModbusJob::PmUpdate)})
            QTest::addRow("%s, address %d", mode == GModbusJob::PmUpdate ? "meter update" : "meter time", address)
                    << mode << address
                    << QStringLiteral("MODBUS address %1 is outside the range 1 to 247 of a meter's address: a "
                                      "request would carry another address, another device's or every meter's. "
                                      "Nothing was sent.")
                               .arg(address)
                    << QStringLiteral("Modbus Address is %1, outside the range 1 to 247").arg(address);
    }
}

// A meter's address 0 is no address yet, and a write to it would reach every
// meter on the line; any other address outside 1 to 247 would go out as its
// low 8 bits, another device's address or 0: the job says so, naming the
// stored address and the range of a meter's address, before anything is
// sent, and why trying again as it stands cannot help.
void TestModbusJob::broadcastAddressRefused()
{
    QFETCH(int, mode);
    QFETCH(int, address);
    QFETCH(QString, line);
    QFETCH(QString, named);
    makeJob(GModbusJob::Mode(mode), QStringLiteral("/dev/null"));
    useFake();
    m_job->setMeter(address, QStringLiteral("PM2"), repeated("1", 22), repeated("1", 5), QString());
    run();
    QVERIFY(m_failed);
    // The step is still 0 and the log holds nothing but the refusal, so the job ended before its
    // first step and before the port was opened.
    QCOMPARE(m_step, 0);
    QCOMPARE(m_lines, QStringList{line});
    QVERIFY2(m_job->refusal().contains(named), qPrintable(m_job->refusal()));
    QVERIFY2(m_job->refusal().contains(QLatin1String("Set the meter's Modbus Address in the Property Editor to a "
                                                     "value from 1 to 247")),
             qPrintable(m_job->refusal()));
    QVERIFY(!m_job->link().isOpen());
    QCOMPARE(m_fake->writeCount(), 0);
}

void TestModbusJob::cardHeldToItsRanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("row");           // of the card's configuration table
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");   // empty: the card is configured
    // The expected texts are beginnings that the refusal has to start with, so what follows them
    // may change without touching these rows.
    const QString range = QStringLiteral(", which is out of its range (A number from 0 to 6553.5 with at most one decimal)");
    // Slots count from 0 in the code and from 1 in what the user reads: slot 3 here is "slot 4" in
    // the refusals below.
    QTest::newRow("ACI8 CT ratio 6553.5") << "ACI8" << 3 << 13 << "6553.5" << QString();
    QTest::newRow("ACV12 PT ratio 6553.5") << "ACV12" << 5 << 14 << "6553.5" << QString();
    QTest::newRow("ACI8 CT ratio 6553.6") << "ACI8" << 3 << 13 << "6553.6"
                                          << "The setting \"CT Ratio\" of the AC card \"Bay 3\" at slot 4 holds 6553.6" + range;
    QTest::newRow("ACV4 PT ratio 6600.0") << "ACV4" << 2 << 14 << "6600.0"
                                          << "The setting \"PT Ratio\" of the AC card \"Bay 3\" at slot 3 holds 6600.0" + range;
    // Slot 15, shown as 16, is the last one, so 16 is the first that has to be refused.
    QTest::newRow("slot 16") << "ACI4" << 16 << 13 << "1.0" << "This AC card's slot number is 17, outside the slots 1 to 16";
    QTest::newRow("slot 300") << "ACI4" << 300 << 13 << "1.0" << "This AC card's slot number is 301, outside the slots 1 to 16";
    // A list row holds one of its options: 65538 would reach the register
    // as 2, -1 as 65535.
    const QString aci = QStringLiteral("304 (Phase A Current), 305 (Phase B Current), 306 (Phase C Current), "
                                       "307 (Neutral Current), 308 (Average Current), 328 (Frequency), ");
    // 65538 is 65536 + 2, so its low 16 bits would look like a valid small number; this shows that
    // the value is checked before it is cut to a register.
    for (const char *value : {"65538", "-1"}) {
        QTest::addRow("ACI8 channel 1 %s", value)
                << "ACI8" << 3 << 0 << value
                << QStringLiteral("The setting \"Channel 1 Function\" of the AC card \"Bay 3\" at slot 4 holds %1, which is "
                                  "none of its options (").arg(QLatin1String(value)) + aci;
        QTest::addRow("ACV12 PT range %s", value)
                << "ACV12" << 5 << 15 << value
                << QStringLiteral("The setting \"PT Secondary Range\" of the AC card \"Bay 3\" at slot 6 holds %1, which is "
                                  "none of its options (0 (400 V), 1 (100 V)). Nothing was sent.\n"
                                  "Change it on the \"ACV Card at Slot #6\" page of the card's dialog").arg(QLatin1String(value));
    }
    // A value that no row takes and no register holds, such as none at all.
    QTest::newRow("ACI8 channel 1 empty")
            << "ACI8" << 3 << 0 << ""
            << "The setting \"Channel 1 Function\" of the AC card \"Bay 3\" at slot 4 holds no value, which cannot be sent "
               "(its options: " + aci;
}

// An AC card's transformer ratio is sent in tenths in one register: 6553.5
// reaches it as 65535, a larger stored ratio is refused with the range its
// row states, a list value that is none of its options with the options; the
// refusal names the card, its slot and the page of its dialog. A slot that no
// rack has is no address: nothing goes out, also not to the address its low
// 8 bits would make.
void TestModbusJob::cardHeldToItsRanges()
{
    QFETCH(QString, kind);
    QFETCH(int, slot);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    const bool voltage = kind.startsWith(QLatin1String("ACV"));
    const int rows = voltage ? 16 : 15;
    QStringList values = cardValues(rows).split(QLatin1Char('@'));
    // The split leaves an empty last entry behind the final "@", so joining the list again
    // restores the text with just this one row changed.
    values[row] = value;

    // The slave listens where a cut address would lead: for slot 300 that is 44. A request sent
    // there by mistake would be counted, not lost in silence.
    ModbusSlave slave(slot & 0xFF, 200);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    // A marker that no test value produces. After a refusal it must still be there, and after a
    // download it must have given way to the ratio.
    slave.setHoldingRegister(64 + row, 0x7777);
    makeJob(GModbusJob::AcCard, slave.masterPort());
    m_job->setCard(kind, slot, values.join(QLatin1Char('@')),
                   voltage ? QStringLiteral("csACVCardConfig_Map") : QStringLiteral("csACICardConfig_Map"),
                   QStringLiteral("Bay 3"));
    run();
    if (refusal.isEmpty()) {
        QVERIFY2(m_done && !m_failed, qPrintable(m_lines.join('\n')));
        // The rows without a refusal hold 6553.5, which is 65535 in tenths.
        QCOMPARE(int(slave.holdingRegister(64 + row)), 65535);
        return;
    }
    QVERIFY(m_failed);
    QCOMPARE(m_step, 0);
    QVERIFY2(m_job->refusal().startsWith(refusal), qPrintable(m_job->refusal()));
    // The log line of a value the plan cannot send names it too.
    if (value.isEmpty())
        QVERIFY2(m_lines.last().startsWith(QStringLiteral("Configuration value has an error on item 1: the setting "
                                                          "\"Channel 1 Function\" of the AC card \"Bay 3\" at slot 4")),
                 qPrintable(m_lines.last()));
    QVERIFY(!m_job->link().isOpen());
    QCOMPARE(slave.requestsServed(), 0);
    QCOMPARE(slave.holdingRegister(64 + row), quint16(0x7777));
}

// The kind of meter is checked before the port is opened, so the only trace of the run is the
// message.
void TestModbusJob::unsupportedMeter()
{
    makeJob(GModbusJob::PmUpdate, QStringLiteral("/dev/null"));
    useFake();
    m_job->setMeter(5, QStringLiteral("PM9"), QString(), QString(), QString());
    run();
    QVERIFY(m_failed);
    QCOMPARE(m_lines, QStringList{"Power meter type of PM9 is not supported! please contact with support center"});
    QVERIFY(!m_job->link().isOpen());
}

// A meter kind whose map lists no register: the port opens and the job ends
// without a frame.
void TestModbusJob::emptyPlanSendsNothing()
{
    const QString conf = QStringLiteral("init/csConfiguration_en.conf");
    const QByteArray original = m_session->installation().readFile(conf);
    // The empty section is put in front of the original text, so that it is found before a section
    // of the same name further down.
    QVERIFY(m_session->installation().writeFile(conf, "[csPM2DeviceConfig_Map]\ndefine: ConfigMap @\ndefine: map @\n"
                                    "define: DispMap @\ndefine: ConstMap @\ndefine: SetpointMap @\n\n" + original));
    makeJob(GModbusJob::PmUpdate, QStringLiteral("/dev/null"));
    useFake();
    m_job->setMeter(3, QStringLiteral("PM2"), QString(), QString(), QString());
    run();
    // The file is put back before the outcome is checked: a failing check returns from the
    // function at once and would leave the changed file to the tests that follow.
    QVERIFY(m_session->installation().writeFile(conf, original));
    QVERIFY2(m_done, qPrintable(m_lines.join('\n')));
    QCOMPARE(m_fake->writeCount(), 0);
    QVERIFY(m_lines.contains(QStringLiteral("Port successfully openned.")));
    QCOMPARE(m_lines.last(), QStringLiteral("Updating Configuration Completed With No Error."));
}

void TestModbusJob::malformedReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    // The reply of a slave to a block write: address 5, function 0x10, start 0x0030, which is
    // register 48, and a count of 3. The space is skipped by fromHex().
    const QByteArray echo = QByteArray::fromHex("05100030 0003");
    QTest::newRow("echo") << withCrc(echo) << 0;
    // Result 2 stands for no usable reply: silence, a frame cut short or a wrong CRC. Result 1 is
    // an exception from the addressed slave, and 3 a sound frame that does not answer this
    // request.
    QTest::newRow("silence") << QByteArray() << 2;
    QTest::newRow("two bytes") << QByteArray::fromHex("0510") << 2;
    // The frame has 8 bytes with its CRC, and the last is replaced by 0. The row works as long as
    // the true last byte is not 0 itself.
    QTest::newRow("wrong CRC") << withCrc(echo).left(7) + char(0) << 2;
    // An exception carries the function with its top bit set, 0x10 becoming 0x90, and then a code.
    QTest::newRow("exception") << withCrc(QByteArray::fromHex("059002")) << 1;
    QTest::newRow("another slave") << withCrc(QByteArray::fromHex("061000300003")) << 3;
    QTest::newRow("another function") << withCrc(QByteArray::fromHex("050600300003")) << 3;
    QTest::newRow("another start") << withCrc(QByteArray::fromHex("051000310003")) << 3;
    QTest::newRow("another count") << withCrc(QByteArray::fromHex("051000300002")) << 3;
    // An exception counts as one only if it comes from the slave that was asked, so this gives 3
    // and not 1.
    QTest::newRow("exception of another slave") << withCrc(QByteArray::fromHex("069002")) << 3;
}

void TestModbusJob::malformedReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    makeJob(GModbusJob::PmSyncTime, QStringLiteral("/dev/null"));
    useFake();
    m_job->setMeter(5, QStringLiteral("PM1"), QString(), QString(), QString());
    m_fake->queueReply(reply, 20);
    run();
    const quint16 values[3] = {0x0709, 0x050E, 0x1803};
    quint8 request[15];
    // The expected request is built by the library's own function, so this checks what the job
    // passes to it: the address, the start and the values.
    QCOMPARE(modbusWriteMultipleRegisters(5, request, 48, 3, values), 15);
    QCOMPARE(m_fake->written(), QByteArray(reinterpret_cast<const char *>(request), 15));
    QCOMPARE(m_done, result == 0);
    QCOMPARE(m_failed, result != 0);
    if (result != 0)
        QCOMPARE(m_lines.last(), QStringLiteral("Error in Writing Section #0.  Error=%1").arg(result));
}

// The replies are used up in the order of the requests: the version read, then the blocks at 8, 64
// and 96. The second and third confirm 4 registers from 0x0008 and 15 from 0x0040; the last stays
// silent, which gives error 2 in section 2.
void TestModbusJob::failingBlockIsNamed()
{
    makeJob(GModbusJob::AcCard, QStringLiteral("/dev/null"));
    useFake();
    m_job->setCard(QStringLiteral("ACI12"), 4, cardValues(15), QStringLiteral("csACICardConfig_Map"));
    m_fake->queueReply(QByteArray());   // no version: the slot's address bytes stand
    m_fake->queueReply(withCrc(QByteArray::fromHex("041000080004")));
    m_fake->queueReply(withCrc(QByteArray::fromHex("04100040000F")));
    m_fake->queueReply(QByteArray());
    m_fake->setWriteLimit(-1);
    run();
    QVERIFY(m_failed);
    // The version read and three blocks: the block that got no reply is not sent again.
    QCOMPARE(m_fake->writeCount(), 4);
    QVERIFY(m_lines.contains(QStringLiteral("Writing Section #1: OK")));
    QCOMPARE(m_lines.last(), QStringLiteral("Error in Writing Section #2.  Error=2"));
}

// A version reply of the wrong length is no version: the job goes on with
// the slot's address bytes, and a short write ends it with result 8.
void TestModbusJob::malformedVersionReply()
{
    makeJob(GModbusJob::AcCard, QStringLiteral("/dev/null"));
    useFake();
    m_job->setCard(QStringLiteral("ACV8"), 2, cardValues(16), QStringLiteral("csACVCardConfig_Map"));
    // The reply has a valid CRC but announces 4 data bytes instead of 2. They end in 0x0071, which
    // is 113, so a reader that ignored the length could take the card for a new version.
    m_fake->queueReply(withCrc(QByteArray::fromHex("02030400000071")));
    // No reply is queued for the first block, so the run fails there; the plan stays readable
    // through blocks().
    run();
    QVERIFY(m_failed);
    QVERIFY(!m_job->newVersion());
    QCOMPARE(m_job->blocks().value(8), (QVector<int>{2, 3, 16, 16}));

    m_lines.clear();
    // The version request has 8 bytes and fits into the limit. The first block needs 17, which is
    // 7 up to the byte count, 8 of data and 2 of CRC, and is cut short.
    m_fake->setWriteLimit(10);
    run();
    QCOMPARE(m_lines.last(), QStringLiteral("Error in Writing Section #0.  Error=8"));
}

// The two limits separate the cases. With -1 the whole frame goes out and the device may have
// acted on it; with 10 neither the card's block of 17 bytes nor the time's of 15 is complete, so
// nothing can have been taken.
void TestModbusJob::stateAfterAnUnansweredBlock_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("writeLimit");   // bytes the port takes; -1 all
    QTest::addColumn<QString>("state");
    QTest::newRow("card, first block unanswered")
            << int(GModbusJob::AcCard) << -1
            << "The first block of the configuration was sent, but the AC card did not confirm it: the card may hold "
               "part of the new configuration. Download the configuration again.";
    QTest::newRow("card, first block not sent whole")
            << int(GModbusJob::AcCard) << 10
            << "No part of the configuration had been written: the AC card keeps its configuration.";
    QTest::newRow("meter time unanswered")
            << int(GModbusJob::PmSyncTime) << -1
            << "The time was sent to the meter, but the meter did not confirm it: its clock may have been set.";
    QTest::newRow("meter time not sent whole") << int(GModbusJob::PmSyncTime) << 10 << "The meter's clock was not set.";
}

// What the user is told the device holds after a block that went out without
// a reply: that the block may have been taken, not that nothing was written.
void TestModbusJob::stateAfterAnUnansweredBlock()
{
    QFETCH(int, mode);
    QFETCH(int, writeLimit);
    QFETCH(QString, state);
    makeJob(GModbusJob::Mode(mode), QStringLiteral("/dev/null"));
    useFake();
    // A card is asked for its version first, so it needs one more silent reply before the one for
    // its block; a meter gets its block as the first request.
    if (mode == GModbusJob::AcCard) {
        m_job->setCard(QStringLiteral("ACI12"), 4, cardValues(15), QStringLiteral("csACICardConfig_Map"));
        m_fake->queueReply(QByteArray());   // no version
    } else {
        m_job->setMeter(5, QStringLiteral("PM1"), QString(), QString(), QString());
    }
    m_fake->queueReply(QByteArray());
    m_fake->setWriteLimit(writeLimit);
    run();
    QVERIFY(m_failed);
    // Both kinds of failure set the same flag, so the text is what tells them apart.
    QCOMPARE(m_job->deviceState(), state);
}

// The tests need an event-capable application object but no display, so this main creates no GUI
// application. The include below is needed because the class with Q_OBJECT is declared in a source
// file.
QTEST_GUILESS_MAIN(TestModbusJob)
#include "tst_modbusjob.moc"
