// Model points: defaults, ids, round trips through the model point tables,
// failures and the conversion from project points; the IED setup rows and the
// codec of their two texts.
#include "cspoint.h"
#include "cspointmodel.h"
#include "cssetuprow.h"
#include "dbcore_fixture.h"

#include <QtTest>

#include <memory>

namespace {

// Runs Qt Test cases on the four model point kinds, numbered 5, 6, 8 and 9, and on the IED setup
// rows. The point tests are data driven: a type number selects a table and a concrete class,
// fillModel() gives the object recognisable values, and fields() flattens it to text so that one
// QCOMPARE covers the whole object. Every test works on a DbSession that init() opens and
// cleanup() closes, and writes through the single query that q() returns. The setup row tests at
// the end convert rows in memory and pass them through CsSetupRows, which packs a list of rows
// into one text of names and one of numbers.
const QList<int> kModelTypes = {5, 6, 8, 9};

// The default branch stands for 9, so a number outside kModelTypes would silently get the ACC
// table. The switch has to stay in step with makeModelPoint(), because tests pair the table from
// here with the object from there.
QString tableOf(int type)
{
    switch (type) {
    case 5: return QStringLiteral("CsPointAiModel");
    case 6: return QStringLiteral("CsPointDiModel");
    case 8: return QStringLiteral("CsPointDoModel");
    default: return QStringLiteral("CsPointAccModel");
    }
}

// The source is only passed to the constructor. Its caller keeps ownership: convertFromProject()
// passes the address of a stack object. With no source the point has its defaults.
std::unique_ptr<CsPoint> makeModelPoint(int type, CsPoint *source = nullptr)
{
    switch (type) {
    case 5: return std::make_unique<CsPointAiModelRecord>(source);
    case 6: return std::make_unique<CsPointDiModelRecord>(source);
    case 8: return std::make_unique<CsPointDoModelRecord>(source);
    default: return std::make_unique<CsPointAccModelRecord>(source);
    }
}

// Project points are numbered 0 to 4, apart from the model numbers, and 4 falls to the default
// branch. Kind 2, AO, has no counterpart in kModelTypes, so it serves purely as a source that has
// to be refused.
std::unique_ptr<CsPoint> makeProjectPoint(int type)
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
// With 17 significant digits two different doubles never give the same text, so comparing texts is
// as strict as comparing the values. 0.1 becomes 0.10000000000000001, which is why expected lists
// call F(0.1) instead of spelling out "0.1".
#define F(x) QString::number(x, 'g', 17)

// Every field of a model point, in declaration order, as text.
QStringList fields(CsPoint *point)
{
    // The type number decides the static_cast, so type() must match the real class of the object.
    // Tests index into the result: Id is at 0, ModelId at 1 and SeqId at 2 for all four kinds, and
    // memoryOnlyField() holds two further positions. A field added or moved here shifts those and
    // every literal list of expected values.
    switch (point->type()) {
    case 5: {
        auto *p = static_cast<CsPointAiModelRecord *>(point);
        return {N(p->Id), N(p->ModelId), N(p->SeqId), N(p->Class), N(p->Type), N(p->Deadband),
                p->ChannelName, p->ProvPoint, p->PointName, N(p->IedType), N(p->IedReference),
                N(p->IedMaxEu), N(p->IedRegNum), N(p->IedScanType), N(p->IsHex), N(p->ValueType),
                F(p->EngFactor), F(p->EngOffset)};
    }
    case 6: {
        auto *p = static_cast<CsPointDiModelRecord *>(point);
        // Type comes before Class here, while the AI list has Class first. Expected lists must
        // follow the order of their own kind.
        return {N(p->Id), N(p->ModelId), N(p->SeqId), p->ChannelName, p->ProvPoint, p->PointName,
                N(p->Type), N(p->Class), N(p->IedType), p->IedMask, N(p->IedRegNum), N(p->IedScanType),
                N(p->IsHex)};
    }
    case 8: {
        auto *p = static_cast<CsPointDoModelRecord *>(point);
        return {N(p->Id), N(p->ModelId), N(p->SeqId), p->ChannelName, p->ProvPoint, p->PointName,
                N(p->Attribute), N(p->TimeTick), N(p->Type), N(p->IedDeviceNo), N(p->IedOpType),
                p->IedStartAddr, N(p->IedOnData), N(p->IedOffData), N(p->IedRegNum), N(p->IedInvert),
                N(p->IsHex)};
    }
    default: {
        auto *p = static_cast<CsPointAccModelRecord *>(point);
        return {N(p->Id), N(p->ModelId), N(p->SeqId), p->ChannelName, p->ProvPoint, p->PointName,
                N(p->Class), N(p->FrozenClass), N(p->Type), N(p->Deadband), N(p->IedType), N(p->IedRegNum),
                N(p->IedScanType), N(p->IsHex), N(p->ValueType), F(p->EngFactor), F(p->EngOffset)};
    }
    }
}

// The apostrophe would end an SQL string literal early if it were put into a statement unescaped,
// and the comma would look like a separator between values. A round trip with these texts
// therefore also checks the quoting.
const QString kChannel = QStringLiteral("Ch'an, 1");
const QString kName = QStringLiteral("Breaker's state");

// Distinct non-default values in every field of a model point, the
// memory-only ones (DO IsHex, ACC Class) included.
void fillModel(CsPoint *point)
{
    // Id is left alone on purpose: it comes from insert(), and updateKeepsKeys() fills a point
    // after inserting it and still needs the old Id to find the row.
    switch (point->type()) {
    case 5: {
        auto *p = static_cast<CsPointAiModelRecord *>(point);
        p->ModelId = 7; p->SeqId = 9; p->Class = 11; p->Type = 12; p->Deadband = 13;
        p->ChannelName = kChannel; p->ProvPoint = QStringLiteral("1i4"); p->PointName = kName;
        p->IedType = 14; p->IedReference = 15; p->IedMaxEu = 16; p->IedRegNum = 17; p->IedScanType = 18;
        // Both factors are exact in binary and need few digits, so they survive the rounding to
        // six digits that factors() checks, and roundTrip() can expect them back unchanged.
        p->IsHex = 1; p->ValueType = 19; p->EngFactor = 0.5; p->EngOffset = -2.25;
        break;
    }
    case 6: {
        auto *p = static_cast<CsPointDiModelRecord *>(point);
        p->ModelId = 7; p->SeqId = 9; p->ChannelName = kChannel; p->ProvPoint = QStringLiteral("1i4");
        p->PointName = kName; p->Type = 3; p->Class = 2; p->IedType = 14;
        // The mask is a text column as well, so it gets an apostrophe of its own to check its
        // quoting.
        p->IedMask = QStringLiteral("0x'00F0"); p->IedRegNum = 17; p->IedScanType = 18; p->IsHex = 1;
        break;
    }
    case 8: {
        auto *p = static_cast<CsPointDoModelRecord *>(point);
        p->ModelId = 7; p->SeqId = 9; p->ChannelName = kChannel; p->ProvPoint = QStringLiteral("1i4");
        p->PointName = kName; p->Attribute = 1; p->TimeTick = 250; p->Type = 3; p->IedDeviceNo = 4;
        p->IedOpType = 5; p->IedStartAddr = QStringLiteral("0x'10"); p->IedOnData = 65280;
        p->IedOffData = 255; p->IedRegNum = 17; p->IedInvert = 1; p->IsHex = 1;
        break;
    }
    default: {
        auto *p = static_cast<CsPointAccModelRecord *>(point);
        p->ModelId = 7; p->SeqId = 9; p->ChannelName = kChannel; p->ProvPoint = QStringLiteral("1i4");
        p->PointName = kName; p->Class = 2; p->FrozenClass = 3; p->Type = 4; p->Deadband = 5;
        // IedScanType is 0 because an ACC point starts with 1, as defaults() shows. Here 0 is the
        // value that proves the field was written and read.
        p->IedType = 6; p->IedRegNum = 17; p->IedScanType = 0; p->IsHex = 1; p->ValueType = 2;
        p->EngFactor = 10; p->EngOffset = 0.125;
        break;
    }
    }
}

// Positions of the memory-only fields in fields(): they read 0 when loaded.
int memoryOnlyField(int type)
{
    // Index 16 is IsHex in the DO list and index 6 is Class in the ACC list. The result is -1 for
    // AI and DI, where every field is stored, so callers must test for a negative value before
    // indexing.
    return type == 8 ? 16 : type == 9 ? 6 : -1;
}

// Input for one setup row in the text tests. modelRows() derives the remaining numbers from the
// position of the row in the list.
struct SetupRow {
    QString name;
    int funcCode;
};

} // namespace

// QTest::addColumn and QFETCH carry QList<SetupRow> through Qt's meta type system, which needs
// this declaration. The macro specialises a Qt template, so it has to stand outside the unnamed
// namespace and ahead of the first use.
Q_DECLARE_METATYPE(SetupRow)

class TestPointModel : public QObject
{
    Q_OBJECT

    QSqlQuery *q() { return &m_db->query(); }
    // Set from init() to cleanup(); q() dereferences it and must not be called outside that span.
    std::unique_ptr<DbSession> m_db;

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so no row sees what an earlier one stored or dropped.
    void init();
    void cleanup();

    void defaults();
    // Qt Test pairs a function with its data by the _data suffix. Renaming one without the other
    // would leave the test without its rows.
    void newId_data();
    void newId();
    void roundTrip_data();
    void roundTrip();
    void loadMissingRow_data();
    void loadMissingRow();
    void removeByGivenId_data();
    void removeByGivenId();
    void updateKeepsKeys_data();
    void updateKeepsKeys();
    void factors_data();
    void factors();
    void failures_data();
    void failures();
    void convertFromProject_data();
    void convertFromProject();
    void convertRefusesOtherKinds_data();
    void convertRefusesOtherKinds();

    void setupRowsTouchNoTable();
    void setupRowsConvert();
    void setupTextsWrite_data();
    void setupTextsWrite();
    void setupTextsRead_data();
    void setupTextsRead();
};

void TestPointModel::init()
{
    m_db = std::make_unique<DbSession>();
    QVERIFY(m_db->isOpen());
    // The tables are emptied so that the tests can count rows and expect a first id of 1, whatever
    // the session starts with.
    for (int type : kModelTypes)
        QVERIFY(DbSession::exec(QLatin1String("delete from ") + tableOf(type)));
}

void TestPointModel::cleanup()
{
    m_db.reset();
}

void TestPointModel::defaults()
{
    CsPointAiModelRecord ai;
    CsPointDiModelRecord di;
    CsPointDoModelRecord dout;
    CsPointAccModelRecord acc;
    // Not everything starts at zero: EngFactor is 1 for AI and ACC, so an unset factor leaves
    // values unscaled, the DI mask is "0x0000", the DO start address is the text "0", and the ACC
    // scan type is 1.
    QCOMPARE(fields(&ai), QStringList({"0", "0", "0", "0", "0", "0", "", "", "", "0", "0", "0", "0", "0", "0",
                                       "0", "1", "0"}));
    QCOMPARE(fields(&di), QStringList({"0", "0", "0", "", "", "", "0", "0", "0", "0x0000", "0", "0", "0"}));
    QCOMPARE(fields(&dout), QStringList({"0", "0", "0", "", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                         "0", "0"}));
    QCOMPARE(fields(&acc), QStringList({"0", "0", "0", "", "", "", "0", "0", "0", "0", "0", "0", "1", "0", "0",
                                        "1", "0"}));
    // Ties the numbers in kModelTypes to the classes, since fields() and fillModel() cast on the
    // strength of type().
    QCOMPARE(QList<int>({ai.type(), di.type(), dout.type(), acc.type()}), kModelTypes);
}

void TestPointModel::newId_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("expected");
    for (int type : kModelTypes) {
        const QByteArray table = tableOf(type).toLatin1();
        QTest::addRow("%s empty", table.constData()) << type << QList<int>() << 1;
        // The new id is the largest one plus one, not the first gap: with 3 and 57 stored the
        // answer is 58, although 1 and 4 are free. An empty table gives 1.
        QTest::addRow("%s largest 57", table.constData()) << type << QList<int>{3, 57} << 58;
    }
}

void TestPointModel::newId()
{
    QFETCH(int, type);
    QFETCH(QList<int>, existing);
    QFETCH(int, expected);
    // Rows are inserted with nothing but an Id, past the point classes, so this test depends on
    // newId() alone.
    for (int id : existing)
        QVERIFY(DbSession::exec(QStringLiteral("insert into %1 (Id) values (%2)").arg(tableOf(type)).arg(id)));
    QCOMPARE(makeModelPoint(type)->newId(q()), expected);
}

void TestPointModel::roundTrip_data()
{
    QTest::addColumn<int>("type");
    for (int type : kModelTypes)
        QTest::newRow(tableOf(type).toLatin1().constData()) << type;
}

void TestPointModel::roundTrip()
{
    QFETCH(int, type);
    auto written = makeModelPoint(type);
    fillModel(written.get());
    QVERIFY(written->insert(31, q()));
    // insert() takes the id as an argument and also stores it in the object, which is what lets a
    // later update() find the row.
    QCOMPARE(fields(written.get()).first(), QStringLiteral("31"));

    auto read = makeModelPoint(type);
    QVERIFY(read->load(31, q()));
    // The expectation is taken from the written object after insert(), so it contains Id 31. The
    // memory-only field is then set to 0, because the object read back was new and the table has
    // no value for it.
    QStringList expected = fields(written.get());
    if (memoryOnlyField(type) >= 0)
        expected[memoryOnlyField(type)] = QStringLiteral("0");
    QCOMPARE(fields(read.get()), expected);
    // Reads the column without the point class. If writing and reading both altered the apostrophe
    // in matching ways, the comparison above would still pass, but this one would not.
    QCOMPARE(DbSession::value(QStringLiteral("select PointName from %1 where Id = 31").arg(tableOf(type))).toString(),
             kName);
    QCOMPARE(m_db->failureEntries(), 0);
}

// Reuses the one-row-per-kind table; the call adds the column and rows to the test now being
// prepared.
void TestPointModel::loadMissingRow_data() { roundTrip_data(); }

void TestPointModel::loadMissingRow()
{
    QFETCH(int, type);
    auto point = makeModelPoint(type);
    fillModel(point.get());
    QVERIFY(point->insert(4, q()));
    const QStringList before = fields(point.get());
    // A missing row is not an error: load() returns true and leaves each field as it was. The
    // return value alone therefore does not tell a caller that something was loaded.
    QVERIFY(point->load(999, q()));
    QCOMPARE(fields(point.get()), before);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestPointModel::removeByGivenId_data() { roundTrip_data(); }

void TestPointModel::removeByGivenId()
{
    QFETCH(int, type);
    auto a = makeModelPoint(type);
    auto b = makeModelPoint(type);
    QVERIFY(a->insert(501, q()));
    QVERIFY(b->insert(502, q()));
    QVERIFY(a->remove(q(), 502));   // the argument counts, not the object's Id
    QCOMPARE(DbSession::count(tableOf(type) + QLatin1String(" where Id = 501")), 1);
    QCOMPARE(DbSession::count(tableOf(type) + QLatin1String(" where Id = 502")), 0);
    // Removing an id that no row has also succeeds and logs no failure.
    QVERIFY(a->remove(q(), 99999));
    // The id is the integer given, written as its decimal number.
    QVERIFY(m_db->query().lastQuery().endsWith(QLatin1String(" where id = 99999")));
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestPointModel::updateKeepsKeys_data() { roundTrip_data(); }

void TestPointModel::updateKeepsKeys()
{
    QFETCH(int, type);
    auto point = makeModelPoint(type);
    // The row is inserted with defaults, so ModelId and SeqId are 0 in the table before the point
    // is filled with 7 and 9.
    QVERIFY(point->insert(600, q()));
    fillModel(point.get());   // ModelId and SeqId change in memory, the rest too
    QVERIFY(point->update(q()));

    auto read = makeModelPoint(type);
    QVERIFY(read->load(600, q()));
    QStringList expected = fields(point.get());
    // update() does not write these two columns, so the row keeps its 0 and 0 while the object
    // holds 7 and 9. Moving a point to another model or position takes more than update().
    expected[1] = expected[2] = QStringLiteral("0");   // ModelId, SeqId
    if (memoryOnlyField(type) >= 0)
        expected[memoryOnlyField(type)] = QStringLiteral("0");
    QCOMPARE(fields(read.get()), expected);

    // A point whose row is gone: the update runs and writes nothing.
    auto stray = makeModelPoint(type);
    QVERIFY(stray->insert(700, q()));
    QVERIFY(DbSession::exec(QStringLiteral("delete from %1 where Id = 700").arg(tableOf(type))));
    fillModel(stray.get());
    QVERIFY(stray->update(q()));
    // The one row left is 600. A count of 2 would mean that update() had put the deleted row 700
    // back.
    QCOMPARE(DbSession::count(tableOf(type)), 1);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestPointModel::factors_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("stored");
    // Factors are stored with six significant digits, not six decimals: 0.1234567 becomes
    // 0.123457, and 0.00001234567 keeps 1.23457 in front of its exponent. The relative change is
    // far above the tolerance QCOMPARE allows for doubles, so an unrounded value would fail.
    QTest::newRow("six digits") << 0.1234567 << 0.123457;
    QTest::newRow("exponent") << 0.00001234567 << 1.23457e-05;
    QTest::newRow("one") << 1.0 << 1.0;
}

void TestPointModel::factors()
{
    QFETCH(double, factor);
    QFETCH(double, stored);
    CsPointAiModelRecord ai;
    ai.EngFactor = factor;
    ai.EngOffset = factor;
    QVERIFY(ai.insert(1, q()));
    CsPointAccModelRecord acc;
    acc.EngFactor = factor;
    QVERIFY(acc.insert(1, q()));
    // The offset is set after the insert so that it reaches the table through update(). Rounding
    // is thus checked on both ways of writing.
    acc.EngOffset = factor;
    QVERIFY(acc.update(q()));

    CsPointAiModelRecord aiRead;
    QVERIFY(aiRead.load(1, q()));
    CsPointAccModelRecord accRead;
    QVERIFY(accRead.load(1, q()));
    QCOMPARE(aiRead.EngFactor, stored);
    QCOMPARE(aiRead.EngOffset, stored);
    QCOMPARE(accRead.EngFactor, stored);
    QCOMPARE(accRead.EngOffset, stored);
}

void TestPointModel::failures_data() { roundTrip_data(); }

void TestPointModel::failures()
{
    QFETCH(int, type);
    auto point = makeModelPoint(type);
    fillModel(point.get());
    // Without the table each statement below fails, which stands in for any database error.
    QVERIFY(DbSession::exec(QLatin1String("drop table ") + tableOf(type)));
    QVERIFY(!point->insert(12, q()));
    QCOMPARE(fields(point.get()).first(), QStringLiteral("12"));   // Id is set all the same
    // Taken after the failed insert, so it already contains Id 12. The failed load must then leave
    // all fields alone.
    const QStringList before = fields(point.get());
    QVERIFY(!point->load(12, q()));
    QCOMPARE(fields(point.get()), before);
    QVERIFY(!point->update(q()));
    QVERIFY(!point->remove(q(), 12));
    // -1 marks the failure and cannot be mistaken for a new id, as those start at 1.
    QCOMPARE(point->newId(q()), -1);
    // One entry for each of insert, load, update, remove and newId. A call that logged twice, or
    // kept quiet, would change the sum.
    QCOMPARE(m_db->failureEntries(), 5);
    QVERIFY(m_db->log().contains("select max(id) from " + tableOf(type).toLatin1()));
}

void TestPointModel::convertFromProject_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected");
    // In each list the two leading zeros are Id and ModelId: the source has 50, 51 and 52 as its
    // own keys, and none of them may turn up in the model point. SeqId is carried, 7 in this row.
    QTest::newRow("AI") << 5
                        << QStringList{"0", "0", "7", "1", "2", "3", "c", "1i2", "p", "4", "5", "6", "7",
                                       "8", "1", "9", F(0.1), "2"};
    // Class and Type differ, and each keeps its own value.
    QTest::newRow("DI") << 6 << QStringList{"0", "0", "3", "c", "1i2", "p", "5", "4", "6", "0x00FF", "7", "8", "1"};
    // IsHex is not carried.
    QTest::newRow("DO") << 8
                        << QStringList{"0", "0", "2", "c", "1i2", "p", "1", "3", "4", "5", "6", "0x10", "7", "8",
                                       "9", "1", "0"};
    // The memory-only Class is carried.
    QTest::newRow("ACC") << 9
                         << QStringList{"0", "0", "4", "c", "1i2", "p", "2", "3", "4", "5", "6", "7", "0", "1",
                                        "2", "3", "4"};
}

void TestPointModel::convertFromProject()
{
    QFETCH(int, type);
    QFETCH(QStringList, expected);

    // All four sources are filled for every data row, though the test uses just one. Within a
    // source, neighbouring numbers mostly differ, so two swapped fields would show up in the
    // comparison.
    CsPointAiRecord ai;
    ai.Id = 50; ai.ProjectId = 51; ai.DeviceId = 52; ai.SeqId = 7;
    ai.ChannelName = QStringLiteral("c"); ai.ProvPoint = QStringLiteral("1i2"); ai.PointName = QStringLiteral("p");
    ai.Class = 1; ai.Type = 2; ai.Deadband = 3; ai.IedType = 4; ai.IedReference = 5; ai.IedMaxEu = 6;
    ai.IedRegNum = 7; ai.IedScanType = 8; ai.IsHex = 1; ai.ValueType = 9; ai.EngFactor = 0.1; ai.EngOffset = 2;
    ai.Name = QStringLiteral("not carried");

    CsPointDiRecord di;
    di.Id = 50; di.ProjectId = 51; di.DeviceId = 52; di.SeqId = 3;
    di.ChannelName = QStringLiteral("c"); di.ProvPoint = QStringLiteral("1i2"); di.PointName = QStringLiteral("p");
    di.Type = 5; di.Class = 4; di.IedType = 6; di.IedMask = QStringLiteral("0x00FF"); di.IedRegNum = 7;
    di.IedScanType = 8; di.IsHex = 1;

    CsPointDoRecord dout;
    dout.Id = 50; dout.ProjectId = 51; dout.DeviceId = 52; dout.SeqId = 2;
    dout.ChannelName = QStringLiteral("c"); dout.ProvPoint = QStringLiteral("1i2");
    dout.PointName = QStringLiteral("p"); dout.Attribute = 1; dout.TimeTick = 3; dout.Type = 4;
    dout.IedDeviceNo = 5; dout.IedOpType = 6; dout.IedStartAddr = QStringLiteral("0x10"); dout.IedOnData = 7;
    dout.IedOffData = 8; dout.IedRegNum = 9; dout.IedInvert = 1; dout.IsHex = 1;

    CsPointAccRecord acc;
    acc.Id = 50; acc.ProjectId = 51; acc.DeviceId = 52; acc.SeqId = 4;
    acc.ChannelName = QStringLiteral("c"); acc.ProvPoint = QStringLiteral("1i2");
    acc.PointName = QStringLiteral("p"); acc.Class = 2; acc.FrozenClass = 3; acc.Type = 4; acc.Deadband = 5;
    acc.IedType = 6; acc.IedRegNum = 7; acc.IedScanType = 0; acc.IsHex = 1; acc.ValueType = 2;
    acc.EngFactor = 3; acc.EngOffset = 4;

    // The casts give the branches one common type; pointers to four different classes cannot be
    // mixed in a conditional expression.
    CsPoint *source = type == 5 ? static_cast<CsPoint *>(&ai)
                    : type == 6 ? static_cast<CsPoint *>(&di)
                    : type == 8 ? static_cast<CsPoint *>(&dout)
                                : static_cast<CsPoint *>(&acc);
    auto converted = makeModelPoint(type, source);
    QCOMPARE(fields(converted.get()), expected);
    // Name is not part of fields(), so it is checked here. The AI source is the one that sets a
    // Name, and a copied one would show in that row.
    QVERIFY(converted->Name.isEmpty());
}

void TestPointModel::convertRefusesOtherKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sourceType");   // -1: clone of a filled point; -2: no source
    for (int type : kModelTypes) {
        const QByteArray table = tableOf(type).toLatin1();
        for (int source = 0; source <= 4; ++source) {
            // The matching project kind is the model number minus 5: 0 for AI, 1 for DI, 3 for DO
            // and 4 for ACC. It is skipped because that conversion is meant to work, which leaves
            // four refused kinds for each model type; for type 8 these are 0, 1, 2 and 4.
            if (source != type - 5 && !(type == 8 && source == 3) && !(type == 9 && source == 4))
                QTest::addRow("%s from project type %d", table.constData(), source) << type << source;
        }
        QTest::addRow("%s from the model point of another kind", table.constData()) << type << (type == 5 ? 6 : 5);
        QTest::addRow("%s clone", table.constData()) << type << -1;
        QTest::addRow("%s from nothing", table.constData()) << type << -2;
    }
}

void TestPointModel::convertRefusesOtherKinds()
{
    QFETCH(int, type);
    QFETCH(int, sourceType);
    // A refused source is not reported. The result is simply a point with default values, so those
    // are what every row is compared with.
    const QStringList defaults = fields(makeModelPoint(type).get());

    std::unique_ptr<CsPoint> source;
    std::unique_ptr<CsPoint> result;
    if (sourceType == -1) {
        source = makeModelPoint(type);
        fillModel(source.get());
        // clone() returns a new object that the caller owns, hence the unique_ptr. It has the same
        // type, but none of the content: the filled values are gone.
        result.reset(source->clone());
    } else if (sourceType == -2) {
        result = makeModelPoint(type, nullptr);
    } else {
        source = sourceType >= 5 ? makeModelPoint(sourceType) : makeProjectPoint(sourceType);
        // The model source is filled so that a field copied by mistake would stand out. Two
        // default points would look alike with or without copying.
        if (sourceType >= 5)
            fillModel(source.get());
        result = makeModelPoint(type, source.get());
    }
    QCOMPARE(result->type(), type);
    QCOMPARE(fields(result.get()), defaults);
}

void TestPointModel::setupRowsTouchNoTable()
{
    CsIedSetupRecord device;
    CsIedSetupModelRecord model;
    QCOMPARE(device.type(), 10);
    QCOMPARE(model.type(), 11);
    const int before = m_db->failureEntries();
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsPointAiModel")));   // nothing would notice
    for (CsPoint *row : {static_cast<CsPoint *>(&device), static_cast<CsPoint *>(&model)}) {
        QVERIFY(row->insert(5, q()));
        QVERIFY(row->load(5, q()));
        QVERIFY(row->update(q()));
        QVERIFY(row->remove(q(), 5));
        // With no table to ask, the new id is 1 every time, even right after insert(5), so it does
        // not identify a setup row. The next check passes no query at all, which shows that the
        // argument is not used.
        QCOMPARE(row->newId(q()), 1);
        QCOMPARE(row->newId(nullptr), 1);
    }
    QCOMPARE(m_db->failureEntries(), before);
}

void TestPointModel::setupRowsConvert()
{
    CsIedSetupModelRecord model;
    model.ModelId = 4; model.SeqId = 5; model.RegName = QStringLiteral("CT ratio");
    model.IedRegNum = 4107; model.IedRegValue = 600; model.IedFuncCode = 2; model.IsHex = 1; model.IsHexV = 1;

    CsIedSetupRecord device(&model);
    // Unlike the points, setup rows do not carry SeqId: the model has 5 and the device row starts
    // at 0. The caller has to set the position after converting.
    QCOMPARE(QVariantList({device.ProjectId, device.DeviceId, device.SeqId}), QVariantList({0, 0, 0}));
    QCOMPARE(device.RegName, model.RegName);
    QCOMPARE(QVariantList({device.IedRegNum, device.IedRegValue, device.IedFuncCode, device.IsHex, device.IsHexV}),
             QVariantList({4107, 600, 2, 1, 1}));

    // The register value is changed from 600 to 800 so that the way back proves to read the device
    // row and not some leftover of the model.
    device.ProjectId = 1; device.DeviceId = 2; device.SeqId = 3; device.IedRegValue = 800;
    CsIedSetupModelRecord back(&device);
    QCOMPARE(QVariantList({back.ModelId, back.SeqId, back.IedRegValue}), QVariantList({0, 0, 800}));
    QCOMPARE(back.RegName, model.RegName);

    // Rows of the own kind and points are refused; so a clone is a free row.
    CsIedSetupRecord fromDevice(&device);
    CsPointAiRecord ai;
    CsIedSetupRecord fromAi(&ai);
    std::unique_ptr<CsPoint> clone(device.clone());
    QCOMPARE(clone->type(), 10);
    // The cast of the clone relies on the type check just above. All three rows must be empty
    // although two of their sources hold a name and numbers.
    for (CsIedSetupRecord *row : {&fromDevice, &fromAi, static_cast<CsIedSetupRecord *>(clone.get())}) {
        QVERIFY(row->RegName.isEmpty());
        QCOMPARE(QVariantList({row->ProjectId, row->IedRegNum, row->IedRegValue, row->IedFuncCode}),
                 QVariantList({0, 0, 0, 0}));
    }
    CsIedSetupModelRecord fromModel(&model);
    QVERIFY(fromModel.RegName.isEmpty());
    QCOMPARE(fromModel.IedRegNum, 0);
}

namespace {

// Builds rows whose numbers reveal their position: row n gets register 100 + n, value n and IsHex
// n % 2. Row 1 with function 2 is therefore written as 101@1@2@1@1. The rows are allocated with
// new, and the caller must delete them.
QList<CsPoint *> modelRows(const QList<SetupRow> &rows)
{
    QList<CsPoint *> list;
    int n = 0;
    for (const SetupRow &row : rows) {
        auto *r = new CsIedSetupModelRecord;
        r->RegName = row.name;
        r->IedRegNum = 100 + n;
        r->IedRegValue = n;
        r->IedFuncCode = row.funcCode;
        r->IsHex = n % 2;
        r->IsHexV = 1;
        list.append(r);
        ++n;
    }
    return list;
}

} // namespace

void TestPointModel::setupTextsWrite_data()
{
    QTest::addColumn<QList<SetupRow>>("rows");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<int>("kept");   // rows that keep their content

    // The first row without a name or function ends the list, so B is not written although it is
    // complete, and both texts are empty.
    QTest::newRow("no row in use") << QList<SetupRow>{{QString(), 0}, {QStringLiteral("B"), 1}}
                                   << QString() << QString() << 0;
    QTest::newRow("three rows")
            << QList<SetupRow>{{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("C"), 3}}
            << "A@B@C" << "100@0@1@0@1@101@1@2@1@1@102@2@3@0@1" << 3;
    // Row 5 is free, so r6 is not moved up but lost: five names and 25 numbers are written, and
    // kept is 5.
    QTest::newRow("rows after a free row dropped")
            << QList<SetupRow>{{"r0", 1}, {"r1", 1}, {"r2", 1}, {"r3", 1}, {"r4", 1}, {QString(), 0}, {"r6", 1}}
            << "r0@r1@r2@r3@r4"
            << "100@0@1@0@1@101@1@1@1@1@102@2@1@0@1@103@3@1@1@1@104@4@1@0@1" << 5;
    QTest::newRow("empty name ends the list")
            << QList<SetupRow>{{"A", 1}, {QString(), 1}, {"C", 1}} << "A" << "100@0@1@0@1" << 1;
    QTest::newRow("blank name ends the list")
            << QList<SetupRow>{{"A", 1}, {"   ", 1}, {"C", 1}} << "A" << "100@0@1@0@1" << 1;
    QTest::newRow("named row without function ends the list")
            << QList<SetupRow>{{"A", 1}, {"B", 0}, {"C", 1}} << "A" << "100@0@1@0@1" << 1;
    QTest::newRow("names trimmed")
            << QList<SetupRow>{{"  Baud rate ", 2}} << "Baud rate" << "100@0@2@0@1" << 1;
    // The at sign separates the entries, so one inside a name is replaced by an underscore.
    // Otherwise reading "a@b@c" would give three names for two rows and shift the numbers against
    // them.
    QTest::newRow("@ in a name")
            << QList<SetupRow>{{"a@b", 2}, {"c", 2}} << "a_b@c" << "100@0@2@0@1@101@1@2@1@1" << 2;
}

void TestPointModel::setupTextsWrite()
{
    QFETCH(QList<SetupRow>, rows);
    QFETCH(QString, names);
    QFETCH(QString, numbers);
    QFETCH(int, kept);

    QList<CsPoint *> list = modelRows(rows);
    // The targets start with old text, so a write() that left them untouched when no row is in use
    // would be caught.
    QString writtenNames = QStringLiteral("old");
    QString writtenNumbers = QStringLiteral("old");
    CsSetupRows::write(list, writtenNames, writtenNumbers);
    QCOMPARE(writtenNames, names);
    QCOMPARE(writtenNumbers, numbers);
    for (int i = 0; i < list.size(); ++i) {
        auto *row = static_cast<CsIedSetupModelRecord *>(list.at(i));
        // write() changes the list it is given: rows from the first unused one onwards are reset
        // to empty. Callers must expect dropped rows to lose their content in memory, not just in
        // the texts.
        if (i < kept) {
            QCOMPARE(row->IedRegNum, 100 + i);
        } else {
            QVERIFY2(row->RegName.isEmpty(), qPrintable(QString::number(i)));
            QCOMPARE(QVariantList({row->IedRegNum, row->IedRegValue, row->IedFuncCode, row->IsHex, row->IsHexV}),
                     QVariantList({0, 0, 0, 0, 0}));
        }
    }
    qDeleteAll(list);
}

void TestPointModel::setupTextsRead_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<int>("filled");
    QTest::addColumn<QStringList>("row0");   // name and five numbers of row 0
    QTest::addColumn<QStringList>("row1");

    const QStringList free{QString(), "0", "0", "0", "0", "0"};
    // An empty names text still counts as one filled row, though that row has no name and only
    // zeros. The returned count is therefore never proof that a named row exists.
    QTest::newRow("empty texts") << QString() << QString() << 1 << free << free;
    QTest::newRow("two rows") << "A@B" << "1@2@1@0@1@3@4@2@1@0" << 2
                              << QStringList{"A", "1", "2", "1", "0", "1"} << QStringList{"B", "3", "4", "2", "1", "0"};
    // Each row takes five numbers by position. Three are given, so row 0 gets 1, 2, 1 and zeros
    // for the rest, and row 1 gets a name with five zeros.
    QTest::newRow("numbers missing") << "A@B" << "1@2@1" << 2
                                     << QStringList{"A", "1", "2", "1", "0", "0"} << QStringList{"B", "0", "0", "0", "0", "0"};
    // Each piece is read as a decimal number, and one that is not becomes 0 without moving the
    // others: "0x10", "x" and the empty piece give 0, while both 1s stay in third and fifth place.
    QTest::newRow("numbers not decimal") << "A" << "0x10@x@1@@1" << 1
                                         << QStringList{"A", "0", "0", "1", "0", "1"} << free;
    QStringList many;
    for (int i = 0; i < 130; ++i)
        many << QStringLiteral("n%1").arg(i);
    // Names n120 to n129 are beyond the limit and ignored; the last one used is n119, in row 119.
    QTest::newRow("only 120 names") << many.join('@') << QString() << 120
                                    << QStringList{"n0", "0", "0", "0", "0", "0"} << QStringList{"n1", "0", "0", "0", "0", "0"};
}

void TestPointModel::setupTextsRead()
{
    QFETCH(QString, names);
    QFETCH(QString, numbers);
    QFETCH(int, filled);
    QFETCH(QStringList, row0);
    QFETCH(QStringList, row1);

    QList<CsPoint *> list;
    // Even positions are model rows and odd ones device rows, so row 0 and row 1 check that read()
    // fills both classes. The list has the full kRowCount rows, which must reach index 119 for the
    // last check.
    for (int i = 0; i < CsSetupRows::kRowCount; ++i)
        list.append(i % 2 ? static_cast<CsPoint *>(new CsIedSetupRecord) : new CsIedSetupModelRecord);
    QCOMPARE(CsSetupRows::read(list, names, numbers), filled);

    // Both classes have the same fields but are reached through different casts, so the type
    // number picks the branch.
    auto text = [](CsPoint *p) {
        if (p->type() == 10) {
            auto *r = static_cast<CsIedSetupRecord *>(p);
            return QStringList{r->RegName, N(r->IedRegNum), N(r->IedRegValue), N(r->IedFuncCode), N(r->IsHex),
                               N(r->IsHexV)};
        }
        auto *r = static_cast<CsIedSetupModelRecord *>(p);
        return QStringList{r->RegName, N(r->IedRegNum), N(r->IedRegValue), N(r->IedFuncCode), N(r->IsHex),
                           N(r->IsHexV)};
    };
    QCOMPARE(text(list.at(0)), row0);
    QCOMPARE(text(list.at(1)), row1);
    QCOMPARE(text(list.at(119)).first(), filled == 120 ? QStringLiteral("n119") : QString());
    qDeleteAll(list);
}

// Supplies main(), which creates the application object and runs the private slots. The class with
// Q_OBJECT is defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestPointModel)
#include "tst_pointmodel.moc"
