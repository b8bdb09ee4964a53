#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The configuration image as a file: the date text and check byte that a
// download stamps into it, the checks a file must pass before it is sent, and
// the project that an uploaded image carries. Layout: see ddm.h.
namespace ConfigImage {

constexpr int kSize = 41984;
constexpr int kSections = 164;
constexpr int kSectionSize = 256;
constexpr int kStampAt = 41967;         // date text (16) and check byte
constexpr int kChecksumAt = 41983;
// Largest project text an uploaded image may unpack to.
constexpr int kMaxProjectText = 1048576;

// "%y/%m/%d%H:%M:%S" of a local date and time: 16 characters.
QByteArray dateText(const QDateTime &local);

// Writes the date text and then the check byte (over bytes 0 to 41982) of an
// image of kSize bytes.
void stamp(QByteArray &image, const QDateTime &local, quint8 addend);

// True when the check byte matches the other bytes.
bool checksumOk(const QByteArray &image, quint8 addend);

// What makes a file fit to be sent: its size, and either a valid check byte
// or the unstamped form the builder leaves (its date "01/01/0100:00:00" and
// check byte 224). Empty when it is fit, else why not (for the message pane).
QString checkForDownload(const QByteArray &image, quint8 addend);

enum ExtractResult {
    Extracted = 0,
    WrongSize,
    BadChecksum,
    NoProject,
    BadLength,        // the stored length runs past the project region
    UncompressFailed1,
    UncompressFailed2,
    NotText,          // the unpacked bytes are not UTF-8 text
};

// Checks an uploaded image and unpacks the project text it carries. The
// stored length is checked against its region before anything is unpacked,
// and nothing unpacks to more than kMaxProjectText bytes.
ExtractResult extractProject(const QByteArray &image, quint8 addend, QString *text);

// The message-pane text of a result.
QString extractMessage(ExtractResult result);

} // namespace ConfigImage
