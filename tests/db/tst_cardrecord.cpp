// The I/O and AC card records: kinds and defaults, the channel codecs, the
// rows in CsModel and CsDevice, and the pool points of a card by kind and slot.
#include "cscardrecord.h"
#include "cspoint.h"
#include "csprojectrecord.h"
#include "dbcore_fixture.h"

#include <QTest>

#include <climits>

namespace {

const char kAcCurrentList[] = "304@305@306@308@307@328@330@331@332@346@347@348@0@1.0@0";
const char kAcVoltageList[] = "315@316@317@314@324@325@326@323@328@330@331@332@0@0@1.0@0";

// A statement that fails or finds no row gives an invalid variant, which reads as an empty string
// or as 0.
QVariant cell(const QString &statement) { return DbSession::value(statement); }

// "f,o" of every channel, numbers in the shortest form.
QStringList factorsOf(const CsCardModelRecord &model)
{
    QStringList pairs;
    // The channels are CsPointAiRecord for digital and output kinds as well, so one loop serves
    // them all. A fresh channel reads "1,0".
    for (const CsPointAiRecord *channel : model.channels)
        pairs << QStringLiteral("%1,%2").arg(channel->EngFactor).arg(channel->EngOffset);
    return pairs;
}

QStringList namesOf(const CsCardModelRecord &model)
{
    QStringList names;
    for (const CsPointAiRecord *channel : model.channels)
        names << channel->Name;
    return names;
}

// A project record whose pool is filled in memory: SeqId = position.
template <class Point>
void fill(QList<Point *> &list, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *point = new Point;
        point->SeqId = i;
        list << point;
    }
}

void fillPool(CsProjectRecord &project)
{
    // The lists need their full length because poolPoints_data() tests the last slots: AI slot 31
    // covers positions 124 to 127, AO slot 15 covers 60 to 63.
    fill(project.freeAiPoints, CsProjectRecord::kFreeAiCount);
    fill(project.freeDiPoints, CsProjectRecord::kFreeDiCount);
    fill(project.freeAoPoints, CsProjectRecord::kFreeAoCount);
    fill(project.freeDoPoints, CsProjectRecord::kFreeDoCount);
    fill(project.freeAccPoints, CsProjectRecord::kFreeAccCount);
}

// SeqId is reached through the derived records, so type() picks the cast. A static_cast checks
// nothing at run time: the number must match the real class of the point. The same numbers stand
// in the type column of poolPoints_data(). The -1 for another type equals no pool position.
int seqOf(CsPoint *point)
{
    switch (point->type()) {
    case 0: return static_cast<CsPointAiRecord *>(point)->SeqId;
    case 1: return static_cast<CsPointDiRecord *>(point)->SeqId;
    case 2: return static_cast<CsPointAoRecord *>(point)->SeqId;
    case 3: return static_cast<CsPointDoRecord *>(point)->SeqId;
    case 4: return static_cast<CsPointAccRecord *>(point)->SeqId;
    }
    return -1;
}

} // namespace

// Qt Test runs a slot once for each row of the _data slot of the same name. The codec and pool
// tests work in memory; the tests of stored rows each open a DbSession of their own, so the Ids
// and rows of one test do not reach the next.
class TestCardRecord : public QObject
{
    Q_OBJECT

private slots:
    void modelDefaults_data();
    void modelDefaults();
    void decodeNames_data();
    void decodeNames();
    void decodeFactors_data();
    void decodeFactors();
    void encodeFactors_data();
    void encodeFactors();
    void newModelsStored_data();
    void newModelsStored();
    void modelRoundTrip();
    void deviceRoundTrip();
    void deviceSlot_data();
    void deviceSlot();
    void poolPoints_data();
    void poolPoints();
    void collectPointsRefills();
    void failuresAreLoggedAndReported();
};

void TestCardRecord::modelDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("configParam2");
    QTest::addColumn<QString>("defaultChs");

    const QString current = QLatin1String(kAcCurrentList);
    const QString voltage = QLatin1String(kAcVoltageList);
    // Twelve pairs, one for each channel of the largest kind. The smaller kinds carry the same
    // text and use its beginning when it is decoded.
    const QString currentChs = QStringLiteral("2e-05,0@2e-05,0@2e-05,0@2e-05,0@2e-05,0@0.002,0@0.1,0@0.1,0@0.1,0@"
                                              "0.0004,0@0.0004,0@0.0004,0");
    const QString voltageChs = QStringLiteral("0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.002,0@"
                                              "0.1,0@0.1,0@0.1,0");
    QTest::newRow("AO4") << "AO4" << 4 << QString() << QString();
    // The default is spelled 1.0, but encoding writes 1, so a stored AI4 model reads "1,0" and not
    // "1.0,0".
    QTest::newRow("AI4") << "AI4" << 4 << QString() << "1.0,0@1.0,0@1.0,0@1.0,0";
    QTest::newRow("ACI4") << "ACI4" << 4 << current << currentChs;
    QTest::newRow("ACI8") << "ACI8" << 8 << current << currentChs;
    QTest::newRow("ACI12") << "ACI12" << 12 << current << currentChs;
    QTest::newRow("ACV4") << "ACV4" << 4 << voltage << voltageChs;
    QTest::newRow("ACV8") << "ACV8" << 8 << voltage << voltageChs;
    QTest::newRow("ACV12") << "ACV12" << 12 << voltage << voltageChs;
    QTest::newRow("ACC8") << "ACC8" << 8 << QString() << QString();
    QTest::newRow("DO4") << "DO4" << 4 << QString() << QString();
    QTest::newRow("DO5") << "DO5" << 5 << QString() << QString();
    QTest::newRow("DO8") << "DO8" << 8 << QString() << QString();
    QTest::newRow("DI8") << "DI8" << 8 << QString() << QString();
    // Kinds are compared with their case. A kind outside the table is no error: it has no channels
    // and empty defaults.
    QTest::newRow("lower case is no kind") << "ai4" << 0 << QString() << QString();
    QTest::newRow("unknown") << "AI8" << 0 << QString() << QString();
    QTest::newRow("empty") << "" << 0 << QString() << QString();
}

void TestCardRecord::modelDefaults()
{
    QFETCH(QString, kind);
    QFETCH(int, channels);
    QFETCH(QString, configParam2);
    QFETCH(QString, defaultChs);

    CsCardModelRecord model(kind);
    QCOMPARE(model.ConnectionType, kind);
    QCOMPARE(model.Name, QStringLiteral("none"));
    QCOMPARE(model.Id, 0);
    QCOMPARE(model.Category, QString());
    QCOMPARE(model.channels.size(), channels);
    // The count from the table and the channels the constructor makes must agree, for unknown
    // kinds too, where both are 0.
    QCOMPARE(CsCardKinds::channelCount(kind), channels);
    QCOMPARE(model.ConfigParam2, configParam2);
    QCOMPARE(model.defaultChsParam1, defaultChs);
    QCOMPARE(namesOf(model), QStringList(QList<QString>(channels, QStringLiteral("-"))));
    // The constructor does not apply the default factors.
    QCOMPARE(factorsOf(model), QStringList(QList<QString>(channels, QStringLiteral("1,0"))));
    // With no channels, joining the empty list gives an empty text, so this line holds for the
    // unknown kinds as well.
    QCOMPARE(model.encodeConfigParam1(), namesOf(model).join('@'));
}

void TestCardRecord::decodeNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("all four") << "a@b@c@d" << QStringList{ "a", "b", "c", "d" };
    QTest::newRow("more pieces than channels") << "a@b@c@d@e@f" << QStringList{ "a", "b", "c", "d" };
    // Decoding overwrites just the channels that have a piece; the others keep the name they had,
    // here the "-" from the constructor.
    QTest::newRow("fewer pieces keep the last") << "a@b" << QStringList{ "a", "b", "-", "-" };
    QTest::newRow("trailing @ gives an empty piece") << "a@" << QStringList{ "a", "", "-", "-" };
    // Splitting an empty text gives one empty piece and not none, so the first name is cleared
    // while the other three stay.
    QTest::newRow("empty text is one empty piece") << "" << QStringList{ "", "-", "-", "-" };
    QTest::newRow("no @") << "single" << QStringList{ "single", "-", "-", "-" };
}

void TestCardRecord::decodeNames()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    CsCardModelRecord model(QStringLiteral("DO4"));
    model.decodeConfigParam1(text);
    QCOMPARE(namesOf(model), names);
    // Encoding goes by the channels and not by the text read: "a@b@c@d@e@f" comes back as
    // "a@b@c@d", and "a@b" as "a@b@-@-".
    QCOMPARE(model.encodeConfigParam1(), names.join('@'));

    // A record without channels must take any text without reaching for a first channel.
    CsCardModelRecord none(QStringLiteral("XX"));
    none.decodeConfigParam1(text);
    QCOMPARE(none.encodeConfigParam1(), QString());
}

void TestCardRecord::decodeFactors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("factors");

    QTest::newRow("ACV4 two pieces") << "ACV4" << "0.5,1@0.25,2" << QStringList{ "0.5,1", "0.25,2", "1,0", "1,0" };
    // The one empty piece sets the first channel to factor 0 and offset 0; it does not leave the
    // 1,0 of a fresh channel.
    QTest::newRow("AI4 empty text") << "AI4" << "" << QStringList{ "0,0", "1,0", "1,0", "1,0" };
    QTest::newRow("factor only") << "AI4" << "5" << QStringList{ "5,0", "1,0", "1,0", "1,0" };
    // Empty parts are dropped before the parts are counted, so the 3 moves up to be the factor and
    // the offset becomes 0.
    QTest::newRow("empty part dropped") << "AI4" << ",3" << QStringList{ "3,0", "1,0", "1,0", "1,0" };
    QTest::newRow("not numbers") << "AI4" << "x,y" << QStringList{ "0,0", "1,0", "1,0", "1,0" };
    QTest::newRow("not finite") << "AI4" << "inf,nan" << QStringList{ "0,0", "1,0", "1,0", "1,0" };
    QTest::newRow("exponent") << "AI4" << "2e-05,1E2@-0.5,-3" << QStringList{ "2e-05,100", "-0.5,-3", "1,0", "1,0" };
    QTest::newRow("pieces beyond the channels ignored") << "ACI4" << "2,0@2,0@2,0@2,0@9,9@9,9"
                                                         << QStringList{ "2,0", "2,0", "2,0", "2,0" };
    // The first eight of the twelve pairs are used: five times 2e-05, then 0.002 and two of the
    // three 0.1. The rest is ignored.
    QTest::newRow("ACI8 from the twelve defaults")
            << "ACI8" << "2e-05,0@2e-05,0@2e-05,0@2e-05,0@2e-05,0@0.002,0@0.1,0@0.1,0@0.1,0@0.0004,0@0.0004,0@0.0004,0"
            << QStringList{ "2e-05,0", "2e-05,0", "2e-05,0", "2e-05,0", "2e-05,0", "0.002,0", "0.1,0", "0.1,0" };
    // DI, DO, AO and ACC cards have channels but no stored factors: decoding passes over the text
    // and leaves 1,0.
    QTest::newRow("DI8 unchanged") << "DI8" << "5,5" << QStringList(QList<QString>(8, "1,0"));
    QTest::newRow("DO8 unchanged") << "DO8" << "5,5" << QStringList(QList<QString>(8, "1,0"));
    QTest::newRow("AO4 unchanged") << "AO4" << "5,5" << QStringList(QList<QString>(4, "1,0"));
    QTest::newRow("ACC8 unchanged") << "ACC8" << "5,5" << QStringList(QList<QString>(8, "1,0"));
    QTest::newRow("unknown kind") << "AI5" << "5,5" << QStringList();
}

void TestCardRecord::decodeFactors()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QStringList, factors);
    CsCardModelRecord model(kind);
    model.decodeConfigChsParam1(text);
    QCOMPARE(factorsOf(model), factors);
}

void TestCardRecord::encodeFactors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("text");

    QTest::newRow("one") << "AI4" << 1.0 << 0.0 << "1,0@1,0@1,0@1,0";
    // Six significant digits are written, so 1.23456789 becomes 1.23457 and a model loaded again
    // can differ slightly from the one saved.
    QTest::newRow("six digits") << "ACV4" << 1.23456789 << -0.5 << "1.23457,-0.5@1,0@1,0@1,0";
    // The exponent form starts below 0.0001: 0.0004 stays as it is, 0.00001 becomes 1e-05.
    QTest::newRow("small") << "ACI4" << 0.0004 << 0.00001 << "0.0004,1e-05@1,0@1,0@1,0";
    // 1234567 has seven digits before the point and needs the exponent form; 100000 has six and is
    // written out.
    QTest::newRow("large") << "ACI4" << 1234567.0 << 100000.0 << "1.23457e+06,100000@1,0@1,0@1,0";
    // For these kinds the text stays empty even though the first channel has been given a factor
    // and an offset.
    QTest::newRow("DO8 none") << "DO8" << 2.0 << 1.0 << "";
    QTest::newRow("DI8 none") << "DI8" << 2.0 << 1.0 << "";
    QTest::newRow("AO4 none") << "AO4" << 2.0 << 1.0 << "";
    QTest::newRow("ACC8 none") << "ACC8" << 2.0 << 1.0 << "";
}

void TestCardRecord::encodeFactors()
{
    QFETCH(QString, kind);
    QFETCH(double, factor);
    QFETCH(double, offset);
    QFETCH(QString, text);
    CsCardModelRecord model(kind);
    // first() needs a channel to exist, so the rows may name only kinds of the table.
    model.channels.first()->EngFactor = factor;
    model.channels.first()->EngOffset = offset;
    QCOMPARE(model.encodeConfigChsParam1(), text);
}

void TestCardRecord::newModelsStored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("configParam1");
    QTest::addColumn<QString>("chsParam1");
    QTest::addColumn<QString>("configParam2");

    QTest::newRow("AI4") << "AI4" << "-@-@-@-" << "1,0@1,0@1,0@1,0" << "";
    // ConfigChsParam1 is cut to the eight channels, ConfigParam2 is stored whole.
    QTest::newRow("ACI8") << "ACI8" << "-@-@-@-@-@-@-@-"
                          << "2e-05,0@2e-05,0@2e-05,0@2e-05,0@2e-05,0@0.002,0@0.1,0@0.1,0"
                          << QString::fromLatin1(kAcCurrentList);
    QTest::newRow("ACV12") << "ACV12" << "-@-@-@-@-@-@-@-@-@-@-@-"
                           << "0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.002,0@0.1,0@0.1,0@0.1,0"
                           << QString::fromLatin1(kAcVoltageList);
    QTest::newRow("DO5") << "DO5" << "-@-@-@-@-" << "" << "";
}

void TestCardRecord::newModelsStored()
{
    QFETCH(QString, kind);
    QFETCH(QString, configParam1);
    QFETCH(QString, chsParam1);
    QFETCH(QString, configParam2);
    DbSession db;
    QVERIFY(db.isOpen());

    // As the library makes a new model: the kind's default factors applied.
    CsCardModelRecord model(kind);
    // Without this step the channels would still hold the 1,0 of the constructor, and the ACI8 row
    // would store eight times "1,0".
    model.decodeConfigChsParam1(model.defaultChsParam1);
    QVERIFY(model.insert(db.query()) > 0);
    // insert() has put the new Id into the model; the checks find the row by it.
    const QString where = QStringLiteral(" from CsModel where Id = %1").arg(model.Id);
    QCOMPARE(cell("select ConfigParam1" + where).toString(), configParam1);
    QCOMPARE(cell("select ConfigChsParam1" + where).toString(), chsParam1);
    QCOMPARE(cell("select ConfigParam2" + where).toString(), configParam2);
}

void TestCardRecord::modelRoundTrip()
{
    DbSession db;
    QVERIFY(db.isOpen());
    // The new Id is one above the largest in the table, so it is read before the insert.
    const int largest = cell("select max(Id) from CsModel").toInt();
    CsCardModelRecord model(QStringLiteral("ACI4"));
    model.DeviceId = 17;
    model.ManuId = 1;
    // The quotes in the name would break a statement that pasted the text in unescaped.
    model.Name = QStringLiteral("Card 'A'");
    model.Description = QStringLiteral("four currents");
    model.decodeConfigParam1(QStringLiteral("Ia@Ib@Ic@In"));
    // The nine digits of the first factor show the rounding: the row and the loaded record have
    // 0.123457, while this model keeps the full number.
    model.decodeConfigChsParam1(QStringLiteral("0.123456789,1@2,0@3,0.5@4,-1"));
    model.ConfigParam2 = QStringLiteral("1@2@3");
    QCOMPARE(model.insert(db.query()), largest + 1);
    const QString where = QStringLiteral(" from CsModel where Id = %1").arg(model.Id);
    QCOMPARE(cell("select ConfigChsParam1" + where).toString(), QStringLiteral("0.123457,1@2,0@3,0.5@4,-1"));

    // The kind given to the constructor creates the four channels that load() then fills from the
    // stored texts.
    CsCardModelRecord loaded(QStringLiteral("ACI4"));
    QVERIFY(loaded.load(model.Id, db.query()));
    QCOMPARE(loaded.Id, model.Id);
    QCOMPARE(loaded.DeviceId, 17);
    QCOMPARE(loaded.ManuId, 1);
    QCOMPARE(loaded.Name, model.Name);
    QCOMPARE(loaded.Description, model.Description);
    QCOMPARE(loaded.ConfigParam2, QStringLiteral("1@2@3"));
    // The outer parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    QCOMPARE(namesOf(loaded), (QStringList{ "Ia", "Ib", "Ic", "In" }));
    QCOMPARE(factorsOf(loaded), (QStringList{ "0.123457,1", "2,0", "3,0.5", "4,-1" }));
    QCOMPARE(loaded.ConnectionType, QStringLiteral("ACI4"));
    QCOMPARE(loaded.defaultChsParam1, model.defaultChsParam1);

    model.Name = QStringLiteral("renamed");
    model.channels.at(2)->Name = QStringLiteral("Ix");
    model.channels.at(3)->EngFactor = 0.25;
    // DeviceId and ManuId are changed in memory to show that update() does not write them: the row
    // keeps 17 and 1 from the insert. A device record differs here, see deviceRoundTrip().
    model.DeviceId = 99;
    model.ManuId = 98;
    QVERIFY(model.update(db.query()));
    // Joining the columns checks them in one query. A NULL in any of them would make the whole
    // result NULL and fail the comparison.
    QCOMPARE(cell("select Name || '|' || ConfigParam1 || '|' || ConfigChsParam1 || '|' || DeviceId || '|' || ManuId"
                  + where).toString(),
             QStringLiteral("renamed|Ia@Ib@Ix@In|0.123457,1@2,0@3,0.5@0.25,-1|17|1"));

    // A missing row is not a failure: load() returns true, so a caller cannot tell from the result
    // whether the Id exists.
    QVERIFY(loaded.load(987654, db.query()));   // no row: unchanged
    QCOMPARE(loaded.Name, QStringLiteral("Card 'A'"));
    QVERIFY(model.remove(db.query(), model.Id));
    QCOMPARE(DbSession::count(QStringLiteral("CsModel where Id = %1").arg(model.Id)), 0);
    // Successful statements, and the load that found no row, must leave no failure entry in the
    // log.
    QCOMPARE(db.failureEntries(), 0);
}

void TestCardRecord::deviceRoundTrip()
{
    DbSession db;
    QVERIFY(db.isOpen());
    // Fixes the largest Id at 41, so the card must get 42. The row also shows later that remove()
    // takes away no other card.
    QVERIFY(DbSession::exec("insert into CsDevice (Id, Name) values (41, 'other')"));
    CsCardDeviceRecord card;
    card.ProjectId = 2;
    card.DeviceId = 18;
    card.ManuId = 1;
    card.ModelId = 18;
    card.Name = QStringLiteral("Card 'B'");
    card.Description = QStringLiteral("eight currents");
    card.Category = QStringLiteral("2");
    card.ConnectionType = QStringLiteral("ACI8");
    card.ConfigParam1 = 3;
    card.ConfigParam2 = QStringLiteral("304@305");
    QCOMPARE(card.insert(db.query()), 42);
    const QString where = QStringLiteral(" from CsDevice where Id = 42");
    // The slot is an int in the record but text in the table, which is why load() has to cope with
    // text that is no number, see deviceSlot().
    QCOMPARE(cell("select typeof(ConfigParam1) || ':' || ConfigParam1" + where).toString(), QStringLiteral("text:3"));
    QCOMPARE(cell("select ProjectId || '/' || Category || '/' || ConnectionType" + where).toString(),
             QStringLiteral("2/2/ACI8"));

    CsCardDeviceRecord loaded;
    QVERIFY(loaded.load(42, db.query()));
    QCOMPARE(loaded.Id, 42);
    QCOMPARE(loaded.ProjectId, 0);   // never read back
    QCOMPARE(loaded.DeviceId, 18);
    QCOMPARE(loaded.ManuId, 1);
    QCOMPARE(loaded.ModelId, 18);
    QCOMPARE(loaded.Name, card.Name);
    QCOMPARE(loaded.Description, card.Description);
    QCOMPARE(loaded.Category, QStringLiteral("2"));
    QCOMPARE(loaded.ConnectionType, QStringLiteral("ACI8"));
    QCOMPARE(loaded.ConfigParam1, 3);
    QCOMPARE(loaded.ConfigParam2, QStringLiteral("304@305"));

    card.Name = QStringLiteral("moved");
    card.ConfigParam1 = 5;
    card.ConfigParam2 = QStringLiteral("1@2");
    card.Description = QStringLiteral("d");
    card.DeviceId = 7;
    card.ManuId = 8;
    card.ModelId = 9;
    // ProjectId, Category and ConnectionType are fixed at the insert. update() must ignore these
    // three changes, while the seven other fields set above are written.
    card.ProjectId = 77;
    card.Category = QStringLiteral("9");
    card.ConnectionType = QStringLiteral("DI8");
    QVERIFY(card.update(db.query()));
    QCOMPARE(cell("select Name || '|' || ConfigParam1 || '|' || Description || '|' || ConfigParam2 || '|' || DeviceId "
                  "|| '|' || ManuId || '|' || ModelId" + where).toString(), QStringLiteral("moved|5|d|1@2|7|8|9"));
    QCOMPARE(cell("select ProjectId || '/' || Category || '/' || ConnectionType" + where).toString(),
             QStringLiteral("2/2/ACI8"));

    QVERIFY(card.remove(db.query(), 42));
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice where Id = 42")), 0);
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice where Id = 41")), 1);
    QCOMPARE(db.failureEntries(), 0);
}

void TestCardRecord::deviceSlot_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("slot");
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("0") << "0" << 0;
    // Text that cannot be read as a number gives slot 0, the same as a stored 0; the record does
    // not tell the two apart.
    QTest::newRow("not a number") << "three" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestCardRecord::deviceSlot()
{
    QFETCH(QString, stored);
    QFETCH(int, slot);
    DbSession db;
    QVERIFY(db.isOpen());
    // The row is inserted with a statement of its own because the record's int slot could not hold
    // texts such as "three".
    QSqlQuery insert(*gGlobal->database);
    insert.prepare(QStringLiteral("insert into CsDevice (Id, Category, ConnectionType, ConfigParam1) "
                                  "values (900, 2, 'DI8', :slot)"));
    insert.bindValue(QStringLiteral(":slot"), stored);
    QVERIFY(insert.exec());
    CsCardDeviceRecord card;
    // A starting value that no row expects, so a slot of 0 must come from load() and not from the
    // record's default.
    card.ConfigParam1 = 9;
    QVERIFY(card.load(900, db.query()));
    QCOMPARE(card.ConfigParam1, slot);
}

void TestCardRecord::poolPoints_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("type");       // point type of the pool list
    QTest::addColumn<int>("first");      // first pool position
    QTest::addColumn<int>("count");      // points found

    // A slot is four points wide in the AI and AO lists and eight in the DI, DO and ACC lists; the
    // first position is the slot times that width. AI4 in slot 5 starts at 5 x 4 = 20, DI8 in slot
    // 1 at 8.
    QTest::newRow("AI4 slot 0") << "AI4" << 0 << 0 << 0 << 4;
    QTest::newRow("AI4 slot 5") << "AI4" << 5 << 0 << 20 << 4;
    QTest::newRow("ACI4 slot 1") << "ACI4" << 1 << 0 << 4 << 4;
    // A card with more channels than its slot is wide runs on into the following slots: positions
    // 8 to 15, which slot 3 would share.
    QTest::newRow("ACV8 slot 2 spans two slots") << "ACV8" << 2 << 0 << 8 << 8;
    QTest::newRow("ACI12 slot 1 spans three slots") << "ACI12" << 1 << 0 << 4 << 12;
    // Starts at 31 x 4 = 124 and wants twelve points, but the list ends at 127, so four are
    // returned and the card is not refused.
    QTest::newRow("ACV12 slot 31 stops at the pool end") << "ACV12" << 31 << 0 << 124 << 4;
    QTest::newRow("AI4 slot 31 last") << "AI4" << 31 << 0 << 124 << 4;
    // 32 x 4 = 128 is one past the last position. Such a slot gives an empty list.
    QTest::newRow("AI4 slot 32 outside") << "AI4" << 32 << 0 << 0 << 0;
    QTest::newRow("AO4 slot 3") << "AO4" << 3 << 2 << 12 << 4;
    QTest::newRow("AO4 slot 15 last") << "AO4" << 15 << 2 << 60 << 4;
    QTest::newRow("AO4 slot 16 outside") << "AO4" << 16 << 2 << 0 << 0;
    QTest::newRow("DI8 slot 1") << "DI8" << 1 << 1 << 8 << 8;
    QTest::newRow("DI8 slot 15 last") << "DI8" << 15 << 1 << 120 << 8;
    QTest::newRow("DI8 slot 16 outside") << "DI8" << 16 << 1 << 0 << 0;
    // The width belongs to the list and not to the card: DO4 and DO5 also start at 2 x 8 = 16, and
    // the rest of their slot stays unused.
    QTest::newRow("DO4 slot 2") << "DO4" << 2 << 3 << 16 << 4;
    QTest::newRow("DO5 slot 2") << "DO5" << 2 << 3 << 16 << 5;
    QTest::newRow("DO8 slot 2") << "DO8" << 2 << 3 << 16 << 8;
    QTest::newRow("ACC8 slot 3") << "ACC8" << 3 << 4 << 24 << 8;
    QTest::newRow("ACC8 slot 16 outside") << "ACC8" << 16 << 4 << 0 << 0;
    QTest::newRow("negative slot") << "AI4" << -1 << 0 << 0 << 0;
    // Eight times this slot does not fit in an int, so the range must be checked before
    // multiplying, or a wider type used.
    QTest::newRow("largest slot") << "DI8" << INT_MAX << 1 << 0 << 0;
    // Cut to 32 bits, INT_MIN x 4 is 0 and would pass for slot 0, so a check made after the
    // multiplication would miss it.
    QTest::newRow("smallest slot") << "ACI12" << INT_MIN << 0 << 0 << 0;
    QTest::newRow("kind outside the table") << "AI8" << 0 << 0 << 0 << 0;
    QTest::newRow("lower-case kind") << "di8" << 0 << 1 << 0 << 0;
}

void TestCardRecord::poolPoints()
{
    QFETCH(QString, kind);
    QFETCH(int, slot);
    QFETCH(int, type);
    QFETCH(int, first);
    QFETCH(int, count);

    CsProjectRecord project;
    fillPool(project);
    const QList<CsPoint *> points = CsCardKinds::poolPoints(project, kind, slot);
    // The size is checked first. Where no points are expected the loop does not run, and the type
    // and first columns of the row have no effect.
    QCOMPARE(points.size(), count);
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points.at(i)->type(), type);
        QCOMPARE(seqOf(points.at(i)), first + i);
    }

    // An empty pool (a project not loaded) finds nothing.
    CsProjectRecord empty;
    // The limit must come from the real length of the lists: going by the kFree counts would read
    // past the end of an empty pool.
    QVERIFY(CsCardKinds::poolPoints(empty, kind, slot).isEmpty());
}

void TestCardRecord::collectPointsRefills()
{
    CsProjectRecord project;
    fillPool(project);
    CsCardDeviceRecord card;
    card.ConnectionType = QStringLiteral("DO5");
    card.ConfigParam1 = 1;
    card.collectPoints(project);
    // The second call must replace the points of the first; appending would give ten instead of
    // five.
    card.collectPoints(project);
    QCOMPARE(card.points.size(), 5);
    // Slot 1 starts at 1 x 8 = 8. Comparing pointers shows that the card refers to the project's
    // own points and holds no copies. The cast gives both sides the same type, which QCOMPARE
    // needs.
    QCOMPARE(card.points.first(), static_cast<CsPoint *>(project.freeDoPoints.at(8)));
    // A slot outside the pool must empty the list, or the card would keep the five points of its
    // former slot.
    card.ConfigParam1 = 99;
    card.collectPoints(project);
    QVERIFY(card.points.isEmpty());
}

void TestCardRecord::failuresAreLoggedAndReported()
{
    DbSession db;
    QVERIFY(db.isOpen());
    // With the tables renamed, the connection stays open but the statements on them fail, so the
    // error path of each method can be tested.
    QVERIFY(DbSession::exec("alter table CsDevice rename to CsDeviceGone"));
    QVERIFY(DbSession::exec("alter table CsModel rename to CsModelGone"));
    CsCardDeviceRecord card;
    card.Name = QStringLiteral("kept");
    QVERIFY(!card.load(1, db.query()));
    // A failed load leaves the record as it was.
    QCOMPARE(card.Name, QStringLiteral("kept"));
    // insert() reports failure as 0, which is no valid Id; the other methods return false.
    QCOMPARE(card.insert(db.query()), 0);
    QVERIFY(!card.update(db.query()));
    QVERIFY(!card.remove(db.query(), 1));
    CsCardModelRecord model(QStringLiteral("AI4"));
    QVERIFY(!model.load(1, db.query()));
    QCOMPARE(model.insert(db.query()), 0);
    QVERIFY(!model.update(db.query()));
    QVERIFY(!model.remove(db.query(), 1));
    // Four calls on each of the two records, with exactly one entry for each failed call.
    QCOMPARE(db.failureEntries(), 8);
}

QTEST_MAIN(TestCardRecord)
#include "tst_cardrecord.moc"
