// The start-up step that brings a database of an earlier build up to the
// program's schema, through QSQLITE, through QODBC with the SQLite3 ODBC
// driver, and on the PostgreSQL test server.
#include "csprojectrecord.h"
#include "dbcore_fixture.h"
#include "gschemaupgrade.h"

#include <QCryptographicHash>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

namespace {

// The delivered schema with what a newer one adds: a table (with a column
// whose name PostgreSQL reserves, a name column and an index) and a column.
QString newerSchema()
{
    QString schema = GSchemaUpgrade::builtInSchema();
    schema.replace(QStringLiteral("CREATE TABLE CsProject (\n    Id INTEGER PRIMARY KEY,"),
                   QStringLiteral("CREATE TABLE CsProject (\n    Id INTEGER PRIMARY KEY,\n    Region TEXT COLLATE NOCASE,"));
    schema += QStringLiteral("\nCREATE TABLE CsSite (\n    Id INTEGER PRIMARY KEY,\n    Name TEXT COLLATE NOCASE,\n"
                             "    Offset INTEGER,\n    Latitude REAL\n);\nCREATE INDEX CsSite_Name ON CsSite (Name);\n");
    return schema;
}

// Tables and their columns, in lower case, as the database holds them now.
QStringList catalogue()
{
    gGlobal->query->finish();
    QStringList out;
    const QSqlDriver *driver = gGlobal->database->driver();
    for (const QString &table : driver->tables(QSql::Tables)) {
        if (table.startsWith(QLatin1String("sqlite_")))
            continue;
        const QSqlRecord record = driver->record(table);
        for (int i = 0; i < record.count(); ++i)
            out << table.toLower() + QLatin1Char('.') + record.fieldName(i).toLower();
    }
    out.sort();
    return out;
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

int projectNamed(const QString &name)
{
    CsProjectRecord record;
    record.Name = name;
    record.ProjectGroupId = 1;
    return record.insert(*gGlobal->query);
}

} // namespace

class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbSession> m_db;
    bool onServer() const { return m_db->installation().database().onServer(); }
    QString databaseFile() const { return m_db->installation().filePath(QStringLiteral("database/zandrel.db")); }

private slots:
    void initTestCase_data();
    void init();
    void cleanup();

    void builtInSchemaIsTheDelivered();
    void deliveredDatabaseIsLeftAlone();
    void addsWhatANewerSchemaDeclares();
    void startUpRestoresWhatAnEarlierDatabaseLacks();
    void cannotBeBroughtUpToDate_data();
    void cannotBeBroughtUpToDate();
    void databaseThatCannotBeWritten();
    void databaseWithoutTheProgramsTables();
};

void TestSchemaUpgrade::initTestCase_data()
{
    QTest::addColumn<QString>("driverType");
    if (!TestInstallation::serverConnectionFile().isEmpty()) {
        QTest::newRow("QPSQL") << QStringLiteral("PSQL7");   // the test server's database
        return;
    }
    QTest::newRow("QSQLITE") << QStringLiteral("SQLITE");
    QTest::newRow("QODBC") << QStringLiteral("ODBC3");
}

void TestSchemaUpgrade::init()
{
    QFETCH_GLOBAL(QString, driverType);
    m_db = std::make_unique<DbSession>(driverType);
    QVERIFY2(m_db->isOpen(), m_db->log().constData());
}

void TestSchemaUpgrade::cleanup()
{
    m_db.reset();
}

void TestSchemaUpgrade::builtInSchemaIsTheDelivered()
{
    QFile file(TestInstallation::sourceDir() + QStringLiteral("/data/database/schema.sql"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(GSchemaUpgrade::builtInSchema(), QString::fromUtf8(file.readAll()));
    const QList<GSchemaUpgrade::Table> tables = GSchemaUpgrade::tables(GSchemaUpgrade::builtInSchema());
    QCOMPARE(tables.size(), 18);
    QCOMPARE(tables.at(1).name, QStringLiteral("CsProject"));
    QCOMPARE(tables.at(1).columns.size(), 17);
    QCOMPARE(tables.at(1).columns.at(1).definition, QStringLiteral("Name TEXT COLLATE NOCASE"));
    QCOMPARE(tables.at(1).indexes, QStringList{"CREATE INDEX CsProject_Group ON CsProject (ProjectGroupId)"});
}

// The database the build makes from today's scripts: nothing to add, no
// column of another type, whatever the driver tells of the types.
void TestSchemaUpgrade::deliveredDatabaseIsLeftAlone()
{
    const GSchemaUpgrade::Plan plan =
            GSchemaUpgrade::plan(*gGlobal->database, *gGlobal->query, GSchemaUpgrade::builtInSchema());
    QVERIFY(plan.readable);
    QVERIFY(!plan.foreign);
    QCOMPARE(plan.statements, QStringList());
    QCOMPARE(plan.conflicts, QStringList());
    QVERIFY(m_db->log().isEmpty());
}

void TestSchemaUpgrade::addsWhatANewerSchemaDeclares()
{
    const int project = projectNamed(QStringLiteral("Feeder 7"));
    QVERIFY(project > 0);
    const QStringList before = catalogue();
    {
        ModalCloser closer;
        QVERIFY(GSchemaUpgrade::upgrade(*gGlobal->database, *gGlobal->query, newerSchema()));
        QCOMPARE(closer.texts(), QStringList());
    }
    QStringList expected = before;
    expected << "csproject.region" << "cssite.id" << "cssite.name" << "cssite.offset" << "cssite.latitude";
    expected.sort();
    QCOMPARE(catalogue(), expected);
    QVERIFY(m_db->log().contains("brought up to date for this version of the program: added CsProject.Region, CsSite."));

    // The new columns work as the schema declares them; the project is kept.
    QVERIFY(DbSession::exec(QStringLiteral("update CsProject set Region = 'North' where Id = %1").arg(project)));
    QCOMPARE(DbSession::value(QStringLiteral("select Name from CsProject where Region = 'NORTH'")).toString(),
             QStringLiteral("Feeder 7"));
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsSite (Id, Name, \"Offset\", Latitude) values (1, 'Ost', 3, 35.7)")));
    QCOMPARE(DbSession::value(QStringLiteral("select Latitude from CsSite where Name = 'OST'")).toDouble(), 35.7);

    // A second start finds nothing to do.
    const QByteArray log = m_db->log();
    QVERIFY(GSchemaUpgrade::upgrade(*gGlobal->database, *gGlobal->query, newerSchema()));
    QCOMPARE(m_db->log(), log);
}

// A database that lacks a table and a column of today's schema gets them when
// the program connects, before the library update reads it.
void TestSchemaUpgrade::startUpRestoresWhatAnEarlierDatabaseLacks()
{
    const QStringList delivered = catalogue();
    const int project = projectNamed(QStringLiteral("Substation"));
    QVERIFY(DbSession::exec(QStringLiteral("alter table CsProject drop column ImagePath")));
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsProtocol")));
    QVERIFY(catalogue() != delivered);

    QVERIFY(m_db->reopen());
    QCOMPARE(catalogue(), delivered);
    QCOMPARE(DbSession::value(QStringLiteral("select Name from CsProject where Id = %1").arg(project)).toString(),
             QStringLiteral("Substation"));
    QVERIFY(m_db->log().contains("added CsProject.ImagePath, CsProtocol."));
}

void TestSchemaUpgrade::cannotBeBroughtUpToDate_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("named");
    // Refused by the database: CsManu has rows, and a column that may not be
    // empty needs a value in each; what came before it is undone.
    QTest::newRow("column refused")
            << QStringLiteral("CREATE TABLE CsManu (\n    Id INTEGER PRIMARY KEY,")
            << QStringLiteral("CREATE TABLE CsManu (\n    Id INTEGER PRIMARY KEY,\n    Rank INTEGER NOT NULL,")
            << QRegularExpression::escape(QStringLiteral("It lacks: CsProject.Region, CsManu.Rank, CsSite."));
    // The type the database has (in the driver's words) and the one this
    // version gives the column.
    QTest::newRow("column of another type")
            << QStringLiteral("CREATE TABLE CsDevice (\n    Id INTEGER PRIMARY KEY,\n    ProjectId INTEGER,")
            << QStringLiteral("CREATE TABLE CsDevice (\n    Id INTEGER PRIMARY KEY,\n    ProjectId TEXT,")
            << QStringLiteral("have another type than this version of the program gives them: CsDevice\\.ProjectId "
                              "\\((INTEGER|integer|int4) in the database, TEXT in this version\\)\\.");
}

void TestSchemaUpgrade::cannotBeBroughtUpToDate()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, named);
    QString schema = newerSchema();
    QVERIFY(schema.contains(from));
    schema.replace(from, to);

    const QStringList before = catalogue();
    const QByteArray file = onServer() ? QByteArray() : fileHash(databaseFile());
    ModalCloser closer;
    QVERIFY(GSchemaUpgrade::upgrade(*gGlobal->database, *gGlobal->query, schema));
    QCOMPARE(closer.texts().size(), 1);
    const QString text = closer.texts().first();
    QVERIFY2(text.contains(QLatin1String("could not be brought up to date for this version of the program; it was "
                                         "left as it was.")), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(named)), qPrintable(text));
    QVERIFY(QString::fromUtf8(m_db->log()).contains(QRegularExpression(named)));
    QCOMPARE(catalogue(), before);
    if (!onServer())
        QCOMPARE(fileHash(databaseFile()), file);
}

// A database the program may read but not write: on SQLite a file opened
// read-only, on the server a session whose changes are read-only.
void TestSchemaUpgrade::databaseThatCannotBeWritten()
{
    QFETCH_GLOBAL(QString, driverType);
    if (driverType == QLatin1String("ODBC3"))
        QSKIP("the SQLite file read-only is the QSQLITE row's");
    const QStringList before = catalogue();
    const QByteArray file = onServer() ? QByteArray() : fileHash(databaseFile());
    QSqlDatabase db = *gGlobal->database;
    if (onServer()) {
        QVERIFY(DbSession::exec(QStringLiteral("set session characteristics as transaction read only")));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read-only"));
        db.setDatabaseName(databaseFile());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
    }
    {
        QSqlQuery query(db);
        ModalCloser closer;
        QVERIFY(GSchemaUpgrade::upgrade(db, query, newerSchema()));
        QCOMPARE(closer.texts().size(), 1);
        QVERIFY2(closer.texts().first().contains(QLatin1String("It lacks: CsProject.Region, CsSite.")),
                 qPrintable(closer.texts().first()));
    }
    if (!onServer()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("read-only"));
        QCOMPARE(fileHash(databaseFile()), file);
    }
    // The database's reason, in its words.
    QVERIFY(QString::fromUtf8(m_db->log()).contains(QRegularExpression(QStringLiteral("read-?only"))));
    QCOMPARE(catalogue(), before);
}

// An empty database (a file that is not the program's, a server database
// made without the scripts): the program says so and stops, adding nothing.
void TestSchemaUpgrade::databaseWithoutTheProgramsTables()
{
    if (onServer()) {
        QVERIFY(DbSession::exec(QStringLiteral("drop schema public cascade")));
        QVERIFY(DbSession::exec(QStringLiteral("create schema public")));
    } else {
        QVERIFY(m_db->installation().writeFile(QStringLiteral("database/zandrel.db"), QByteArray()));
    }
    ModalCloser closer;
    QVERIFY(!m_db->reopen());
    QCOMPARE(closer.texts().size(), 1);
    QVERIFY2(closer.texts().first().contains(QLatin1String("holds none of the tables of the program's project database")),
             qPrintable(closer.texts().first()));
    if (!onServer())
        QCOMPARE(QFileInfo(databaseFile()).size(), 0);
    else
        QCOMPARE(catalogue(), QStringList());
}

QTEST_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
