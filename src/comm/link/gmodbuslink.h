#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

class MaintenanceClock;
class MaintenanceIo;
class QSerialPort;

// The power-meter serial port as the MODBUS dialogs use it: requests of
// functions 3, 6 and 16 to one slave, paced as the line needs (a request
// goes out only 300 ms after the previous reply was read; after writing, the
// transmission time at 10 bits per byte plus 400 ms pass before the reply is
// read), and every reply checked against its request.
class GModbusLink
{
public:
    // Results of an exchange.
    enum Result {
        Ok = 0,
        Unhandled = 1,    // exception reply, or a function none of 1, 2, 3, 4, 6, 16
        BadReply = 2,     // missing, shorter than 3 bytes, or a wrong CRC
        Mismatch = 3,     // another slave or function, or an echo or count that differs
        ShortWrite = 8,   // the port took fewer bytes than the request has
    };

    static constexpr int kSpacingMs = 300;
    static constexpr int kReplyAllowanceMs = 400;

    GModbusLink();
    ~GModbusLink();

    // The clock of the pacing sleeps (tests); the system clock by default.
    void setClock(MaintenanceClock *clock) { m_clock = clock; }
    MaintenanceClock *clock() const;
    // A link of the test's own in place of the serial port; open() then
    // only takes the settings.
    void setIo(MaintenanceIo *io) { m_testIo = io; }
    // While *hold is set no request goes out; once *interrupt is set every
    // wait ends at once and nothing more is sent (result 8).
    void setWaitFlags(const std::atomic_bool *interrupt, const std::atomic_bool *hold)
    {
        m_interrupt = interrupt;
        m_hold = hold;
    }

    // Creates and opens the port; false when it does not open.
    bool open(const QString &port, const QString &baudrate, const QString &parity,
              const QString &stopbit, const QString &timeoutMs);
    bool isOpen() const { return m_open; }
    void close();
    // Starts the pacing clock, as if a reply had just been read.
    void startPacing();

    int writeRegisters(quint8 slave, int first, const QVector<quint16> &values);
    int writeRegister(quint8 slave, int reg, quint16 value);
    int readRegisters(quint8 slave, int first, int count, QVector<quint16> &values);

    QByteArray lastRequest() const { return m_lastRequest; }
    QByteArray lastReply() const { return m_lastReply; }

private:
    bool interrupted() const { return m_interrupt && m_interrupt->load(); }
    int send(const quint8 *request, int length, bool paced, int waitMs);
    QByteArray readReply(int expected, int maxBytes);
    int check(const quint8 *request, int length, int *values, int capacity);
    MaintenanceIo *io() const;

    MaintenanceClock *m_clock = nullptr;
    MaintenanceIo *m_testIo = nullptr;
    const std::atomic_bool *m_interrupt = nullptr;
    const std::atomic_bool *m_hold = nullptr;
    std::unique_ptr<QSerialPort> m_port;
    std::unique_ptr<MaintenanceIo> m_portIo;
    bool m_open = false;
    int m_baudrate = 9600;
    int m_timeout = 1000;
    qint64 m_lastReplyAt = -1;
    QByteArray m_lastRequest;
    QByteArray m_lastReply;
};
