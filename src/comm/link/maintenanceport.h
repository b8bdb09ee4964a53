#pragma once

#include <QString>

#include <functional>
#include <memory>

class QSerialPort;
class QTcpSocket;
struct maintenance_frame;

// The serial port or TCP socket that a maintenance frame talks through, owned
// by the job or thread that opens it. Both are made in the thread that opens
// them, which becomes the socket's thread. While the link is open the frame
// talks through it; once closed the frame has none.
class MaintenancePort
{
public:
    explicit MaintenancePort(maintenance_frame *frame);
    ~MaintenancePort();

    // Closes what was open and opens the serial port named, with the settings
    // texts as configureSerialPort takes them; false when it cannot be opened.
    bool openSerial(const QString &name, const QString &baudrate, const QString &parity,
                    const QString &stopbit);

    // Closes what was open and connects a new socket to the address and port
    // texts, waiting at most timeoutMs (the frame's interrupt ends the wait).
    // After a failed try, retry says whether to try once more (and tells the
    // user, or waits, first). On a failure why tells the reason in words.
    bool connectTcp(const QString &ipAddress, const QString &portNo, int timeoutMs,
                    const std::function<bool(const QTcpSocket &failed)> &retry, QString *why);

    void close();

    QSerialPort *serialPort() const { return m_serial.get(); }
    QTcpSocket *socket() const { return m_socket.get(); }

private:
    maintenance_frame *m_frame;
    std::unique_ptr<QSerialPort> m_serial;
    std::unique_ptr<QTcpSocket> m_socket;
};
