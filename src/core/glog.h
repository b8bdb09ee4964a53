#pragma once

#include <QString>

// The program log, log/Zandrel.log under the working directory. Every entry is
// on disk when writeLog returns. An entry that cannot be written (no log
// folder, no write permission, a full disk) is lost, and the user is told so
// once a run through the installation notices (gnotice.h).
void writeLog(const QString &message);
void prepareLogFile();

// Tries whether an entry could be written now, without writing one; tells the
// user as writeLog does when not.
bool checkLogFile();

constexpr qint64 kLogSizeLimit = 102400;
