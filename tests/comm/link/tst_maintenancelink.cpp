// The maintenance frame layer against the simulated RTU, over a TCP
// connection and over a pseudo-terminal opened as a serial port.

#include "maintenanceframe.h"
#include "maintenancelink.h"

#include "simrtu.h"
#include "simserver.h"

#include <QSerialPort>
#include <QTcpSocket>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Byte i is (i * 7 + index * 13 + 1) mod 256, so index 0 starts 01 08 0F and index 1 starts 0E 15
// 1C. Both factors are odd, so indexes below 256 give different contents and a section stored in
// the wrong place shows up in a compare.
QByteArray section(int index, int size)
{
    QByteArray bytes(size, 0);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + index * 13 + 1) & 0xFF);
    return bytes;
}

// Builds 96 * 8 + 256 + 16 + 8 + 1 = 1049 bytes, which flashing() checks against
// SimRtu::kFunctionTableSize. The size is not a multiple of 256, so the upload ends with a short
// part.
QByteArray functionTable()
{
    QByteArray table;
    for (int i = 0; i < 96; ++i)
        table.append(hex("FFFFFFFF00000000"));
    table.append(QByteArray(256, char(0xFF)));
    table.append("17/01/2217/01/22");
    table.append(QByteArray(8, 0));
    table.append(char(0x70));
    return table;
}

} // namespace

// A test opens a link with openLink(), runs commands through exchange(), then checks both sides:
// the result code, command and reply in m_frame, and what m_rtu recorded. Result 0 means only that
// a proper frame came back; a refusal also gives 0 and is told apart by m_frame->command.
class TestMaintenanceLink : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name and runs init() and cleanup() around each data row, so no
    // simulator state, link or setting carries over from serial to tcp.
    void init();
    void cleanup();

    void download_data();
    void download();
    void flashing_data();
    void flashing();
    void monitor_data();
    void monitor();
    void accessWords_data();
    void accessWords();
    void faults_data();
    void faults();
    void lateReplyShiftsNothing_data();
    void lateReplyShiftsNothing();

private:
    void addLinks();
    bool openLink(const QString &link);
    int exchange(quint8 command, const QByteArray &payload = QByteArray());
    // Copies the bytes out of the frame, so the result stays valid after the next exchange
    // overwrites replyData.
    QByteArray reply() const
    {
        return QByteArray(reinterpret_cast<const char *>(m_frame->replyData), m_frame->replyLength);
    }

    // Declared so that users come after what they point to: the server holds the RTU, and the
    // frame holds raw pointers to the port or socket. cleanup() releases them in an order that
    // respects this.
    std::unique_ptr<SimRtu> m_rtu;
    std::unique_ptr<SimRtuServer> m_server;
    std::unique_ptr<QSerialPort> m_port;
    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<maintenance_frame> m_frame;
    MaintenanceLinkSettings m_settings;
    // Zero until openLink() first listens. It is then kept, so a second openLink() in the same
    // test connects to the same listener.
    quint16 m_tcpPort = 0;
};

void TestMaintenanceLink::init()
{
    m_rtu = std::make_unique<SimRtu>();
    m_server = std::make_unique<SimRtuServer>(m_rtu.get());
    m_frame = std::make_unique<maintenance_frame>();
    m_settings = MaintenanceLinkSettings();
    m_settings.baudrate = 19200;
    // Short enough to keep the faults quick, long enough for a loaded machine.
    m_settings.serialTimeout = 200;
    m_settings.retryCount = 1;
    m_settings.ethernetTimeout = 200;
    m_settings.accessWordA = "QK=MWZ";
    m_settings.accessWordB = "QWMRYD";
    m_settings.clearDatabaseWord = "ERASE-RTU-DB";
    // The frame keeps a pointer, so a setting changed later in a test, as accessWords() does, is
    // seen by the frame without setting it again.
    m_frame->settings = &m_settings;
    m_tcpPort = 0;
}

void TestMaintenanceLink::cleanup()
{
    // The frame goes first because it points to the port and socket, and the server goes before
    // the RTU it was built on.
    m_frame.reset();
    m_port.reset();
    m_socket.reset();
    m_server.reset();
    m_rtu.reset();
}

void TestMaintenanceLink::addLinks()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("serial") << QStringLiteral("serial");
    QTest::newRow("tcp") << QStringLiteral("tcp");
}

// Needs init() to have run. Returns false if the terminal, port or connection cannot be opened; on
// success the frame has its device pointer and the matching linkMode, which must agree.
bool TestMaintenanceLink::openLink(const QString &link)
{
    if (link == QLatin1String("serial")) {
        const QString path = m_server->openPty();
        if (path.isEmpty())
            return false;
        m_port = std::make_unique<QSerialPort>();
        m_port->setPortName(path);
        m_port->setBaudRate(19200);
        m_port->setDataBits(QSerialPort::Data8);
        m_port->setParity(QSerialPort::NoParity);
        m_port->setStopBits(QSerialPort::OneStop);
        m_port->setFlowControl(QSerialPort::NoFlowControl);
        if (!m_port->open(QIODevice::ReadWrite))
            return false;
        m_frame->serialPort = m_port.get();
        m_frame->linkMode = MaintenanceSerialLink;
    } else {
        if (!m_tcpPort)
            m_tcpPort = m_server->listenTcp();
        m_socket = std::make_unique<QTcpSocket>();
        m_socket->connectToHost(QHostAddress::LocalHost, m_tcpPort);
        if (!m_socket->waitForConnected(3000))
            return false;
        m_frame->socket = m_socket.get();
        m_frame->linkMode = MaintenanceTcpLink;
    }
    m_frame->timer.start();
    return true;
}

// Returns the receive result, or 100 plus the code if the send failed, so a send code 4 appears as
// 104 and cannot be mistaken for a receive code 4. On success m_frame->command holds the command
// of the reply, not just the one sent.
int TestMaintenanceLink::exchange(quint8 command, const QByteArray &payload)
{
    m_frame->command = command;
    // An empty payload leaves data and length as the previous exchange left them. A payload must
    // fit in the frame's data buffer, as memcpy does not check; the largest one used here is 514
    // bytes, in flashing().
    if (!payload.isEmpty()) {
        std::memcpy(m_frame->data, payload.constData(), static_cast<size_t>(payload.size()));
        m_frame->length = quint16(payload.size());
    }
    const int sent = maintenanceSendCommand(m_frame.get());
    if (sent != 0)
        return 100 + sent;
    return maintenanceReceiveReply(m_frame.get());
}

// --- configuration download and upload ---

void TestMaintenanceLink::download_data() { addLinks(); }

void TestMaintenanceLink::download()
{
    QFETCH(QString, link);
    QVERIFY(openLink(link));

    // Selects access word B, as the first payload in the transcript shows at the end of this test.
    m_frame->subCode = kMaintenanceSubCodeNew;
    QCOMPARE(exchange(44), 0);
    QCOMPARE(int(m_frame->command), 44);
    QCOMPARE(exchange(27), 0);
    QCOMPARE(int(m_frame->command), 27);
    QCOMPARE(exchange(36), 0);
    QCOMPARE(int(m_frame->command), 36);
    QVERIFY(m_rtu->eepromMode());

    // First, second and last section of the image. The section number goes ahead of the 256 data
    // bytes, high byte first, and the reply repeats just that number.
    for (int index : {0, 1, 163}) {
        QCOMPARE(exchange(28, QByteArray(1, 0) + char(index) + section(index, 256)), 0);
        QCOMPARE(int(m_frame->command), 28);
        QCOMPARE(reply(), QByteArray(1, 0) + char(index));
        QCOMPARE(m_rtu->image().mid(index * 256, 256), section(index, 256));
    }
    for (int index : {0, 163}) {
        QCOMPARE(exchange(43, QByteArray(1, 0) + char(index) + QByteArray(1, 0)), 0);
        QCOMPARE(int(m_frame->command), 43);
        // Two bytes of section number and 256 of data, hence the mid(2) on the next line.
        QCOMPARE(int(m_frame->replyLength), 258);
        QCOMPARE(reply().mid(2), section(index, 256));
    }
    // A section the image does not have is refused.
    QCOMPARE(exchange(43, hex("00A400")), 0);
    QCOMPARE(int(m_frame->command), int(kMaintenanceRefused));

    QCOMPARE(exchange(112), 0);
    QCOMPARE(int(m_frame->command), 112);
    QCOMPARE(m_rtu->databaseClears(), 1);
    // Clearing the database leaves the whole image at 0xFF, including the three sections written
    // above.
    QCOMPARE(m_rtu->image(), QByteArray(SimRtu::kImageSize, char(0xFF)));

    // The full list is compared, with the refused 43 in it, so a frame the link layer sent twice
    // would fail here.
    const QList<quint8> expected{44, 27, 36, 28, 28, 28, 43, 43, 43, 112};
    QCOMPARE(m_rtu->commandsReceived(), expected);
    for (const sim::ReceivedFrame &frame : m_rtu->transcript())
        QVERIFY(frame.checkOk);
    QCOMPARE(m_rtu->transcript().at(0).payload, QByteArray("QWMRYD"));
    QCOMPARE(m_rtu->transcript().last().payload, QByteArray("ERASE-RTU-DB"));
}

// --- function table and firmware ---

void TestMaintenanceLink::flashing_data() { addLinks(); }

void TestMaintenanceLink::flashing()
{
    QFETCH(QString, link);
    QVERIFY(openLink(link));
    m_frame->subCode = kMaintenanceSubCodeNew;
    QCOMPARE(exchange(27), 0);
    QCOMPARE(exchange(36), 0);

    const QByteArray table = functionTable();
    QCOMPARE(table.size(), SimRtu::kFunctionTableSize);
    // Parts 0 to 3 carry 256 bytes each and part 4 the remaining 25, which with the two-byte part
    // number makes the 27-byte payload checked below.
    for (int n = 0; n < 5; ++n) {
        const QByteArray part = table.mid(n * 256, 256);
        QCOMPARE(exchange(48, QByteArray(1, 0) + char(n) + part), 0);
        QCOMPARE(int(m_frame->command), 48);
    }
    QCOMPARE(m_rtu->transcript().last().payload.size(), 27);
    QCOMPARE(m_rtu->functionTable(), table);

    for (int n : {0, 255}) {
        // Here the section number goes low byte first, unlike commands 28, 43 and 48: 255 is sent
        // as FF 00. Swapped, it would be read as 65280 and the lookup of section 255 below would
        // not match.
        QCOMPARE(exchange(47, QByteArray(1, char(n & 0xFF)) + char(n >> 8) + section(n, 512)), 0);
        QCOMPARE(int(m_frame->command), 47);
    }
    QCOMPARE(m_rtu->firmwareSections().value(0), section(0, 512));
    QCOMPARE(m_rtu->firmwareSections().value(255), section(255, 512));
    // 2 bytes of number and 512 of data make 514, and the frame around them adds 6.
    QCOMPARE(m_rtu->transcript().last().raw.size(), 520);
}

// --- real-time monitor polls and commands ---

void TestMaintenanceLink::monitor_data() { addLinks(); }

void TestMaintenanceLink::monitor()
{
    QFETCH(QString, link);
    QVERIFY(openLink(link));

    m_rtu->setClockMs(1700000000999LL);
    QCOMPARE(exchange(17), 0);
    QCOMPARE(int(m_frame->replyLength), 13);
    qint64 clock = 0;
    // The clock is six bytes, lowest first, at offsets 7 to 12, so the loop starts at the highest.
    // The value is above 2^40, so all six bytes matter.
    for (int i = 5; i >= 0; --i)
        clock = (clock << 8) | m_frame->replyData[7 + i];
    // The simulated clock may run on between being set and being read, so a window of ten seconds
    // is accepted instead of one value.
    QVERIFY(clock >= 1700000000999LL && clock < 1700000000999LL + 10000);

    // One decimal digit per half byte, with the year split and its last two digits first: 26 20 07
    // 04 is 4 July 2026.
    QCOMPARE(exchange(16, hex("26200704123456")), 0);
    QCOMPARE(int(m_frame->command), 16);
    QCOMPARE(m_rtu->lastClockSet(), QDateTime(QDate(2026, 7, 4), QTime(12, 34, 56)));

    QCOMPARE(exchange(77), 0);
    QVERIFY(reply().startsWith("SIM RTU CPU"));
    QCOMPARE(int(m_frame->replyLength), 48);
    QCOMPARE(exchange(19), 0);
    QCOMPARE(int(m_frame->replyLength), 121);
    QCOMPARE(reply().mid(25, 3), hex("8091FF"));
    QCOMPARE(reply().mid(87, 6), QByteArray("SIMCPU"));
    QCOMPARE(exchange(78), 0);
    QCOMPARE(reply(), m_rtu->lanBlock());

    m_rtu->addSoeRecord(hex("1231235985059FFF"));
    m_rtu->addSoeRecord(hex("0101000001000000"));
    m_rtu->addSystemEvent(hex("2620070412345605"));
    QCOMPARE(exchange(51), 0);
    QCOMPARE(reply(), hex("1231235985059FFF0101000001000000"));
    // Reading consumes the records: the first 51 returned both in the order added, so this one
    // succeeds with an empty reply. The system event is not among them and needs command 29.
    QCOMPARE(exchange(51), 0);
    QCOMPARE(int(m_frame->replyLength), 0);
    QCOMPARE(exchange(29), 0);
    QCOMPARE(reply(), hex("2620070412345605"));

    m_rtu->setMemory(0x156F, hex("80005000"));
    // The second and third bytes are the address, low byte first, and the fourth is the number of
    // two-byte words: this reads one word at 0x0EAC.
    QCOMPARE(exchange(23, hex("00AC0E01")), 0);
    QCOMPARE(reply(), hex("0500"));
    // A word count of 0 means 256, hence the 512-byte reply from address 0x156F.
    QCOMPARE(exchange(23, hex("006F1500")), 0);
    QCOMPARE(int(m_frame->replyLength), 512);
    QCOMPARE(reply().left(4), hex("80005000"));

    QCOMPARE(exchange(20), 0);
    QCOMPARE(exchange(79), 0);
    QCOMPARE(m_rtu->alarmAcks(), 1);
    QCOMPARE(m_rtu->lanAlarmAcks(), 1);

    // Local DO commands only while enabled; the refusal comes back as 0xAA.
    const QByteArray operate = hex("05000000050C0117010341010000F40100DC050000").left(21);
    QCOMPARE(exchange(82, operate), 0);
    QCOMPARE(int(m_frame->command), int(kMaintenanceRefused));
    m_frame->subCode = kMaintenanceSubCodeNew;
    QCOMPARE(exchange(80), 0);
    QVERIFY(m_rtu->localCommandsEnabled());
    QCOMPARE(exchange(82, operate), 0);
    QCOMPARE(int(m_frame->command), 82);
    // The list holds the command once, so the refused attempt before command 80 was not carried
    // out.
    QCOMPARE(m_rtu->doCommands(), QList<QByteArray>{operate});
    QCOMPARE(exchange(81), 0);
    QVERIFY(!m_rtu->localCommandsEnabled());

    QCOMPARE(exchange(45), 0);
    QVERIFY(!m_rtu->established());

    // The warm reset is sent without reading a reply.
    m_frame->command = 46;
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    // The send returns without any sign that the simulator has handled the frame, so the counter
    // is polled for up to 3 s.
    QTRY_COMPARE_WITH_TIMEOUT(m_rtu->resets(), 1, 3000);
}

// --- access words of the establishment ---

void TestMaintenanceLink::accessWords_data() { addLinks(); }

void TestMaintenanceLink::accessWords()
{
    QFETCH(QString, link);
    QVERIFY(openLink(link));
    // An older RTU that only knows access word A.
    m_rtu->setAcceptedAccessWords({"QK=MWZ"});
    m_settings.useOldAccessWord = true;

    // The first attempt offers word B, which this RTU refuses; the second, with the old sub-code,
    // offers word A and is accepted.
    m_frame->subCode = kMaintenanceSubCodeNew;
    QCOMPARE(exchange(44), 0);
    QCOMPARE(int(m_frame->command), int(kMaintenanceRefused));
    m_frame->subCode = kMaintenanceSubCodeOld;
    QCOMPARE(exchange(44), 0);
    QCOMPARE(int(m_frame->command), 44);
    QVERIFY(m_rtu->established());
    // The sub-code stays for the next commands that carry a word.
    QCOMPARE(exchange(27), 0);
    QCOMPARE(int(m_frame->command), 27);
    // Entries 0 and 1 are the two attempts with command 44, so entry 2 is command 27.
    QCOMPARE(m_rtu->transcript().at(2).payload, QByteArray("QK=MWZ"));
}

// --- faults of the device ---

void TestMaintenanceLink::faults_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("commandAfter");

    // One row per fault with a result for either link, because some faults look different there: a
    // short reply ends as 4 on serial but as 1 on TCP. The loops below turn the 7 rows into 14.
    struct Row {
        const char *name;
        SimRtu::Fault fault;
        int serialResult;
        int tcpResult;
        // Only a refusal changes the command, to 0xAA. After a failed receive it must still be the
        // requested 23, even when the reply carried another command.
        int commandAfter;
    };
    const Row rows[] = {
        {"refusal", SimRtu::Refuse, 0, 0, 0xAA},
        {"wrong command", SimRtu::WrongCommand, 13, 13, 23},
        {"bad checksum", SimRtu::BadChecksum, 7, 7, 23},
        {"silence", SimRtu::Silence, 4, 4, 23},
        {"short reply", SimRtu::ShortReply, 4, 1, 23},
        {"oversized reply", SimRtu::OversizedReply, 1, 1, 23},
        {"dropped connection", SimRtu::DropConnection, 8, 4, 23},
    };
    for (const QString &link : {QStringLiteral("serial"), QStringLiteral("tcp")}) {
        for (const Row &row : rows) {
            const int result = link == QLatin1String("serial") ? row.serialResult : row.tcpResult;
            QTest::addRow("%s %s", qPrintable(link), row.name)
                    << link << int(row.fault) << result << maintenanceErrorText(result) << row.commandAfter;
        }
    }
}

void TestMaintenanceLink::faults()
{
    QFETCH(QString, link);
    QFETCH(int, fault);
    QFETCH(int, result);
    QFETCH(QString, text);
    QFETCH(int, commandAfter);
    QVERIFY(openLink(link));
    m_rtu->setMemory(0x1000, hex("A1A2A3A4"));

    m_rtu->setFault(23, SimRtu::Fault(fault));
    // Reads two words at 0x1000, the four bytes stored above.
    QCOMPARE(exchange(23, hex("00001002")), result);
    QCOMPARE(maintenanceErrorText(result), text);
    QCOMPARE(int(m_frame->command), commandAfter);
    if (result != 0)
        QCOMPARE(int(m_frame->replyLength), 0);

    // The fault was for one exchange: the next one on the same link, or on a
    // new one after a drop, gets its own reply.
    if (fault == SimRtu::DropConnection) {
        // The old frame is dropped before the port and socket it points to. The new one starts
        // without settings or a link, so both have to be supplied again.
        m_frame.reset(new maintenance_frame);
        m_frame->settings = &m_settings;
        m_port.reset();
        m_socket.reset();
        QVERIFY(openLink(link));
    }
    QCOMPARE(exchange(23, hex("00001002")), 0);
    QCOMPARE(int(m_frame->command), 23);
    QCOMPARE(reply(), hex("A1A2A3A4"));
    // One faulty exchange and one good one. With retryCount at 1, a request sent again after the
    // fault would make this 3.
    QCOMPARE(m_rtu->received(23), 2);
}

void TestMaintenanceLink::lateReplyShiftsNothing_data() { addLinks(); }

// Checks that a reply arriving after its exchange has timed out is not taken for the reply to the
// next request. Different values at the two addresses make a mix-up visible.
void TestMaintenanceLink::lateReplyShiftsNothing()
{
    QFETCH(QString, link);
    QVERIFY(openLink(link));
    m_rtu->setMemory(0x1000, hex("1111"));
    m_rtu->setMemory(0x2000, hex("2222"));
    // Later than the whole exchange: on the serial link the send's pacing
    // (line time + 150 ms) and two time-outs of 200 ms, on TCP six waits.
    const int late = link == QLatin1String("serial") ? 800 : 1500;
    m_rtu->setLateDelay(late);
    m_rtu->setFault(23, SimRtu::LateReply);

    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(exchange(23, hex("00001001")), 4);
    // The late reply arrives while the caller waits for its next turn.
    QTest::qWait(int(qMax<qint64>(0, late + 300 - elapsed.elapsed())));

    // The late reply also answers command 23, so checking the command cannot expose it. If it were
    // still queued, this read would return 1111 and the next one 2222.
    QCOMPARE(exchange(23, hex("00002001")), 0);
    QCOMPARE(reply(), hex("2222"));
    QCOMPARE(exchange(23, hex("00001001")), 0);
    QCOMPARE(reply(), hex("1111"));
}

// Creates an application object without a GUI, giving the sockets, serial port and qWait their
// event loop with no display needed.
QTEST_GUILESS_MAIN(TestMaintenanceLink)
#include "tst_maintenancelink.moc"
