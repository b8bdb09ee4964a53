#pragma once

#include <QString>

#include <functional>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// Another program may hold a file database (SQLite) locked: a change of its
// own, or a tool that reads it at length. Such a lock damages nothing and
// is never taken for the database's content: it is waited for with the
// window painting, at most kWaitMs at a time, and then the user hears that
// another program is using the database and may have it waited for again
// (Retry) or give up (Cancel). The start-up waits so before anything reads
// the database (GSchemaUpgrade::upgrade), and every read of the program
// outside a change does the same while it runs (runRead).
namespace GDbLock {

constexpr int kWaitMs = 10000;

// SQLite's answer to a database that another connection holds locked
// (SQLITE_BUSY, SQLITE_LOCKED), by its code or, through ODBC, its words.
bool lockedByAnother(const QSqlError &error);

// The database as the user reads it: a file by its path, a server's by its
// name and host.
QString shownDatabase(const QSqlDatabase &db);

// Looks whether another program's lock on a file database is gone, again
// every few hundred milliseconds for at most waitMs: each look waits for
// the lock only briefly, and the window paints in between (what the user
// does meanwhile waits for the end of the wait). The looks are not failures
// of the program's and are not logged; error takes the database's words of
// the last one. True when the database can be read.
bool lockGone(const QSqlDatabase &db, int waitMs, QString *error);

// Waits for the lock to go, kWaitMs at a time, the window painting; after
// each wait in vain asks the user (noticeRetry) with askText, the database's
// words as details. True once the database can be read; false when the user
// gave up. error holds the words of the latest look.
bool waitOut(const QSqlDatabase &db, const QString &askText, QString *error);
// Whether such a wait is under way (the window paints meanwhile).
bool waiting();

// Runs a statement of the program (run runs it once more each time it is
// called). A read of the program's own file database outside a change does
// not wait for a lock inside the driver, where the window could not paint:
// a lock it meets is waited out as waitOut says, and the read runs again
// once it is gone. When the user gives the read up, its failure stands, and
// the reads that meet the lock until the window's event loop runs again
// (the rest of the same work) fail at once, without asking again. Any other
// statement simply runs.
bool runRead(QSqlQuery &query, const QString &statement, const std::function<bool()> &run);

} // namespace GDbLock
