/*
 * Stamps, checks and unpacks a configuration image that is held whole in memory. The check byte is
 * the last of the 41984 bytes and is computed with its own place set to zero, so both stamping and
 * checking clear it first. Each function that takes an image tests its size before it indexes into
 * it. extractProject then tests check byte, flag and length in that order, and extractMessage
 * turns its result into text.
 */
#include "configimage.h"

#include "ddm.h"
#include "maintenanceframe.h"

#include <QStringDecoder>

#include <memory>

#include <zlib.h>

namespace ConfigImage {

QByteArray dateText(const QDateTime &local)
{
    // 5 March 2024, 07:08:09 gives "24/03/0507:08:09". The date must be valid: stamp keeps the
    // image's size only if this text has 16 characters.
    return local.toString(QStringLiteral("yy/MM/ddHH:mm:ss")).toLatin1();
}

void stamp(QByteArray &image, const QDateTime &local, quint8 addend)
{
    if (image.size() != kSize)
        return;
    image.replace(kStampAt, 16, dateText(local));
    // The sum covers the date and this byte too, so the date goes in first and the byte is zeroed
    // before the sum.
    image[kChecksumAt] = 0;
    image[kChecksumAt] = char(configFileChecksum(reinterpret_cast<const quint8 *>(image.constData()), kSize, addend));
}

bool checksumOk(const QByteArray &image, quint8 addend)
{
    if (image.size() != kSize)
        return false;
    QByteArray copy = image;
    copy[kChecksumAt] = 0;
    return quint8(image.at(kChecksumAt))
        == configFileChecksum(reinterpret_cast<const quint8 *>(copy.constData()), kSize, addend);
}

QString checkForDownload(const QByteArray &image, quint8 addend)
{
    if (image.size() != kSize)
        return QStringLiteral("The Configuration File is %1 bytes long; a configuration image has %2 bytes.")
            .arg(image.size()).arg(kSize);
    // Both parts must match; such an image passes without its sum being computed.
    const bool unstamped = image.mid(kStampAt, 16) == QByteArray(DDM::kUnstampedDate, 16)
        && quint8(image.at(kChecksumAt)) == DDM::kUnstampedChecksum;
    if (!unstamped && !checksumOk(image, addend))
        return QStringLiteral("The Configuration File Checksum is invalid.");
    return QString();
}

namespace {

// zlib's uncompress into a buffer of kMaxProjectText bytes; false when the
// data is not one complete stream or unpacks to more than that.
bool unpack(const QByteArray &in, QByteArray &out)
{
    std::unique_ptr<Bytef[]> buffer(new (std::nothrow) Bytef[kMaxProjectText]);
    if (!buffer)
        return false;
    // On entry the room in the buffer, on return the unpacked size; 1048577 bytes would fail.
    uLongf length = kMaxProjectText;
    if (uncompress(buffer.get(), &length, reinterpret_cast<const Bytef *>(in.constData()), uLong(in.size())) != Z_OK)
        return false;
    out = QByteArray(reinterpret_cast<const char *>(buffer.get()), int(length));
    return true;
}

} // namespace

ExtractResult extractProject(const QByteArray &image, quint8 addend, QString *text)
{
    if (image.size() != kSize)
        return WrongSize;
    if (!checksumOk(image, addend))
        return BadChecksum;
    const int flag = quint8(image.at(DDM::kProjectFlagAt));
    // Low byte first: 0x34, 0x12 gives 0x1234, or 4660. The casts keep bytes above 127 from
    // turning negative.
    const int length = quint8(image.at(DDM::kProjectLengthAt)) | quint8(image.at(DDM::kProjectLengthAt + 1)) << 8;
    if ((flag != 1 && flag != 2) || length == 0)
        return NoProject;
    if (length > DDM::kProjectRoom)
        return BadLength;
    QByteArray once;
    if (!unpack(image.mid(DDM::kProjectDataAt, length), once))
        return UncompressFailed1;
    QByteArray bytes = once;
    // Flag 1 means packed once, flag 2 packed twice, so only then is the first result unpacked
    // again.
    if (flag == 2 && !unpack(once, bytes))
        return UncompressFailed2;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return NotText;
    // A null text only checks the image; on failure the caller's string is left alone.
    if (text)
        *text = decoded;
    return Extracted;
}

QString extractMessage(ExtractResult result)
{
    switch (result) {
    case Extracted: return QString();
    case WrongSize: return QStringLiteral("The Configuration File and size are not valid and supported to import.");
    case BadChecksum: return QStringLiteral("The Configuration File Checksum is invalid.");
    case NoProject: return QStringLiteral("The Configuration File dose not contain the Database of RTU.");
    case BadLength: return QStringLiteral("The Configuration File is damaged: its Database length runs past its region.");
    case UncompressFailed1: return QStringLiteral("Uncompress-1 databse of RTU failed.!");
    case UncompressFailed2: return QStringLiteral("Uncompress-2 databse of RTU failed.!");
    case NotText: return QStringLiteral("The Database of RTU in the Configuration File is not readable text.");
    }
    return QString();
}

} // namespace ConfigImage
