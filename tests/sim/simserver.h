#pragma once

#include <QString>
#include <QThread>

class SimRtu;

// Puts a SimRtu on the maintenance link: a TCP server on the loopback address
// and a pseudo-terminal whose slave side the program opens as a serial port.
// It runs in a thread of its own, so the program under test may block on the
// link in the calling thread.
class SimRtuServer
{
public:
    explicit SimRtuServer(SimRtu *rtu);
    ~SimRtuServer();

    SimRtuServer(const SimRtuServer &) = delete;
    SimRtuServer &operator=(const SimRtuServer &) = delete;

    // Listens on 127.0.0.1 at a free port; returns it, 0 on failure.
    quint16 listenTcp();
    // Opens a new pseudo-terminal (replacing an earlier one); returns the
    // path of its slave side, empty on failure.
    QString openPty();

    int tcpConnectionsAccepted() const;
    // Connections that the program closed (the device did not).
    int tcpConnectionsClosedByPeer() const;

private:
    class Worker;
    Worker *m_worker;
    QThread m_thread;
};
