// The IED and power-meter model record: ConfigParam1 codec, the CsModel row,
// the model's points and its setup rows.
#include "csiedmodelrecord.h"
#include "cspointmodel.h"
#include "cssetuprow.h"
#include "dbcore_fixture.h"

#include <QtTest>

#include <memory>

namespace {

// removePoints deletes in this order, which is why the DO failure in
// removePointsFailureDeletesNothing leaves the ACC statement unsent. init() empties each table
// listed here, so a new point table must be added to start empty as well.
const QStringList kPointTables = {"CsPointAiModel", "CsPointDiModel", "CsPointAoModel", "CsPointDoModel",
                                  "CsPointAccModel"};

// Lists the six numbers in the order encodeConfigParam1 joins them with '@', so a single QCOMPARE
// covers the whole text. A new record gives 1, 1, 0, 0, 2, 0, which is the text "1@1@0@0@2@0".
QVariantList configParam1(const CsIedModelRecord &r)
{
    return {r.ScanTime1, r.ScanTime2, r.DeviceType, r.Address, r.ComPort, r.PmFlag};
}

// Reads the first column through a query of its own, so the result held by the session's shared
// query is not replaced. A failed statement yields an empty list, which then differs from any
// non-empty expected run.
QList<int> column(const QString &statement)
{
    QSqlQuery q(*gGlobal->database);
    QList<int> values;
    if (q.exec(statement)) {
        while (q.next())
            values << q.value(0).toInt();
    }
    return values;
}

// Consecutive numbers for comparing whole id columns: run(59, 128) is 59 to 186.
QList<int> run(int first, int count)
{
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << first + i;
    return values;
}

// The cast is unchecked and relies on setupRows holding CsIedSetupModelRecord objects. The list is
// empty until createDefaultPoints or loadPoints has succeeded, and i is a position from 0, so
// position 0 carries SeqId 1.
CsIedSetupModelRecord *setupRow(CsIedModelRecord &model, int i)
{
    return static_cast<CsIedSetupModelRecord *>(model.setupRows.at(i));
}

} // namespace

// Each test gets a session of its own from init(). Several tests drop tables or add refusing
// triggers and never undo that, so they depend on the next session starting with the full schema
// again. The checks on failureEntries() likewise count from zero for each test.
class TestIedModel : public QObject
{
    Q_OBJECT

    QSqlQuery &q() { return m_db->query(); }
    // Exists only between init() and cleanup(); q() dereferences it and must not be used outside
    // that span.
    std::unique_ptr<DbSession> m_db;

private Q_SLOTS:
    void init();
    void cleanup();

    void defaults();
    void decodeConfigParam1_data();
    void decodeConfigParam1();
    void insertAndLoad();
    void insertIds_data();
    void insertIds();
    void insertFailures();
    void loadMissingRowAndFailure();
    void updateKeepsOwnerKeys();
    void remove();
    void removePoints();
    void removePointsFailureDeletesNothing();
    void createDefaultPoints();
    void createDefaultPointsFailure();
    void loadPoints();
    void loadPointsEmptyTexts();
    void loadPointsFailure();
    void updatePoints();
};

// A QVERIFY that fails here makes Qt Test skip the test function, so no test runs on a
// half-prepared database.
void TestIedModel::init()
{
    m_db = std::make_unique<DbSession>();
    QVERIFY(m_db->isOpen());
    // Expected ids are written out as numbers in the tests, and they depend on the largest id in
    // each table, so the tables must start empty.
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsModel")));
    for (const QString &table : kPointTables)
        QVERIFY(DbSession::exec(QLatin1String("delete from ") + table));
}

// Ends the session before the next init(). Otherwise make_unique would build the new session while
// the old one was still open, because the old pointer is released only after the new object
// exists.
void TestIedModel::cleanup()
{
    m_db.reset();
}

void TestIedModel::defaults()
{
    CsIedModelRecord model(QStringLiteral("PM3"));
    QCOMPARE(model.Id, 0);
    QCOMPARE(model.Name, QStringLiteral("none"));
    QCOMPARE(model.ConnectionType, QStringLiteral("PM3"));
    QVERIFY(model.Category.isEmpty());
    // The defaults are not all zero: both scan times start at 1 and ComPort at 2. Decoding does
    // not fall back to them, as the "short" and "empty" rows below show.
    QCOMPARE(configParam1(model), QVariantList({1, 1, 0, 0, 2, 0}));
    QCOMPARE(model.encodeConfigParam1(), QStringLiteral("1@1@0@0@2@0"));
    QVERIFY(model.aiPoints.isEmpty() && model.setupRows.isEmpty());
}

void TestIedModel::decodeConfigParam1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("six") << "5@6@7@8@9@1" << QVariantList{5, 6, 7, 8, 9, 1};
    // Fields missing from the text become 0 and do not keep the value they had: ComPort goes from
    // its default 2 to 0.
    QTest::newRow("short") << "5@6" << QVariantList{5, 6, 0, 0, 0, 0};
    // Only the first six fields are read, so the trailing 7 and -1 have no effect.
    QTest::newRow("device text of eight") << "2@3@4@5@6@1@7@-1" << QVariantList{2, 3, 4, 5, 6, 1};
    QTest::newRow("empty") << "" << QVariantList{0, 0, 0, 0, 0, 0};
    // A field that is not a plain decimal integer reads as 0 without disturbing its neighbours:
    // "0x10", "a", the empty field and "1.5" give 0, while -3 keeps its sign and 7 stays in sixth
    // place.
    QTest::newRow("not decimal") << "0x10@a@@1.5@-3@7" << QVariantList{0, 0, 0, 0, -3, 7};
}

void TestIedModel::decodeConfigParam1()
{
    QFETCH(QString, text);
    QFETCH(QVariantList, values);
    CsIedModelRecord model;
    model.decodeConfigParam1(text);
    QCOMPARE(configParam1(model), values);
}

// Round trip of a full row: insert one record, then load it into a second one and compare field by
// field. The texts contain single and double quotes, '@' and non-Latin letters, which must come
// back unchanged.
void TestIedModel::insertAndLoad()
{
    CsIedModelRecord model(QStringLiteral("RS485"));
    model.Name = QStringLiteral("Relay 'P14x'");
    model.Description = QStringLiteral("feeder protection, \"P143\"");
    model.DeviceId = 12;
    model.ManuId = 3;
    model.ScanTime1 = 5; model.ScanTime2 = 6; model.DeviceType = 7; model.Address = 8; model.ComPort = 1;
    model.PmFlag = 1;
    model.ConfigParam2 = QStringLiteral("a@@c");
    model.ConfigParam3 = QStringLiteral("1@2");
    model.ConfigParam4 = QStringLiteral("CT ratio@Baud");
    model.ConfigChsParam4 = QStringLiteral("4107@600@2@0@0@4108@2@2@0@0");
    model.ConfigParam5 = QStringLiteral("نام");
    // insert chooses the id itself, returns it and stores it in Id. The table is empty, so both
    // are 1.
    const int id = model.insert(q());
    QCOMPARE(id, 1);
    QCOMPARE(model.Id, 1);
    QCOMPARE(DbSession::value(QStringLiteral("select ConfigParam1 from CsModel where Id = 1")).toString(),
             QStringLiteral("5@6@7@8@1@1"));

    // The reading record starts with values of its own in ConnectionType and Category. Neither is
    // a column of CsModel, so load must leave them as they are; a caller has to set them
    // separately.
    CsIedModelRecord read(QStringLiteral("kept"));
    read.Category = QStringLiteral("6");
    QVERIFY(read.load(id, q()));
    QCOMPARE(read.Id, 1);
    QCOMPARE(read.Name, model.Name);
    QCOMPARE(read.Description, model.Description);
    QCOMPARE(read.DeviceId, 12);
    QCOMPARE(read.ManuId, 3);
    QCOMPARE(configParam1(read), configParam1(model));
    QCOMPARE(read.ConfigParam2, model.ConfigParam2);
    QCOMPARE(read.ConfigParam3, model.ConfigParam3);
    QCOMPARE(read.ConfigParam4, model.ConfigParam4);
    QCOMPARE(read.ConfigChsParam4, model.ConfigChsParam4);
    QCOMPARE(read.ConfigParam5, model.ConfigParam5);
    QCOMPARE(read.ConnectionType, QStringLiteral("kept"));   // not in the row
    QCOMPARE(read.Category, QStringLiteral("6"));
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestIedModel::insertIds_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty table") << QList<int>() << 1;
    // The new id is the largest one plus one: 41 gives 42, although 1, 2 and 4 to 40 are unused.
    QTest::newRow("largest 41, lower ids free") << QList<int>{3, 41} << 42;
}

void TestIedModel::insertIds()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, expected);
    for (int id : existing)
        QVERIFY(DbSession::exec(QStringLiteral("insert into CsModel (Id) values (%1)").arg(id)));
    CsIedModelRecord model;
    QCOMPARE(model.insert(q()), expected);
    QCOMPARE(model.Id, expected);
}

void TestIedModel::insertFailures()
{
    // The insert itself fails: 0, and Id keeps the id that was tried.
    QVERIFY(DbSession::exec(QStringLiteral(
            "create trigger refuse before insert on CsModel begin select raise(abort, 'refused'); end")));
    // The trigger leaves the table readable, so the id lookup succeeds and sets Id to 1 before the
    // insert is refused. A non-zero Id is therefore no proof that the row exists; the return value
    // decides.
    CsIedModelRecord model;
    QCOMPARE(model.insert(q()), 0);
    QCOMPARE(model.Id, 1);
    QCOMPARE(m_db->failureEntries(), 1);
    // The logged statement shows the placeholders, not the values bound to them.
    QVERIFY(m_db->log().contains("insert into CsModel (Id,DeviceId,Name,Description,ManuId,ConfigParam1,"
                                 "ConfigParam2,ConfigParam3,ConfigParam4,ConfigChsParam4,ConfigParam5,ConfigChsParam2) values "
                                 "(:Id,:DeviceId,:Name,:Description,:ManuId,:ConfigParam1,:ConfigParam2,"
                                 ":ConfigParam3,:ConfigParam4,:ConfigChsParam4,:ConfigParam5,:ConfigChsParam2)"));

    // No new id: nothing is inserted.
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsModel")));
    // With the table gone the id lookup already fails, so Id stays 0. The log grows by one entry
    // only, for the lookup, because no insert follows it.
    CsIedModelRecord other;
    QCOMPARE(other.insert(q()), 0);
    QCOMPARE(other.Id, 0);
    QCOMPARE(m_db->failureEntries(), 2);
}

// A row that is not there counts as success: load returns true, logs nothing and leaves the fields
// alone. Only a statement that fails gives false, so a caller cannot learn from the result whether
// the id exists.
void TestIedModel::loadMissingRowAndFailure()
{
    CsIedModelRecord model;
    model.Name = QStringLiteral("before");
    model.ScanTime1 = 9;
    QVERIFY(model.load(77, q()));
    QCOMPARE(model.Name, QStringLiteral("before"));
    QCOMPARE(model.ScanTime1, 9);
    QCOMPARE(m_db->failureEntries(), 0);

    QVERIFY(DbSession::exec(QStringLiteral("drop table CsModel")));
    QVERIFY(!model.load(1, q()));
    QCOMPARE(model.Name, QStringLiteral("before"));
    QVERIFY(!model.update(q()));
    QVERIFY(!model.remove(q(), 1));
    // One entry each for load, update and remove.
    QCOMPARE(m_db->failureEntries(), 3);
    QVERIFY(m_db->log().contains("select Id, DeviceId, Name, Description, ManuId, ConfigParam1, ConfigParam2, "
                                 "ConfigParam3, ConfigParam4, ConfigChsParam4, ConfigParam5, ConfigChsParam2 from CsModel where id = 1"));
}

// DeviceId and ManuId are written by insert only. The record holds 40 and 50 when update runs, but
// the statement does not name these columns, so the row still reads 4 and 5.
void TestIedModel::updateKeepsOwnerKeys()
{
    CsIedModelRecord model;
    model.DeviceId = 4;
    model.ManuId = 5;
    QVERIFY(model.insert(q()) > 0);
    model.DeviceId = 40;
    model.ManuId = 50;
    model.Name = QStringLiteral("O'Neil meter");
    model.Description = QStringLiteral("d");
    model.ComPort = 3;
    model.ConfigParam2 = QStringLiteral("x@y");
    model.ConfigParam3 = QStringLiteral("3");
    model.ConfigParam4 = QStringLiteral("A");
    model.ConfigChsParam4 = QStringLiteral("1@2@1@0@0");
    model.ConfigParam5 = QStringLiteral("5");
    QVERIFY(model.update(q()));
    // lastQuery and boundValue describe the latest statement on the shared query, so they are
    // checked before load uses that query again.
    QCOMPARE(q().lastQuery(),
             QStringLiteral("update CsModel set Name=:Name,Description=:Description,ConfigParam1=:ConfigParam1,"
                            "ConfigParam2=:ConfigParam2,ConfigParam3=:ConfigParam3,ConfigParam4=:ConfigParam4,"
                            "ConfigChsParam4=:ConfigChsParam4,ConfigParam5=:ConfigParam5,ConfigChsParam2=:ConfigChsParam2 "
                            "where id = :Id"));
    QCOMPARE(q().boundValue(QStringLiteral(":Id")).toInt(), model.Id);   // bound, never pasted

    CsIedModelRecord read;
    QVERIFY(read.load(model.Id, q()));
    QCOMPARE(read.DeviceId, 4);
    QCOMPARE(read.ManuId, 5);
    QCOMPARE(read.Name, model.Name);
    QCOMPARE(read.Description, model.Description);
    QCOMPARE(read.ComPort, 3);
    QCOMPARE(QStringList({read.ConfigParam2, read.ConfigParam3, read.ConfigParam4, read.ConfigChsParam4,
                          read.ConfigParam5}),
             QStringList({"x@y", "3", "A", "1@2@1@0@0", "5"}));
}

void TestIedModel::remove()
{
    CsIedModelRecord a;
    CsIedModelRecord b;
    QVERIFY(a.insert(q()) > 0);
    QVERIFY(b.insert(q()) > 0);
    CsPointAiModelRecord point;
    point.ModelId = b.Id;
    QVERIFY(point.insert(1, &q()));
    // Moves the second row to id 12, an id neither record holds, so that the call below can only
    // succeed in deleting it by using its argument.
    QVERIFY(DbSession::exec(QStringLiteral("update CsModel set Id = 12 where Id = %1").arg(b.Id)));

    // remove goes by the id passed in, not by the record's own Id: a holds 1 and its row survives,
    // while row 12 goes.
    QVERIFY(a.remove(q(), 12));
    QCOMPARE(q().lastQuery(), QStringLiteral("delete from CsModel where id = 12"));
    QCOMPARE(DbSession::count(QStringLiteral("CsModel")), 1);
    QCOMPARE(DbSession::count(QStringLiteral("CsPointAiModel")), 1);   // only the model row
    // Deleting an id that has no row is still a success, since the statement itself runs without
    // error.
    QVERIFY(a.remove(q(), 999));
}

void TestIedModel::removePoints()
{
    for (const QString &table : kPointTables) {
        // In each table ids 1 to 3 belong to model 7 and id 4 to model 8, so a delete without the
        // right condition would show in the second count.
        for (int id = 1; id <= 4; ++id) {
            QVERIFY(DbSession::exec(QStringLiteral("insert into %1 (Id, ModelId, SeqId) values (%2, %3, %2)")
                                            .arg(table).arg(id).arg(id <= 3 ? 7 : 8)));
        }
    }
    CsIedModelRecord model;
    // removePoints goes by Id alone; the model needs no row in CsModel.
    model.Id = 7;
    model.removePoints(q());
    for (const QString &table : kPointTables) {
        QCOMPARE(DbSession::count(table + QLatin1String(" where ModelId = 7")), 0);
        QCOMPARE(DbSession::count(table + QLatin1String(" where ModelId = 8")), 1);
    }
    QCOMPARE(m_db->failureEntries(), 0);
}

// The five deletes form one change. Dropping the DO table makes the fourth statement fail after
// AI, DI and AO have been deleted, and the remaining counts of 1 show that those deletes were
// taken back.
void TestIedModel::removePointsFailureDeletesNothing()
{
    for (const QString &table : kPointTables)
        QVERIFY(DbSession::exec(QStringLiteral("insert into %1 (Id, ModelId) values (1, 7)").arg(table)));
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsPointDoModel")));
    CsIedModelRecord model;
    model.Id = 7;
    model.removePoints(q());
    QCOMPARE(m_db->failureEntries(), 1);   // the DO statement; ACC is not reached
    QVERIFY(m_db->log().contains("delete from CsPointDoModel where modelId =7"));
    QVERIFY(!m_db->log().contains("delete from CsPointAccModel"));
    for (const char *table : {"CsPointAiModel", "CsPointDiModel", "CsPointAoModel", "CsPointAccModel"})
        QCOMPARE(DbSession::count(QString(table)), 1);
}

void TestIedModel::createDefaultPoints()
{
    // Gives one table a start of its own. The first new id is the largest id plus two: 57 leads to
    // 59, and an empty table to 2.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsPointDiModel (Id, ModelId) values (57, 1)")));
    CsIedModelRecord model;
    model.Id = 7;
    QVERIFY(model.createDefaultPoints(q()));

    const struct { const char *table; int count; int firstId; QList<CsPoint *> *list; } kinds[] = {
        {"CsPointAiModel", 64, 2, &model.aiPoints},
        {"CsPointDiModel", 128, 59, &model.diPoints},   // largest id 57: 58 is skipped
        {"CsPointDoModel", 128, 2, &model.doPoints},
        {"CsPointAccModel", 64, 2, &model.accPoints},
    };
    // Reading the ids by SeqId and the SeqIds by Id proves that both rise together without gaps:
    // the AI table gets ids 2 to 65 for SeqId 1 to 64.
    for (const auto &kind : kinds) {
        const QString table = QLatin1String(kind.table);
        QCOMPARE(kind.list->size(), kind.count);
        QCOMPARE(column(QStringLiteral("select Id from %1 where ModelId = 7 order by SeqId").arg(table)),
                 run(kind.firstId, kind.count));
        QCOMPARE(column(QStringLiteral("select SeqId from %1 where ModelId = 7 order by Id").arg(table)),
                 run(1, kind.count));
    }
    auto *ai = static_cast<CsPointAiModelRecord *>(model.aiPoints.last());
    QCOMPARE(ai->Id, 65);
    QCOMPARE(ai->SeqId, 64);
    QCOMPARE(ai->EngFactor, 1.0);
    QCOMPARE(DbSession::count(QStringLiteral("CsPointAccModel where IedScanType = 1")), 64);
    QCOMPARE(DbSession::count(QStringLiteral("CsPointDiModel where IedMask = '0x0000'")), 128);

    // Default creation also fills 120 blank setup rows in memory, numbered from 1. They are not
    // turned into text here, so both setup texts stay empty until updatePoints builds them.
    QCOMPARE(model.setupRows.size(), 120);
    QCOMPARE(setupRow(model, 0)->ModelId, 7);
    QCOMPARE(setupRow(model, 0)->SeqId, 1);
    QCOMPARE(setupRow(model, 119)->SeqId, 120);
    QVERIFY(model.ConfigParam4.isEmpty() && model.ConfigChsParam4.isEmpty());
    QCOMPARE(m_db->failureEntries(), 0);
}

// The trigger refuses a single DO row, number 100 of 128. That one refusal must undo the rows in
// all the tables and leave the record's lists empty, so memory and database still agree after a
// failure.
void TestIedModel::createDefaultPointsFailure()
{
    QVERIFY(DbSession::exec(QStringLiteral(
            "create trigger refuse before insert on CsPointDoModel when new.SeqId = 100 "
            "begin select raise(abort, 'refused'); end")));
    CsIedModelRecord model;
    model.Id = 7;
    QVERIFY(!model.createDefaultPoints(q()));
    QCOMPARE(m_db->failureEntries(), 1);
    for (const QString &table : kPointTables)
        QCOMPARE(DbSession::count(table), 0);   // rolled back as one change
    QVERIFY(model.aiPoints.isEmpty() && model.doPoints.isEmpty() && model.setupRows.isEmpty());
}

void TestIedModel::loadPoints()
{
    CsIedModelRecord model;
    QVERIFY(model.insert(q()) > 0);
    // Ids in another order than SeqId, and a point of another model.
    const QList<int> seqs = {3, 1, 2};
    // Ids 10, 11 and 12 get SeqId 3, 1 and 2. If loadPoints sorted by id, the first point would be
    // "do3" and not "do1".
    for (int i = 0; i < seqs.size(); ++i) {
        CsPointDoModelRecord point;
        point.ModelId = model.Id;
        point.SeqId = seqs.at(i);
        point.PointName = QStringLiteral("do%1").arg(seqs.at(i));
        QVERIFY(point.insert(10 + i, &q()));
    }
    CsPointDoModelRecord foreign;
    foreign.ModelId = model.Id + 1;
    QVERIFY(foreign.insert(20, &q()));
    CsPointAccModelRecord acc;
    acc.ModelId = model.Id;
    acc.Class = 3;   // in memory only
    QVERIFY(acc.insert(1, &q()));

    model.ConfigParam4 = QStringLiteral("A@B");
    // Five numbers for each name in ConfigParam4, in the order IedRegNum, IedRegValue,
    // IedFuncCode, IsHex, IsHexV. Name "B" is second and so takes 3, 4, 2, 1, 0.
    model.ConfigChsParam4 = QStringLiteral("1@2@1@0@1@3@4@2@1@0");
    QVERIFY(model.loadPoints(q()));
    QVERIFY(model.aiPoints.isEmpty() && model.diPoints.isEmpty());
    QCOMPARE(model.doPoints.size(), 3);
    for (int i = 0; i < 3; ++i) {
        auto *p = static_cast<CsPointDoModelRecord *>(model.doPoints.at(i));
        QCOMPARE(p->SeqId, i + 1);
        QCOMPARE(p->PointName, QStringLiteral("do%1").arg(i + 1));
    }
    QCOMPARE(model.accPoints.size(), 1);
    // The point was inserted with Class 3, yet reads back as 0, because the value is not stored.
    QCOMPARE(static_cast<CsPointAccModelRecord *>(model.accPoints.first())->Class, 0);

    // The list is filled up to 120 rows however few the texts describe. Two are described here, so
    // from position 2 on the rows are blank with function code 0.
    QCOMPARE(model.setupRows.size(), 120);
    QCOMPARE(setupRow(model, 0)->RegName, QStringLiteral("A"));
    QCOMPARE(QVariantList({setupRow(model, 1)->IedRegNum, setupRow(model, 1)->IedRegValue,
                           setupRow(model, 1)->IedFuncCode, setupRow(model, 1)->IsHex, setupRow(model, 1)->IsHexV}),
             QVariantList({3, 4, 2, 1, 0}));
    QVERIFY(setupRow(model, 2)->RegName.isEmpty());
    QCOMPARE(setupRow(model, 2)->IedFuncCode, 0);
    QCOMPARE(m_db->failureEntries(), 0);
}

// No points and no setup texts is a valid state: loadPoints returns true and still supplies the
// 120 blank setup rows, so code that indexes them need not check the size.
void TestIedModel::loadPointsEmptyTexts()
{
    CsIedModelRecord model;
    model.Id = 3;
    QVERIFY(model.loadPoints(q()));
    QCOMPARE(model.setupRows.size(), 120);
    for (int i = 0; i < 120; ++i) {
        QVERIFY(setupRow(model, i)->RegName.isEmpty());
        QCOMPARE(setupRow(model, i)->IedRegNum + setupRow(model, i)->IedFuncCode, 0);
    }
}

// A failed load is not undone in memory, unlike a failed createDefaultPoints. AI was read before
// the missing DI table stopped the work, so its point stays in the list, while the setup rows,
// which come after the points, are not built. The caller must heed the false result.
void TestIedModel::loadPointsFailure()
{
    CsPointAiModelRecord ai;
    ai.ModelId = 3;
    QVERIFY(ai.insert(1, &q()));
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsPointDiModel")));
    CsIedModelRecord model;
    model.Id = 3;
    QVERIFY(!model.loadPoints(q()));
    QCOMPARE(model.aiPoints.size(), 1);   // loaded before the failure
    QVERIFY(model.setupRows.isEmpty());
    QCOMPARE(m_db->failureEntries(), 1);
    QVERIFY(m_db->log().contains(" from CsPointDiModel where ModelId = 3 order by SeqId ASC"));
}

void TestIedModel::updatePoints()
{
    CsIedModelRecord model;
    QVERIFY(model.insert(q()) > 0);
    QVERIFY(model.createDefaultPoints(q()));
    auto *ai = static_cast<CsPointAiModelRecord *>(model.aiPoints.at(5));
    ai->PointName = QStringLiteral("Ua");
    ai->SeqId = 99;   // never written by update
    auto *acc = static_cast<CsPointAccModelRecord *>(model.accPoints.last());
    // Stored rounded: 0.1234567 comes back as 0.123457, so an edited factor may differ slightly
    // from the one in memory after a reload.
    acc->EngFactor = 0.1234567;

    setupRow(model, 0)->RegName = QStringLiteral(" CT ratio ");
    setupRow(model, 0)->IedRegNum = 4109;
    setupRow(model, 0)->IedRegValue = 600;
    setupRow(model, 0)->IedFuncCode = 1;
    // Row 1 stays free; row 2 is dropped.
    setupRow(model, 2)->RegName = QStringLiteral("C");
    // A setup row counts only up to the first free one. Row 1 is free, so "C" in row 2 is left out
    // of the texts and also blanked in memory.
    setupRow(model, 2)->IedFuncCode = 1;
    QVERIFY(model.updatePoints(q()));
    // updatePoints writes the points to their tables but puts the setup rows only into the
    // record's two texts, trimming the name on the way. They reach CsModel with the update() call
    // below, so update() has to come second.
    QCOMPARE(model.ConfigParam4, QStringLiteral("CT ratio"));
    QCOMPARE(model.ConfigChsParam4, QStringLiteral("4109@600@1@0@0"));
    QVERIFY(setupRow(model, 2)->RegName.isEmpty());
    QCOMPARE(setupRow(model, 2)->IedFuncCode, 0);
    QVERIFY(model.update(q()));

    CsIedModelRecord read;
    QVERIFY(read.load(model.Id, q()));
    QVERIFY(read.loadPoints(q()));
    QCOMPARE(static_cast<CsPointAiModelRecord *>(read.aiPoints.at(5))->PointName, QStringLiteral("Ua"));
    // The point at position 5 has SeqId 6 in its row; the 99 set in memory is gone after the
    // reload.
    QCOMPARE(static_cast<CsPointAiModelRecord *>(read.aiPoints.at(5))->SeqId, 6);
    QCOMPARE(static_cast<CsPointAccModelRecord *>(read.accPoints.last())->EngFactor, 0.123457);
    QCOMPARE(setupRow(read, 0)->RegName, QStringLiteral("CT ratio"));
    QCOMPARE(setupRow(read, 0)->IedRegValue, 600);
    QVERIFY(setupRow(read, 1)->RegName.isEmpty());
    QCOMPARE(m_db->failureEntries(), 0);
}

QTEST_MAIN(TestIedModel)
#include "tst_iedmodel.moc"
