// MODBUS RTU master frames: CRC, request builders and the reply parser, then
// against libmodbus as the slave on a socat pseudo-terminal pair.

#include "modbusrtu.h"

#include "modbusslave.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>

#include <cstring>

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
// The pointer borrows the array's storage, so it is valid only while that array lives and stays
// unmodified.
const quint8 *bytes(const QByteArray &b) { return reinterpret_cast<const quint8 *>(b.constData()); }

// Reads a reply: until `expected` bytes, an exception reply, or a time-out.
QByteArray readReply(QSerialPort &port, int expected)
{
    // A time-out is not reported separately: the caller gets whatever arrived, possibly nothing.
    // The result can also be longer than `expected`, since each pass takes all that is buffered.
    QByteArray reply;
    QElapsedTimer waited;
    waited.start();
    while (reply.size() < expected && waited.elapsed() < 2000) {
        // An exception reply is 5 bytes long: slave, function with its top bit set, code and two
        // CRC bytes. Without this exit, a caller expecting a longer answer would sit out the full
        // 2 seconds.
        if (reply.size() >= 5 && (quint8(reply.at(1)) & 0x80))
            break;
        // The wait returns false when nothing new comes within 50 ms, so bytes already buffered
        // are checked for as well.
        if (port.waitForReadyRead(50) || port.bytesAvailable() > 0)
            reply.append(port.readAll());
    }
    return reply;
}

} // namespace

// Covers the frame functions in two ways. Table-driven slots compare them with fixed byte strings,
// each `_data` slot supplying the rows for the slot of the same name; the slave slots then send
// built requests over a serial port and parse what comes back. Both slave slots share the slave
// and port that initTestCase opens, and go through exchange for each request.
class TestModbusRtu : public QObject
{
    Q_OBJECT

private slots:
    void crc_data();
    void crc();
    void requests_data();
    void requests();
    void writeMultipleLimits();
    void parse_data();
    void parse();
    void replyMatches_data();
    void replyMatches();

    // QtTest calls this before the other slots wherever it is declared, and runs none of them if
    // it fails. The CRC and parser tests therefore also depend on the slave starting.
    void initTestCase();
    void slaveRoundTrip();
    void slaveException();

private:
    bool exchange(const QByteArray &request, int expected, QByteArray *reply);

    // Members are destroyed in reverse order, so the port closes before the slave at its other end
    // goes away.
    std::unique_ptr<ModbusSlave> m_slave;
    std::unique_ptr<QSerialPort> m_port;
};

void TestModbusRtu::crc_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");
    // With no bytes to process, the CRC stays at its initial value.
    QTest::newRow("empty") << QByteArray() << 0xFFFF;
    // The usual MODBUS check value for this string is 0x4B37. The function returns it
    // byte-swapped, so the high byte is the one sent first.
    QTest::newRow("check string") << QByteArray("123456789") << 0x374B;
    QTest::newRow("read request") << hex("010300000001") << 0x840A;
    QTest::newRow("write single") << hex("0106001000FF") << 0xC84F;
    QTest::newRow("exception") << hex("018302") << 0xC0F1;
}

void TestModbusRtu::crc()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    QCOMPARE(int(modbusCrc16(bytes(data), quint16(data.size()))), crc);

    quint8 frame[256] = {};
    quint8 out[256];
    // The 0xEE filler exposes stray writes: for 9 data bytes, the comparison covers the 9 copied
    // bytes, two CRC bytes and one filler byte that must survive.
    std::memset(out, 0xEE, sizeof out);
    std::memcpy(frame, data.constData(), size_t(data.size()));
    modbusAppendCrc(out, frame, quint8(data.size()));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), int(data.size()) + 3),
             data + char(crc >> 8) + char(crc & 0xFF) + char(0xEE));
}

void TestModbusRtu::requests_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("slave");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("read 1 from 0") << 3 << 1 << 0 << 1 << hex("010300000001840A");
    QTest::newRow("write 0x00FF to 0x10") << 6 << 1 << 0x10 << 0xFF << hex("0106001000FFC84F");
    QTest::newRow("write 0xBEEF slave 17") << 6 << 17 << 0x10 << 0xBEEF << hex("11060010BEEFBAB3");
}

void TestModbusRtu::requests()
{
    QFETCH(int, function);
    QFETCH(int, slave);
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(QByteArray, frame);
    quint8 out[16];
    std::memset(out, 0xEE, sizeof out);
    // A row with any function other than 3 goes to the single-register write.
    const int n = function == 3 ? modbusReadHoldingRegisters(quint8(slave), out, address, value)
                                : modbusWriteSingleRegister(quint8(slave), out, address, value);
    // Slave, function, two address bytes, two value bytes and two CRC bytes. The ninth byte
    // compared below must still be filler.
    QCOMPARE(n, 8);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 9), frame + char(0xEE));
}

void TestModbusRtu::writeMultipleLimits()
{
    quint16 values[124];
    // High and low bytes differ, so swapped bytes would show: entry 0 is 0x1000 and entry 122 is
    // 0x8A7A.
    for (int i = 0; i < 124; ++i)
        values[i] = quint16(0x0101 * i + 0x1000);
    quint8 out[300];

    std::memset(out, 0xEE, sizeof out);
    const quint16 two[] = {0x1234, 0xABCD};
    QCOMPARE(modbusWriteMultipleRegisters(1, out, 10, 2, two), 13);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 13), hex("0110000A0002041234ABCD89C3"));

    std::memset(out, 0xEE, sizeof out);
    // 123 registers is the limit: 7 header bytes, 246 data bytes and 2 CRC bytes make 255. One
    // more register would make 257, over the 256 bytes an RTU frame may have.
    QCOMPARE(modbusWriteMultipleRegisters(9, out, 0x0102, 123, values), 255);
    QCOMPARE(int(out[6]), 246);
    QCOMPARE(int(out[7]), 0x10);
    // Register 122 starts at 7 + 2 * 122 = 251, so its low byte is the last one before the CRC.
    QCOMPARE(int(out[252]), int(values[122] & 0xFF));
    const quint16 crc = modbusCrc16(out, 253);
    QCOMPARE(int(out[253]), crc >> 8);
    QCOMPARE(int(out[254]), crc & 0xFF);
    QCOMPARE(int(out[255]), 0xEE);

    std::memset(out, 0xEE, sizeof out);
    // A refused count returns 0 and leaves the buffer alone, which the comparison of all 300 bytes
    // confirms.
    QCOMPARE(modbusWriteMultipleRegisters(9, out, 0, 124, values), 0);
    QCOMPARE(modbusWriteMultipleRegisters(9, out, 0, -1, values), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 300), QByteArray(300, char(0xEE)));
}

// The rows fix the parser's results: 0 for values stored, 1 for an exception or a function it does
// not handle, 2 for a reply that is damaged, inconsistent or does not fit. Nothing is stored
// unless the result is 0.
void TestModbusRtu::parse_data()
{
    QTest::addColumn<QByteArray>("reply");   // without its CRC, unless noCrc
    QTest::addColumn<bool>("noCrc");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("values");   // the whole array after the call

    const QList<int> untouched(8, -7);
    QTest::newRow("2 bytes") << hex("0103") << true << 0 << 8 << 2 << untouched;
    // The right order is 84 0A, as in the request rows above.
    QTest::newRow("CRC swapped") << hex("010300000001") + hex("0A84") << true << 0 << 8 << 2 << untouched;
    QTest::newRow("exception") << hex("018302") << false << 0 << 8 << 1 << untouched;
    QTest::newRow("function 5") << hex("0105000AFF00") << false << 0 << 8 << 1 << untouched;
    QTest::newRow("function 3") << hex("0103041234ABCD") << false << 0 << 8 << 0 << QList<int>{4660, 43981, -7, -7, -7, -7, -7, -7};
    QTest::newRow("function 4 at index 6") << hex("0104041234ABCD") << false << 6 << 8 << 0 << QList<int>{-7, -7, -7, -7, -7, -7, 4660, 43981};
    QTest::newRow("function 6") << hex("0106001000FF") << false << 0 << 8 << 0 << QList<int>{16, 255, -7, -7, -7, -7, -7, -7};
    // A write reply yields two entries, address and count, here placed from index 1.
    QTest::newRow("function 16") << hex("01100001000A") << false << 1 << 8 << 0 << QList<int>{-7, 1, 10, -7, -7, -7, -7, -7};
    // Bits unpack lowest first, one entry each, and a whole byte is stored: 0x05 gives 1, 0, 1 and
    // then five zeros.
    QTest::newRow("function 1") << hex("01010105") << false << 0 << 8 << 0 << QList<int>{1, 0, 1, 0, 0, 0, 0, 0};
    QTest::newRow("function 2") << hex("010201A0") << false << 0 << 8 << 0 << QList<int>{0, 0, 0, 0, 0, 1, 0, 1};
    QTest::newRow("function 3 count past reply") << hex("0103061234ABCD") << false << 0 << 8 << 2 << untouched;
    QTest::newRow("function 3 odd count") << hex("0103031234AB") << false << 0 << 8 << 2 << untouched;
    QTest::newRow("function 3 beyond capacity") << hex("0103041234ABCD") << false << 0 << 1 << 2 << untouched;
    // Index 7 plus two registers needs 9 entries, but there are 8.
    QTest::newRow("function 3 index past end") << hex("0103041234ABCD") << false << 7 << 8 << 2 << untouched;
    QTest::newRow("negative index") << hex("0106001000FF") << false << -1 << 8 << 2 << untouched;
    QTest::newRow("function 6 too short") << hex("01060010") << false << 0 << 8 << 2 << untouched;
    QTest::newRow("function 1 count past reply") << hex("010102FF") << false << 0 << 8 << 2 << untouched;
    // Two data bytes unpack to 16 entries, twice the capacity.
    QTest::newRow("function 1 beyond capacity") << hex("0101020180") << false << 0 << 8 << 2 << untouched;
}

void TestModbusRtu::parse()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, noCrc);
    QFETCH(int, index);
    QFETCH(int, capacity);
    QFETCH(int, result);
    QFETCH(QList<int>, values);
    if (!noCrc) {
        const quint16 crc = modbusCrc16(bytes(reply), quint16(reply.size()));
        reply += char(crc >> 8);
        reply += char(crc & 0xFF);
    }
    // The array keeps 8 entries even when a row gives a smaller capacity, so a write past that
    // capacity is seen.
    int array[8];
    std::fill(array, array + 8, -7);
    QCOMPARE(modbusParseReply(array, capacity, bytes(reply), index, int(reply.size())), result);
    QCOMPARE(QList<int>(array, array + 8), values);
}

void TestModbusRtu::replyMatches_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<int>("exception");
    // This row has no CRC and still matches: matching looks at slave and function, not at the
    // checksum.
    QTest::newRow("answer") << hex("0103020001") << true << -1;
    // The exception bit is ignored when matching: 0x83 without it is function 3, as requested.
    QTest::newRow("exception") << hex("018302C0F1") << true << 2;
    // The exception code, unlike the match, requires a valid CRC; -1 means there is none to
    // report.
    QTest::newRow("exception with bad CRC") << hex("018302C0F2") << true << -1;
    QTest::newRow("other slave") << hex("0203020001") << false << -1;
    QTest::newRow("other function") << hex("0104020001") << false << -1;
    QTest::newRow("one byte") << hex("01") << false << -1;
}

void TestModbusRtu::replyMatches()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, matches);
    QFETCH(int, exception);
    const QByteArray request = hex("010300000001840A");
    QCOMPARE(modbusReplyMatches(bytes(request), 8, bytes(reply), int(reply.size())), matches);
    QCOMPARE(modbusExceptionCode(bytes(reply), int(reply.size())), exception);
}

// --- against libmodbus ---

void TestModbusRtu::initTestCase()
{
    m_slave = std::make_unique<ModbusSlave>(17, 200);
    QVERIFY2(m_slave->start(19200), qPrintable(m_slave->errorString()));
    m_port = std::make_unique<QSerialPort>();
    // The port name comes from the slave, so the slave is started first.
    m_port->setPortName(m_slave->masterPort());
    m_port->setBaudRate(19200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    QVERIFY2(m_port->open(QIODevice::ReadWrite), qPrintable(m_port->errorString()));
}

// True means only that some bytes arrived. A partial reply also passes, so callers check the
// result with modbusParseReply.
bool TestModbusRtu::exchange(const QByteArray &request, int expected, QByteArray *reply)
{
    // Drops bytes left from an earlier exchange, which would otherwise be taken for the start of
    // this reply.
    m_port->clear(QSerialPort::Input);
    if (m_port->write(request) != request.size() || !m_port->waitForBytesWritten(1000))
        return false;
    *reply = readReply(*m_port, expected);
    return !reply->isEmpty();
}

// The steps depend on each other: the final read covers registers 4 to 128, which include those
// written by the two earlier requests.
void TestModbusRtu::slaveRoundTrip()
{
    quint8 out[256];
    int values[130];
    QByteArray reply;

    // Function 6: the echo carries the address and the value.
    int n = modbusWriteSingleRegister(17, out, 5, 0xBEEF);
    QByteArray request(reinterpret_cast<char *>(out), n);
    QVERIFY(exchange(request, 8, &reply));
    QCOMPARE(modbusParseReply(values, 130, bytes(reply), 0, int(reply.size())), 0);
    QVERIFY(modbusReplyMatches(bytes(request), n, bytes(reply), int(reply.size())));
    QCOMPARE(values[0], 5);
    QCOMPARE(values[1], 0xBEEF);
    // Looks at the slave's own register, since an echo alone would not prove that the value was
    // stored.
    QCOMPARE(m_slave->holdingRegister(5), quint16(0xBEEF));

    // Function 16 with the most registers a frame holds.
    quint16 registers[123];
    for (int i = 0; i < 123; ++i)
        registers[i] = quint16(i * 0x0203 + 1);
    n = modbusWriteMultipleRegisters(17, out, 20, 123, registers);
    QCOMPARE(n, 255);
    request = QByteArray(reinterpret_cast<char *>(out), n);
    QVERIFY(exchange(request, 8, &reply));
    QCOMPARE(modbusParseReply(values, 130, bytes(reply), 0, int(reply.size())), 0);
    QVERIFY(modbusReplyMatches(bytes(request), n, bytes(reply), int(reply.size())));
    QCOMPARE(values[0], 20);
    QCOMPARE(values[1], 123);
    QCOMPARE(m_slave->holdingRegister(20), registers[0]);
    // The last of 123 registers starting at 20 is 20 + 122 = 142.
    QCOMPARE(m_slave->holdingRegister(142), registers[122]);

    // Function 3 reads back what was written, at an index of the caller's.
    n = modbusReadHoldingRegisters(17, out, 4, 125);
    request = QByteArray(reinterpret_cast<char *>(out), n);
    // Three bytes before the data, 125 registers of two bytes each, and two CRC bytes.
    QVERIFY(exchange(request, 5 + 250, &reply));
    QCOMPARE(reply.size(), 255);
    // Storing from index 2 needs 2 + 125 = 127 entries, so 130 is enough and 126, tried last, is
    // not.
    QCOMPARE(modbusParseReply(values, 130, bytes(reply), 2, int(reply.size())), 0);
    QVERIFY(modbusReplyMatches(bytes(request), n, bytes(reply), int(reply.size())));
    QCOMPARE(values[2 + 1], 0xBEEF);   // register 5
    for (int r = 4; r < 129; ++r)
        QCOMPARE(values[2 + r - 4], int(m_slave->holdingRegister(r)));
    // The same reply does not fit an array one entry too small.
    QCOMPARE(modbusParseReply(values, 126, bytes(reply), 2, int(reply.size())), 2);
}

void TestModbusRtu::slaveException()
{
    quint8 out[8];
    int values[4] = {-1, -1, -1, -1};
    QByteArray reply;
    // Registers 150 to 249 are requested, so the range starts inside the slave's registers and
    // runs out of them.
    const int n = modbusReadHoldingRegisters(17, out, 150, 100);   // past register 199
    const QByteArray request(reinterpret_cast<char *>(out), n);
    QVERIFY(exchange(request, 5, &reply));
    QCOMPARE(reply.size(), 5);
    QCOMPARE(modbusParseReply(values, 4, bytes(reply), 0, int(reply.size())), 1);
    QVERIFY(modbusReplyMatches(bytes(request), n, bytes(reply), int(reply.size())));
    QCOMPARE(modbusExceptionCode(bytes(reply), int(reply.size())), 2);   // illegal data address
    QCOMPARE(values[0], -1);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include must follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestModbusRtu)
#include "tst_modbusrtu.moc"
