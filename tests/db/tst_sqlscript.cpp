// One schema source for every database: the scripts in PostgreSQL's words, and
// the database at hand (SQLite, or the test server) holding the same tables,
// columns and types as the built SQLite file, with names compared without case.
#include "csieddevicerecord.h"
#include "dbcore_fixture.h"
#include "gsqlscript.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

#include <memory>

// Checks how the schema and data scripts are worded for each database driver, and then what the
// resulting tables hold. The wording tests compare text alone and touch no database. The others
// open a DbSession first and check isOpen(), because they reach the database through the global
// gGlobal, either directly or through the session's helpers. Functions ending in _data supply the
// rows that the test of the same name fetches one at a time.
class TestSqlScript : public QObject
{
    Q_OBJECT

private slots:
    void postgresWords_data();
    void postgresWords();
    void sqliteTakesTheScriptAsWritten();
    void sameTablesColumnsAndTypes();
    void namesCompareWithoutCase_data();
    void namesCompareWithoutCase();
    void emptyNumbersReadEmpty();
};

void TestSqlScript::postgresWords_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("expected");
    // Each expected text is compared whole. COLLATE NOCASE is SQLite's, so the column type becomes
    // CITEXT, and User needs quotes because PostgreSQL reserves the word.
    QTest::newRow("name column") << "CREATE TABLE CsManu (Id INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE, User TEXT)"
                                 << "CREATE TABLE CsManu (Id INTEGER PRIMARY KEY, Name CITEXT, \"User\" TEXT)";
    QTest::newRow("real") << "CREATE TABLE T (EngFactor REAL, EngOffset REAL, Offset INTEGER)"
                          << "CREATE TABLE T (EngFactor DOUBLE PRECISION, EngOffset DOUBLE PRECISION, \"Offset\" INTEGER)";
    // The doubled quote does not end the literal, so REAL, Offset and COLLATE NOCASE after it must
    // come through unchanged, while the column User outside the literals is still quoted.
    QTest::newRow("literals untouched")
            << "INSERT INTO CsManu (Id, User, Description) VALUES (1, 'User', 'it''s REAL, Offset TEXT COLLATE NOCASE')"
            << "INSERT INTO CsManu (Id, \"User\", Description) VALUES (1, 'User', 'it''s REAL, Offset TEXT COLLATE NOCASE')";
    // Only whole words count: UserName, OffsetValue and EngOffset each contain a reserved word and
    // must stay unquoted.
    QTest::newRow("names that only contain the words")
            << "INSERT INTO CsPointAo (UserName, OffsetValue, EngOffset) VALUES (1, 2, 3)"
            << "INSERT INTO CsPointAo (UserName, OffsetValue, EngOffset) VALUES (1, 2, 3)";
}

void TestSqlScript::postgresWords()
{
    QFETCH(QString, statement);
    QFETCH(QString, expected);
    // The driver is given by name only, so these rows run without a PostgreSQL server.
    QCOMPARE(GSqlScript::forDriver(statement, QStringLiteral("QPSQL")), expected);
}

void TestSqlScript::sqliteTakesTheScriptAsWritten()
{
    // Holds the three things that are rewritten for QPSQL, so an equal result shows that QSQLITE
    // leaves each of them alone.
    const QString statement = QStringLiteral("CREATE TABLE T (Name TEXT COLLATE NOCASE, User TEXT, X REAL)");
    QCOMPARE(GSqlScript::forDriver(statement, QStringLiteral("QSQLITE")), statement);
    // Neither the semicolon in the comment nor the one inside the quotes ends a statement.
    // Comment, blank line and closing semicolons are dropped, which leaves two statements.
    QCOMPARE(GSqlScript::statements(QStringLiteral("-- a; comment\nA 'x;y';\n\nB;")),
             (QStringList{QStringLiteral("A 'x;y'"), QStringLiteral("B")}));
}

namespace {

// Field names in lower case with the kind of value the driver gives.
QStringList columnsOf(const QSqlDatabase &db, const QString &table)
{
    QStringList out;
    // PostgreSQL folds unquoted names to lower case, so the table is looked up that way; SQLite
    // ignores the case.
    const QSqlRecord record = db.record(table.toLower());
    for (int i = 0; i < record.count(); ++i) {
        // Drivers differ in the integer width they report, so both widths count as "integer";
        // whatever is neither integer nor double becomes "text".
        const int type = record.field(i).metaType().id();
        const char *kind = type == QMetaType::Double ? "real"
                : (type == QMetaType::Int || type == QMetaType::LongLong) ? "integer" : "text";
        out << record.fieldName(i).toLower() + QLatin1Char(' ') + QLatin1String(kind);
    }
    return out;
}

} // namespace

// The database of this run against the SQLite file that the build makes from
// the same scripts.
void TestSqlScript::sameTablesColumnsAndTypes()
{
    DbSession session;
    QVERIFY(session.isOpen());
    {
        // The inner block ends the life of this handle and of the queries on it before
        // removeDatabase() is called below; Qt requires that no handle of a connection is still in
        // use then.
        QSqlDatabase built = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("built"));
        built.setDatabaseName(TestInstallation::builtDatabase());
        QVERIFY(built.open());
        QStringList tables = built.tables();
        // SQLite keeps this table for its own AUTOINCREMENT counters; it does not come from the
        // scripts.
        tables.removeAll(QStringLiteral("sqlite_sequence"));
        // A fixed count, so that an empty or partly built file cannot pass by giving the loop
        // below little to compare.
        QCOMPARE(tables.size(), 18);
        QStringList here = gGlobal->database->tables();
        for (QString &t : here)
            t = t.toLower();
        for (const QString &table : std::as_const(tables)) {
            QVERIFY2(here.contains(table.toLower()), qPrintable(table));
            QCOMPARE(columnsOf(*gGlobal->database, table), columnsOf(built, table));
            QSqlQuery rows(QStringLiteral("select count(*) from ") + table, built);
            QVERIFY(rows.next());
            QCOMPARE(DbSession::count(table), rows.value(0).toInt());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("built"));
}

void TestSqlScript::namesCompareWithoutCase_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name") << "select Id from CsManu where Name = 'KOLBRIN'" << "2";
    QTest::newRow("bound name") << "select Id from CsManu where Name = :name" << "2";
    QTest::newRow("table and column case") << "select ID from CSMANU where NAME = 'kolbrin'" << "2";
    QTest::newRow("order") << "select Name from CsDeviceType where Id in (1, 5) order by Name desc" << "Power Supply";
    QTest::newRow("reserved column") << "select \"User\" from CsManu where Id = 2" << "Support";
}

void TestSqlScript::namesCompareWithoutCase()
{
    QFETCH(QString, statement);
    QFETCH(QString, expected);
    DbSession session;
    QVERIFY(session.isOpen());
    QSqlQuery q(*gGlobal->database);
    QVERIFY(q.prepare(statement));
    // Only one row has the placeholder; it shows that a bound value is compared without case just
    // as a literal is.
    if (statement.contains(QLatin1String(":name")))
        q.bindValue(QStringLiteral(":name"), QStringLiteral("kolBRIN"));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), expected);
}

// A number column left empty reads as the empty text on every database, in
// the rows of an export and in a record that holds the number as text.
void TestSqlScript::emptyNumbersReadEmpty()
{
    DbSession session;
    QVERIFY(session.isOpen());
    // The two IED columns are left out of the insert, so they have no value when the row is read
    // back.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsPointDo (Id, ProjectId, DeviceId, SeqId) values (900, 77, 0, 0)")));
    QString rows;
    QVERIFY(gGlobal->selectRows(rows, QStringLiteral("Id,IedScanType,IedStartAddr"), QStringLiteral("CsPointDo"),
                                QStringLiteral("ProjectId"), 77));
    // A row starts with a line break and its fields are parted by \x07: 900, then two empty
    // fields.
    QCOMPARE(rows, QStringLiteral("\r\n900\x07\x07"));

    CsIedDeviceRecord ied;
    const int id = ied.insert(session.query());
    QVERIFY(id > 0);
    CsIedDeviceRecord read;
    // Set beforehand so that load() has to overwrite it; a load that skipped the empty column
    // would leave "x" standing.
    read.Category = QStringLiteral("x");
    QVERIFY(read.load(id, session.query()));
    QCOMPARE(read.Category, QString());
}

QTEST_MAIN(TestSqlScript)
#include "tst_sqlscript.moc"
