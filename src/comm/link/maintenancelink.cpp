#include "maintenancelink.h"

#include "maintenanceio.h"

#include <QTcpSocket>

#include <cstring>

namespace {

constexpr int kDefaultBaudrate = 9600;
constexpr int kMinTimeout = 100;
constexpr int kTcpRetries = 5;
constexpr int kSerialAfterFrame = 150;   // ms after the line time of a sent frame
constexpr int kTcpSpacing = 50;          // ms between two TCP exchanges

bool interrupted(const maintenance_frame *frame)
{
    return frame->interrupt && frame->interrupt->load();
}

void sleepOn(maintenance_frame *frame, int ms)
{
    frame->timer.clock()->sleep(ms, frame->interrupt);
}

// The byte link of the record: its own io, or an adapter on the stack for
// the port or socket of the link mode.
class LinkIo
{
public:
    LinkIo(maintenance_frame *frame, int writeTimeout)
        : m_serial(frame->serialPort, writeTimeout), m_socket(frame->socket, writeTimeout)
    {
        if (frame->io)
            m_io = frame->io;
        else if (frame->linkMode == MaintenanceSerialLink)
            m_io = &m_serial;
        else
            m_io = &m_socket;
    }
    MaintenanceIo *get() const { return m_io; }
    MaintenanceIo *operator->() const { return m_io; }

private:
    MaintenanceSerialIo m_serial;
    MaintenanceSocketIo m_socket;
    MaintenanceIo *m_io;
};

void copyWord(quint8 *to, const QByteArray &word, int length)
{
    std::memset(to, 0, static_cast<size_t>(length));
    std::memcpy(to, word.constData(), static_cast<size_t>(qMin(length, static_cast<int>(word.size()))));
}

// Reads one reply frame into buf; returns a result code and the frame length.
class ReplyReader
{
public:
    ReplyReader(maintenance_frame *frame, const MaintenanceLinkSettings &settings, MaintenanceIo *io)
        : m_frame(frame), m_io(io)
    {
        m_serial = frame->linkMode == MaintenanceSerialLink;
        m_timeout = qMax(m_serial ? settings.serialTimeout : settings.ethernetTimeout, kMinTimeout);
        m_retries = m_serial ? qMax(settings.retryCount, 1) : kTcpRetries;
        m_baudrate = settings.baudrate;
    }

    int read(quint8 *buf, int *frameLength)
    {
        int got = 0;
        int result = m_serial ? gatherSerial(buf, got, kMaintenanceFrameMin) : gatherTcpHead(buf, got);
        if (result != MaintenanceOk)
            return result;

        m_frame->timer.restart();
        int length = buf[1] | (buf[2] << 8);
        if (length <= kMaintenanceFrameMin) {
            length = kMaintenanceFrameMin;
        } else if (length > kMaintenanceFrameMax) {
            // No buffer holds such a frame: refuse it and drop what came of it.
            m_io->discardInput();
            return MaintenanceInvalidFrame;
        }
        if (length > got) {
            result = m_serial ? gatherSerial(buf, got, length) : gatherTcpBody(buf, got, length);
            if (result != MaintenanceOk)
                return result;
        }
        *frameLength = length;
        return MaintenanceOk;
    }

private:
    // Serial: read what has arrived, sleep for the line time of what is
    // missing, and give up when the time-out has run out once more than the
    // retries allow.
    int gatherSerial(quint8 *buf, int &got, int need)
    {
        int retries = 0;
        for (;;) {
            const qint64 n = m_io->read(buf + got, need - got);
            if (n < 0)
                return MaintenanceIoError;
            got += static_cast<int>(n);
            if (got >= need)
                return MaintenanceOk;
            if (interrupted(m_frame))
                return MaintenancePortTimeout;
            if (m_frame->timer.elapsed() > m_timeout) {
                if (retries >= m_retries)
                    return MaintenancePortTimeout;
                ++retries;
                m_frame->timer.restart();
            } else {
                sleepOn(m_frame, qMax(1, maintenanceLineTime(need - got, m_baudrate)));
            }
        }
    }

    // TCP head: wait up to the time-out for data, at most 1 + 5 times.
    int gatherTcpHead(quint8 *buf, int &got)
    {
        int waits = 0;
        while (got < kMaintenanceFrameMin) {
            const MaintenanceIo::Wait wait = m_io->waitForData(m_timeout, m_frame->interrupt);
            if (wait == MaintenanceIo::Failed)
                return MaintenancePortTimeout;
            qint64 n = 0;
            if (wait == MaintenanceIo::DataReady) {
                n = m_io->read(buf + got, kMaintenanceFrameMin - got);
                if (n < 0)
                    return MaintenancePortTimeout;
                got += static_cast<int>(n);
            }
            if (n == 0) {
                if (interrupted(m_frame) || waits >= m_retries)
                    return MaintenancePortTimeout;
                ++waits;
            }
        }
        return MaintenanceOk;
    }

    // TCP body: read what has arrived; while bytes are missing, sleep the
    // time-out and read again; a read after a sleep that brings nothing ends it.
    int gatherTcpBody(quint8 *buf, int &got, int need)
    {
        qint64 n = m_io->read(buf + got, need - got);
        if (n > 0)
            got += static_cast<int>(n);
        while (got < need) {
            sleepOn(m_frame, m_timeout);
            n = m_io->read(buf + got, need - got);
            if (n <= 0)
                return MaintenanceInvalidFrame;
            got += static_cast<int>(n);
        }
        return MaintenanceOk;
    }

    maintenance_frame *m_frame;
    MaintenanceIo *m_io;
    bool m_serial = false;
    int m_timeout = kMinTimeout;
    int m_retries = 1;
    int m_baudrate = kDefaultBaudrate;
};

} // namespace

int maintenanceLineTime(int bytes, int baudrate)
{
    if (baudrate <= 0)
        baudrate = kDefaultBaudrate;
    if (bytes <= 0)
        return 0;
    return static_cast<int>((bytes * 10.0 / baudrate) * 1000.0);
}

int maintenanceSendCommand(maintenance_frame *frame, const MaintenanceLinkSettings &settings)
{
    if (!frame)
        return MaintenanceInvalidFrame;
    const MaintenanceCommandSpec spec = maintenanceCommandSpec(frame->command);
    switch (spec.payload) {
    case MaintenancePayload::NotInTable:
        return MaintenanceInvalidFrame;
    case MaintenancePayload::Fixed:
        frame->length = static_cast<quint16>(spec.length);
        break;
    case MaintenancePayload::CallerLength:
        if (frame->length > kMaintenancePayloadMax)
            return MaintenanceWriteFailed;   // no buffer holds it: nothing goes out
        break;
    case MaintenancePayload::AccessWord:
        frame->length = static_cast<quint16>(spec.length);
        if (frame->subCode == kMaintenanceSubCodeOld)
            copyWord(frame->data, settings.useOldAccessWord ? settings.accessWordA : settings.accessWordB, spec.length);
        else if (frame->subCode == kMaintenanceSubCodeNew)
            copyWord(frame->data, settings.accessWordB, spec.length);
        break;
    case MaintenancePayload::ClearWord:
        frame->length = static_cast<quint16>(spec.length);
        copyWord(frame->data, settings.clearDatabaseWord, spec.length);
        break;
    }

    quint8 out[kMaintenanceFrameMax];
    const qint16 total = maintenanceBuildFrame(out, frame->command, frame->data, static_cast<qint16>(frame->length));
    if (total < 0)
        return MaintenanceWriteFailed;

    // A held job sends nothing until it is let go; a cancelled one nothing.
    if (!frame->timer.clock()->waitWhileHeld(frame->hold, frame->interrupt))
        return MaintenanceWriteFailed;

    const bool serial = frame->linkMode == MaintenanceSerialLink;
    const int lineTime = maintenanceLineTime(total, settings.baudrate);
    LinkIo io(frame, lineTime + 3000);

    // Bytes of a reply that came too late belong to no request: drop them, so
    // that they are not taken for the reply to this one.
    io->discardInput();

    qint64 written;
    if (serial) {
        written = io->write(out, total);
        sleepOn(frame, lineTime + kSerialAfterFrame);
    } else {
        const qint64 since = frame->timer.elapsed();
        if (since >= 0 && since < kTcpSpacing)
            sleepOn(frame, kTcpSpacing);
        written = io->write(out, total);
    }
    frame->timer.restart();
    return written == total ? MaintenanceOk : MaintenanceWriteFailed;
}

int maintenanceReceiveReply(maintenance_frame *frame, const MaintenanceLinkSettings &settings)
{
    if (!frame)
        return MaintenanceInvalidFrame;
    LinkIo io(frame, 3000);
    ReplyReader reader(frame, settings, io.get());

    frame->timer.restart();
    quint8 buf[kMaintenanceFrameMax];
    int length = 0;
    int result = reader.read(buf, &length);
    if (result == MaintenanceOk) {
        const quint8 sent = buf[length - 2];
        buf[length - 2] = 0;
        if (maintenanceReplyChecksum(buf, static_cast<quint16>(length)) != sent) {
            result = MaintenanceFramingError;
        } else if (buf[3] != frame->command && buf[3] != kMaintenanceRefused) {
            result = MaintenanceReadFailed;
        } else {
            frame->command = buf[3];
            frame->replyLength = static_cast<quint16>(length - kMaintenanceFrameMin);
            std::memcpy(frame->replyData, buf + 4, frame->replyLength);
        }
    }
    frame->timer.restart();
    return result;
}
