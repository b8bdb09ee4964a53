#pragma once

#include <QString>

class QSqlQuery;
struct CsProjectRecord;

// Two copies of the program on one database may have the same project open.
// A save first claims the project's row: it goes on only while the row still
// holds the version and build date that this copy read when it opened the
// project or last saved it; otherwise another copy saved in between, and this
// save is refused before it writes anything, so that the other copy's save
// stays whole.
//
// The claim stamps the row's BuildDate, later than the stamp it replaces, so
// that every save changes the row, also one that raises no version. Run it
// inside the save's transaction: on PostgreSQL a second copy's claim then
// waits for the first save to end and finds the row changed; on SQLite the
// claim takes the database's write lock.
namespace GProjectSaveGuard {

enum Result {
    Claimed,   // the row was as read; BuildDate of the record has the new stamp
    Newer,     // another copy saved since; storedVersion names its version
    Older,     // the row went back to an earlier save (the server lost the
               // saves since); storedVersion names the version it holds
    Landed,    // the row holds this copy's own save whose outcome was unknown
               // (its COMMIT's answer lost): that save did take effect
    Failed     // the statement failed (logged)
};

// With raiseVersion the same statement also raises the open project's
// version as GGlobal::saveProjectNewVersion does (the "Save" command's first
// write, one statement instead of two); a refused claim leaves the version
// in memory as it was.
//
// A claimed save whose COMMIT answer is lost counts as done when the row, read
// again on the connection made again, holds what the save wrote to it
// (GGlobal::confirmCommitBy).
Result claim(QSqlQuery &query, CsProjectRecord &project, QString *storedVersion, bool raiseVersion = false);

// After claim found the row Older or Landed (and the change was rolled back):
// the
// record takes the row's version and stamp as read, so that the next claim
// saves over what the row holds. False when no such row was found for it.
bool takeOlder(CsProjectRecord &project);

} // namespace GProjectSaveGuard
