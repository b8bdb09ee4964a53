#pragma once

#include <QString>

class QIODevice;

// The one place that turns outside text into file names and picture paths,
// and that says why a file could not be written.

// The longest file name, in bytes of its UTF-8 form, that the file systems
// take.
constexpr int kMaxFileNameBytes = 255;

// A file name made from something a user typed or a file brought in: path
// separators, "..", and characters that no file system accepts are replaced;
// control characters and the marks that change the writing direction are
// left out, so that the result never leaves its folder and reads as it is
// stored. A name left empty, blank or a lone dot becomes "_" followed by the
// hash below, so that such names do not share one file.
// The result, with extraBytes more for what the caller puts around it (a
// date, an extension, the suffix of a temporary file written beside it),
// stays within kMaxFileNameBytes: a longer name is cut and ends in "~" and
// eight hex digits of a hash of the whole name, so that one name always gives
// the same file name and two long names that begin alike give two.
QString safeFileName(const QString &name, int extraBytes = 0);

// A picture path as stored in the database, confined to the images folder:
// returns the path relative to the working directory ("./images/..."), or the
// empty text when the path points anywhere else.
QString confinedImagePath(const QString &path);

// A file or folder as a message shows it: absolute, with the system's
// separators, and left to right inside a Persian sentence (leftToRight).
QString shownPath(const QString &path);

// Why the file could not be written, in the user's words: its folder is
// missing, a folder of its name is in the way, its name is too long, there is
// no right to write it, or the disk is full; otherwise the system's own text
// of the failure.
QString writeFailureCause(const QString &path, const QString &systemText);
// The same for a file written beside the one the message names (a working
// copy that replaces it when complete): a folder in its way is named by its
// path, which the message does not name.
QString besideFileFailureCause(const QString &path, const QString &systemText);

// Writes all of bytes, going on after a short write (which the file reports
// as no error): a disk that fills up on the way then fails the next write,
// which leaves the device's error text saying why. False when not all of
// them were written.
bool writeAll(QIODevice &device, const QByteArray &bytes);
