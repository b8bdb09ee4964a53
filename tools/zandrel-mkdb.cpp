// Builds the project database from the installation's SQL scripts.
//   zandrel-mkdb OUT.db SCRIPT...           a SQLite file, where there is none
//   zandrel-mkdb --conf csDbConn.conf SCRIPT...
//                                           the server database that a
//                                           database-connection file names
// A SQLite file that exists already holds the user's projects: it is kept as
// it is, whatever the scripts say now (the program brings it up to date when
// it starts). A new file is written to a temporary file first and renamed at
// the end, so a failed build never leaves a half-filled database behind, and
// the rename never replaces a file. On a server the scripts run as one
// transaction, and a database that does not exist yet is created first. The
// password of the connection file is never printed.
#include "gconfreader.h"
#include "gdbmanager.h"
#include "gsqlscript.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

int buildFile(const QString &out, const QStringList &scripts)
{
    if (QFileInfo::exists(out)) {
        std::printf("kept the existing database %s\n", qPrintable(out));
        return 0;
    }
    const QString temp = out + QStringLiteral(".part");
    QFile::remove(temp);
    QString error;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mkdb"));
        db.setDatabaseName(temp);
        if (!db.open()) {
            std::fprintf(stderr, "cannot create %s: %s\n", qPrintable(temp), qPrintable(db.lastError().text()));
            return 1;
        }
        ok = GSqlScript::run(db, scripts, &error);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mkdb"));
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        QFile::remove(temp);
        return 1;
    }
    if (!QFile::rename(temp, out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        QFile::remove(temp);
        return 1;
    }
    std::printf("made the database %s\n", qPrintable(out));
    return 0;
}

QSqlDatabase connectTo(const DbConnectionValues &c, const QString &driver, const QString &database, const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
    db.setDatabaseName(database);
    db.setHostName(c.hostName);
    db.setUserName(c.userName);
    db.setPassword(c.password);
    db.setPort(c.port);
    db.setConnectOptions(GDBManager::connectOptionsFor(driver));
    // The program's bounds on its session, but for the statement limits: a
    // script may run long. One the server refuses is named and gone without.
    if (db.open()) {
        const auto refused = GDBManager::setEachLimit(db, GDBManager::sessionLimits(false));
        for (const auto &[limit, words] : refused)
            std::fprintf(stderr, "the server refused the setting %s = %s (%s); going on without it\n",
                         qPrintable(limit.name), qPrintable(limit.value), qPrintable(words));
    }
    return db;
}

// Creates the database on a PostgreSQL server through its maintenance
// database; the name is quoted as an identifier.
bool createServerDatabase(const DbConnectionValues &c, const QString &driver)
{
    bool ok = false;
    {
        QSqlDatabase admin = connectTo(c, driver, QStringLiteral("postgres"), QStringLiteral("mkdb-admin"));
        if (!admin.isOpen()) {
            std::fprintf(stderr, "cannot connect to the server: %s\n",
                         qPrintable(GDBManager::withoutSecret(admin.lastError().text(), c.password)));
        } else {
            QSqlQuery query(admin);
            const QString name = admin.driver()->escapeIdentifier(c.databaseName, QSqlDriver::TableName);
            ok = query.exec(QStringLiteral("CREATE DATABASE ") + name);
            if (!ok)
                std::fprintf(stderr, "cannot create the database %s: %s\n", qPrintable(c.databaseName),
                             qPrintable(GDBManager::withoutSecret(query.lastError().text(), c.password)));
            else
                std::printf("created the database %s\n", qPrintable(c.databaseName));
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mkdb-admin"));
    return ok;
}

int buildOnServer(const QString &confPath, const QStringList &scripts)
{
    DbConnectionValues c;
    if (!readDbConnectionFile(confPath, c)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(confPath));
        return 1;
    }
    const QString driver = GDBManager::qtDriverName(c.driverType);
    if (driver != QLatin1String("QPSQL")) {
        std::fprintf(stderr, "%s names the driver type %s; a server database is made for PSQL7\n",
                     qPrintable(confPath), qPrintable(c.driverType));
        return 2;
    }
    if (c.databaseName.isEmpty()) {
        std::fprintf(stderr, "%s names no database\n", qPrintable(confPath));
        return 2;
    }
    QString error;
    bool ok = false;
    {
        QSqlDatabase db = connectTo(c, driver, c.databaseName, QStringLiteral("mkdb"));
        if (!db.isOpen()) {
            db.close();
            if (!createServerDatabase(c, driver))
                return 1;
            db.open();
        }
        if (!db.isOpen()) {
            error = QStringLiteral("cannot connect to the database: ") + db.lastError().text();
        } else {
            ok = GSqlScript::run(db, scripts, &error);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mkdb"));
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(GDBManager::withoutSecret(error, c.password)));
        return 1;
    }
    std::printf("made the tables of %s\n", qPrintable(c.databaseName));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args.at(1) == QLatin1String("--conf"))
        return buildOnServer(args.at(2), args.mid(3));
    if (args.size() < 3 || args.at(1).startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: zandrel-mkdb OUT.db SCRIPT...\n"
                             "       zandrel-mkdb --conf csDbConn.conf SCRIPT...\n");
        return 2;
    }
    return buildFile(args.at(1), args.mid(2));
}
