#pragma once

#include <QtGlobal>

class QSqlDatabase;

// A server that stops answering while the connection stays up (a hung
// server, or a link that holds the answer back) keeps a statement waiting,
// and the window from painting, for as long as it lasts: neither the
// server's own limits nor TCP's time-outs see it, since every byte sent is
// acknowledged. The watch looks at the connection's socket from a thread of
// its own: once the program has sent something, nothing has come back for
// the time-out, and the thread that runs the statements has not been back
// in its event loop for as long, it shuts the socket down, so that the
// statement ends as on a lost connection; the connection is then made
// again, and the outcome of a COMMIT looked up, as after any lost
// connection.
//
// Only a PostgreSQL connection over TCP is watched; a file database has no
// connection to wait on.
namespace GServerWatch {

// Watches the open connection of db (after each open), with timeoutMs of
// silence allowed; the connection watched before is let go. unwatch() lets
// it go before the connection is closed.
void watch(const QSqlDatabase &db, int timeoutMs);
void unwatch();

// True, once, after the watch has ended a wait since it was last asked.
bool takeSilence();

// The socket of an open PostgreSQL connection, -1 for any other (safe on
// any thread).
int socketOf(const QSqlDatabase &db);

// Milliseconds since the watch last gave a connection up; -1 when it never
// did.
qint64 sinceGiveUpMs();

} // namespace GServerWatch
