#pragma once

#include "gnotice.h"

#include <QString>
#include <QTemporaryDir>

// The project database a test connects to: the fields of csDbConn.conf.
struct TestDatabase
{
    QString driverType = QStringLiteral("SQLITE");
    QString name = QStringLiteral("zandrel");
    QString host;
    QString user;
    QString password;
    int port = 0;

    bool onServer() const { return driverType == QLatin1String("PSQL7"); }
};

// A fresh installation folder for one test: init/ and images/ from the
// source tree, a copy of the tests' database and the built translations,
// empty log/ and tmp/.
// The constructor makes it the working directory; the destructor goes back.
//
// When ZANDREL_TEST_PGSQL names a connection file of a PostgreSQL server
// (scripts/pgcluster.sh writes one), the project database is instead a new
// database of that server, copied from the server's "zandrel" database, which
// the same scripts made; init/csDbConn.conf names it, and the destructor drops
// it again.
//
// While it lives, the program's error notices show the start-up's box.
class TestInstallation
{
public:
    explicit TestInstallation(bool withDatabase = true);
    ~TestInstallation();

    // The notice handler it installs.
    static void showErrorBox(NoticeKind kind, const QString &text, const QString &details);

    // The database of this installation (the SQLite file unless on a server).
    const TestDatabase &database() const { return m_database; }
    // Hands the connection values to the application object (GGlobal).
    template<typename Global>
    void connectionTo(Global *global) const
    {
        global->dbDriverType = m_database.driverType;
        global->dbName = m_database.name;
        global->dbHost = m_database.host;
        global->dbPort = m_database.onServer() && throughPort() != 0 ? throughPort() : m_database.port;
        global->dbUser = m_database.user;
        global->dbPassword = m_database.password;
    }
    // The program's connections to the test server go to this port of the
    // server's host instead (a proxy of a benchmark); 0 goes straight there.
    // The installation's own work on the server (creating and dropping its
    // database, counting statements) always goes straight there.
    static void reachServerThrough(quint16 port) { throughPortValue() = port; }
    static quint16 throughPort() { return throughPortValue(); }
    // The server's connection file when the tests run against a server.
    static QString serverConnectionFile();
    // Statements the test server has run so far (all databases), -1 when the
    // tests run on SQLite. Benchmarks report the difference.
    static qint64 serverStatementCount();
    // The connection values of that file (database "zandrel"); false without one.
    static bool serverTemplate(TestDatabase &database);

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }
    bool isValid() const { return m_valid; }

    // Writes a file of the installation (relative path) with the given bytes.
    bool writeFile(const QString &relative, const QByteArray &bytes) const;
    QByteArray readFile(const QString &relative) const;

    static QString sourceDir();
    static QString builtInstallationDir();
    // The SQLite file the tests' installations start from, made by the build
    // from data/database/schema.sql and seed.sql as they are now.
    static QString builtDatabase();

private:
    static quint16 &throughPortValue()
    {
        static quint16 port = 0;
        return port;
    }
    bool createServerDatabase();
    void dropServerDatabase();

    QTemporaryDir m_dir;
    TestDatabase m_database;
    bool m_ownsServerDatabase = false;
    QString m_previous;
    bool m_valid = false;
};
