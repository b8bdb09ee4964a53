#include "modbusslave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <modbus/modbus.h>

#include <cerrno>

ModbusSlave::ModbusSlave(int address, int holdingRegisters)
    : m_address(address), m_registers(holdingRegisters)
{
}

ModbusSlave::~ModbusSlave()
{
    stop();
}

bool ModbusSlave::start(int baudrate)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty()) {
        m_error = QStringLiteral("socat is not installed");
        return false;
    }
    // The serial port's lock file is named after the port's file name, so
    // the names are unique to this process.
    const QString tag = QStringLiteral("zmb%1-%2").arg(QCoreApplication::applicationPid()).arg(reinterpret_cast<quintptr>(this), 0, 16);
    m_slaveLink = m_dir.filePath(tag + QStringLiteral("s"));
    m_masterLink = m_dir.filePath(tag + QStringLiteral("m"));
    m_socat = std::make_unique<QProcess>();
    m_socat->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_socat->start(socat, {QStringLiteral("pty,raw,echo=0,link=") + m_slaveLink,
                           QStringLiteral("pty,raw,echo=0,link=") + m_masterLink});
    if (!m_socat->waitForStarted(5000)) {
        m_error = QStringLiteral("socat did not start");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!(QFileInfo::exists(m_slaveLink) && QFileInfo::exists(m_masterLink))) {
        if (waited.elapsed() > 5000 || m_socat->state() != QProcess::Running) {
            m_error = QStringLiteral("socat made no pseudo-terminals");
            return false;
        }
        QThread::msleep(10);
    }

    m_context = modbus_new_rtu(QFile::encodeName(m_slaveLink).constData(), baudrate, 'N', 8, 1);
    if (!m_context) {
        m_error = QStringLiteral("modbus_new_rtu failed");
        return false;
    }
    modbus_set_slave(m_context, m_address);
    modbus_set_indication_timeout(m_context, 0, 100000);
    if (modbus_connect(m_context) != 0) {
        m_error = QStringLiteral("modbus_connect: ") + QString::fromLocal8Bit(modbus_strerror(errno));
        return false;
    }
    m_mapping = modbus_mapping_new(0, 0, m_registers, 0);
    if (!m_mapping) {
        m_error = QStringLiteral("modbus_mapping_new failed");
        return false;
    }
    m_thread = std::thread([this] { serve(); });
    return true;
}

void ModbusSlave::serve()
{
    quint8 query[MODBUS_RTU_MAX_ADU_LENGTH];
    while (!m_stop.load()) {
        const int received = modbus_receive(m_context, query);
        if (received <= 0)
            continue;   // time-out, another slave's request, or a damaged frame
        std::lock_guard<std::mutex> lock(m_mutex);
        modbus_reply(m_context, query, received, m_mapping);
        ++m_served;
    }
}

void ModbusSlave::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_context) {
        modbus_close(m_context);
        modbus_free(m_context);
        m_context = nullptr;
    }
    if (m_mapping) {
        modbus_mapping_free(m_mapping);
        m_mapping = nullptr;
    }
    if (m_socat) {
        m_socat->terminate();
        if (!m_socat->waitForFinished(3000))
            m_socat->kill();
        m_socat->waitForFinished(1000);
        m_socat.reset();
    }
}

quint16 ModbusSlave::holdingRegister(int address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_mapping || address < 0 || address >= m_registers)
        return 0;
    return m_mapping->tab_registers[address];
}

void ModbusSlave::setHoldingRegister(int address, quint16 value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_mapping && address >= 0 && address < m_registers)
        m_mapping->tab_registers[address] = value;
}
