/*
 * Turns raw RTU reply bytes into the strings, table rows and numbers the monitor displays, and
 * builds two of the payloads sent back. Bytes are picked at fixed offsets by the small endian
 * readers and then worded by shared formatting helpers, so a whole table comes out as one flat
 * list whose order is its layout. For point values, memoryPlan splits the range into reads, and
 * aiTexts, accTexts and diTexts decode the collected buffer, marking records it does not hold.
 * Date checks stand apart from the row builders, so an impossible record still gets its row.
 */
#include "grealdecode.h"

#include <QCoreApplication>
#include <QDate>

#include <cstring>
#include <limits>

namespace GRealDecode {

namespace {

// These readers work byte by byte, so a field may start at an odd offset (the AI number at r + 5)
// and the byte order of the PC does not matter. Bytes 34 12 give 0x1234 here and 0x3412 in be16.
quint16 le16(const quint8 *p) { return quint16(p[0] | (p[1] << 8)); }
quint16 be16(const quint8 *p) { return quint16((p[0] << 8) | p[1]); }
// Each byte is widened to quint32 before the shift: a top byte of 0x80 or more shifted by 24 as an
// int would run into the sign bit.
quint32 le32(const quint8 *p) { return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24); }

QString bracketed(qint64 value) { return QStringLiteral("[ %1 ]").arg(value); }
QString tight(qint64 value) { return QStringLiteral("[%1]").arg(value); }

QString dotted(const quint8 *p)
{
    return QStringLiteral("%1.%2.%3.%4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]);
}

QString hex2(quint8 byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(); }

// Eight digits with leading zeros, highest bit first: 5 gives "[ 00000101 ]".
QString binary(quint8 byte)
{
    return QStringLiteral("[ %1 ]").arg(byte, 8, 2, QLatin1Char('0'));
}

// The words of the status values are shown in the language of the screens;
// the names of the protocol, the cards and the ports stay as they are.
QString inLanguage(const char *text)
{
    // An empty text comes back empty without a lookup; bits that show nothing when clear depend on
    // that. The context name must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup
    // finds no translation.
    return *text ? QCoreApplication::translate("GRealDecode", text) : QString();
}

// The macro marks a text for the translation tools and leaves it untranslated here; inLanguage
// looks it up at each use, so the result follows the language then in force. The English text is
// the lookup key, so changing it also means changing the translation files.
const char *const kOk = QT_TRANSLATE_NOOP("GRealDecode", "OK");
const char *const kError = QT_TRANSLATE_NOOP("GRealDecode", "Error");
const char *const kFailed = QT_TRANSLATE_NOOP("GRealDecode", "Failed");
const char *const kEnabled = QT_TRANSLATE_NOOP("GRealDecode", "Enabled");
const char *const kDisabled = QT_TRANSLATE_NOOP("GRealDecode", "Disbaled");
const char *const kSet = QT_TRANSLATE_NOOP("GRealDecode", "Set");
const char *const kUnset = QT_TRANSLATE_NOOP("GRealDecode", "Unset");
const char *const kLow = QT_TRANSLATE_NOOP("GRealDecode", "Low");
const char *const kNone = QT_TRANSLATE_NOOP("GRealDecode", "None");
const char *const kConnected = QT_TRANSLATE_NOOP("GRealDecode", "Connected");

QString bitText(quint8 byte, int bit, const char *set, const char *clear)
{
    return inLanguage((byte >> bit) & 1 ? set : clear);
}

// A word of a value in square brackets.
QString bracketedWord(const char *text)
{
    return QLatin1Char('[') + inLanguage(text) + QLatin1Char(']');
}

} // namespace

// 0x47 gives 47, while 0x1A gives 1 * 10 + 10 = 20, which looks like a valid number. Code that has
// to tell the two apart must test the nibbles first, as the date checks do with bcdDigits.
int bcd(quint8 byte) { return (byte >> 4) * 10 + (byte & 0x0F); }

// Keeps the last two decimal digits: 47 becomes 0x47 and 123 becomes 0x23. Callers therefore split
// a year into two parts first.
quint8 toBcd(int value) { return quint8(((value / 10) % 10) << 4 | (value % 10)); }

quint64 deviceMilliseconds(const quint8 *p)
{
    quint64 ms = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one: E8 03 00 00 00
    // 00 gives 0x3E8, or 1000 ms.
    for (int i = 5; i >= 0; --i)
        ms = (ms << 8) | p[i];
    return ms;
}

quint32 deviceSeconds(const quint8 *p)
{
    // Part seconds are dropped, and the cast keeps the low 32 bits. A 48-bit count can reach about
    // 281 billion seconds, so deviceClockFits has to hold for the result to be the device's time.
    return quint32(deviceMilliseconds(p) / 1000);
}

bool deviceClockFits(const quint8 *p)
{
    return deviceMilliseconds(p) / 1000 <= std::numeric_limits<quint32>::max();
}

QString fixedText(const quint8 *p, int max)
{
    int n = 0;
    // The bound is tested before the byte, so a text that fills its field needs no closing zero
    // and the byte after the field is not read.
    while (n < max && p[n] != 0)
        ++n;
    return QString::fromLatin1(reinterpret_cast<const char *>(p), n);
}

QString portFunctionName(quint8 code)
{
    static const char *const names[] = {"Idle", "CDC(Host)", "Local Maintenance", "Remote Maintenance",
                                        "ModBus(Host)", "ModBus(IED)", "DNP(Host)", "DNP(IED)"};
    // The code is the index into the table, so the order of the names matters; 8 and above fall
    // through to the text with the number, such as "Unknown [8]".
    if (code < 8)
        return QLatin1String(names[code]);
    // The number goes in after the translation, so one catalogue entry serves all codes.
    return inLanguage(QT_TRANSLATE_NOOP("GRealDecode", "Unknown [%1]")).arg(code);
}

QString cardKindName(quint8 code)
{
    // Built on the first call and kept. The names are padded to eleven characters, the fallback
    // included, so columns in a fixed-width font line up; 255 gives eleven blanks.
    static const QMap<int, const char *> names = {
        {128, "DI(DC)     "}, {129, "DI(AC)     "}, {136, "DI(S)      "}, {144, "DO(L)      "},
        {145, "DO         "}, {146, "DO(LF)     "}, {147, "DO(ME)     "}, {148, "DO(H)      "},
        {149, "DO(H5)     "}, {150, "DO(H8)     "}, {152, "DO(S)      "}, {160, "AO(+/-1mA) "},
        {161, "AO(4~20mA) "}, {168, "AO(S)      "}, {176, "AI(+/-1mA) "}, {177, "AI(4~20mA) "},
        {178, "AI(+/- 5V) "}, {179, "AI(ACI)    "}, {180, "AI(ACV)    "}, {181, "AI(+/- 10V)"},
        {182, "AI(RTD)    "}, {184, "AI(NS)     "}, {185, "AI(SS)     "}, {186, "AI(RTD_1ma)"},
        {187, "AI(RTD10ma)"}, {188, "AI(RTD_5V) "}, {189, "AI(RTD_10V)"}, {192, "AIF(+/-1mA)"},
        {193, "AIF(4~20mA)"}, {200, "AIF(S)     "}, {208, "ACC        "}, {216, "ACC(S)     "},
        {240, "Power Meter"}, {255, "           "},
    };
    return QLatin1String(names.value(code, " Unknown   "));
}

QStringList statusValues(const QString &text77, const quint8 *s)
{
    // The order of the appends is the order of the table's rows and adds up to kStatusValueCount.
    // Adding or dropping one shifts every value after it.
    QStringList v;
    v << text77;
    v << bracketed(s[0]);
    // The year is stored as two BCD bytes, last two digits first: 0x24, 0x20 gives 24 + 100 * 20 =
    // 2024.
    v << QStringLiteral("%1 / %2 / %3").arg(bcd(s[1]) + 100 * bcd(s[2])).arg(bcd(s[3])).arg(bcd(s[4]));
    v << QStringLiteral("%1 : %2 : %3").arg(bcd(s[5])).arg(bcd(s[6])).arg(bcd(s[7]));
    const quint16 word = le16(s + 8);
    // Bits 0..7 come from s[8] and bits 8..15 from s[9]. Shifting the word first puts the wanted
    // bit lowest, where it survives the narrowing to the one byte that bitText takes.
    for (int bit = 0; bit < 16; ++bit)
        v << bitText(word >> bit, 0, kError, kOk);
    const quint8 b10 = s[10];
    v << bitText(b10, 0, kFailed, kOk);
    for (int bit = 1; bit <= 3; ++bit)
        v << bitText(b10, bit, kError, kOk);
    v << bitText(b10, 4, kEnabled, kDisabled) << bitText(b10, 5, kSet, kUnset)
      << bitText(b10, 6, kLow, kOk) << bitText(b10, 7, kError, kOk);
    const quint8 b11 = s[11];
    // The sense differs from bit to bit: a set bit 0, 2 or 3 reads "None", while a set bit 4 reads
    // "Connected". The argument order carries this, so these calls cannot be folded into one loop.
    v << bitText(b11, 0, kNone, kConnected) << bitText(b11, 1, kError, kOk)
      << bitText(b11, 2, kNone, kConnected) << bitText(b11, 3, kNone, kConnected)
      << bitText(b11, 4, kConnected, kNone) << bitText(b11, 5, kSet, kUnset)
      << bitText(b11, 6, kSet, kUnset) << bitText(b11, 7, kError, kOk);
    v << bracketed(le16(s + 12));
    for (int i = 14; i <= 18; ++i)
        v << portFunctionName(s[i]);
    for (int i = 19; i <= 24; ++i) {
        QString marks;
        // Highest bit first, so the marks read like a written binary number: 0x81 gives "[E]", six
        // times "[_]", then "[E]".
        for (int bit = 7; bit >= 0; --bit)
            marks += QLatin1String((s[i] >> bit) & 1 ? "[E]" : "[_]");
        v << marks;
    }
    for (int i = 25; i <= 40; ++i)
        v << cardKindName(s[i]);
    // A clear bit gives an empty string but still takes its place in the list, which keeps the
    // later rows in position.
    for (int bit = 0; bit < 8; ++bit)
        v << bitText(s[43], bit, kError, "");
    const quint8 b44 = s[44];
    v << bitText(b44, 0, kError, "") << bitText(b44, 1, kError, "") << bitText(b44, 2, kError, kOk)
      << bitText(b44, 3, kError, kOk) << bitText(b44, 4, kOk, kNone);
    for (int bit = 5; bit < 8; ++bit)
        v << bitText(b44, bit, kError, kOk);
    v << fixedText(s + 87, 6);
    v << QStringLiteral("[ ") + fixedText(s + 93, 4) + QStringLiteral(" ]");
    // The last field covers offsets 113..120, which is where kStatusReplySize comes from.
    v << fixedText(s + 97, 8) << fixedText(s + 105, 8) << fixedText(s + 113, 8);
    return v;
}

QString socketStateText(quint8 state)
{
    switch (state) {
    case 0: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket Closed"));
    case 1: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Wait..."));
    case 17: case 33: case 49: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket ARP"));
    case 19: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Initializing Connection"));
    case 20: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket Listening"));
    case 21: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket Sync Send"));
    case 22: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket Sync Receive"));
    case 23: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Connection Established"));
    case 24: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket Finish Wait"));
    case 26: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket Closing"));
    case 27: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket Time Wait"));
    case 28: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket Close Wait"));
    case 29: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket Last ACK"));
    case 34: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket UDP"));
    case 50: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket IPRAW"));
    case 66: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket MACRAW"));
    case 95: return bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "Socket PPPOE"));
    // A state without a name shows its number, so 5 gives "[5]".
    default: return tight(state);
    }
}

QStringList lanValues(const quint8 *p)
{
    QStringList v;
    // The three addresses are shown in another order than they are stored: offset 14 first, then
    // 4, then 0.
    v << dotted(p + 14) << dotted(p + 4) << dotted(p + 0);
    QStringList mac;
    for (int i = 8; i < 14; ++i)
        mac << hex2(p[i]);
    v << mac.join(QLatin1Char('.'));
    v << tight(be16(p + 18)) << tight(p[20]) << binary(p[21]) << binary(p[22]);
    for (int socket = 0; socket < 4; ++socket) {
        // Each socket has a block of 38 bytes starting at offset 23. The last one starts at 137
        // and its final byte is at 174, which gives kLanReplySize. A block adds 17 values to the 8
        // before the loop, so the total is 76.
        const quint8 *r = p + 23 + 38 * socket;
        v << socketStateText(r[0]);
        switch (r[1]) {
        case 0: v << bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "TCP Server")); break;
        case 1: v << bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "TCP Clinet")); break;
        case 2: v << bracketedWord(QT_TRANSLATE_NOOP("GRealDecode", "UDP")); break;
        default: v << tight(r[1]); break;
        }
        v << dotted(r + 2) << tight(be16(r + 6)) << tight(be16(r + 8)) << tight(r[10]) << tight(r[11])
          << tight(be16(r + 12));
        for (int group = 14; group < 30; group += 4)
            v << QStringLiteral("%1 %2 %3 %4 (Hex)").arg(hex2(r[group]), hex2(r[group + 1]), hex2(r[group + 2]),
                                                         hex2(r[group + 3]));
        v << binary(r[30]) << binary(r[31]);
        // The byte at the higher offset is shown first, in this pair and the next.
        v << QStringLiteral("0x%1, 0x%2").arg(hex2(r[33]), hex2(r[32]));
        v << QStringLiteral("0x%1, 0x%2").arg(hex2(r[35]), hex2(r[34]));
        // Low byte first, unlike the 16-bit fields earlier in the block, which are read with be16.
        v << tight(le16(r + 36));
    }
    return v;
}

QString soeStateText(bool open)
{
    return inLanguage(open ? QT_TRANSLATE_NOOP("GRealDecode", "Open") : QT_TRANSLATE_NOOP("GRealDecode", "Close"));
}

EventRow soeRow(const quint8 *r, int year, const QStringList &channelNames)
{
    EventRow row;
    // The seconds are split: tens in the low three bits of r[5], units in the high half of r[6].
    // The low half of r[6] and r[7] form a 12-bit millisecond. Bytes 03 52 0A give 3 * 10 + 5 = 35
    // s and 2 * 256 + 10 = 522 ms.
    const int second = (r[5] & 7) * 10 + (r[6] >> 4);
    const int ms = (r[6] & 15) * 256 + r[7];
    // One byte holds both channel and state: 0x85 gives channel 5 + 1 = 6 with the top bit set, so
    // open. Seven bits plus one keep the channel within 1..128.
    row.channel = (r[4] & 127) + 1;
    row.open = (r[4] & 0x80) != 0;
    const QString yearText = year == kYearUnknown ? QStringLiteral("????") : QString::asprintf("%04d", year);
    row.cells << yearText + QString::asprintf("/%02d/%02d", bcd(r[0]), bcd(r[1]))
              << QString::asprintf("%02d:%02d:%02d.%03d", bcd(r[2]), bcd(r[3]), second, ms)
              << QString::number(row.channel) << soeStateText(row.open)
              << channelNames.value(row.channel - 1);
    return row;
}

EventRow systemEventRow(const quint8 *r, const QMap<int, QString> &texts)
{
    EventRow row;
    // The number is plain binary, while the seven bytes before it are BCD.
    row.event = r[7];
    row.cells << QString::asprintf("%04d/%02d/%02d", bcd(r[0]) + 100 * bcd(r[1]), bcd(r[2]), bcd(r[3]))
              << QString::asprintf("%02d:%02d:%02d", bcd(r[4]), bcd(r[5]), bcd(r[6]))
              << QStringLiteral("E-%1").arg(row.event) << systemEventText(row.event, texts);
    return row;
}

QString systemEventText(int event, const QMap<int, QString> &texts)
{
    // The number is filled into the fallback text only. A text from the map is returned untouched,
    // even if it holds a "%1" of its own.
    return texts.contains(event) ? texts.value(event)
                                 : inLanguage(QT_TRANSLATE_NOOP("GRealDecode", "Error Code: %1")).arg(event);
}

namespace {

bool bcdDigits(quint8 byte) { return (byte >> 4) <= 9 && (byte & 0x0F) <= 9; }

bool validTime(int hour, int minute, int second)
{
    // Upper bounds are enough, since bcd never gives a negative number.
    return hour <= 23 && minute <= 59 && second <= 59;
}

} // namespace

bool realSoeDate(const quint8 *r, int year)
{
    // Just the first four bytes are BCD. r[4] is the channel byte, and the packed seconds and
    // milliseconds are checked by range below.
    for (int i = 0; i < 4; ++i)
        if (!bcdDigits(r[i]))
            return false;
    const int tens = r[5] & 7;
    const int units = r[6] >> 4;
    const int millisecond = (r[6] & 0x0F) * 256 + r[7];
    // QDate has no year 0, so handing it kYearUnknown would refuse every date; with 2000 instead,
    // 29 February passes. The units are tested on their own because 2 tens and 12 units would add
    // up to a plausible 32.
    return units <= 9 && millisecond <= 999 && QDate::isValid(year == kYearUnknown ? 2000 : year, bcd(r[0]), bcd(r[1]))
            && validTime(bcd(r[2]), bcd(r[3]), tens * 10 + units);
}

bool realSystemEventDate(const quint8 *r)
{
    for (int i = 0; i < 7; ++i)
        if (!bcdDigits(r[i]))
            return false;
    return QDate::isValid(bcd(r[0]) + 100 * bcd(r[1]), bcd(r[2]), bcd(r[3])) && validTime(bcd(r[4]), bcd(r[5]), bcd(r[6]));
}

QList<MemoryRequest> memoryPlan(int area, int recordSize, int first, int last, int chunk, int lastCounter)
{
    QList<MemoryRequest> plan;
    if (last < first)
        return plan;
    int remaining = (last - first + 1) * recordSize;
    int offset = 0;
    // Addresses count bytes from the start of the area: AI index 2 starts at 5999 + 24 * 2 = 6047.
    const int start = area + recordSize * first;
    // With 2400 bytes and a chunk of 500, remaining runs 2400, 1900, 1400, 900, 400: four chunks
    // with counters 0..3, then one request of 400. The chunk must be above zero, or remaining
    // never shrinks, and even, as a request is counted in words.
    for (int i = 0; remaining > 0; ++i) {
        MemoryRequest request;
        request.address = start + offset;
        request.offset = offset;
        if (remaining > 512) {
            request.bytes = chunk;
            request.counter = i;
            remaining -= chunk;
        } else {
            // An odd rest loses its last byte: three ACC records take 93 bytes and 92 are asked.
            // The last record then has 30 of its 31 bytes, still more than the 12 accTexts needs.
            request.bytes = remaining & ~1;
            request.counter = lastCounter;
            remaining = 0;
        }
        if (request.bytes > 0)
            plan.append(request);
        offset += request.bytes;
    }
    return plan;
}

namespace {

// Six significant digits, with an exponent for large values: 1234567 gives "1.23457e+06".
QString general(double value) { return QString::number(value, 'g', 6); }

// The record of a row in the range buffer, or null when the pass did not read
// the `needed` bytes of it that the decoder looks at.
const quint8 *recordOf(const PointRow &row, int first, const QByteArray &buffer, int size, int needed)
{
    // Index 12 in a buffer that starts at index 10 lies at 2 * 24 = 48 for AI. The 64-bit sum
    // cannot overflow on a large index, and an index below first gives a negative offset, refused
    // next. The pointer returned is good while the buffer stays unchanged.
    const qint64 offset = (qint64(row.index) - first) * size;
    if (offset < 0 || offset + needed > buffer.size())
        return nullptr;
    return reinterpret_cast<const quint8 *>(buffer.constData()) + offset;
}

} // namespace

void aiTexts(const QList<PointRow> &rows, int first, const QByteArray &buffer, QStringList *raw,
             QStringList *value)
{
    // Each pass adds one text to both lists, also on the early exits, so that entry n belongs to
    // row n.
    for (const PointRow &row : rows) {
        const quint8 *r = recordOf(row, first, buffer, kAiRecord, kAiRecord);
        const quint16 status = r ? le16(r) : 0;
        if (!r || status == 0) {
            *raw << QStringLiteral("-");
            *value << QStringLiteral("-");
            continue;
        }
        // Here the raw column shows "E", which sets a record marked 0xFFFF apart from one that is
        // absent or has status 0.
        if (status == 0xFFFF) {
            *raw << QStringLiteral("E");
            *value << QStringLiteral("-");
            continue;
        }
        const quint8 kind = r[4];
        if (kind == 4) {
            float f;
            const quint32 bits = le32(r + 20);
            // Copies the bit pattern into the float, as a cast would convert the number instead:
            // 0x3F800000 becomes 1.0. This kind takes its value from offset 20, the others from
            // offset 5.
            std::memcpy(&f, &bits, sizeof f);
            *raw << QString::number(double(f), 'f', 4);
            *value << QString::number(double(f) * row.gain + row.offset, 'f', 4);
            continue;
        }
        // The kind decides how the same bytes are read: FE FF is 4094 as kind 0 (low 12 bits), -2
        // as kind 1 (signed) and 65534 as kind 2. Other kinds take four bytes, which a double
        // still holds exactly.
        double number;
        if (kind == 0)
            number = le16(r + 5) & 0x0FFF;
        else if (kind == 1)
            number = qint16(le16(r + 5));
        else if (kind == 2)
            number = le16(r + 5);
        else
            number = le32(r + 5);
        *raw << QString::number(qint64(number));
        *value << general(number * row.gain + row.offset);
    }
}

void accTexts(const QList<PointRow> &rows, int first, const QByteArray &buffer, QStringList *raw,
              QStringList *value)
{
    for (const PointRow &row : rows) {
        // Asks for 12 bytes of the 31, up to the end of the count at offsets 8..11, so a last
        // record cut short by the even read length is still shown.
        const quint8 *r = recordOf(row, first, buffer, kAccRecord, 12);
        if (!r || le16(r) == 0) {
            *raw << QStringLiteral("-");
            *value << QStringLiteral("-");
            continue;
        }
        const quint32 count = le32(r + 8);
        *raw << QString::number(count);
        *value << general(double(count) * row.gain + row.offset);
    }
}

QStringList diTexts(const QList<PointRow> &rows, const QByteArray &area)
{
    QStringList texts;
    for (const PointRow &row : rows) {
        // The DI area is read from point 0, hence a first index of 0 whatever rows are listed.
        const quint8 *r = recordOf(row, 0, area, kDiRecord, kDiRecord);
        // The upper 12 bits of the second word name the point: bytes 50 00 give 0x0050 >> 4 = 5,
        // which must equal the row's index. Index 127 is the last to fit, as 128 * 4 is 512.
        if (!r || row.index > 127 || (le16(r + 2) >> 4) != row.index)
            texts << QStringLiteral("N");
        else
            texts << QLatin1String(r[0] & 0x80 ? "A" : "B");
    }
    return texts;
}

namespace {

QString primaryLinkName(int code)
{
    static const char *const names[] = {"Reset of Remote Link", "Reset of User Process", "Test Function for Link",
                                        "User Data (Confirm)", "User Data (Unconfirm)"};
    // The position in the table is the code; 9 stands apart because 5..8 have no name.
    if (code < 5)
        return QStringLiteral(": %1 [%2]").arg(QLatin1String(names[code])).arg(code);
    if (code == 9)
        return QStringLiteral(": Request Link Status [9]");
    return QStringLiteral(": Not Used [%1]").arg(code);
}

QString secondaryLinkName(int code)
{
    switch (code) {
    case 0: return QStringLiteral(": ACK - Positive Aknowledgement [0]");
    case 1: return QStringLiteral(": NACK - Message not accepted [1]");
    case 11: return QStringLiteral(": Status of Link [11]");
    case 14: return QStringLiteral(": Link Service Not functioning [14]");
    case 15: return QStringLiteral(": Link Service Not implemented [15]");
    default: return QStringLiteral(": Not Used [%1]").arg(code);
    }
}

QString masterFunctionName(int code)
{
    static const char *const names[] = {
        "Confirm Data", "Read Data", "Write Data", "Select", "Operate", "Direct Operate", "Direct Operate No ACK",
        "Immediate Freeze", "Immediate Freeze No ACK", "Freeze and Clear", "Freaze and Clear No ACK",
        "Freeze with Time", "Freeze with Time No ACK", "Cold Start", "Warm Start", "Initialize Data to Default",
        "Initialize Application", "Start Application", "Stop Application", "Save Application",
        "Enable Unsolicited Message", "Disable Unsolicited Message", "Assign Class", "Delay Measurement",
        "Record Current Time"};
    // The table holds 25 names for codes 0..24, so this bound has to move with it.
    if (code <= 24)
        return QStringLiteral(": %1 [%2]").arg(QLatin1String(names[code])).arg(code);
    return QStringLiteral(": Reserved Function Code detected=%1").arg(code);
}

QString rtuFunctionName(int code)
{
    switch (code) {
    case 0: return QStringLiteral(": Confirm [0]");
    case 129: return QStringLiteral(": Response Data [129]");
    case 130: return QStringLiteral(": Unsolicited Message [130]");
    default: return QStringLiteral(": Reserved Function Code sent=%1 !").arg(code);
    }
}

// The ten cells of one traffic record.
QStringList recordCells(const quint8 *r, bool request)
{
    const int link = r[4];
    // 0xC4 gives DIR=1, PRM=1 and function 4. PRM then selects both the meaning of bit 4 (FCV or
    // DFC) and the table that names the function.
    const int dir = (link >> 7) & 1, prm = (link >> 6) & 1, fnc = link & 15;
    const int app = r[7];
    QStringList c;
    c << QStringLiteral(": %1").arg(le16(r));
    c << QLatin1String(r[2] & 0x20 ? ": 1" : ": 0");
    c << QStringLiteral(": %1").arg(r[3]);
    if (prm)
        c << QStringLiteral(": DIR=%1, PRM=%2, FCB=%3, FCV=%4, Fnc=%5")
                     .arg(dir).arg(prm).arg((link >> 5) & 1).arg((link >> 4) & 1).arg(fnc);
    else
        c << QStringLiteral(": DIR=%1, PRM=%2, DFC=%3, Fnc=%4").arg(dir).arg(prm).arg((link >> 4) & 1).arg(fnc);
    c << (prm ? primaryLinkName(fnc) : secondaryLinkName(fnc));
    c << QStringLiteral(": %1").arg(r[5]);
    const int port = r[6];
    // Ports above 4 give an empty cell, which keeps the list at the ten entries
    // protocolStatusCells indexes.
    c << (port == 0 ? QStringLiteral(": None") : port <= 4 ? QStringLiteral(": Port# %1").arg(port) : QString());
    c << QStringLiteral(": %1").arg(app & 15);
    c << QStringLiteral(": FIR=%1, FIN=%2, CON=%3, UNS=%4")
                 .arg((app >> 7) & 1).arg((app >> 6) & 1).arg((app >> 5) & 1).arg((app >> 4) & 1);
    c << (request ? masterFunctionName(r[8]) : rtuFunctionName(r[8]));
    return c;
}

} // namespace

QStringList protocolStatusCells(const quint8 *status)
{
    QStringList cells(40);
    for (int host = 0; host < 2; ++host) {
        // Each host has 18 bytes: a request record of 9, then its response. They start at 51 and
        // 69, so the last response ends at offset 86.
        const quint8 *request = status + 51 + 18 * host;
        const quint8 *response = request + 9;
        const int requestColumn = 2 * host, responseColumn = 2 * host + 1;
        QStringList requestCells, responseCells;
        // The request's first word decides for both columns: at 0xFFFF the response bytes are not
        // decoded at all.
        if (le16(request) == 0xFFFF) {
            requestCells << inLanguage(QT_TRANSLATE_NOOP("GRealDecode", "No Request......"));
            responseCells << inLanguage(QT_TRANSLATE_NOOP("GRealDecode", "Listening......"));
            for (int row = 1; row < 10; ++row) {
                requestCells << QStringLiteral(":");
                responseCells << QStringLiteral(":");
            }
        } else {
            requestCells = recordCells(request, true);
            responseCells = recordCells(response, false);
        }
        for (int row = 0; row < 10; ++row) {
            // The two hosts lie side by side in a row of four: row 2 of the second host fills
            // cells 10 and 11.
            cells[row * 4 + requestColumn] = requestCells[row];
            cells[row * 4 + responseColumn] = responseCells[row];
        }
    }
    return cells;
}

QByteArray operatePayload(quint16 rtuAddress, int index, int commandCode, int onTime, int offTime)
{
    QByteArray p(21, char(0));
    // Writes low byte first: 1000 becomes E8 03 00 00.
    auto put32 = [&p](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            p[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    p[0] = char(rtuAddress & 0xFF);
    p[1] = char(rtuAddress >> 8);
    // The two start bytes of a DNP3 link frame mark the request that follows.
    p[2] = char(0x05);
    p[3] = char(0x64);
    p[4] = char(5);
    p[5] = char(12);
    p[6] = char(1);
    p[7] = char(0x17);
    p[8] = char(1);
    // One byte carries the index, so it can tell 0..255 apart.
    p[9] = char(index & 0xFF);
    // Command codes 1 and 2 have their own control byte; any other code sends 0x01.
    p[10] = char(commandCode == 1 ? 0x41 : commandCode == 2 ? 0x81 : 0x01);
    p[11] = char(1);
    put32(12, quint32(onTime));
    put32(16, quint32(offTime));
    p[20] = char(0);
    return p;
}

QByteArray clockPayload(const QDateTime &local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    QByteArray p;
    // The last two digits of the year go before the century, the order in which the status block
    // and system events are read: 2024 gives 0x24, 0x20. The fields are taken as they stand, with
    // no time zone conversion, and milliseconds are dropped.
    p.append(char(toBcd(d.year() % 100))).append(char(toBcd(d.year() / 100))).append(char(toBcd(d.month())))
            .append(char(toBcd(d.day()))).append(char(toBcd(t.hour()))).append(char(toBcd(t.minute())))
            .append(char(toBcd(t.second())));
    return p;
}

} // namespace GRealDecode
