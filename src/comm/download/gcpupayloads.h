#pragma once

#include <QByteArray>
#include <QString>

// What the function-table download and the firmware flash write into the CPU
// card, section by section: the fixed function table, and a firmware image
// checked, padded and closed by its checksum.

// The CPU card's function table: 1049 bytes, always the same.
namespace GFunctionTable {

constexpr int kSize = 1049;
constexpr int kSections = 5;
constexpr int kSectionSize = 256;
constexpr quint8 kCommand = 48;

QByteArray table();
// The payload of the write of section n (0 to 4): 0x00, n, then bytes
// 256 * n onward (258 bytes; the last section 27).
QByteArray sectionPayload(int n);

} // namespace GFunctionTable

// A firmware file as the flash takes it. A file is accepted when its size is
// 65536 to 131072 bytes and the 12-byte code field at size - 53 begins with
// one of the firmware names; the image is the file padded with 0xFF to 128,
// 160 or 256 sections of 512 bytes, its last byte replaced by the checksum
// that makes the 8-bit sum of the whole image 0.
class GFirmwareImage
{
public:
    enum Check { Accepted, WrongSize, WrongCode };

    static constexpr int kMinSize = 0x10000;
    static constexpr int kMaxSize = 0x20000;
    static constexpr int kSectionSize = 512;
    static constexpr quint8 kCommand = 47;

    // Checks the file's bytes; only an accepted file changes this image.
    Check load(const QByteArray &file);

    bool isValid() const { return m_sections > 0; }
    int fileSize() const { return m_fileSize; }
    int sectionCount() const { return m_sections; }
    quint8 checksum() const { return m_checksum; }
    QString code() const { return m_code; }
    QString date() const { return m_date; }
    const QByteArray &image() const { return m_image; }

    // The payload of the write of section n: n low byte, n high byte, then
    // the 512 bytes of the section (514 bytes).
    QByteArray sectionPayload(int n) const;

private:
    QByteArray m_image;
    int m_fileSize = 0;
    int m_sections = 0;
    quint8 m_checksum = 0;
    QString m_code;
    QString m_date;
};
