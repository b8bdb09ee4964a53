#pragma once

#include <QByteArray>
#include <QList>

// The simulated RTU's own reading and writing of maintenance frames, kept
// apart from the program's frame code so that each checks the other:
//   0x02, total length (2 bytes, low first), command, payload, check, 0x03
// where the check byte makes the 8-bit sum of the whole frame 0xFF.

namespace sim {

quint8 frameCheck(const QByteArray &frameWithZeroCheck);
QByteArray encodeFrame(quint8 command, const QByteArray &payload);

struct ReceivedFrame {
    quint8 command = 0;
    QByteArray payload;
    QByteArray raw;
    bool checkOk = false;   // check byte and end byte as they should be
};

// Cuts a byte stream into frames. Bytes before a start byte, and a start
// byte whose length field is impossible, are skipped and counted.
class FrameSplitter
{
public:
    QList<ReceivedFrame> feed(const QByteArray &bytes);
    int skipped() const { return m_skipped; }
    int pending() const { return static_cast<int>(m_buffer.size()); }
    void reset() { m_buffer.clear(); }

private:
    QByteArray m_buffer;
    int m_skipped = 0;
};

} // namespace sim
