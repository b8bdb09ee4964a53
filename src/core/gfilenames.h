#pragma once

#include <QString>

// The one place that turns outside text into file names and picture paths.

// A file name made from something a user typed or a file brought in: path
// separators, "..", control characters and characters that no file system
// accepts are replaced, so that the result never leaves its folder.
QString safeFileName(const QString &name);

// A picture path as stored in the database, confined to the images folder:
// returns the path relative to the working directory ("./images/..."), or the
// empty text when the path points anywhere else.
QString confinedImagePath(const QString &path);

// A file or folder as a message shows it: absolute, with the system's
// separators, and left to right inside a Persian sentence (leftToRight).
QString shownPath(const QString &path);
