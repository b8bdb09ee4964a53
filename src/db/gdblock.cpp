#include "gdblock.h"

#include "gfilenames.h"
#include "gglobal.h"
#include "glog.h"
#include "gnotice.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

#include <sqlite3.h>

namespace GDbLock {

namespace {

// QSQLITE's own wait for a lock, which the program's connection keeps for
// the statements of its changes.
constexpr int kDriverBusyMs = 5000;

// The handle of the program's own SQLite connection behind the query, or
// null for any other.
sqlite3 *programHandle(const QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::SQLite || !gGlobal || !gGlobal->database
        || gGlobal->database->driver() != driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

struct WaitState
{
    bool waiting = false;    // a read waits (a read from inside the wait does not wait again)
    bool givenUp = false;    // the user gave a read up; the rest of that work does not ask again
    int waits = 0;           // waitOut under way
};

WaitState &state()
{
    static WaitState s;
    return s;
}

} // namespace

bool lockedByAnother(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6")
            || error.text().contains(QLatin1String("database is locked"), Qt::CaseInsensitive)
            || error.text().contains(QLatin1String("database table is locked"), Qt::CaseInsensitive);
}

// The database as a message names it: the file of a file database, the
// database and its server otherwise; never a password.
QString shownDatabase(const QSqlDatabase &db)
{
    if (db.driverName() == QLatin1String("QSQLITE"))
        return shownPath(db.databaseName());
    static const QRegularExpression file(QStringLiteral("(?:^|;)\\s*(?:DATABASE|DBQ)\\s*=\\s*([^;]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = file.match(db.databaseName());
    if (db.driverName() == QLatin1String("QODBC") && m.hasMatch())
        return shownPath(m.captured(1).trimmed());
    QString name = QLatin1Char('"') + db.databaseName() + QLatin1Char('"');
    if (!db.hostName().isEmpty())
        name += QStringLiteral(" (%1)").arg(db.hostName());
    return isolated(name);
}

bool lockGone(const QSqlDatabase &db, int waitMs, QString *error)
{
    QSqlQuery probe(db);
    int busyTimeout = kDriverBusyMs;   // unless the connection set another
    if (probe.exec(QStringLiteral("PRAGMA busy_timeout")) && probe.next())
        busyTimeout = probe.value(0).toInt();
    probe.exec(QStringLiteral("PRAGMA busy_timeout = 100"));
    QElapsedTimer waited;
    waited.start();
    bool gone = false;
    for (;;) {
        gone = probe.exec(QStringLiteral("select count(*) from sqlite_master"));
        probe.finish();
        if (gone || waited.elapsed() >= waitMs)
            break;
        QEventLoop pause;
        QTimer::singleShot(250, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!gone && error)
        *error = probe.lastError().text();
    probe.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeout));
    return gone;
}

bool waitOut(const QSqlDatabase &db, const QString &askText, QString *error)
{
    writeLog(QStringLiteral("The database %1 is locked by another program; the program waits for it.")
                     .arg(shownDatabase(db)));
    ++state().waits;
    const auto ended = qScopeGuard([] { --state().waits; });
    for (;;) {
        if (lockGone(db, kWaitMs, error))
            return true;
        if (!noticeRetry(askText, error ? *error : QString()))
            return false;
    }
}

bool waiting()
{
    return state().waits > 0;
}

bool runRead(QSqlQuery &query, const QString &statement, const std::function<bool()> &run)
{
    sqlite3 *handle = statement.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive)
                    && !GGlobal::changeOpen(query)
            ? programHandle(query)
            : nullptr;
    if (!handle)
        return run();
    const auto runUnblocked = [&] {
        sqlite3_busy_timeout(handle, 0);
        const bool ok = run();
        sqlite3_busy_timeout(handle, kDriverBusyMs);
        return ok;
    };
    bool ok = runUnblocked();
    WaitState &s = state();
    if (ok || !lockedByAnother(query.lastError()) || s.waiting || s.givenUp)
        return ok;
    s.waiting = true;
    const QSqlDatabase db = *gGlobal->database;
    const QString ask = QCoreApplication::translate(
            "GDbLock",
            "Another program is using the database %1 and keeps it locked, so this program cannot read it now; it "
            "waited %2 seconds for it.\nClose the other program or let it finish, then press Retry; Cancel goes on "
            "without what was to be read.")
            .arg(shownDatabase(db), isolated(kWaitMs / 1000));
    QString words = query.lastError().text();
    while (!ok) {
        if (!waitOut(db, ask, &words)) {
            writeLog(QStringLiteral("The database %1 stayed locked; the read was given up.").arg(shownDatabase(db)));
            // The rest of the same work gives its reads up unasked.
            s.givenUp = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] { state().givenUp = false; });
            break;
        }
        ok = runUnblocked();
        if (!ok && !lockedByAnother(query.lastError()))
            break;
    }
    s.waiting = false;
    return ok;
}

} // namespace GDbLock
