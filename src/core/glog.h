#pragma once

#include <QString>

// The program log, log/Zandrel.log under the working directory. Every entry is
// on disk when writeLog returns; failures are silent.
void writeLog(const QString &message);
void prepareLogFile();

constexpr qint64 kLogSizeLimit = 102400;
