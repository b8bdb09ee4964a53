#pragma once

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class QProcess;
struct _modbus;
struct _modbus_mapping_t;

// A MODBUS RTU slave for tests: libmodbus serving holding registers on one
// end of a socat pseudo-terminal pair; the test opens the other end. At
// address 0 it answers as a device that owns that address.
class ModbusSlave
{
public:
    ModbusSlave(int address, int holdingRegisters);
    ~ModbusSlave();

    ModbusSlave(const ModbusSlave &) = delete;
    ModbusSlave &operator=(const ModbusSlave &) = delete;

    // Starts socat and the slave; false (with errorString) when either fails.
    bool start(int baudrate = 19200);
    QString errorString() const { return m_error; }
    // The end of the line for the master.
    QString masterPort() const { return m_masterLink; }

    quint16 holdingRegister(int address) const;
    void setHoldingRegister(int address, quint16 value);
    int requestsServed() const { return m_served.load(); }

private:
    void serve();
    void replyAtAddressZero(const quint8 *query, int length);
    void stop();

    int m_address;
    int m_registers;
    QTemporaryDir m_dir;
    QString m_slaveLink;
    QString m_masterLink;
    QString m_error;
    std::unique_ptr<QProcess> m_socat;
    _modbus *m_context = nullptr;
    _modbus_mapping_t *m_mapping = nullptr;
    mutable std::mutex m_mutex;
    std::thread m_thread;
    std::atomic_bool m_stop{false};
    std::atomic_int m_served{0};
};
