/*
 * Builds maintenance frames and cuts received bytes back into them, with frameCheck() serving both
 * directions. FrameSplitter keeps an unfinished frame between calls, so the caller may feed it
 * pieces of any size.
 */
#include "simframe.h"

namespace sim {

// The check byte's own place must hold 0 here. For 02 06 00 AA 00 03 the sum is 0xB5, so the check
// is 0x4A.
quint8 frameCheck(const QByteArray &frameWithZeroCheck)
{
    unsigned sum = 0;
    for (char c : frameWithZeroCheck)
        sum += static_cast<quint8>(c);
    return static_cast<quint8>(0xFF - (sum & 0xFF));
}

QByteArray encodeFrame(quint8 command, const QByteArray &payload)
{
    const int total = static_cast<int>(payload.size()) + 6;
    QByteArray frame;
    frame.reserve(total);
    frame.append(char(0x02));
    frame.append(char(total & 0xFF));
    frame.append(char((total >> 8) & 0xFF));
    frame.append(char(command));
    frame.append(payload);
    frame.append(char(0));
    frame.append(char(0x03));
    // Filled in last, because the sum also covers the end byte.
    frame[total - 2] = char(frameCheck(frame));
    return frame;
}

QList<ReceivedFrame> FrameSplitter::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    QList<ReceivedFrame> frames;
    for (;;) {
        const int start = static_cast<int>(m_buffer.indexOf(char(0x02)));
        if (start < 0) {
            m_skipped += static_cast<int>(m_buffer.size());
            m_buffer.clear();
            break;
        }
        if (start > 0) {
            m_skipped += start;
            m_buffer.remove(0, start);
        }
        if (m_buffer.size() < 3)
            break;
        const int total = quint8(m_buffer[1]) | (quint8(m_buffer[2]) << 8);
        // Drops only the start byte, since a real frame may begin among the bytes after it.
        if (total < 6 || total > 2006) {
            ++m_skipped;
            m_buffer.remove(0, 1);
            continue;
        }
        if (m_buffer.size() < total)
            break;
        ReceivedFrame frame;
        frame.raw = m_buffer.left(total);
        m_buffer.remove(0, total);
        frame.command = quint8(frame.raw[3]);
        frame.payload = frame.raw.mid(4, total - 6);
        QByteArray zeroed = frame.raw;
        zeroed[total - 2] = 0;
        // A damaged frame is still returned, with checkOk false, so the caller decides what to do.
        frame.checkOk = quint8(frame.raw[total - 2]) == frameCheck(zeroed) && quint8(frame.raw[total - 1]) == 0x03;
        frames.append(frame);
    }
    return frames;
}

} // namespace sim
