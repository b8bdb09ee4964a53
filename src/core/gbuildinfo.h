#pragma once

#include <QString>

// Release date of this build: shown by the splash, the about box and the window title.
inline QString buildDate() { return QStringLiteral("20220822"); }
// Version of the program's data formats, written into saved projects and exchange files.
inline QString dataVersion() { return QStringLiteral("V5.0.0"); }
