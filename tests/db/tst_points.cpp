// Project points: defaults, ids, round trips through the point tables,
// factor formatting, failures and the conversion from model points.
#include "cspoint.h"
#include "cspointmodel.h"
#include "dbcore_fixture.h"

#include <QtTest>

#include <memory>

namespace {

// The index is the type number: kTables[type] has to name the table that the record from
// makePoint(type) is stored in. The data functions count from 0 to 4 over both, so a new kind
// needs an entry here, a case in makePoint, fields and fillSample, and a higher loop limit.
const char *const kTables[] = {"CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"};

// Only 0 to 3 are matched by number. Any other value gives the accumulator record, so a wrong type
// does not fail here but shows up later, in the type() or field comparisons.
std::unique_ptr<CsPoint> makePoint(int type)
{
    switch (type) {
    case 0: return std::make_unique<CsPointAiRecord>();
    case 1: return std::make_unique<CsPointDiRecord>();
    case 2: return std::make_unique<CsPointAoRecord>();
    case 3: return std::make_unique<CsPointDoRecord>();
    default: return std::make_unique<CsPointAccRecord>();
    }
}

#define N(x) QString::number(x)
// 17 significant digits are enough to tell any two doubles apart, so a comparison of these texts
// is exact. The price is that 0.1 prints as 0.10000000000000001, which is why convertFromModel
// expects F(0.1) and not "0.1".
#define F(x) QString::number(x, 'g', 17)

// Every field of a point, in declaration order, as text.
QStringList fields(CsPoint *point)
{
    // The casts are unchecked and rest on type() alone. Whatever is not 0 to 3 is treated as
    // CsPointAccRecord, so pass project points only, not model points. In each branch the list
    // starts with Id, ProjectId, DeviceId and SeqId; the tests pick these out by position with
    // first(), at(3) and expected[1] to expected[3], so keep them in front.
    switch (point->type()) {
    case 0: {
        auto *p = static_cast<CsPointAiRecord *>(point);
        return {N(p->Id), N(p->ProjectId), N(p->DeviceId), N(p->SeqId), p->ChannelName, p->ProvPoint,
                p->PointName, N(p->Class), N(p->Type), N(p->Deadband), N(p->IedType), N(p->IedReference),
                N(p->IedMaxEu), N(p->IedRegNum), N(p->IedScanType), N(p->IsHex), N(p->ValueType),
                F(p->EngFactor), F(p->EngOffset)};
    }
    case 1: {
        auto *p = static_cast<CsPointDiRecord *>(point);
        // Type comes before Class here, the other way round from the AI list. Expected lists
        // written by hand have to follow this order.
        return {N(p->Id), N(p->ProjectId), N(p->DeviceId), N(p->SeqId), p->ChannelName, p->ProvPoint,
                p->PointName, N(p->Type), N(p->Class), N(p->IedType), p->IedMask, N(p->IedRegNum),
                N(p->IedScanType), N(p->IsHex)};
    }
    case 2: {
        auto *p = static_cast<CsPointAoRecord *>(point);
        return {N(p->Id), N(p->ProjectId), N(p->DeviceId), N(p->SeqId), p->ChannelName, p->ProvPoint,
                p->PointName, N(p->Device1), N(p->Device2), N(p->Offset)};
    }
    case 3: {
        auto *p = static_cast<CsPointDoRecord *>(point);
        return {N(p->Id), N(p->ProjectId), N(p->DeviceId), N(p->SeqId), p->ChannelName, p->ProvPoint,
                p->PointName, N(p->Attribute), N(p->TimeTick), N(p->Type), N(p->IedDeviceNo),
                N(p->IedOpType), p->IedStartAddr, N(p->IedOnData), N(p->IedOffData), N(p->IedRegNum),
                N(p->IedInvert), N(p->IsHex)};
    }
    default: {
        auto *p = static_cast<CsPointAccRecord *>(point);
        return {N(p->Id), N(p->ProjectId), N(p->DeviceId), N(p->SeqId), p->ChannelName, p->ProvPoint,
                p->PointName, N(p->Class), N(p->FrozenClass), N(p->Type), N(p->Deadband), N(p->IedType),
                N(p->IedRegNum), N(p->IedScanType), N(p->IsHex), N(p->ValueType), F(p->EngFactor),
                F(p->EngOffset)};
    }
    }
}

// Distinct non-default values in every stored field (texts with an
// apostrophe and a comma); memory-only fields stay at their defaults.
void fillSample(CsPoint *point)
{
    // An apostrophe would end an SQL text literal early if it were pasted in unescaped, and a
    // comma would shift the values after it, so a quoting mistake in insert or update breaks the
    // round trip.
    const QString channel = QStringLiteral("Ch'an, 1");
    const QString prov = QStringLiteral("2i17");
    const QString name = QStringLiteral("Breaker's state, \"A\"");
    switch (point->type()) {
    case 0: {
        auto *p = static_cast<CsPointAiRecord *>(point);
        // Id is left alone in every branch: insert sets it, and updateKeepsOwner relies on it
        // still being 600 after this call. ProjectId, DeviceId and SeqId are 7, 8 and 9 for each
        // kind, which differs from the stored zeros in that test. The numbers mostly differ within
        // a record so that two swapped columns are noticed.
        p->ProjectId = 7; p->DeviceId = 8; p->SeqId = 9;
        p->ChannelName = channel; p->ProvPoint = prov; p->PointName = name;
        p->Class = 11; p->Type = 12; p->Deadband = 13; p->IedType = 14; p->IedReference = 15;
        p->IedMaxEu = 16; p->IedRegNum = 17; p->IedScanType = 18; p->IsHex = 1; p->ValueType = 20;
        // Factors and offsets in the samples need no more than six significant digits. A longer
        // value would be rounded on its way into the table and roundTrip would fail; the factors
        // test covers that case.
        p->EngFactor = 0.5; p->EngOffset = -12.25;
        break;
    }
    case 1: {
        auto *p = static_cast<CsPointDiRecord *>(point);
        p->ProjectId = 7; p->DeviceId = 8; p->SeqId = 9;
        p->ChannelName = channel; p->ProvPoint = prov; p->PointName = name;
        p->Type = 21; p->Class = 22; p->IedType = 23; p->IedMask = QStringLiteral("0x'0F,0"); p->IedRegNum = 25;
        p->IedScanType = 26; p->IsHex = 1;
        break;
    }
    case 2: {
        auto *p = static_cast<CsPointAoRecord *>(point);
        p->ProjectId = 7; p->DeviceId = 8; p->SeqId = 9;
        p->ChannelName = channel; p->ProvPoint = prov; p->PointName = name;
        p->Device1 = 31; p->Device2 = 32; p->Offset = -33;
        break;
    }
    case 3: {
        auto *p = static_cast<CsPointDoRecord *>(point);
        p->ProjectId = 7; p->DeviceId = 8; p->SeqId = 9;
        p->ChannelName = channel; p->ProvPoint = prov; p->PointName = name;
        // IsHex is not set for this kind, unlike for AI, DI and ACC. The round trip then compares
        // the default on both sides.
        p->Attribute = 1; p->TimeTick = 42; p->Type = 43; p->IedDeviceNo = 44; p->IedOpType = 45;
        p->IedStartAddr = QStringLiteral("4'0,1"); p->IedOnData = 47; p->IedOffData = 48; p->IedRegNum = 49;
        p->IedInvert = 1;
        break;
    }
    default: {
        auto *p = static_cast<CsPointAccRecord *>(point);
        p->ProjectId = 7; p->DeviceId = 8; p->SeqId = 9;
        p->ChannelName = channel; p->ProvPoint = prov; p->PointName = name;
        // Class is left out because it lives in memory only. If it were set here, the freshly
        // loaded record would still show the default and roundTrip and updateKeepsOwner would
        // fail.
        p->FrozenClass = 52; p->Type = 53; p->Deadband = 54; p->IedType = 55; p->IedRegNum = 56;
        p->IedScanType = 57; p->IsHex = 1; p->ValueType = 59; p->EngFactor = 2.5e-3; p->EngOffset = 100;
        break;
    }
    }
}

} // namespace

// Qt Test calls init and cleanup around every data row, not just once per function, so each row
// gets its own DbSession and emptied point tables. Most tests take a type number from the data
// table, build the record with makePoint, run it through the shared query from q() and compare
// snapshots made by fields(). The session's failure count tells whether a call logged an error
// besides what it returned.
class TestPoints : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbSession> m_db;
    QSqlQuery *q() { return gGlobal->query; }

private slots:
    void init();
    void cleanup();

    void defaults();
    void newId_data();
    void newId();
    void roundTrip_data();
    void roundTrip();
    void loadMissingRow_data();
    void loadMissingRow();
    void removeByGivenId_data();
    void removeByGivenId();
    void updateKeepsOwner_data();
    void updateKeepsOwner();
    void doUpdateColumns();
    void factors_data();
    void factors();
    void failures_data();
    void failures();
    void convertFromModel();
    void convertRefusesOtherKinds_data();
    void convertRefusesOtherKinds();
};

void TestPoints::init()
{
    // The failures test drops a table, and the loop below needs all five again for the next row.
    // The new session therefore has to bring the complete set of tables.
    m_db = std::make_unique<DbSession>();
    QVERIFY(m_db->isOpen());
    // The tests insert fixed ids such as 1, 3, 77 and 501 and expect newId to start from 1, so no
    // earlier rows may be left in any of the tables.
    for (const char *table : kTables)
        QVERIFY(DbSession::exec(QLatin1String("delete from ") + QLatin1String(table)));
}

void TestPoints::cleanup()
{
    // Ends the session before the next init. Otherwise the assignment there would build the new
    // session while the old one still existed, and destroy the old one only afterwards.
    m_db.reset();
}

void TestPoints::defaults()
{
    for (int type = 0; type <= 4; ++type) {
        auto point = makePoint(type);
        QCOMPARE(point->type(), type);
        QVERIFY(point->Name.isEmpty());
    }
    CsPointAiRecord ai;
    CsPointDiRecord di;
    CsPointDoRecord dout;
    CsPointAccRecord acc;
    QCOMPARE(ai.EngFactor, 1.0);
    QCOMPARE(ai.EngOffset, 0.0);
    QCOMPARE(di.IedMask, QStringLiteral("0x0000"));
    QCOMPARE(dout.IedStartAddr, QStringLiteral("0"));
    QCOMPARE(acc.IedScanType, 1);
    QCOMPARE(acc.EngFactor, 1.0);
    QCOMPARE(fields(&ai).mid(0, 4), QStringList({"0", "0", "0", "0"}));
}

// The new id is the largest existing id plus one. With 5 and 41 present the answer is 42: not 3
// from the row count, not 1 or 6 from the first gap. An empty table gives 1.
void TestPoints::newId_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("expected");
    for (int type = 0; type <= 4; ++type) {
        QTest::addRow("%s empty", kTables[type]) << type << QList<int>() << 1;
        QTest::addRow("%s largest 41", kTables[type]) << type << QList<int>{5, 41} << 42;
    }
}

void TestPoints::newId()
{
    QFETCH(int, type);
    QFETCH(QList<int>, existing);
    QFETCH(int, expected);
    const QString table = QLatin1String(kTables[type]);
    QVERIFY(DbSession::exec(QLatin1String("delete from ") + table));
    for (int id : existing)
        QVERIFY(DbSession::exec(QStringLiteral("insert into %1 (Id) values (%2)").arg(table).arg(id)));
    QCOMPARE(makePoint(type)->newId(q()), expected);
}

void TestPoints::roundTrip_data()
{
    QTest::addColumn<int>("type");
    for (int type = 0; type <= 4; ++type)
        QTest::newRow(kTables[type]) << type;
}

void TestPoints::roundTrip()
{
    QFETCH(int, type);
    auto written = makePoint(type);
    fillSample(written.get());
    // newId only proposes a number, and the caller hands it to insert, which stores it in the
    // object as well. On the emptied table it is 1.
    const int id = written->newId(q());
    QVERIFY(id > 0);
    QVERIFY(written->insert(id, q()));
    QCOMPARE(fields(written.get()).first(), QString::number(id));

    // A second, untouched record is used for reading, so a column that load forgets stays at its
    // default and differs from the sample.
    auto read = makePoint(type);
    QVERIFY(read->load(id, q()));
    QCOMPARE(fields(read.get()), fields(written.get()));
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestPoints::loadMissingRow_data() { roundTrip_data(); }

void TestPoints::loadMissingRow()
{
    QFETCH(int, type);
    auto point = makePoint(type);
    fillSample(point.get());
    point->insert(77, q());
    const QStringList before = fields(point.get());
    // True from load means that the statement ran, not that a row was found. The snapshot includes
    // the Id, so the object must still say 77 and not 999; a caller who needs to know whether the
    // row exists has to check that separately.
    QVERIFY(point->load(999, q()));
    QCOMPARE(fields(point.get()), before);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestPoints::removeByGivenId_data() { roundTrip_data(); }

void TestPoints::removeByGivenId()
{
    QFETCH(int, type);
    const QString table = QLatin1String(kTables[type]);
    auto a = makePoint(type);
    auto b = makePoint(type);
    QVERIFY(a->insert(501, q()));
    QVERIFY(b->insert(502, q()));
    QVERIFY(a->remove(q(), 502));   // the argument counts, not the object's Id
    QCOMPARE(DbSession::count(table + QLatin1String(" where Id = 501")), 1);
    QCOMPARE(DbSession::count(table + QLatin1String(" where Id = 502")), 0);
    // Deleting an id that no row has counts as success too, and logs nothing.
    QVERIFY(a->remove(q(), 99999));
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestPoints::updateKeepsOwner_data() { roundTrip_data(); }

void TestPoints::updateKeepsOwner()
{
    QFETCH(int, type);
    auto point = makePoint(type);
    // Inserted with defaults, so the row holds 0 for ProjectId, DeviceId and SeqId. After
    // fillSample the object holds 7, 8 and 9 there, and update must leave the zeros in the row
    // while it writes the other stored fields.
    QVERIFY(point->insert(600, q()));
    fillSample(point.get());   // owner fields change in memory, the rest too
    QVERIFY(point->update(q()));

    auto read = makePoint(type);
    QVERIFY(read->load(600, q()));
    QStringList expected = fields(point.get());
    expected[1] = expected[2] = expected[3] = QStringLiteral("0");   // ProjectId, DeviceId, SeqId
    QCOMPARE(fields(read.get()), expected);
}

void TestPoints::doUpdateColumns()
{
    // Reads the columns with plain SQL and not through load. If update and load mixed up the same
    // two columns, a round trip would still match; here each value has to be in the column of its
    // own name.
    CsPointDoRecord point;
    QVERIFY(point.insert(3, q()));
    point.TimeTick = 250;
    point.IedOffData = 65280;
    point.IedRegNum = 4097;
    QVERIFY(point.update(q()));
    QCOMPARE(DbSession::value(QStringLiteral("select TimeTick from CsPointDo where Id = 3")).toInt(), 250);
    QCOMPARE(DbSession::value(QStringLiteral("select IedOffData from CsPointDo where Id = 3")).toInt(), 65280);
    QCOMPARE(DbSession::value(QStringLiteral("select IedRegNum from CsPointDo where Id = 3")).toInt(), 4097);
}

void TestPoints::factors_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("text");
    // Six significant digits in the general format: 1.23456789 is rounded to 1.23457, trailing
    // zeros are dropped, and very small or large values switch to an exponent, as 123456789 does
    // with 1.23457e+08.
    QTest::newRow("six digits") << 1.23456789 << "1.23457";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("small") << 0.00001234567 << "1.23457e-05";
    QTest::newRow("large") << 123456789.0 << "1.23457e+08";
    QTest::newRow("negative") << -0.1234567 << "-0.123457";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestPoints::factors()
{
    QFETCH(double, factor);
    QFETCH(QString, text);
    QCOMPARE(CsPoint::factorText(factor), text);

    CsPointAiRecord ai;
    ai.EngFactor = factor;
    ai.EngOffset = factor;
    // The AI and ACC records can both use id 1 because they go into different tables.
    QVERIFY(ai.insert(1, q()));
    CsPointAccRecord acc;
    acc.EngFactor = factor;
    QVERIFY(acc.insert(1, q()));

    CsPointAiRecord aiRead;
    QVERIFY(aiRead.load(1, q()));
    CsPointAccRecord accRead;
    QVERIFY(accRead.load(1, q()));
    // The table keeps the rounded value, so what comes back is the number in the text and not the
    // factor: 1.23456789 returns as 1.23457. Digits past the sixth are lost on saving.
    QCOMPARE(aiRead.EngFactor, text.toDouble());
    QCOMPARE(aiRead.EngOffset, text.toDouble());
    QCOMPARE(accRead.EngFactor, text.toDouble());
}

void TestPoints::failures_data() { roundTrip_data(); }

void TestPoints::failures()
{
    QFETCH(int, type);
    auto point = makePoint(type);
    fillSample(point.get());
    // With the table gone each statement fails. The five calls that follow, insert, load, update,
    // remove and newId, must each report failure and add one log entry, which makes the 5 below.
    QVERIFY(DbSession::exec(QLatin1String("drop table ") + QLatin1String(kTables[type])));
    QVERIFY(!point->insert(12, q()));
    QCOMPARE(fields(point.get()).first(), QStringLiteral("12"));   // Id set all the same
    const QStringList before = fields(point.get());
    QVERIFY(!point->load(12, q()));
    QCOMPARE(fields(point.get()), before);
    QVERIFY(!point->update(q()));
    QVERIFY(!point->remove(q(), 12));
    // -1 marks the error and cannot be mistaken for an empty table, which gives 1.
    QCOMPARE(point->newId(q()), -1);
    QCOMPARE(m_db->failureEntries(), 5);

    // Nothing runs without a query.
    QVERIFY(!point->load(1, nullptr));
    // A null query is refused before anything is logged: the return values are the same as for a
    // failed statement, but the count stays at 5.
    QVERIFY(!point->insert(1, nullptr));
    QVERIFY(!point->update(nullptr));
    QVERIFY(!point->remove(nullptr, 1));
    QCOMPARE(point->newId(nullptr), -1);
    QCOMPARE(m_db->failureEntries(), 5);
}

void TestPoints::convertFromModel()
{
    CsPointAiModelRecord aiModel;
    // Id and ModelId are set to show that they do not come across: the project point starts with
    // Id, ProjectId and DeviceId at 0, while SeqId 7 is taken over. Name is filled for the same
    // reason and must stay empty in the result.
    aiModel.Id = 5; aiModel.ModelId = 6; aiModel.SeqId = 7;
    aiModel.ChannelName = QStringLiteral("c"); aiModel.ProvPoint = QStringLiteral("1i2");
    aiModel.PointName = QStringLiteral("p"); aiModel.Class = 1; aiModel.Type = 2; aiModel.Deadband = 3;
    aiModel.IedType = 4; aiModel.IedReference = 5; aiModel.IedMaxEu = 6; aiModel.IedRegNum = 7;
    aiModel.IedScanType = 8; aiModel.IsHex = 1; aiModel.ValueType = 9; aiModel.EngFactor = 0.1;
    aiModel.EngOffset = 2; aiModel.Name = QStringLiteral("model name");
    CsPointAiRecord ai(&aiModel);
    QCOMPARE(fields(&ai), QStringList({"0", "0", "0", "7", "c", "1i2", "p", "1", "2", "3", "4", "5", "6", "7",
                                       "8", "1", "9", F(0.1), "2"}));
    QVERIFY(ai.Name.isEmpty());

    CsPointDiModelRecord diModel;
    diModel.SeqId = 3; diModel.Class = 4; diModel.Type = 5; diModel.IedMask = QStringLiteral("0x00FF");
    diModel.IedType = 6; diModel.IedRegNum = 7; diModel.IedScanType = 8; diModel.IsHex = 1;
    CsPointDiRecord di(&diModel);
    // Class 4 and Type 5 appear as "5", "4" because fields lists Type first for this kind. The
    // three empty texts are the names that the model left unset.
    QCOMPARE(fields(&di), QStringList({"0", "0", "0", "3", "", "", "", "5", "4", "6", "0x00FF", "7", "8", "1"}));

    CsPointDoModelRecord doModel;
    doModel.SeqId = 2; doModel.Attribute = 1; doModel.TimeTick = 3; doModel.Type = 4; doModel.IedDeviceNo = 5;
    doModel.IedOpType = 6; doModel.IedStartAddr = QStringLiteral("0x10"); doModel.IedOnData = 7;
    doModel.IedOffData = 8; doModel.IedRegNum = 9; doModel.IedInvert = 1; doModel.IsHex = 1;
    CsPointDoRecord dout(&doModel);
    QCOMPARE(fields(&dout), QStringList({"0", "0", "0", "2", "", "", "", "1", "3", "4", "5", "6", "0x10", "7",
                                         "8", "9", "1", "0"}));   // IsHex is not carried

    CsPointAccModelRecord accModel;
    accModel.SeqId = 4; accModel.Class = 2; accModel.FrozenClass = 3; accModel.Type = 4; accModel.Deadband = 5;
    // IedScanType is set to 0 on purpose. The default of an ACC point is 1, so the 0 in the
    // expected list can only come from the model.
    accModel.IedType = 6; accModel.IedRegNum = 7; accModel.IedScanType = 0; accModel.IsHex = 1;
    accModel.ValueType = 2; accModel.EngFactor = 3; accModel.EngOffset = 4;
    CsPointAccRecord acc(&accModel);
    QCOMPARE(fields(&acc), QStringList({"0", "0", "0", "4", "", "", "", "2", "3", "4", "5", "6", "7", "0", "1",
                                        "2", "3", "4"}));   // the memory-only Class too
}

void TestPoints::convertRefusesOtherKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sourceKind");   // a model point of another kind, or the point itself
    // Four sources for each of the five kinds, 20 rows. Two of them are sources a kind accepts, AI
    // from an AI model and DI from a DI model; the test body treats these separately.
    for (int type = 0; type <= 4; ++type) {
        QTest::addRow("%s from DI model", kTables[type]) << type << 6;
        QTest::addRow("%s from AI model", kTables[type]) << type << 5;
        QTest::addRow("%s from itself (clone)", kTables[type]) << type << -1;
        QTest::addRow("%s from nothing", kTables[type]) << type << 0;
    }
}

// The constructors receive a plain CsPoint pointer, so they have to find out at run time what they
// were given. A source that does not fit, or a null one, must leave every listed field at its
// default. The same is expected of clone() on a filled project point: it gives a new point of the
// same kind, not a copy of the values.
void TestPoints::convertRefusesOtherKinds()
{
    QFETCH(int, type);
    QFETCH(int, sourceKind);
    const QStringList defaults = fields(makePoint(type).get());

    std::unique_ptr<CsPoint> source;
    if (sourceKind == 6) {
        auto m = std::make_unique<CsPointDiModelRecord>();
        // These values differ from the defaults, so even one field taken from a refused source
        // changes the comparison.
        m->SeqId = 9; m->Class = 3; m->PointName = QStringLiteral("x");
        source = std::move(m);
    } else if (sourceKind == 5) {
        auto m = std::make_unique<CsPointAiModelRecord>();
        m->SeqId = 9; m->Class = 3; m->PointName = QStringLiteral("x");
        source = std::move(m);
    } else if (sourceKind == -1) {
        source = makePoint(type);
        fillSample(source.get());
    }
    if (sourceKind == 5 && type == 0)
        return;   // the accepted kind: convertFromModel

    std::unique_ptr<CsPoint> converted;
    if (sourceKind == -1) {
        // clone() returns a raw pointer and converted takes ownership of it, so the clone is
        // deleted separately from source.
        converted.reset(source->clone());
    } else {
        switch (type) {
        case 0: converted = std::make_unique<CsPointAiRecord>(source.get()); break;
        case 1: converted = std::make_unique<CsPointDiRecord>(source.get()); break;
        case 2: converted = std::make_unique<CsPointAoRecord>(source.get()); break;
        case 3: converted = std::make_unique<CsPointDoRecord>(source.get()); break;
        default: converted = std::make_unique<CsPointAccRecord>(source.get()); break;
        }
    }
    if (sourceKind == 6 && type == 1)
        QCOMPARE(fields(converted.get()).at(3), QStringLiteral("9"));   // DI takes DI model points
    else
        QCOMPARE(fields(converted.get()), defaults);
    // The kind of the new point follows from its own class, whether or not the source was
    // accepted.
    QCOMPARE(converted->type(), type);
}

// The class with Q_OBJECT is defined in this .cpp, so the code moc generates for it is included
// below, after the full class definition. Without that include the test would not link.
QTEST_MAIN(TestPoints)
#include "tst_points.moc"
