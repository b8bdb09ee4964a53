/*
 * Plays a MODBUS RTU slave over a pair of linked pseudo-terminals that a socat child process keeps
 * open. start() launches socat, opens one end with libmodbus and hands it to a thread running
 * serve(), which answers requests from an in-memory register table until stop() ends it. The
 * thread and the register accessors share that table under m_mutex. The table exists only once
 * start() has made it, so registers can be preset only after that.
 */
#include "modbusslave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <modbus/modbus.h>

#include <cerrno>
#include <vector>

ModbusSlave::ModbusSlave(int address, int holdingRegisters)
    : m_address(address), m_registers(holdingRegisters)
{
}

ModbusSlave::~ModbusSlave()
{
    // Destroying a std::thread that is still joinable ends the process, so the thread has to be
    // joined here, before the members go.
    stop();
}

bool ModbusSlave::start(int baudrate)
{
    // A failed start() leaves behind whatever it had already made; stop() releases it when the
    // object is destroyed.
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
    // Sends socat's own error messages to this process's stderr, where they appear beside the
    // test's output.
    m_socat->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Raw mode without echo matters on both ends: terminal processing would alter binary bytes,
    // and echo would send a frame back to its sender.
    m_socat->start(socat, {QStringLiteral("pty,raw,echo=0,link=") + m_slaveLink,
                           QStringLiteral("pty,raw,echo=0,link=") + m_masterLink});
    if (!m_socat->waitForStarted(5000)) {
        m_error = QStringLiteral("socat did not start");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // A started process has not necessarily created its links yet, so they are polled for every 10
    // ms, for up to 5 seconds.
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
    // Makes modbus_receive() give up after 100 ms without a request, so that serve() gets to look
    // at m_stop. Without it an idle line would block the thread and stop() would hang in join().
    modbus_set_indication_timeout(m_context, 0, 100000);
    if (modbus_connect(m_context) != 0) {
        m_error = QStringLiteral("modbus_connect: ") + QString::fromLocal8Bit(modbus_strerror(errno));
        return false;
    }
    // Only holding registers are mapped; with no coils or inputs, modbus_reply() answers requests
    // for those with an exception.
    m_mapping = modbus_mapping_new(0, 0, m_registers, 0);
    if (!m_mapping) {
        m_error = QStringLiteral("modbus_mapping_new failed");
        return false;
    }
    // Started last because serve() uses the context and the mapping without checking them.
    m_thread = std::thread([this] { serve(); });
    return true;
}

void ModbusSlave::serve()
{
    quint8 query[MODBUS_RTU_MAX_ADU_LENGTH];
    while (!m_stop.load()) {
        // Waits without holding the mutex, so that the register accessors are not held up by an
        // idle line.
        const int received = modbus_receive(m_context, query);
        if (received <= 0)
            continue;   // time-out, another slave's request, or a damaged frame
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_address == MODBUS_BROADCAST_ADDRESS)
            replyAtAddressZero(query, received);
        else
            modbus_reply(m_context, query, received, m_mapping);
        // Counted after the reply, so whoever sees the count rise also finds the registers that
        // the request wrote. Exception replies count too.
        ++m_served;
    }
}

// libmodbus takes address 0 as the broadcast address and answers no request
// to it; a device that owns address 0 (an AC card in the first slot) does.
// The holding-register functions are served here on the raw frame, and the
// reply goes out through libmodbus, which adds its CRC.
void ModbusSlave::replyAtAddressZero(const quint8 *query, int length)
{
    // Words are high byte first: 0x01 0x2C gives 300.
    auto word = [query](int at) { return int(query[at]) << 8 | query[at + 1]; };
    const quint8 function = query[1];
    std::vector<quint8> reply{query[0], function};
    // The shortest request served has 8 bytes: address, function, two words and the 2-byte CRC,
    // which the received length includes.
    bool inRange = length >= 8;
    switch (function) {
    case MODBUS_FC_READ_HOLDING_REGISTERS: {
        const int first = word(2);
        const int count = word(4);
        // The sum is an int and cannot wrap at 65535. With 10 registers, first 8 and count 2
        // passes, while count 3 gives 11 and is refused. The upper limit on count also keeps the
        // byte count below within one byte.
        inRange = inRange && count >= 1 && count <= MODBUS_MAX_READ_REGISTERS && first + count <= m_registers;
        if (!inRange)
            break;
        reply.push_back(quint8(2 * count));
        for (int i = 0; i < count; ++i) {
            reply.push_back(quint8(m_mapping->tab_registers[first + i] >> 8));
            reply.push_back(quint8(m_mapping->tab_registers[first + i] & 0xFF));
        }
        break;
    }
    case MODBUS_FC_WRITE_SINGLE_REGISTER:
        inRange = inRange && word(2) < m_registers;
        if (inRange) {
            m_mapping->tab_registers[word(2)] = quint16(word(4));
            reply.insert(reply.end(), query + 2, query + 6);
        }
        break;
    case MODBUS_FC_WRITE_MULTIPLE_REGISTERS: {
        const int first = word(2);
        const int count = word(4);
        // Seven bytes precede the values and the CRC follows them, so two registers need 9 + 4 =
        // 13 bytes. Checked before the loop, so a refused request changes no register.
        inRange = inRange && count >= 1 && first + count <= m_registers && length >= 9 + 2 * count;
        if (!inRange)
            break;
        for (int i = 0; i < count; ++i)
            m_mapping->tab_registers[first + i] = quint16(word(7 + 2 * i));
        reply.insert(reply.end(), query + 2, query + 6);
        break;
    }
    default:
        inRange = false;
        break;
    }
    // Drops all but address and function and sets the function's top bit: a refused read (0x03) is
    // answered with 0x83 and the exception code. Unserved functions get the same code.
    if (!inRange) {
        reply.resize(2);
        reply[1] = quint8(function | 0x80);
        reply.push_back(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
    }
    modbus_send_raw_request(m_context, reply.data(), int(reply.size()));
}

void ModbusSlave::stop()
{
    // The order matters: the thread uses the context and the mapping, so both may be freed only
    // after the join. Each step checks that its object exists, so this also works after a start()
    // that failed halfway.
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
        // socat gets 3 seconds to end by itself before it is killed; the second wait collects the
        // killed process before its QProcess is deleted.
        if (!m_socat->waitForFinished(3000))
            m_socat->kill();
        m_socat->waitForFinished(1000);
        m_socat.reset();
    }
}

quint16 ModbusSlave::holdingRegister(int address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Gives 0 before start() and outside the table, which a caller cannot tell from a register
    // that holds 0.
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
