#pragma once

#include <QByteArray>
#include <QString>

// The program log, log/Zandrel.log under the working directory. Every entry is
// on disk when writeLog returns. An entry that cannot be written (no log
// folder, no write permission, a full disk) is lost, and the user is told so
// once a run through the installation notices (gnotice.h). The marks that lay
// out a message's inserts on screen (gtextdirection.h) are left out.
void writeLog(const QString &message);
void prepareLogFile();

// Tries whether an entry could be written now, without writing one; tells the
// user as writeLog does when not.
bool checkLogFile();

constexpr qint64 kLogSizeLimit = 102400;

// Appends the bytes to the end of the file (created when missing) all or not
// at all: what a failed write left of them is cut off again, so that a log
// never holds a cut line. On false, cause (when given) says why, in the
// user's words (writeFailureCause).
bool appendWhole(const QString &path, const QByteArray &bytes, QString *cause = nullptr);
