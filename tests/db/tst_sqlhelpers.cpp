// The SQL helpers of the application object and the database connection,
// through QSQLITE and through QODBC with the SQLite3 ODBC driver.
#include "csmanurecord.h"
#include "cspoint.h"
#include "cspointrows.h"
#include "csprojectgrouprecord.h"
#include "dbcore_fixture.h"
#include "gdbutil.h"
#include "growbatch.h"

#include <QSqlDriver>
#include <QtTest>

#include <memory>

// Runs the application object's SQL helpers, the record inserts, transactions and row batches
// against a real database, then checks how the connection manager picks drivers, names and
// failures. QTestLib repeats the tests for each driver row of initTestCase_data(); init() opens a
// new session before each data row of a test and cleanup() drops it. The helpers are reached
// through the global gGlobal, so they share the session's connection, and the session's log shows
// whether a helper reported a failure. The connection manager's tests run under the SQLITE row
// only.
class TestSqlHelpers : public QObject
{
    Q_OBJECT

private:
    // Owned for the length of one data row. Tests compare failureEntries() with absolute numbers
    // such as 0 or 1, so a session kept across rows would carry earlier failures into later
    // checks.
    std::unique_ptr<DbSession> m_db;
    bool sqliteOnly() const;
    void addProject(int id, int groupId, const QString &name);

private slots:
    void initTestCase_data();
    void init();
    void cleanup();

    // QTestLib pairs a slot with the one of the same name plus "_data" and runs it once per row
    // given there, so the two names must be changed together.
    void singleValueHelpers_data();
    void singleValueHelpers();
    void failingStatementLogsOnce_data();
    void failingStatementLogsOnce();
    void selectCount();
    void selectRowsFormat_data();
    void selectRowsFormat();
    void selectRowsNoRowAndFailure();
    void quoteInTextKey();
    void execSql();
    void insertIds_data();
    void insertIds();
    void transactions();
    void rowBatch_data();
    void rowBatch();
    void failedRowBatchChangesNothing();

    void driverTable_data();
    void driverTable();
    void databaseNames_data();
    void databaseNames();
    void connectionName_data();
    void connectionName();
    void connectionReuse();
    void failedConnection();
};

// Fills the global data table. Its rows multiply with a test's own rows: two drivers and the
// eleven rows of singleValueHelpers give 22 runs.
void TestSqlHelpers::initTestCase_data()
{
    QTest::addColumn<QString>("driverType");
    // With a test server only the QPSQL row exists, so the tests that ask sqliteOnly() are skipped
    // for that whole run.
    if (!TestInstallation::serverConnectionFile().isEmpty()) {
        QTest::newRow("QPSQL") << QStringLiteral("PSQL7");   // the test server's database
        return;
    }
    QTest::newRow("QSQLITE") << QStringLiteral("SQLITE");
    QTest::newRow("QODBC") << QStringLiteral("ODBC3");
}

void TestSqlHelpers::init()
{
    QFETCH_GLOBAL(QString, driverType);
    m_db = std::make_unique<DbSession>(driverType);
    QVERIFY(m_db->installation().isValid());
    QVERIFY2(m_db->isOpen(), qPrintable(QString::fromUtf8(m_db->log())));
    // Guards against a run that passes on the wrong driver: for the row "ODBC3" the open
    // connection must report "QODBC".
    const QString expected = GDBManager::qtDriverName(driverType);
    QCOMPARE(gGlobal->database->driverName(), expected);
    // The tests insert projects under fixed ids and count rows by group, so projects already in
    // the table would clash with them or change the counts.
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsProject")));
}

void TestSqlHelpers::cleanup()
{
    m_db.reset();
}

// Lets tests that do not vary with the open database run once instead of once per driver. It reads
// the global row, so it works only while a test is running.
bool TestSqlHelpers::sqliteOnly() const
{
    QFETCH_GLOBAL(QString, driverType);
    return driverType == QLatin1String("SQLITE");
}

// Inserts a project with bound values, so quotes and line breaks in the name arrive unchanged.
// Description and Comment are not set; selectRowsFormat() counts on them being NULL. A failed
// check here returns from this function only: the calling test is marked as failed but goes on.
void TestSqlHelpers::addProject(int id, int groupId, const QString &name)
{
    QSqlQuery q(*gGlobal->database);
    q.prepare(QStringLiteral("insert into CsProject (Id, ProjectGroupId, Name) values (:id, :g, :n)"));
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":g"), groupId);
    q.bindValue(QStringLiteral(":n"), name);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

// Names the helper to call in a data row. The rows hold it cast to int, as their column is
// declared as int.
enum Helper { SelectValue, SelectIntValue, SelectIntValueByText, SelectCount };

// Runs one helper and gives its result as text.
static QString runHelper(int helper, const QString &table, const QString &column,
                         const QString &keyColumn, const QString &key)
{
    // Keys are text in the data rows. The integer-key helpers get them through toInt(), which
    // makes 0 of a text that is no number; only selectIntValueByText takes the text as it is. The
    // default branch serves SelectCount, which ignores the column, so a further enum value needs a
    // case of its own.
    switch (helper) {
    case SelectValue:
        return gGlobal->selectValue(table, column, keyColumn, key.toInt());
    case SelectIntValue:
        return QString::number(gGlobal->selectIntValue(table, column, keyColumn, key.toInt()));
    case SelectIntValueByText:
        return QString::number(gGlobal->selectIntValueByText(table, column, keyColumn, key));
    default:
        return QString::number(gGlobal->selectCount(table, keyColumn, key.toInt()));
    }
}

void TestSqlHelpers::singleValueHelpers_data()
{
    QTest::addColumn<int>("helper");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("selectValue found") << int(SelectValue) << "Name" << "Id" << "5" << "Gamma";
    // A missing row shows as an empty text here and as 0 for the integer helpers, so a caller
    // cannot tell it from a stored empty text or 0.
    QTest::newRow("selectValue no row") << int(SelectValue) << "Name" << "Id" << "99" << "";
    // The column argument may be an SQL expression. Projects 4 and 5 are in group 3, so the count
    // is 2.
    QTest::newRow("selectValue expression") << int(SelectValue) << "count(*) as CNT" << "ProjectGroupId" << "3" << "2";
    QTest::newRow("selectIntValue found") << int(SelectIntValue) << "ProjectGroupId" << "Id" << "5" << "3";
    QTest::newRow("selectIntValue no row") << int(SelectIntValue) << "ProjectGroupId" << "Id" << "99" << "0";
    QTest::newRow("byText found") << int(SelectIntValueByText) << "Id" << "Name" << "Gamma" << "5";
    // The text key matches without regard to case: "gamma" finds the row "Gamma", id 5.
    QTest::newRow("byText no case") << int(SelectIntValueByText) << "Id" << "Name" << "gamma" << "5";
    QTest::newRow("byText no row") << int(SelectIntValueByText) << "Id" << "Name" << "Delta" << "0";
    // The key column is put into the condition as SQL, so a further condition can stand before it.
    // "Beta" is the name of both project 4 (group 3) and project 6 (group 1); the group leaves
    // only 4.
    QTest::newRow("byText further condition")
            << int(SelectIntValueByText) << "Id" << "ProjectGroupId=3 AND Name" << "Beta" << "4";
    QTest::newRow("selectCount") << int(SelectCount) << "" << "ProjectGroupId" << "3" << "2";
    QTest::newRow("selectCount none") << int(SelectCount) << "" << "ProjectGroupId" << "8" << "0";
}

void TestSqlHelpers::singleValueHelpers()
{
    QFETCH(int, helper);
    QFETCH(QString, column);
    QFETCH(QString, keyColumn);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    addProject(4, 3, QStringLiteral("Beta"));
    addProject(5, 3, QStringLiteral("Gamma"));
    addProject(6, 1, QStringLiteral("Beta"));

    QCOMPARE(runHelper(helper, QStringLiteral("CsProject"), column, keyColumn, key), expected);
    // Finding no row is an ordinary result and must not be logged as a failure.
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestSqlHelpers::failingStatementLogsOnce_data()
{
    QTest::addColumn<int>("helper");
    QTest::addColumn<QString>("expected");
    QTest::newRow("selectValue") << int(SelectValue) << "";
    QTest::newRow("selectIntValue") << int(SelectIntValue) << "0";
    QTest::newRow("selectIntValueByText") << int(SelectIntValueByText) << "0";
    QTest::newRow("selectCount") << int(SelectCount) << "0";
}

// A failed statement gives the same result as no row found, so the log is the only thing that
// tells the two apart. The entry must appear exactly once.
void TestSqlHelpers::failingStatementLogsOnce()
{
    QFETCH(int, helper);
    QFETCH(QString, expected);
    QCOMPARE(runHelper(helper, QStringLiteral("NoSuchTable"), QStringLiteral("Name"),
                       QStringLiteral("Id"), QStringLiteral("1")),
             expected);
    QCOMPARE(m_db->failureEntries(), 1);
    const QString log = QString::fromUtf8(m_db->log());
    QVERIFY(log.contains(QLatin1String("  line: ")));
    // The entry carries the failed statement itself, right after the message and on a line of its
    // own, with CR LF line ends.
    QVERIFY(log.contains(QLatin1String("\r\nquery database : Exec sql failed!\r\nselect ")));
    QVERIFY(log.contains(QLatin1String("NoSuchTable")));
}

// Counting in an empty table gives 0 without a log entry, unlike the 0 that stands for a failed
// statement.
void TestSqlHelpers::selectCount()
{
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsDevice")));
    QCOMPARE(gGlobal->selectCount(QStringLiteral("CsDevice"), QStringLiteral("ProjectId"), 1), 0);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestSqlHelpers::selectRowsFormat_data()
{
    QTest::addColumn<bool>("textKey");
    QTest::newRow("integer key") << false;
    QTest::newRow("text key") << true;
}

void TestSqlHelpers::selectRowsFormat()
{
    QFETCH(bool, textKey);
    // Project 8 goes in before project 7, so output in insertion order would not pass for output
    // sorted by id.
    addProject(8, 2, QStringLiteral("line\r\nbreak"));
    addProject(7, 2, QStringLiteral("lone\nfeed"));
    addProject(9, 1, QStringLiteral("other"));
    QVERIFY(DbSession::exec(QStringLiteral("update CsProject set Comment = 'x' where Id = 7")));

    // The text already there must survive, as selectRows appends to it. Each row starts with CR
    // LF, then its fields: project 7 has an empty Description between two separators, and project
    // 8 ends in two separators for its two NULL fields. In the expected literal a \x escape takes
    // in all hex digits that follow, so a field placed after \x07 must not begin with 0-9 or a-f.
    QString out = QStringLiteral("HEAD");
    const bool ok = textKey
            ? gGlobal->selectRows(out, QStringLiteral("Id,Name,Description,Comment"), QStringLiteral("CsProject"),
                                  QStringLiteral("ProjectGroupId"), QStringLiteral("2"))
            : gGlobal->selectRows(out, QStringLiteral("Id,Name,Description,Comment"), QStringLiteral("CsProject"),
                                  QStringLiteral("ProjectGroupId"), 2);
    QVERIFY(ok);
    // Ascending id; fields joined by 0x07; CR LF pairs and lone LFs removed;
    // NULL fields empty.
    QCOMPARE(out, QStringLiteral("HEAD\r\n7\x07lonefeed\x07\x07x\r\n8\x07linebreak\x07\x07"));
}

// No row counts as success and a failed statement does not; in both cases the output keeps what it
// held before.
void TestSqlHelpers::selectRowsNoRowAndFailure()
{
    QString out = QStringLiteral("HEAD");
    QVERIFY(gGlobal->selectRows(out, QStringLiteral("Id,Name"), QStringLiteral("CsProject"),
                                QStringLiteral("ProjectGroupId"), 77));
    QCOMPARE(out, QStringLiteral("HEAD"));
    QCOMPARE(m_db->failureEntries(), 0);

    QVERIFY(!gGlobal->selectRows(out, QStringLiteral("Id,Name"), QStringLiteral("NoSuchTable"),
                                 QStringLiteral("Id"), 1));
    QCOMPARE(out, QStringLiteral("HEAD"));
    QCOMPARE(m_db->failureEntries(), 1);
}

void TestSqlHelpers::quoteInTextKey()
{
    // The apostrophe would end an unescaped text literal, and the rest would then be read as SQL.
    // The same name serves as key for selectIntValueByText and selectRows, and the lookup by id
    // between them shows that the row and its table are still there.
    const QString name = QStringLiteral("O'Brien's; drop table CsProject --");
    addProject(12, 3, name);
    QCOMPARE(gGlobal->selectIntValueByText(QStringLiteral("CsProject"), QStringLiteral("Id"),
                                           QStringLiteral("Name"), name), 12);
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Name"), QStringLiteral("Id"), 12),
             name);
    QString out;
    QVERIFY(gGlobal->selectRows(out, QStringLiteral("Id"), QStringLiteral("CsProject"), QStringLiteral("Name"), name));
    QCOMPARE(out, QStringLiteral("\r\n12"));
    QCOMPARE(m_db->failureEntries(), 0);
}

// The result shows in the database and the log: the good insert leaves one row and no entry, the
// bad one adds a single entry.
void TestSqlHelpers::execSql()
{
    gGlobal->execSql(QStringLiteral("insert into CsProjectGroup (Id, Name) values (31, 'G')"));
    QCOMPARE(DbSession::count(QStringLiteral("CsProjectGroup where Id = 31")), 1);
    QCOMPARE(m_db->failureEntries(), 0);
    gGlobal->execSql(QStringLiteral("insert into NoSuchTable values (1)"));
    QCOMPARE(m_db->failureEntries(), 1);
}

void TestSqlHelpers::insertIds_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("expected");
    // A new id is the largest existing id plus one, or 1 in an empty table. Gaps are not filled:
    // with 3, 41 and 17 present the next is 42, not 1 or 4.
    QTest::newRow("empty table") << QList<int>() << 1;
    QTest::newRow("largest 41") << QList<int>{41} << 42;
    QTest::newRow("lower ids free") << QList<int>{3, 41, 17} << 42;
}

void TestSqlHelpers::insertIds()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, expected);
    // Both tables are emptied and given the same ids, so that one expected value holds for both
    // record types.
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsProjectGroup")));
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsManu")));
    for (int id : existing) {
        QVERIFY(DbSession::exec(QStringLiteral("insert into CsProjectGroup (Id, Name) values (%1, 'g')").arg(id)));
        QVERIFY(DbSession::exec(QStringLiteral("insert into CsManu (Id, Name) values (%1, 'm')").arg(id)));
    }
    CsProjectGroupRecord group;
    QCOMPARE(group.insert(m_db->query()), expected);
    // insert() both returns the new id and stores it in the record, so the record can be used for
    // later statements at once.
    QCOMPARE(group.Id, expected);
    CsManuRecord manu;
    QCOMPARE(manu.insert(m_db->query()), expected);
    QCOMPARE(DbSession::count(QStringLiteral("CsManu where Id = %1").arg(expected)), 1);
}

void TestSqlHelpers::transactions()
{
    QSqlQuery &q = m_db->query();
    QVERIFY(GGlobal::beginTransaction(q));
    gGlobal->execSql(QStringLiteral("insert into CsProjectGroup (Id, Name) values (51, 'rolled back')"));
    // The uncommitted row is visible because gGlobal's helpers work on the same connection as the
    // transaction.
    QCOMPARE(gGlobal->selectCount(QStringLiteral("CsProjectGroup"), QStringLiteral("Id"), 51), 1);
    // The result tells whether the change was committed, so a rollback that was asked for returns
    // false as well; false alone does not mean that a statement failed.
    QVERIFY(!GGlobal::endTransaction(q, false));
    QCOMPARE(gGlobal->selectCount(QStringLiteral("CsProjectGroup"), QStringLiteral("Id"), 51), 0);

    QVERIFY(GGlobal::beginTransaction(q));
    gGlobal->execSql(QStringLiteral("insert into CsProjectGroup (Id, Name) values (52, 'kept')"));
    QVERIFY(gGlobal->selectValue(QStringLiteral("CsProjectGroup"), QStringLiteral("Name"), QStringLiteral("Id"), 52)
            == QLatin1String("kept"));   // leaves a result set open on the query
    // The commit must succeed although the select before it may still have its result open.
    QVERIFY(GGlobal::endTransaction(q, true));
    QCOMPARE(DbSession::count(QStringLiteral("CsProjectGroup where Id = 52")), 1);
    QCOMPARE(m_db->failureEntries(), 0);
}

// Rows written through a batch reach the database as the rows they are: an
// update of a row inserted in the same batch ends as updated, every value
// bound (quotes, Persian, empty texts, numbers), also across more rows than
// one statement takes; new ids count the rows written. On the server the rows
// wait for the batch to be sent, and a batch opened inside another waits for
// the outer one.
void TestSqlHelpers::rowBatch_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("few") << 3;
    // Two rows more than one statement holds, so the batch has to split: one full statement and a
    // rest of two rows.
    QTest::newRow("more than one statement takes")
            << GDb::rowsPerStatement(int(CsPointRows::kind(0)->columns.size())) + 2;
}

void TestSqlHelpers::rowBatch()
{
    QFETCH(int, rows);
    QSqlQuery &q = m_db->query();
    const QString table = CsPointRows::kind(0)->table;
    // Rows in the table before the send.
    const int writtenAtOnce = GRowBatch::takesMultiRowStatements(q.driver()) ? 0 : rows;
    // Keeps the records beyond the batch: the last one is changed and updated after its insert,
    // and the ids are read from them at the end.
    std::vector<std::unique_ptr<CsPointAiRecord>> points;
    QVERIFY(GGlobal::beginTransaction(q));
    {
        // This scope ends before the transaction does, so the batch and the writer are gone by the
        // time of the commit.
        GRowBatch batch(q);
        CsPointRows::Writer writer(q);
        const int first = GDB_NEXT_ID(q, table);
        QVERIFY(first > 0);
        for (int i = 0; i < rows; ++i) {
            auto point = std::make_unique<CsPointAiRecord>();
            point->ProjectId = 7;
            point->SeqId = i;
            // Even rows get a null QString, which must arrive as an empty text and not as NULL;
            // odd rows get an apostrophe and Persian letters.
            point->ChannelName = i % 2 ? QStringLiteral("it's «کانال» %1").arg(i) : QString();
            point->PointName = QStringLiteral("P%1").arg(i);
            point->IedRegNum = 40000 + i;
            point->EngFactor = 0.5;
            QVERIFY(writer.insert(*point, first + i));
            points.push_back(std::move(point));
        }
        // The next id must take waiting rows into account, though the table does not show them
        // yet. Otherwise two inserts in one batch could get the same id.
        QCOMPARE(GDB_NEXT_ID(q, table), first + rows);
        // The last row may still be waiting, so its update must take effect after its insert and
        // not find an empty table.
        points.back()->PointName = QStringLiteral("renamed ' twice");
        QVERIFY(writer.update(*points.back()));
        {
            GRowBatch inner(q);
            // The parentheses around the lists are needed: the preprocessor does not treat braces
            // as grouping, so the commas inside would split the macro's arguments.
            QVERIFY(GDB_UPDATE_ROW(q, table, (QStringList{QStringLiteral("Id"), QStringLiteral("PointName")}),
                                   (QVariantList{first, QStringLiteral("first")})));
            // An inner batch reports success without sending anything; the count that follows
            // shows that its update and the rows before it still wait for the outer batch.
            QVERIFY(inner.send());
        }
        QCOMPARE(DbSession::count(table + QLatin1String(" where ProjectId = 7")), writtenAtOnce);
        QVERIFY(writer.send());   // joined: the outer batch sends
        QCOMPARE(DbSession::count(table + QLatin1String(" where ProjectId = 7")), writtenAtOnce);
        // This is the send that brings waiting rows to the server. It has to come before
        // endTransaction(), or they would not be part of the commit.
        QVERIFY(batch.send());
    }
    QVERIFY(GGlobal::endTransaction(q, true));
    QCOMPARE(DbSession::count(table + QLatin1String(" where ProjectId = 7")), rows);
    const int first = points.front()->Id;
    QCOMPARE(DbSession::value(QStringLiteral("select PointName from %1 where Id = %2").arg(table).arg(first)).toString(),
             QStringLiteral("first"));
    QCOMPARE(DbSession::value(QStringLiteral("select PointName from %1 where Id = %2").arg(table).arg(points.back()->Id))
                     .toString(),
             QStringLiteral("renamed ' twice"));
    // Ids were given in order from the first, so this is the row with i = 1, the first with a
    // channel name.
    const int odd = first + 1;
    QCOMPARE(DbSession::value(QStringLiteral("select ChannelName from %1 where Id = %2").arg(table).arg(odd)).toString(),
             QStringLiteral("it's «کانال» 1"));
    // Rows with an even i have the empty name: of 3 rows these are i = 0 and 2, and (3 + 1) / 2 =
    // 2. A NULL would not match the comparison with '' and the count would fall short.
    QCOMPARE(DbSession::count(table + QStringLiteral(" where ProjectId = 7 and ChannelName = ''")), (rows + 1) / 2);
    // The sum of 40000 + i over all rows: for 3 rows 120000 + 0 + 1 + 2 = 120003. A lost, doubled
    // or mixed-up number changes it.
    QCOMPARE(DbSession::value(QStringLiteral("select sum(IedRegNum) from %1 where ProjectId = 7").arg(table)).toLongLong(),
             qlonglong(rows) * 40000 + qlonglong(rows) * (rows - 1) / 2);
    QCOMPARE(DbSession::value(QStringLiteral("select EngFactor from %1 where Id = %2").arg(table).arg(odd)).toDouble(),
             0.5);
    QCOMPARE(m_db->failureEntries(), 0);
}

// A row the database refuses fails the send, which is logged; the change
// rolls back whole.
void TestSqlHelpers::failedRowBatchChangesNothing()
{
    QSqlQuery &q = m_db->query();
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsProjectGroup")));
    QVERIFY(GGlobal::beginTransaction(q));
    // Starts as true so that the check after the block passes only if send() really returned
    // false.
    bool sent = true;
    {
        GRowBatch batch(q);
        CsProjectGroupRecord a;
        a.Name = QStringLiteral("first");
        // A valid row comes first, and the next insert repeats its id. The table must end empty,
        // which shows that the valid row is rolled back too.
        QVERIFY(a.insert(q) > 0);
        const QStringList columns = {QStringLiteral("Id"), QStringLiteral("Name")};
        // Refused at once where rows do not wait, else when they are sent.
        const bool written = GDB_INSERT_ROW(q, QStringLiteral("CsProjectGroup"), columns,
                                            (QVariantList{a.Id, QStringLiteral("again")}));
        // Where rows wait, the insert returns true as nothing has been tried yet; where they are
        // written at once, it returns false here.
        QCOMPARE(written, GRowBatch::takesMultiRowStatements(q.driver()));
        // Must be false on both kinds of driver: a batch whose row was refused earlier also fails
        // its send, so a caller may rely on this one result.
        sent = batch.send();
    }
    QVERIFY(!sent);
    // The result of the send decides between commit and rollback, which is how a refused row
    // undoes the whole change.
    QVERIFY(!GGlobal::endTransaction(q, sent));
    QCOMPARE(DbSession::count(QStringLiteral("CsProjectGroup")), 0);
    // One refusal makes one log entry, whether it came at the insert or at the send; the failed
    // send does not log it a second time.
    QCOMPARE(m_db->failureEntries(), 1);
}

// --- the connection ---------------------------------------------------------

void TestSqlHelpers::driverTable_data()
{
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("driver");
    QTest::newRow("MYSQL3") << "MYSQL3" << "QMYSQL";
    QTest::newRow("OCI8") << "OCI8" << "QOCI";
    QTest::newRow("ODBC3") << "ODBC3" << "QODBC";
    QTest::newRow("PSQL7") << "PSQL7" << "QPSQL";
    QTest::newRow("TDS7") << "TDS7" << "QODBC";
    QTest::newRow("DB2") << "DB2" << "QDB2";
    QTest::newRow("SQLITE") << "SQLITE" << "QSQLITE";
    // A short name that is not in the table, the empty one included, gives QODBC instead of an
    // error.
    QTest::newRow("empty") << "" << "QODBC";
    QTest::newRow("lower case") << "odbc3" << "QODBC";
    QTest::newRow("unknown") << "ACCESS" << "QODBC";
}

void TestSqlHelpers::driverTable()
{
    // The result depends on the arguments alone, so repeating the test for each driver would add
    // nothing.
    if (!sqliteOnly())
        QSKIP("independent of the open connection");
    QFETCH(QString, shortName);
    QFETCH(QString, driver);
    QCOMPARE(GDBManager::qtDriverName(shortName), driver);
}

void TestSqlHelpers::databaseNames_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("odbcDriver");
    QTest::addColumn<QString>("expected");
    // For ODBC the name becomes a whole connection string, and its form follows the ODBC driver:
    // the Access one gets DBQ with a .mdb file and empty credentials, the SQLite one gets DATABASE
    // with a .db file.
    QTest::newRow("access") << "QODBC" << "Microsoft Access Driver (*.mdb)"
                            << "DRIVER={Microsoft Access Driver (*.mdb)};FIL={MS Access};"
                               "DBQ=./database/project.mdb;UID=;PWD=;";
    QTest::newRow("sqlite odbc") << "QODBC" << "SQLite3"
                                 << "DRIVER={SQLite3};DATABASE=./database/project.db;BigInt=1;";
    // SQLite gets a path relative to the working directory, so the program must run in the folder
    // that holds "database". Other drivers get the bare name, as the last row shows.
    QTest::newRow("sqlite") << "QSQLITE" << "" << "./database/project.db";
    QTest::newRow("other") << "QPSQL" << "" << "project";
}

void TestSqlHelpers::databaseNames()
{
    if (!sqliteOnly())
        QSKIP("independent of the open connection");
    QFETCH(QString, driver);
    QFETCH(QString, odbcDriver);
    QFETCH(QString, expected);
    QCOMPARE(GDBManager::databaseNameFor(driver, odbcDriver, QStringLiteral("project")), expected);
}

void TestSqlHelpers::connectionName_data()
{
    QTest::addColumn<QString>("driverType");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ODBC3") << "ODBC3" << "project";
    QTest::newRow("SQLITE") << "SQLITE" << "project";
    QTest::newRow("PSQL7") << "PSQL7" << "project";
    // A driver type that is empty or not matched exactly leaves the connection without a name;
    // "odbc3" in lower case does not count as ODBC3.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("unknown") << "odbc3" << "";
}

void TestSqlHelpers::connectionName()
{
    if (!sqliteOnly())
        QSKIP("independent of the open connection");
    QFETCH(QString, driverType);
    QFETCH(QString, expected);
    GDBManager manager;
    manager.driverType = driverType;
    manager.databaseName = QStringLiteral("project");
    manager.initConnectionParam();
    QCOMPARE(manager.connectionName, expected);
    // The parameters are filled in even when no connection name came out, and they keep the driver
    // type as it was given.
    QVERIFY(manager.param);
    QCOMPARE(manager.param->databaseName, QStringLiteral("project"));
    QCOMPARE(manager.param->driverType, driverType);
}

void TestSqlHelpers::connectionReuse()
{
    if (!sqliteOnly())
        QSKIP("independent of the open connection");
    // The open connection "zandrel" is reused by a second manager of that name,
    // and its settings are overwritten.
    const int registered = QSqlDatabase::connectionNames().size();
    GDBManager manager;
    manager.driverType = QStringLiteral("SQLITE");
    manager.databaseName = QStringLiteral("zandrel");
    manager.userName = QStringLiteral("someone");
    manager.initConnectionParam();
    QSqlDatabase *db = manager.getDatabase();
    QVERIFY(db);
    // A second call returns the same object, so callers may ask for the database repeatedly
    // without setting it up again.
    QCOMPARE(manager.getDatabase(), db);
    QCOMPARE(QSqlDatabase::connectionNames().size(), registered);
    // Passing false looks the connection up without opening it; only its settings are of interest
    // here.
    QCOMPARE(QSqlDatabase::database(QStringLiteral("zandrel"), false).userName(), QStringLiteral("someone"));
    QVERIFY(manager.connect());
}

void TestSqlHelpers::failedConnection()
{
    if (!sqliteOnly())
        QSKIP("independent of the open connection");
    {
        // A missing SQLite file is a failed connection, and no file is made.
        GDBManager manager;
        manager.driverType = QStringLiteral("SQLITE");
        manager.databaseName = QStringLiteral("missing");
        manager.initConnectionParam();
        QVERIFY(!manager.connect());
        QVERIFY(!QFile::exists(QStringLiteral("database/missing.db")));
        QVERIFY(m_db->log().contains("Connect to Database failed: Error="));
    }
    // Comes after the block on purpose: Qt warns that a connection is still in use if it is
    // removed while a QSqlDatabase copy of it lives, and the manager has to be gone first.
    QSqlDatabase::removeDatabase(QStringLiteral("missing"));
    {
        // A driver that is not there gives no connection, once and for all.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QSqlDatabase: QDB2 driver not loaded")));
        // Both expected warnings must really appear; QTestLib fails the test if an ignored message
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QSqlDatabase: available drivers:.*")));
        GDBManager manager;
        manager.driverType = QStringLiteral("DB2");
        manager.connectionName = QStringLiteral("db2test");
        manager.databaseName = QStringLiteral("x");
        manager.initConnectionParam();
        // The log is compared whole, as this kind of failure must add nothing to it, unlike the
        // missing file above, which is logged.
        const QByteArray logBefore = m_db->log();
        QVERIFY(!manager.connect());
        QVERIFY(!manager.getDatabase());
        QCOMPARE(m_db->log(), logBefore);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("db2test"));
    {
        // The application object tells the user and reports the failure.
        const QString previousConnection = QStringLiteral("missing2");
        GGlobal app;
        app.dbDriverType = QStringLiteral("SQLITE");
        app.dbName = previousConnection;
        // Must exist before connectDatabase(), which shows a modal box on failure; with nobody
        // there to close it, the test would hang.
        ModalCloser closer;
        QVERIFY(!app.connectDatabase());
        QCOMPARE(closer.texts(), QStringList{QStringLiteral("Connect to the database failed!\n"
                                                            "database file not found: ./database/missing2.db")});
        // The manager made by connectDatabase() is deleted here by the test, so that it no longer
        // holds the connection when that is removed below.
        delete app.dbManager;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("missing2"));
}

// The class is declared in a source file, so the moc output has to be included after it; without
// that the Q_OBJECT parts would be undefined at link time.
QTEST_MAIN(TestSqlHelpers)
#include "tst_sqlhelpers.moc"
