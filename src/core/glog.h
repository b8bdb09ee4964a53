#pragma once

#include <QByteArray>
#include <QString>

// The program log, log/Zandrel.log under the working directory. Every entry is
// on disk when writeLog returns. A log past kLogSizeLimit is set aside, before
// the next entry, as the one earlier log log/Zandrel.log.1 (replacing the one
// there) and a new log is begun, so the log stays bounded and what it held is
// still there to read. An entry that cannot be written (no log
// folder, no write permission, a full disk) is lost, and the user is told so
// once a run through the installation notices (gnotice.h). The marks that lay
// out a message's inserts on screen (gtextdirection.h) are left out.
void writeLog(const QString &message);
// Sets the log aside when it is past its limit (see above).
void prepareLogFile();

// The entries written while one lives are one account (the records converted
// at one start): the log is set aside, when it must be, before the account
// begins and never in its middle, so the whole account is in one file, the
// log or, once the log has been set aside after it, the earlier log.
class GLogAccount
{
public:
    GLogAccount();
    ~GLogAccount();
    GLogAccount(const GLogAccount &) = delete;
    GLogAccount &operator=(const GLogAccount &) = delete;
};

// Tries whether an entry could be written now, without writing one; tells the
// user as writeLog does when not.
bool checkLogFile();

constexpr qint64 kLogSizeLimit = 102400;

// The log and the earlier log it was set aside as.
QString logFileName();
QString earlierLogFileName();

// Appends the bytes to the end of the file (created when missing) all or not
// at all: what a failed write left of them is cut off again, so that a log
// never holds a cut line. On false, cause (when given) says why, in the
// user's words (writeFailureCause).
bool appendWhole(const QString &path, const QByteArray &bytes, QString *cause = nullptr);
