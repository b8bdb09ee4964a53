/*
 * Builds a throwaway installation in a temporary folder, gives it a project database and makes it
 * the working directory until the object is destroyed. The database is a copied SQLite file or,
 * when the environment names a connection file, a PostgreSQL database cloned over a short-lived
 * administrative connection. A failed copy, clone or directory change is not thrown but kept in
 * one flag, which isValid() reports. Working directory and notice handler belong to the whole
 * process, so installations that overlap would disturb each other.
 */
#include "testinstallation.h"

#include "gconfreader.h"
#include "gnotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QtDebug>

namespace {

// Walks the files below one folder and recreates each at the same relative path below the other.
// It stops at the first failed copy and leaves what is already there; empty folders are not
// carried over.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy refuses to overwrite, so an existing target has to go first.
        QFile::remove(target);
        if (!QFile::copy(file, target))
            return false;
        // The copy inherits the source's permissions; files from a read-only source tree would
        // otherwise stay unwritable for the test.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

// A connection to the server's maintenance database, for creating and
// dropping the test databases.
class ServerAdmin
{
public:
    explicit ServerAdmin(const TestDatabase &server)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kName);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setPassword(server.password);
        // PostgreSQL cannot drop the database a session is connected to, nor clone one that other
        // sessions use, so the work is done from a third database.
        db.setDatabaseName(QStringLiteral("postgres"));
        if (!db.open())
            qWarning() << "test server:" << db.lastError().text();
    }
    // Qt wants no connection object in use when the name is removed; the ones above and in exec()
    // are locals and gone by now.
    ~ServerAdmin() { QSqlDatabase::removeDatabase(kName); }

    bool exec(const QString &statement)
    {
        // The false keeps Qt from opening the connection again, so after a failed open each
        // statement simply returns false.
        QSqlDatabase db = QSqlDatabase::database(kName, false);
        if (!db.isOpen())
            return false;
        QSqlQuery query(db);
        if (query.exec(statement))
            return true;
        qWarning() << statement << query.lastError().text();
        return false;
    }

private:
    const QString kName = QStringLiteral("ztest-admin");
};

} // namespace

QString TestInstallation::serverConnectionFile()
{
    return qEnvironmentVariable("ZANDREL_TEST_PGSQL");
}

// Also false when the file names a driver other than PostgreSQL, although the fields are filled in
// by then.
bool TestInstallation::serverTemplate(TestDatabase &database)
{
    DbConnectionValues file;
    if (serverConnectionFile().isEmpty() || !readDbConnectionFile(serverConnectionFile(), file))
        return false;
    database.name = file.databaseName;
    database.driverType = file.driverType;
    database.port = file.port;
    database.host = file.hostName;
    database.user = file.userName;
    database.password = file.password;
    return database.onServer();
}

// A failed connection or query gives -1 as well, for instance where the pg_stat_statements view is
// not installed. The filter keeps this function's own query out of the sum.
qint64 TestInstallation::serverStatementCount()
{
    // One connection kept for the whole run: opening one runs statements too.
    static const QString kName = QStringLiteral("ztest-statements");
    TestDatabase server;
    if (!serverTemplate(server))
        return -1;
    QSqlDatabase db = QSqlDatabase::database(kName, false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kName);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setPassword(server.password);
        db.setDatabaseName(QStringLiteral("postgres"));
    }
    if (!db.isOpen() && !db.open())
        return -1;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select sum(calls) from pg_stat_statements "
                                   "where query not like '%pg_stat_statements%'")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

bool TestInstallation::createServerDatabase()
{
    TestDatabase server;
    if (!serverTemplate(server)) {
        qWarning() << "ZANDREL_TEST_PGSQL names no server connection file:" << serverConnectionFile();
        return false;
    }
    static int sequence = 0;
    m_database = server;
    // The process id keeps test programs running side by side apart, the sequence the
    // installations within one: process 4711 makes zt_4711_1, then zt_4711_2.
    m_database.name = QStringLiteral("zt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++sequence);
    ServerAdmin admin(server);
    if (!admin.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_database.name, server.name)))
        return false;
    // Set once the database exists and before the file is written, so that a failed write still
    // gets it dropped.
    m_ownsServerDatabase = true;
    const QString conf = QStringLiteral("[Database Connection]\nDatabaseName=%1\nDriverType=PSQL7\nOdbcDriver=\n"
                                        "Port=%2\nHost=%3\nUser=%4\nPassword=%5\n"
                                        "ProtectedManufacturers=Kolbrin@Ostrale\nAccessWord=New\nSetupTab=Shown\n")
            .arg(m_database.name).arg(m_database.port).arg(m_database.host, m_database.user, m_database.password);
    // The init folder must exist already, as writeFile() creates none; the constructor copies it
    // first.
    return writeFile(QStringLiteral("init/csDbConn.conf"), conf.toUtf8());
}

void TestInstallation::dropServerDatabase()
{
    if (!m_ownsServerDatabase)
        return;
    TestDatabase server;
    serverTemplate(server);
    ServerAdmin admin(server);
    // FORCE ends sessions still connected to the database, which would otherwise make the drop
    // fail.
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_database.name));
    m_ownsServerDatabase = false;
}

QString TestInstallation::sourceDir() { return QStringLiteral(ZANDREL_SOURCE_DIR); }
QString TestInstallation::builtInstallationDir() { return QStringLiteral(ZANDREL_INSTALL_DIR); }
QString TestInstallation::builtDatabase() { return QStringLiteral(ZANDREL_TEST_DATABASE); }

TestInstallation::TestInstallation(bool withDatabase)
{
    // Leaves m_valid false and m_previous empty, so the destructor does not change the directory.
    if (!m_dir.isValid())
        return;
    const QString root = m_dir.path();
    bool ok = copyTree(sourceDir() + QStringLiteral("/data/init"), root + QStringLiteral("/init"))
            && copyTree(sourceDir() + QStringLiteral("/data/images"), root + QStringLiteral("/images"))
            && copyTree(builtInstallationDir() + QStringLiteral("/qm"), root + QStringLiteral("/qm"));
    QDir(root).mkpath(QStringLiteral("log"));
    QDir(root).mkpath(QStringLiteral("tmp"));
    QDir(root).mkpath(QStringLiteral("database"));
    if (withDatabase && !serverConnectionFile().isEmpty()) {
        ok = ok && createServerDatabase();
    } else if (withDatabase) {
        ok = ok && QFile::copy(builtDatabase(), root + QStringLiteral("/database/zandrel.db"));
        QFile(root + QStringLiteral("/database/zandrel.db")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // Has to be read before setCurrent() replaces it. A failed step above leaves the working
    // directory where it was.
    m_previous = QDir::currentPath();
    m_valid = ok && QDir::setCurrent(root);
    setNoticeHandler(showErrorBox);
}

// A failed step is told in the box the start-up shows ("Error", the text,
// "Ok"), which the test answers; problems of the installation go to the debug
// output.
void TestInstallation::showErrorBox(NoticeKind kind, const QString &text, const QString &details)
{
    if (kind != NoticeKind::Error && kind != NoticeKind::Critical) {
        qWarning().noquote() << text << details;
        return;
    }
    QMessageBox box(kind == NoticeKind::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    QStringLiteral("Error"), text, QMessageBox::NoButton, nullptr);
    box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

TestInstallation::~TestInstallation()
{
    setNoticeHandler(nullptr);
    dropServerDatabase();
    // Done in the body because m_dir removes its folder only afterwards, when the members are
    // destroyed; by then the process has left it.
    if (!m_previous.isEmpty())
        QDir::setCurrent(m_previous);
}

bool TestInstallation::writeFile(const QString &relative, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(relative));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty one both give an empty array.
QByteArray TestInstallation::readFile(const QString &relative) const
{
    QFile file(m_dir.filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
