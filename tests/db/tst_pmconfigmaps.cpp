/*
 * Checks how gGlobal->loadPmConfigMaps() turns a meter's register maps and its settings into the
 * plan of register writes. A test row supplies a conf section, three setting texts joined with '@'
 * and two limits; the call returns a code and leaves the plan in gGlobal->pmConfigWrites, which
 * planText() renders for comparison. One test writes its own conf files, the other runs the
 * installed maps in both languages. They share one session and the current language, so the second
 * works on a fresh installation and sets the language back.
 */
#include "gglobal.h"
#include "glanguagemanager.h"
#include "globalsession.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {

// The English file is the only one the rows of loadPmConfigMaps() write, so they count on English
// being the current language.
const char kConfFile[] = "init/csConfiguration_en.conf";

// A section with the five definition lines of a meter's register maps.
QByteArray section(const QString &kind, const QString &l1, const QString &l2 = QString(),
                   const QString &l3 = QString(), const QString &l4 = QString(),
                   const QString &l5 = QString())
{
    // A line without an argument is still written, with nothing after its '@', so a section has
    // its five definitions in this order. The arg() call with several texts replaces the markers
    // in one pass, so a '%' inside a text would not be taken for a marker.
    return QStringLiteral("[cs%1DeviceConfig_Map]\n"
                          "define: ConfigMap @ %2\n"
                          "define: map @ %3\n"
                          "define: DispMap @ %4\n"
                          "define: ConstMap @ %5\n"
                          "define: SetpointMap @ %6\n")
            .arg(kind, l1, l2, l3, l4, l5)
            .toUtf8();
}

QString range(int first, int count, int step = 1)
{
    // range(40, 3) gives "40,41,42"; a count of 0 gives an empty text.
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::number(first + i * step);
    return items.join(QLatin1Char(','));
}

QString repeated(const QString &value, int count)
{
    // repeated("1", 3) gives "1@1@1".
    return QVector<QString>(count, value).toList().join(QLatin1Char('@'));
}

// The plan as "start:v,v,... start:v,...", in register order.
QString planText(const QMap<int, QVector<int>> &plan)
{
    QStringList blocks;
    // QMap iterates in ascending key order, so the text does not depend on the order in which
    // registers were added. An empty plan gives an empty text.
    for (auto it = plan.cbegin(); it != plan.cend(); ++it) {
        QStringList values;
        for (int v : it.value())
            values << QString::number(v);
        blocks << QString::number(it.key()) + QLatin1Char(':') + values.join(QLatin1Char(','));
    }
    return blocks.join(QLatin1Char(' '));
}

// PM1 line 1: name at 10, R1 30, settings 2..13 at 40..51.
const QString kPm1Registers = QStringLiteral("10,30,") + range(40, 12);
// PM1 settings 2..13, positions 4, 5 and 8 decimal.
QString pm1Settings(const QString &name, const QString &at3 = QStringLiteral("3"),
                    const QString &at4 = QStringLiteral("4.5"))
{
    // The index in this list matches the index in kPm1Registers. The name goes to ten registers
    // from 10; the value 99 at index 1 pairs with register 30, which is absent from the expected
    // plans, so it must not be written.
    return QStringList{name, QStringLiteral("99"), QStringLiteral("2"), at3, at4,
                       QStringLiteral("0.5"), QStringLiteral("6"), QStringLiteral("7"),
                       QStringLiteral("110"), QStringLiteral("9"), QStringLiteral("0x10"),
                       QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")}
            .join(QLatin1Char('@'));
}
// "AB" is 0x41 and 0x42, packed high byte first into 0x4142 = 16706. The other nine registers hold
// two spaces each, 0x2020 = 8224.
const QString kPm1Name = QStringLiteral("10:16706,8224,8224,8224,8224,8224,8224,8224,8224,8224");

} // namespace

class TestPmConfigMaps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void loadPmConfigMaps_data();
    void loadPmConfigMaps();
    void installedMaps_data();
    void installedMaps();

private:
    // One installation serves the whole class, so a conf file left by one row is still there for
    // the next unless it is removed.
    std::unique_ptr<GlobalSession> m_session;
};

void TestPmConfigMaps::initTestCase()
{
    m_session = std::make_unique<GlobalSession>();
    QVERIFY(m_session->isValid());
}

void TestPmConfigMaps::cleanupTestCase()
{
    m_session.reset();
}

void TestPmConfigMaps::loadPmConfigMaps_data()
{
    QTest::addColumn<QByteArray>("conf");   // null: no file at all
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<int>("limit2");
    QTest::addColumn<int>("limit4");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("plan");

    // A null text, which compares equal to the empty text planText() gives for an empty plan. The
    // rows that expect an error code also expect this.
    const QString none;
    // A file that is present and well formed but has only a PM2 section.
    const QByteArray other = section(QStringLiteral("PM2"), QStringLiteral("1,2"));

    // Missing file, section or definition lines; unknown kind.
    QTest::newRow("PM1 no file") << QByteArray() << "PM1" << none << none << none << -1 << -1 << 1 << none;
    QTest::newRow("PM2 no file") << QByteArray() << "PM2" << none << none << none << -1 << -1 << 2 << none;
    QTest::newRow("PM3 no section") << other << "PM3" << none << none << none << -1 << -1 << 3 << none;
    // The section name begins with the wanted one but goes on, so it must not be taken for it.
    QTest::newRow("PM1 longer name only")
            << QByteArray("[csPM1DeviceConfig_MapX]\ndefine: a @ 1\n") << "PM1" << none << none << none
            << -1 << -1 << 1 << none;
    // A section with only comments and blank lines gives the same code as a missing one.
    QTest::newRow("PM3 comments only")
            << QByteArray("[csPM3DeviceConfig_Map]\n# nothing\n\n") << "PM3" << none << none << none
            << -1 << -1 << 3 << none;
    QTest::newRow("unknown kind") << other << "PM4" << none << none << none << -1 << -1 << 4 << none;
    // The kind is compared with case, so "pm2" is as unknown as "PM4" even though the PM2 section
    // is there.
    QTest::newRow("lower-case kind") << other << "pm2" << none << none << none << -1 << -1 << 4 << none;

    // PM1: name packed two characters to a register, decimals times 10.
    const QString pm1Values = QStringLiteral(" 40:2,3,45,5,6,7,1100,9,16,11,12,13");
    // In the settings 4.5, 0.5 and 110 become 45, 5 and 1100 by the factor ten, and 0x10 is read
    // as hexadecimal, 16.
    QTest::newRow("PM1 short name padded")
            << section(QStringLiteral("PM1"), kPm1Registers) << "PM1" << pm1Settings(QStringLiteral("AB"))
            << none << none << -1 << -1 << 0 << kPm1Name + pm1Values;
    QTest::newRow("PM1 name cut to 20")
            << section(QStringLiteral("PM1"), kPm1Registers) << "PM1"
            << pm1Settings(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) << none << none << -1 << -1 << 0
            << QStringLiteral("10:16706,17220,17734,18248,18762,19276,19790,20304,20818,21332") + pm1Values;
    // 12.34 times ten is 123.4, stored as 123.
    QTest::newRow("PM1 decimal at 4")
            << section(QStringLiteral("PM1"), kPm1Registers) << "PM1"
            << pm1Settings(QStringLiteral("AB"), QStringLiteral("3"), QStringLiteral("12.34")) << none << none
            << -1 << -1 << 0 << kPm1Name + QStringLiteral(" 40:2,3,123,5,6,7,1100,9,16,11,12,13");
    // Binary floating point holds 2.3 slightly below its value. The plan must still show 23, not
    // 22.
    QTest::newRow("PM1 decimal not truncated below its tenth")
            << section(QStringLiteral("PM1"), kPm1Registers) << "PM1"
            << pm1Settings(QStringLiteral("AB"), QStringLiteral("3"), QStringLiteral("2.3")) << none << none
            << -1 << -1 << 0 << kPm1Name + QStringLiteral(" 40:2,3,23,5,6,7,1100,9,16,11,12,13");
    QTest::newRow("PM1 decimal at 3")
            << section(QStringLiteral("PM1"), kPm1Registers) << "PM1"
            << pm1Settings(QStringLiteral("AB"), QStringLiteral("12.34")) << none << none << -1 << -1 << 2005
            << none;
    QTest::newRow("PM1 missing setting")
            << section(QStringLiteral("PM1"), kPm1Registers) << "PM1" << QStringLiteral("AB@1@2@3") << none
            << none << -1 << -1 << 2006 << none;
    // A bad register gives its thousands plus its position counted from 1: "4x1" is the fourth,
    // hence 1004.
    QTest::newRow("PM1 register no number")
            << section(QStringLiteral("PM1"), QStringLiteral("10,30,40,4x1")) << "PM1" << none << none << none
            << -1 << -1 << 1004 << none;
    // Thirteen registers for fourteen settings: the fourteenth is missing, hence 1014.
    QTest::newRow("PM1 too few registers")
            << section(QStringLiteral("PM1"), QStringLiteral("10,30,") + range(40, 11)) << "PM1"
            << pm1Settings(QStringLiteral("AB")) << none << none << -1 << -1 << 1014 << none;

    // PM2: every row of line 1 is written, the rated current in row 0
    // among them; decimals at 3 and 4.
    QTest::newRow("PM2 settings")
            << section(QStringLiteral("PM2"), QStringLiteral("0x100,0x101,0x102,0x103,0x104,0x105")) << "PM2"
            << QStringLiteral("5@7@010@1.5@230.04@1") << none << none << -1 << -1 << 0
            << QStringLiteral("256:5,7,8,15,2300,1");
    QTest::newRow("PM2 rated current no number")
            << section(QStringLiteral("PM2"), QStringLiteral("1,2,3,4")) << "PM2" << QStringLiteral("n@1@2@3")
            << none << none << -1 << -1 << 4002 << none;
    QTest::newRow("PM2 setting no number")
            << section(QStringLiteral("PM2"), QStringLiteral("1,2,3,4")) << "PM2" << QStringLiteral("1@1@x@3")
            << none << none << -1 << -1 << 4004 << none;
    QTest::newRow("PM2 decimal no number")
            << section(QStringLiteral("PM2"), QStringLiteral("1,2,3,4")) << "PM2" << QStringLiteral("1@1@2@x")
            << none << none << -1 << -1 << 4005 << none;
    QTest::newRow("PM2 register no number")
            << section(QStringLiteral("PM2"), QStringLiteral("1,2,y")) << "PM2" << none << none << none << -1
            << -1 << 3003 << none;

    // A decimal in one register: 6553.5 is the largest it holds whole.
    QTest::newRow("PM1 decimal at 4 the register's largest")
            << section(QStringLiteral("PM1"), kPm1Registers) << "PM1"
            << pm1Settings(QStringLiteral("AB"), QStringLiteral("3"), QStringLiteral("6553.5")) << none << none
            << -1 << -1 << 0 << kPm1Name + QStringLiteral(" 40:2,3,65535,5,6,7,1100,9,16,11,12,13");
    QTest::newRow("PM2 decimals the register's largest")
            << section(QStringLiteral("PM2"), QStringLiteral("1,2,3,4,5")) << "PM2"
            << QStringLiteral("5@1@0@6553.5@6553.5") << none << none << -1 << -1 << 0
            << QStringLiteral("1:5,1,0,65535,65535");

    // PM3: pairs "low-high" take 32-bit values.
    QTest::newRow("PM3 pairs and singles")
            << section(QStringLiteral("PM3"), QStringLiteral("10-11,12,20-21"), none, none, none,
                       QStringLiteral("30-31,32"))
            << "PM3" << QStringLiteral("70000@-1@5") << none << QStringLiteral("6553.7@70001") << -1 << -1 << 0
            << QStringLiteral("10:4464,1,65535 20:5,0 30:1,1,4465");
    QTest::newRow("PM3 line 1 decimal is no integer")
            << section(QStringLiteral("PM3"), QStringLiteral("10-11,12")) << "PM3" << QStringLiteral("1@2.5")
            << none << none << -1 << -1 << 4003 << none;
    // Positions count registers, not items: "x" is in the second item but is the fourth register,
    // hence 3004.
    QTest::newRow("PM3 pair register no number")
            << section(QStringLiteral("PM3"), QStringLiteral("10-11,12-x")) << "PM3" << none << none << none
            << -1 << -1 << 3004 << none;
    // The third register of one item is reported at its own position, 3003.
    QTest::newRow("PM3 three registers in one item")
            << section(QStringLiteral("PM3"), QStringLiteral("10-11-12")) << "PM3" << QStringLiteral("1") << none
            << none << -1 << -1 << 3003 << none;
    // Settings count by item, whatever the number of registers before them: "z" has index 2, hence
    // 4004.
    QTest::newRow("PM3 setting of a pair no number")
            << section(QStringLiteral("PM3"), QStringLiteral("10,11-12,13-14")) << "PM3"
            << QStringLiteral("1@2@z") << none << none << -1 << -1 << 4004 << none;
    QTest::newRow("PM3 line 5 register no number")
            << section(QStringLiteral("PM3"), QStringLiteral("10"), none, none, none, QStringLiteral("30-31,q"))
            << "PM3" << QStringLiteral("1") << none << QStringLiteral("1@2") << -1 << -1 << 10003 << none;
    QTest::newRow("PM3 line 5 setting no number")
            << section(QStringLiteral("PM3"), QStringLiteral("10"), none, none, none, QStringLiteral("30,31-32"))
            << "PM3" << QStringLiteral("1") << none << QStringLiteral("1@") << -1 << -1 << 11002 << none;

    // Lines 2 to 4, for every kind.
    const QByteArray pm2Base = section(QStringLiteral("PM2"), none, range(1, 40));
    // A limit cuts the list, here from 40 values to 37; -1 means no limit, and one above the count
    // changes nothing.
    QTest::newRow("line 2 limited to 37")
            << pm2Base << "PM2" << none << none << none << 37 << -1 << 0 << "160:" + range(1, 37);
    QTest::newRow("line 2 without limit")
            << pm2Base << "PM2" << none << none << none << -1 << -1 << 0 << "160:" + range(1, 40);
    QTest::newRow("line 2 limit above count")
            << pm2Base << "PM2" << none << none << none << 50 << -1 << 0 << "160:" + range(1, 40);
    QTest::newRow("line 2 no number")
            << section(QStringLiteral("PM2"), none, QStringLiteral("1,2,w")) << "PM2" << none
            << none << none << -1 << -1 << 5003 << none;
    // Both sides are cut to 16 bits: register 65537 becomes 1 and the value 70000 becomes 4464.
    QTest::newRow("line 3 cut to 16 bits")
            << section(QStringLiteral("PM2"), none, none, QStringLiteral("65537,2")) << "PM2"
            << none << QStringLiteral("70000@0x10") << none << -1 << -1 << 0 << QStringLiteral("1:4464,16");
    QTest::newRow("line 3 register no number")
            << section(QStringLiteral("PM2"), none, none, QStringLiteral("5,r")) << "PM2" << none
            << QStringLiteral("1@2") << none << -1 << -1 << 6002 << none;
    QTest::newRow("line 3 setting missing")
            << section(QStringLiteral("PM2"), none, none, QStringLiteral("5,6")) << "PM2" << none
            << QStringLiteral("1") << none << -1 << -1 << 7003 << none;
    QTest::newRow("line 4 odd")
            << section(QStringLiteral("PM1"), kPm1Registers, none, none, QStringLiteral("1,2,3")) << "PM1"
            << pm1Settings(QStringLiteral("AB")) << none << none << -1 << -1 << 6 << none;
    QTest::newRow("line 4 register no number")
            << section(QStringLiteral("PM2"), none, none, none, QStringLiteral("5,1,v,2")) << "PM2"
            << none << none << none << -1 << -1 << 8003 << none;
    QTest::newRow("line 4 value no number")
            << section(QStringLiteral("PM2"), none, none, none, QStringLiteral("5,1,6,v")) << "PM2"
            << none << none << none << -1 << -1 << 9004 << none;
    // A limit of 3 ends on register 6, in the middle of a pair. Its value 2 is still taken, and
    // the pair 8,3 is dropped.
    QTest::newRow("line 4 odd limit takes the last value")
            << section(QStringLiteral("PM2"), none, none, none, QStringLiteral("5,1,6,2,8,3"))
            << "PM2" << none << none << none << -1 << 3 << 0 << QStringLiteral("5:1,2");
    QTest::newRow("line 4 replaces line 3")
            << section(QStringLiteral("PM2"), none, none, QStringLiteral("5"),
                       QStringLiteral("5,0x5AA5"))
            << "PM2" << none << QStringLiteral("1") << none << -1 << -1 << 0 << QStringLiteral("5:23205");

    // Blocks of consecutive registers, at most 48 values.
    QTest::newRow("two blocks")
            << section(QStringLiteral("PM2"), none, none, QStringLiteral("200,101,100,102"))
            << "PM2" << none << QStringLiteral("4@2@1@3") << none << -1 << -1 << 0
            << QStringLiteral("100:1,2,3 200:4");
    QStringList sixty;
    for (int i = 0; i < 60; ++i)
        sixty << QString::number(i);
    // The run has no gap, so only the size limit splits it: 48 values from 1000, then 12 from
    // 1048.
    QTest::newRow("60 registers in 48 and 12")
            << section(QStringLiteral("PM2"), none, none, range(1000, 60)) << "PM2" << none
            << sixty.join(QLatin1Char('@')) << none << -1 << -1 << 0
            << QStringLiteral("1000:") + sixty.mid(0, 48).join(QLatin1Char(',')) + QStringLiteral(" 1048:")
                    + sixty.mid(48).join(QLatin1Char(','));
}

void TestPmConfigMaps::loadPmConfigMaps()
{
    QFETCH(QByteArray, conf);
    QFETCH(QString, kind);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(int, limit2);
    QFETCH(int, limit4);
    QFETCH(int, code);
    QFETCH(QString, plan);

    // Removed first so that the rows without a file do not find the one an earlier row wrote.
    QFile::remove(m_session->installation().filePath(QLatin1String(kConfFile)));
    // isNull() tells a row without a file from one with an empty file.
    if (!conf.isNull())
        QVERIFY(m_session->installation().writeFile(QLatin1String(kConfFile), conf));
    // Register 7 is in none of the expected plans, so it would show as "7:7" if a call failed to
    // clear the old plan, on success or on error.
    gGlobal->pmConfigWrites.insert(7, {7});   // left over from an earlier call

    QCOMPARE(gGlobal->loadPmConfigMaps(kind, a, b, c, limit2, limit4), code);
    QCOMPARE(planText(gGlobal->pmConfigWrites), plan);
}

// The maps that come with the installation, in both languages.
void TestPmConfigMaps::installedMaps_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QStringList>("blocks");   // "start:count" of each block

    // Fourteen settings, as PM1 needs: the name fills the ten registers from 4096 and the last
    // twelve those from 4108.
    const QString pm1 = QStringLiteral("Feeder 1@1@2@0@100@1@0@1@110@15@1000@100@1@0");
    const QString pm2 = repeated(QStringLiteral("1"), 14) + QStringLiteral("@Feeder 2");
    // A pair takes two registers for one setting, so the blocks of PM3 can be longer than its
    // lists of settings.
    const QString pm3 = QStringLiteral("1000@5@20000@110@2@0@1@0@50@15@5@") + repeated(QStringLiteral("1"), 4);
    const QString pm3Setpoints = repeated(QStringLiteral("1"), 12);
    // Both languages expect the same blocks, so the two conf files have to agree in their
    // registers.
    for (const char *language : {"English", "Persian"}) {
        const QString lang = QLatin1String(language);
        QTest::addRow("%s PM1", language)
                << lang << "PM1" << pm1 << QStringLiteral("1@2@3@4") << QString()
                << QStringList{"100:1", "160:8", "4096:10", "4108:12", "4128:4", "4160:1"};
        QTest::addRow("%s PM2", language)
                << lang << "PM2" << pm2 << QStringLiteral("1@2@3@4@5") << QString()
                << QStringList{"100:1", "160:20", "8194:14", "8224:5", "8256:1"};
        QTest::addRow("%s PM3", language)
                << lang << "PM3" << pm3 << QStringLiteral("1@2@3@4@5@6") << pm3Setpoints
                << QStringList{"100:1", "160:37", "12289:19", "12320:6", "12352:18", "12415:2"};
    }
}

void TestPmConfigMaps::installedMaps()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QStringList, blocks);

    // loadPmConfigMaps() deletes or overwrites the English file in the session's installation, so
    // the maps as installed are read from a new one.
    TestInstallation fresh(false);
    QVERIFY(fresh.isValid());
    gLanguageManager->setLanguage(language);
    // The limit 37 is what the block "160:37" of PM3 reaches; the shorter blocks from 160 of the
    // other kinds stay below it.
    const int code = gGlobal->loadPmConfigMaps(kind, a, b, c, 37, 23);
    // Set back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // Persian on for later rows.
    gLanguageManager->setLanguage(QStringLiteral("English"));
    QCOMPARE(code, 0);
    QStringList actual;
    // Only the start and size of each block are compared; the values themselves are covered by the
    // rows of loadPmConfigMaps().
    for (auto it = gGlobal->pmConfigWrites.cbegin(); it != gGlobal->pmConfigWrites.cend(); ++it)
        actual << QStringLiteral("%1:%2").arg(it.key()).arg(it.value().size());
    QCOMPARE(actual, blocks);
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestPmConfigMaps)
#include "tst_pmconfigmaps.moc"
