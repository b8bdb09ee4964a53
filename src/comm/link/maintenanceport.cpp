/*
 * Opens a serial port or a TCP socket, owns it, and lends the frame a plain pointer to it. Both
 * ways of opening begin with close(), so at most one link exists at a time, and the frame gets its
 * pointer only after the open has succeeded. The frame must be alive for openSerial, connectTcp
 * and close, which use it.
 */
#include "maintenanceport.h"

#include "gdownloadjob.h"
#include "maintenanceframe.h"
#include "maintenanceio.h"

#include <QHostAddress>
#include <QSerialPort>
#include <QTcpSocket>

MaintenancePort::MaintenancePort(maintenance_frame *frame)
    : m_frame(frame)
{
}

// The port and the socket close themselves when they go; the frame may be
// gone already.
MaintenancePort::~MaintenancePort() = default;

bool MaintenancePort::openSerial(const QString &name, const QString &baudrate, const QString &parity,
                                 const QString &stopbit)
{
    close();
    m_serial = std::make_unique<QSerialPort>();
    configureSerialPort(*m_serial, name, baudrate, parity, stopbit);
    if (!m_serial->open(QIODevice::ReadWrite)) {
        m_serial.reset();
        return false;
    }
    m_frame->serialPort = m_serial.get();
    return true;
}

bool MaintenancePort::connectTcp(const QString &ipAddress, const QString &portNo, int timeoutMs,
                                 const std::function<bool(const QTcpSocket &failed)> &retry, QString *why)
{
    close();
    m_socket = std::make_unique<QTcpSocket>();
    const QHostAddress address(ipAddress.trimmed());
    const quint16 port = quint16(portNo.trimmed().toUInt());
    bool connected = maintenanceConnect(*m_socket, address, port, timeoutMs, m_frame->interrupt, why);
    // The second try reuses the same socket and runs only when a callback was given and returns
    // true.
    if (!connected && retry && retry(*m_socket))
        connected = maintenanceConnect(*m_socket, address, port, timeoutMs, m_frame->interrupt, why);
    if (!connected) {
        close();
        return false;
    }
    m_frame->socket = m_socket.get();
    return true;
}

void MaintenancePort::close()
{
    if (m_serial) {
        m_serial->close();
        m_serial.reset();
    }
    if (m_socket) {
        m_socket->disconnectFromHost();
        m_socket->abort();
        m_socket.reset();
    }
    // The frame does not own the link, so its pointers must be cleared here or they would dangle.
    m_frame->serialPort = nullptr;
    m_frame->socket = nullptr;
}
