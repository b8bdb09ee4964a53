#include "gcpupayloads.h"

namespace {

// Firmware names accepted in the first 10 bytes of the code field.
const char *const kFirmwareNames[] = {"QRXA7M3T.K", "QRXB7M3T.K", "ZRXA7M3T.K"};
constexpr int kNameLength = 10;
constexpr int kCodeOffset = 53;   // from the end of the file
constexpr int kCodeLength = 12;
constexpr int kDateOffset = 40;
constexpr int kDateLength = 10;

// A text field of the file, up to its first zero byte.
QString field(const QByteArray &file, int at, int length)
{
    QByteArray bytes = file.mid(at, length);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

int sectionsFor(int fileSize)
{
    if (fileSize <= 0x10000)
        return 128;
    if (fileSize <= 0x14000)
        return 160;
    return 256;
}

} // namespace

QByteArray GFunctionTable::table()
{
    QByteArray bytes;
    bytes.reserve(kSize);
    for (int i = 0; i < 96; ++i)
        bytes.append(QByteArray::fromHex("FFFFFFFF00000000"));
    bytes.append(QByteArray(256, char(0xFF)));
    bytes.append("17/01/2217/01/22");
    bytes.append(QByteArray(8, 0));
    bytes.append(char(0x70));
    return bytes;
}

QByteArray GFunctionTable::sectionPayload(int n)
{
    QByteArray payload;
    payload.append(char(0));
    payload.append(char(n));
    payload.append(table().mid(n * kSectionSize, kSectionSize));
    return payload;
}

GFirmwareImage::Check GFirmwareImage::load(const QByteArray &file)
{
    const int size = int(file.size());
    if (size < kMinSize || size > kMaxSize)
        return WrongSize;
    const QByteArray name = file.mid(size - kCodeOffset, kNameLength);
    bool known = false;
    for (const char *candidate : kFirmwareNames)
        known = known || name == QByteArray(candidate);
    if (!known)
        return WrongCode;

    m_fileSize = size;
    m_sections = sectionsFor(size);
    m_code = field(file, size - kCodeOffset, kCodeLength);
    m_date = field(file, size - kDateOffset, kDateLength);
    m_image = file;
    m_image.append(QByteArray(m_sections * kSectionSize - size, char(0xFF)));
    m_image[m_image.size() - 1] = char(0xFF);
    quint8 sum = 0;
    for (char byte : m_image)
        sum = quint8(sum + quint8(byte));
    m_checksum = quint8(0xFF - sum);
    m_image[m_image.size() - 1] = char(m_checksum);
    return Accepted;
}

QByteArray GFirmwareImage::sectionPayload(int n) const
{
    QByteArray payload;
    payload.append(char(n & 0xFF));
    payload.append(char((n >> 8) & 0xFF));
    payload.append(m_image.mid(n * kSectionSize, kSectionSize));
    return payload;
}
