/*
 * Holds the state of a simulated RTU and answers its maintenance commands. handle() records a
 * request, applies a fault planned for its command, lets answer() carry the command out and
 * encodes the reply. answer() checks access words and modes: EEPROM mode can be entered only from
 * diagnostics mode, and the writing commands need it. Tests set up and read the same state through
 * the other public methods, which take m_mutex; takeFault(), wordOk(), answer() and the helpers
 * ending in Locked take no lock and rely on the caller holding it.
 */
#include "simrtu.h"

#include <QMutexLocker>

namespace {

// Keeps the last two decimal digits: 59 gives 0x59 and 124 gives 0x24.
quint8 bcd(int value)
{
    return static_cast<quint8>(((value / 10) % 10) << 4 | (value % 10));
}

// Does not check the digits: 0x1F gives 25. The clock command relies on the date check afterwards
// to turn impossible values down.
int fromBcd(quint8 byte)
{
    return (byte >> 4) * 10 + (byte & 0x0F);
}

// Overwrites width bytes in place, lowest first, so the array must already be long enough. 0x0102
// in two bytes becomes 02 01.
void putLe(QByteArray &bytes, int at, quint64 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// Takes ints so that values above 127 can be listed without casts; only the low byte of each is
// kept.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

} // namespace

SimRtu::SimRtu()
    : m_accessWords{QByteArrayLiteral("QWMRYD")},
      m_clearWord(QByteArrayLiteral("ERASE-RTU-DB")),
      m_image(kImageSize, char(0)),
      m_functionTable(kFunctionTableSize, char(0)),
      m_memory(kMemorySize, char(0)),
      m_statusText(QByteArrayLiteral("SIM RTU CPU"))
{
    // The RTU's own address, read by the manual DO command.
    m_memory[kAddressWordAt] = char(5);

    // 23 general bytes and four socket records of 38 bytes make 23 + 152 = 175.
    m_lanBlock = QByteArray(175, char(0));
    const QByteArray general = bytesOf({255, 255, 255, 0,   192, 168, 1, 1,   0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,
                                        192, 168, 1, 100,   0x4E, 0x20, 2, 0x81, 0x03});
    m_lanBlock.replace(0, general.size(), general);
    for (int socket = 0; socket < 4; ++socket)
        m_lanBlock[23 + 38 * socket] = char(socket == 0 ? 23 : 20);
    // Host 1: a read from master 3 on port 1 and the RTU's response; host 2
    // has sent nothing (address 0xFFFF).
    m_traffic = bytesOf({3, 0, 0x20, 7, 0xC4, 12, 1, 0xC3, 1,
                         4, 0, 0x00, 7, 0x44, 12, 1, 0xC3, 129,
                         0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0,
                         0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// --- configuration ---

void SimRtu::setAcceptedAccessWords(const QList<QByteArray> &words)
{
    QMutexLocker lock(&m_mutex);
    // Replaces the whole list. An empty list makes the commands that need an access word fail, and
    // a word that is not 6 bytes long can never match in wordOk().
    m_accessWords = words;
}

void SimRtu::setClearDatabaseWord(const QByteArray &word)
{
    QMutexLocker lock(&m_mutex);
    m_clearWord = word;
}

void SimRtu::setFault(quint8 command, Fault fault, int times)
{
    QMutexLocker lock(&m_mutex);
    // Replaces an earlier fault for the same command. A positive count is used up request by
    // request, a negative one lasts until clearFaults(), and 0 has no effect.
    m_faults[command] = {fault, times};
}

void SimRtu::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

void SimRtu::setLateDelay(int ms)
{
    QMutexLocker lock(&m_mutex);
    // Takes effect only for requests that meet a LateReply fault.
    m_lateDelay = ms;
}

int SimRtu::lateDelay() const
{
    QMutexLocker lock(&m_mutex);
    return m_lateDelay;
}

// --- transcript ---

QList<sim::ReceivedFrame> SimRtu::transcript() const
{
    QMutexLocker lock(&m_mutex);
    // Contains damaged requests and those left unanswered as well, since handle() records a frame
    // before it looks at it.
    return m_transcript;
}

QList<quint8> SimRtu::commandsReceived() const
{
    QMutexLocker lock(&m_mutex);
    QList<quint8> commands;
    for (const sim::ReceivedFrame &frame : m_transcript)
        commands.append(frame.command);
    return commands;
}

int SimRtu::received(quint8 command) const
{
    QMutexLocker lock(&m_mutex);
    int count = 0;
    for (const sim::ReceivedFrame &frame : m_transcript)
        count += frame.command == command ? 1 : 0;
    return count;
}

void SimRtu::clearTranscript()
{
    QMutexLocker lock(&m_mutex);
    m_transcript.clear();
}

// --- state ---

QByteArray SimRtu::image() const { QMutexLocker lock(&m_mutex); return m_image; }
// Pads with zeros or cuts to exactly kImageSize, which the section reads and writes and the
// checksum test count on.
void SimRtu::setImage(const QByteArray &image) { QMutexLocker lock(&m_mutex); m_image = image.leftJustified(kImageSize, char(0), true); }

// The last byte must be the inverted 8-bit sum of all the others, plus addend. If the others sum
// to 0x10, addend 0 expects 0xEF and addend 1 expects 0xF0, which makes the whole image sum to 0.
bool SimRtu::imageChecksumOk(quint8 addend) const
{
    QMutexLocker lock(&m_mutex);
    quint8 sum = 0;
    for (int i = 0; i < kImageSize - 1; ++i)
        sum = quint8(sum + quint8(m_image.at(i)));
    return quint8(m_image.at(kImageSize - 1)) == quint8(quint8(~sum) + addend);
}
QByteArray SimRtu::functionTable() const { QMutexLocker lock(&m_mutex); return m_functionTable; }
QMap<int, QByteArray> SimRtu::firmwareSections() const { QMutexLocker lock(&m_mutex); return m_firmware; }
qint64 SimRtu::clockMs() const { QMutexLocker lock(&m_mutex); return clockLocked(); }
QDateTime SimRtu::lastClockSet() const { QMutexLocker lock(&m_mutex); return m_lastClockSet; }
// Longer records are cut to 8 bytes but shorter ones are not padded; a short one would shift the
// records after it in the joined reply.
void SimRtu::addSoeRecord(const QByteArray &record8) { QMutexLocker lock(&m_mutex); m_soe.append(record8.left(8)); }
void SimRtu::addSystemEvent(const QByteArray &record8) { QMutexLocker lock(&m_mutex); m_systemEvents.append(record8.left(8)); }
void SimRtu::setStatusText(const QByteArray &text) { QMutexLocker lock(&m_mutex); m_statusText = text; }
QByteArray SimRtu::statusBlock() const { QMutexLocker lock(&m_mutex); return statusBlockLocked(); }
QByteArray SimRtu::lanBlock() const { QMutexLocker lock(&m_mutex); return m_lanBlock; }
// Stored as given, with no padding or cutting, so a test can make the reply any length.
void SimRtu::setLanBlock(const QByteArray &block) { QMutexLocker lock(&m_mutex); m_lanBlock = block; }
QList<QByteArray> SimRtu::doCommands() const { QMutexLocker lock(&m_mutex); return m_doCommands; }
bool SimRtu::established() const { QMutexLocker lock(&m_mutex); return m_established; }
bool SimRtu::diagnosticsMode() const { QMutexLocker lock(&m_mutex); return m_diagnostics; }
bool SimRtu::eepromMode() const { QMutexLocker lock(&m_mutex); return m_eeprom; }
bool SimRtu::localCommandsEnabled() const { QMutexLocker lock(&m_mutex); return m_localCommands; }
int SimRtu::resets() const { QMutexLocker lock(&m_mutex); return m_resets; }
int SimRtu::databaseClears() const { QMutexLocker lock(&m_mutex); return m_clears; }
int SimRtu::alarmAcks() const { QMutexLocker lock(&m_mutex); return m_alarmAcks; }
int SimRtu::lanAlarmAcks() const { QMutexLocker lock(&m_mutex); return m_lanAlarmAcks; }

void SimRtu::setClockMs(qint64 ms)
{
    QMutexLocker lock(&m_mutex);
    // Only the distance to the host's clock is kept, so the simulated clock runs on after it is
    // set.
    m_clockOffset = ms - QDateTime::currentMSecsSinceEpoch();
}

qint64 SimRtu::clockLocked() const
{
    return QDateTime::currentMSecsSinceEpoch() + m_clockOffset;
}

void SimRtu::setMemory(int address, const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    // Addresses past the end wrap to the start, as they do in memory() and in the memory read
    // command.
    for (int i = 0; i < bytes.size(); ++i)
        m_memory[(address + i) % kMemorySize] = bytes[i];
}

QByteArray SimRtu::memory(int address, int length) const
{
    QMutexLocker lock(&m_mutex);
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(m_memory[(address + i) % kMemorySize]);
    return bytes;
}

// Builds the 121-byte status reply afresh from the present state. The caller must hold the mutex.
QByteArray SimRtu::statusBlockLocked() const
{
    QByteArray block(121, char(0));
    // Read once, so that the BCD time and the millisecond count in the same block agree.
    const qint64 clock = clockLocked();
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(clock, Qt::UTC);
    const QDate date = time.date();
    block[0] = char(1);
    // The year takes two bytes, the last two digits first: 2024 gives 0x24, 0x20.
    block[1] = char(bcd(date.year() % 100));
    block[2] = char(bcd(date.year() / 100));
    block[3] = char(bcd(date.month()));
    block[4] = char(bcd(date.day()));
    block[5] = char(bcd(time.time().hour()));
    block[6] = char(bcd(time.time().minute()));
    block[7] = char(bcd(time.time().second()));
    block[10] = char(m_localCommands ? 0x10 : 0x00);
    block[14] = char(2);   // port 1: local maintenance
    block[25] = char(0x80);   // slot 1: DI(DC)
    block[26] = char(0x91);   // slot 2: DO
    // The index counts from 0, so this marks the third to the sixteenth slot, bytes 27 to 40.
    for (int slot = 2; slot < 16; ++slot)
        block[25 + slot] = char(0xFF);
    putLe(block, 45, static_cast<quint64>(clock), 6);
    // These replacements must be exactly as long as the ranges they cover, or the fields behind
    // them would move; setTrafficRecords() keeps the records at 36 bytes for this reason.
    block.replace(51, 36, m_traffic);
    block.replace(87, 6, QByteArrayLiteral("SIMCPU"));
    block.replace(93, 4, QByteArrayLiteral("V5.0"));
    return block;
}

void SimRtu::setTrafficRecords(const QByteArray &records)
{
    QMutexLocker lock(&m_mutex);
    m_traffic = records.leftJustified(36, char(0), true);
}

bool SimRtu::wordOk(const QByteArray &payload) const
{
    return payload.size() == 6 && m_accessWords.contains(payload);
}

// --- the exchange ---

SimRtu::Fault SimRtu::takeFault(quint8 command)
{
    auto it = m_faults.find(command);
    if (it == m_faults.end() || it->fault == NoFault || it->times == 0)
        return NoFault;
    // Copied out first, because erasing the entry invalidates the iterator.
    const Fault fault = it->fault;
    // With a count of 2 the fault hits two requests and the third is answered normally. A negative
    // count is never lowered.
    if (it->times > 0 && --it->times == 0)
        m_faults.erase(it);
    return fault;
}

SimRtu::Action SimRtu::handle(const sim::ReceivedFrame &frame)
{
    QMutexLocker lock(&m_mutex);
    // Recorded before any check, so tests also see requests that get no answer.
    m_transcript.append(frame);
    Action action;
    if (!frame.checkOk)
        return action;   // a damaged request gets no answer, like on a real line

    // Only intact frames use up a planned fault. Silence, DropConnection and Refuse return before
    // answer() runs, so the command has no effect on the device; the other faults spoil the reply
    // to a command that was carried out.
    const Fault fault = takeFault(frame.command);
    if (fault == Silence)
        return action;
    if (fault == DropConnection) {
        action.drop = true;
        return action;
    }
    if (fault == Refuse) {
        action.bytes = sim::encodeFrame(0xAA, QByteArray());
        return action;
    }

    bool refused = false;
    const QByteArray payload = answer(frame.command, frame.payload, &refused);
    // Returns before the reply faults, so these cannot show on an accepted reset, although one use
    // has been taken. A refused reset is answered.
    if (frame.command == 46 && !refused)
        return action;   // the warm reset is not answered
    QByteArray reply = refused ? sim::encodeFrame(0xAA, QByteArray()) : sim::encodeFrame(frame.command, payload);

    switch (fault) {
    // The frame itself stays valid and only its command differs: a request 44 is answered as 45.
    case WrongCommand: {
        const quint8 other = frame.command == 0x7F ? 0x7E : quint8(frame.command + 1);
        reply = sim::encodeFrame(other, payload);
        break;
    }
    // Changes the check byte, second from the end; XOR with a non-zero value can never leave it as
    // it was.
    case BadChecksum:
        reply[reply.size() - 2] = char(quint8(reply[reply.size() - 2]) ^ 0x5A);
        break;
    // Removes the check and end bytes while the length field still announces them, so a receiver
    // is left waiting for two bytes.
    case ShortReply:
        reply.chop(2);
        break;
    // 2400 bytes is more than the 2006 that FrameSplitter accepts. The length field reads 0x60,
    // 0x09, and the rest is filler without a valid check or end byte.
    case OversizedReply: {
        const int total = 2400;
        reply = QByteArray(total, char(0x55));
        reply[0] = char(0x02);
        reply[1] = char(total & 0xFF);
        reply[2] = char(total >> 8);
        reply[3] = char(frame.command);
        break;
    }
    // Nothing sleeps here, which would hold the mutex; the delay is passed to the caller with the
    // reply.
    case LateReply:
        action.delayMs = m_lateDelay;
        break;
    // Encodes the frame anew, so length and check are right and only the payload is one byte
    // short. Refusals and empty payloads go out unchanged.
    case ShortPayload:
        if (!refused && !payload.isEmpty())
            reply = sim::encodeFrame(frame.command, payload.left(payload.size() - 1));
        break;
    default:
        break;
    }
    action.bytes = reply;
    return action;
}

// Carries the command out and gives the payload of its reply; *refused when
// the device turns it down.
QByteArray SimRtu::answer(quint8 command, const QByteArray &payload, bool *refused)
{
    // Sets the flag and gives the empty payload together, so that a case can refuse in one return
    // statement.
    auto refuse = [refused]() {
        *refused = true;
        return QByteArray();
    };
    switch (command) {
    case 44:   // connection establishment
        if (!wordOk(payload))
            return refuse();
        // Only recorded for established(); none of the commands below requires it.
        m_established = true;
        return QByteArray();
    // Also leaves both modes, so a later session must enter them again before it can write. Local
    // commands stay as they were.
    case 45:   // disconnect
        m_established = false;
        m_diagnostics = false;
        m_eeprom = false;
        return QByteArray();
    case 27:   // diagnostics mode
        if (!wordOk(payload))
            return refuse();
        m_diagnostics = true;
        return QByteArray();
    case 36:   // EEPROM mode
        if (!m_diagnostics)
            return refuse();
        m_eeprom = true;
        return QByteArray();
    case 46:   // warm reset
        if (!wordOk(payload))
            return refuse();
        ++m_resets;
        m_established = false;
        m_diagnostics = false;
        m_eeprom = false;
        return QByteArray();
    case 28: {   // write one configuration section: 0, section, 256 bytes
        // A payload too short to name a section gives -1, and the length test then refuses it.
        const int section = payload.size() >= 2 ? quint8(payload[1]) : -1;
        if (!m_eeprom || payload.size() != 258 || section >= kImageSections)
            return refuse();
        // Section 2 covers bytes 512 to 767. The reply repeats the two leading bytes, which tell
        // the sender which section was taken.
        m_image.replace(section * 256, 256, payload.mid(2));
        return payload.left(2);
    }
    case 43: {   // read one configuration section: 0, section, 0
        // Reading needs neither an access word nor a mode.
        const int section = payload.size() >= 2 ? quint8(payload[1]) : -1;
        if (payload.size() != 3 || section >= kImageSections)
            return refuse();
        return payload.left(2) + m_image.mid(section * 256, 256);
    }
    case 47: {   // write one firmware section: section (2 bytes), 512 bytes
        if (!m_eeprom || payload.size() != 514)
            return refuse();
        // Low byte first: 0x01, 0x02 is section 513. Writing a section again replaces its earlier
        // contents.
        const int section = quint8(payload[0]) | (quint8(payload[1]) << 8);
        m_firmware[section] = payload.mid(2);
        return payload.left(2);
    }
    case 48: {   // write one function-table section: 0, section, bytes
        // Sections may be shorter than 256 bytes but need at least one data byte, and the end of
        // the data must lie within the table, so replace() never makes it grow.
        const int section = payload.size() >= 2 ? quint8(payload[1]) : -1;
        if (!m_eeprom || section < 0 || section > 4 || payload.size() < 3
                || section * 256 + payload.size() - 2 > kFunctionTableSize)
            return refuse();
        m_functionTable.replace(section * 256, static_cast<int>(payload.size()) - 2, payload.mid(2));
        return payload.left(2);
    }
    case 112:   // clear the database
        if (!m_eeprom || payload != m_clearWord)
            return refuse();
        ++m_clears;
        // A cleared image reads as 0xFF throughout, unlike the zeros it starts with.
        m_image.fill(char(0xFF));
        return QByteArray();
    case 16: {   // set the clock: BCD year%100, year/100, month, day, hour, minute, second
        if (payload.size() != 7)
            return refuse();
        QList<int> v;
        for (char c : payload)
            v.append(fromBcd(quint8(c)));
        // The century is the second byte: 0x24, 0x20, 0x02, 0x29 is 29 February 2024.
        const QDateTime set(QDate(v[1] * 100 + v[0], v[2], v[3]), QTime(v[4], v[5], v[6]));
        // An impossible date, such as month 13, is refused before the clock is touched.
        if (!set.isValid())
            return refuse();
        m_lastClockSet = set;
        m_clockOffset = set.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
        return QByteArray();
    }
    case 17: {   // read the clock: 7 bytes, then 48-bit ms since 1970
        // The first seven bytes stay zero; only the millisecond count carries the time.
        QByteArray reply(13, char(0));
        putLe(reply, 7, static_cast<quint64>(clockLocked()), 6);
        return reply;
    }
    case 19:
        return statusBlockLocked();
    case 77:
        return m_statusText.leftJustified(48, char(0), true);
    case 78:
        return m_lanBlock;
    case 20:
        ++m_alarmAcks;
        return QByteArray();
    case 79:
        ++m_lanAlarmAcks;
        return QByteArray();
    // Reading takes the records away, so a second read gets an empty payload. They are gone even
    // when a fault then spoils the reply. Command 51 works the same way.
    case 29: {
        const QByteArray records = m_systemEvents.join();
        m_systemEvents.clear();
        return records;
    }
    case 51: {
        const QByteArray records = m_soe.join();
        m_soe.clear();
        return records;
    }
    case 23: {   // memory read: 0, address (2 bytes), words (0 = 256)
        if (payload.size() != 4)
            return refuse();
        // Low byte first: 0x6F, 0x17 is address 5999.
        const int address = quint8(payload[1]) | (quint8(payload[2]) << 8);
        // The count is in 16-bit words, so 1 gives 2 bytes and 0 gives 512.
        const int words = quint8(payload[3]) == 0 ? 256 : quint8(payload[3]);
        QByteArray bytes;
        for (int i = 0; i < 2 * words; ++i)
            bytes.append(m_memory[(address + i) % kMemorySize]);
        return bytes;
    }
    case 80:
        if (!wordOk(payload))
            return refuse();
        m_localCommands = true;
        return QByteArray();
    // Switching local commands off needs no access word, unlike switching them on.
    case 81:
        m_localCommands = false;
        return QByteArray();
    case 82:
        if (!m_localCommands || payload.size() != 21)
            return refuse();
        // The command is only kept for doCommands(); it changes no point in the simulated memory.
        m_doCommands.append(payload);
        return QByteArray();
    // Accepted with an empty reply and no effect on the state, whatever the payload.
    case 5: case 7: case 9: case 25: case 26: case 30: case 31:
    case 40: case 41: case 50: case 96: case 97:
        return QByteArray();
    default:
        return refuse();
    }
}
