// The maintenance frame layer on a link in memory with a manual clock: frame
// building, the command table, access words, pacing, reply checks, time-outs.

#include "maintenanceframe.h"
#include "maintenanceio.h"
#include "maintenancelink.h"

#include "gglobal.h"
#include "testinstallation.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// A valid frame built here, independently of the layer.
QByteArray frameOf(quint8 command, const QByteArray &payload, int lengthField = -1)
{
    const int total = static_cast<int>(payload.size()) + 6;
    // A negative lengthField means the true frame length. Another value goes into the head as it
    // is, so a test can announce a length that differs from the bytes that follow.
    const int field = lengthField < 0 ? total : lengthField;
    QByteArray f;
    f.append(char(0x02)).append(char(field & 0xFF)).append(char(field >> 8)).append(char(command));
    // The checksum place holds 0 while the sum is taken, so it adds nothing and the loop can run
    // over the whole frame.
    f.append(payload).append(char(0)).append(char(0x03));
    quint8 sum = 0;
    for (char c : f)
        sum = quint8(sum + quint8(c));
    f[total - 2] = char(quint8(~sum));
    return f;
}

// Both time-outs are 100 ms and the retry count is 1, which the expected times of the receive
// tests build on. Tests that need other values change m_settings after init().
MaintenanceLinkSettings testSettings()
{
    MaintenanceLinkSettings s;
    s.baudrate = 9600;
    s.serialTimeout = 100;
    s.retryCount = 1;
    s.ethernetTimeout = 100;
    s.accessWordA = "QK=MWZ";
    s.accessWordB = "QWMRYD";
    s.clearDatabaseWord = "ERASE-RTU-DB";
    return s;
}

// Takes just replyLength bytes of the reply buffer and copies them, so the result stays as it is
// when a later receive changes the frame.
QByteArray replyBytes(const maintenance_frame &f)
{
    return QByteArray(reinterpret_cast<const char *>(f.replyData), f.replyLength);
}

} // namespace

// Qt Test pairs each function with the _data function of the same name and runs it once per row.
// The tests fill the request fields of m_frame, call the send or the receive, then look at the
// return code, the bytes the link in memory took, and the time that passed on m_clock. No port or
// socket is opened.
class TestMaintenanceFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void checksum_data();
    void checksum();
    void buildFrameLimits();
    void errorText_data();
    void errorText();

    void commandTable_data();
    void commandTable();
    void commandNotInTable_data();
    void commandNotInTable();
    void accessWord_data();
    void accessWord();
    void callerLengthAbove2000();
    void shortWrite();

    void serialPacing_data();
    void serialPacing();
    void tcpPacing_data();
    void tcpPacing();
    void lateBytesDiscardedBeforeRequest();

    void reply_data();
    void reply();
    void replyOversized_data();
    void replyOversized();
    void replyFailureKeepsLastReply();
    void waits_data();
    void waits();
    void interruptEndsWaits_data();
    void interruptEndsWaits();

    void configChecksum();
    void programSettings();

private:
    // The link and the frame's timer both hold a pointer to this clock. Sleeps of the layer move
    // it forward, so the tests can check waits of many seconds to the millisecond without spending
    // them.
    MaintenanceManualClock m_clock;
    std::unique_ptr<MaintenanceMemoryIo> m_io;
    std::unique_ptr<maintenance_frame> m_frame;
    // The frame points at this object and does not get a copy in init(), so a change made here by
    // a test counts for the next send or receive.
    MaintenanceLinkSettings m_settings;
};

// Runs before each test function and before each data row, so that no bytes, timer state or
// settings pass from one row to the next.
void TestMaintenanceFrame::init()
{
    m_clock = MaintenanceManualClock();
    m_io = std::make_unique<MaintenanceMemoryIo>(&m_clock);
    m_frame = std::make_unique<maintenance_frame>();
    m_frame->io = m_io.get();
    // The timer must run on the same clock as the link. With another clock, the pacing rules would
    // not see the time the tests advance.
    m_frame->timer.setClock(&m_clock);
    // TCP is the default because a first send on it does not sleep while the timer has never been
    // started. Tests of serial timing switch the mode themselves.
    m_frame->linkMode = MaintenanceTcpLink;
    // Each payload position gets a value that shows where it came from: data[0] is A0, data[20] is
    // B4. The values repeat after 256 positions.
    for (int i = 0; i < kMaintenancePayloadMax; ++i)
        m_frame->data[i] = quint8(0xA0 + i);
    m_settings = testSettings();
    m_frame->settings = &m_settings;
}

// --- checksums, builder, texts ---

void TestMaintenanceFrame::checksum_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("command 17 frame") << hex("020600110003") << 6 << 0xE3;
    // FF + FF + 03 is 201 in hex. Only the low byte 01 is kept, and inverted it gives FE.
    QTest::newRow("sum wraps") << hex("FFFF03") << 3 << 0xFE;
    QTest::newRow("first bytes only") << hex("0102030405") << 2 << 0xFC;
    // With nothing to add the sum is 0, so the result is FF and not 0.
    QTest::newRow("no bytes") << QByteArray() << 0 << 0xFF;
}

void TestMaintenanceFrame::checksum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(int, expected);
    const auto *p = reinterpret_cast<const quint8 *>(bytes.constData());
    // The two functions take the count as different types, signed and unsigned 16 bits, but must
    // agree on the same bytes. A negative count is possible only for the first, and counts as no
    // bytes.
    QCOMPARE(int(maintenanceChecksum(p, qint16(count))), expected);
    QCOMPARE(int(maintenanceReplyChecksum(p, quint16(count))), expected);
    if (count == 0)
        QCOMPARE(int(maintenanceChecksum(p, -5)), 0xFF);
}

void TestMaintenanceFrame::buildFrameLimits()
{
    const QByteArray payload(kMaintenancePayloadMax, 0x11);
    const auto *p = reinterpret_cast<const quint8 *>(payload.constData());
    // One byte more than the largest frame. The EE fill shows whether the builder wrote when it
    // refused, or went beyond the end of a full frame.
    quint8 out[kMaintenanceFrameMax + 1];
    std::memset(out, 0xEE, sizeof out);

    // The payload array has 2000 bytes, so a length of 2001 has to be refused before the payload
    // is read. Both refusals return -1 and leave the output untouched.
    QCOMPARE(int(maintenanceBuildFrame(out, 28, p, 2001)), -1);
    QCOMPARE(int(maintenanceBuildFrame(out, 28, p, -1)), -1);
    QCOMPARE(int(out[0]), 0xEE);   // nothing written

    QCOMPARE(int(maintenanceBuildFrame(out, 28, p, 2000)), 2006);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 2006), frameOf(28, payload));
    QCOMPARE(int(out[2006]), 0xEE);   // nothing past the frame

    // 02 + 07 + 00 + 1A + 05 + 03 is 2B in hex, so the checksum is D4. The return value is the
    // frame length, payload plus 6.
    QCOMPARE(int(maintenanceBuildFrame(out, 26, reinterpret_cast<const quint8 *>("\x05"), 1)), 7);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 7), hex("0207001A05D403"));
    // A null payload pointer is accepted when the length is 0.
    QCOMPARE(int(maintenanceBuildFrame(out, 17, nullptr, 0)), 6);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 6), hex("02060011E303"));
}

void TestMaintenanceFrame::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The position in the array is the error code, so the order matters. The texts are compared
    // character by character with what the layer returns.
    const char *texts[] = {"E00: No error.", "E01: Ivalid Frame Data.", "E02: Not enough memory.",
                           "E03: Caught non blocked signal.", "E04: Port timeout.", "E05: Invalid device.",
                           "E06: Break condition.", "E07: Framing error.", "E08: I/O error.",
                           "E09: Buffer overrun.", "E10: Recieve Overflow.", "E11: Recieve parity error.",
                           "E12: Transmit Overflow.", "E13: Read failed.", "E14: Write failed."};
    for (int code = 0; code <= 14; ++code)
        QTest::addRow("%d", code) << code << QString::fromLatin1(texts[code]);
    // Codes on either side of 0 to 14 give a null string.
    QTest::newRow("15") << 15 << QString();
    QTest::newRow("-1") << -1 << QString();
}

void TestMaintenanceFrame::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(maintenanceErrorText(code), text);
    // QString treats a null and an empty string as equal, so the comparison above cannot tell them
    // apart. This line does.
    QCOMPARE(maintenanceErrorText(code).isNull(), text.isNull());
}

// --- the send ---

void TestMaintenanceFrame::commandTable_data()
{
    // data[i] holds 0xA0 + i; fixed-length commands are given length 50 by
    // the caller, which the send must replace.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("subCode");
    QTest::addColumn<int>("callerLength");
    QTest::addColumn<QByteArray>("frame");
    // The caller's 50 becomes 2 for this command, so just A0 and A1 are sent and the length field
    // is 8. The sum 153 in hex keeps 53, which inverts to AC.
    QTest::newRow("5") << 5 << 0 << 50 << hex("02080005A0A1AC03");
    QTest::newRow("7") << 7 << 0 << 50 << hex("02090007A0A1A20703");
    QTest::newRow("9") << 9 << 0 << 50 << hex("02080009A0A1A803");
    QTest::newRow("16") << 16 << 0 << 50 << hex("020D0010A0A1A2A3A4A5A66803");
    // A command without payload still sends the six frame bytes, whatever length the caller left
    // in the frame.
    QTest::newRow("17") << 17 << 0 << 50 << hex("02060011E303");
    QTest::newRow("19") << 19 << 0 << 50 << hex("02060013E103");
    QTest::newRow("20") << 20 << 0 << 50 << hex("02060014E003");
    QTest::newRow("23") << 23 << 0 << 50 << hex("020A0017A0A1A2A35303");
    QTest::newRow("25") << 25 << 0 << 50 << hex("02080019A0A19803");
    QTest::newRow("26") << 26 << 0 << 50 << hex("0207001AA03903");
    QTest::newRow("29") << 29 << 0 << 50 << hex("0206001DD703");
    QTest::newRow("30") << 30 << 0 << 50 << hex("0206001ED603");
    QTest::newRow("31") << 31 << 0 << 50 << hex("0206001FD503");
    QTest::newRow("36") << 36 << 0 << 50 << hex("02060024D003");
    QTest::newRow("40") << 40 << 0 << 50 << hex("02060028CC03");
    QTest::newRow("41") << 41 << 0 << 50 << hex("02060029CB03");
    QTest::newRow("45") << 45 << 0 << 50 << hex("0206002DC703");
    QTest::newRow("50") << 50 << 0 << 50 << hex("02070032A02103");
    QTest::newRow("51") << 51 << 0 << 50 << hex("02060033C103");
    QTest::newRow("77") << 77 << 0 << 50 << hex("0206004DA703");
    QTest::newRow("78") << 78 << 0 << 50 << hex("0206004EA603");
    QTest::newRow("79") << 79 << 0 << 50 << hex("0206004FA503");
    QTest::newRow("81") << 81 << 0 << 50 << hex("02060051A303");
    // The longest fixed payload taken from data in this table: 21 bytes, A0 to B4, for a length
    // field of 1B.
    QTest::newRow("82") << 82 << 0 << 50 << hex("021B0052A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B49B03");
    QTest::newRow("96") << 96 << 0 << 50 << hex("020600609403");
    QTest::newRow("97") << 97 << 0 << 50 << hex("020600619303");
    // For 28, 43, 47 and 48 the caller's length is used, here 3 payload bytes and a frame of 9.
    QTest::newRow("28") << 28 << 0 << 3 << hex("0209001CA0A1A2F203");
    QTest::newRow("43") << 43 << 0 << 3 << hex("0209002BA0A1A2E303");
    QTest::newRow("47") << 47 << 0 << 3 << hex("0209002FA0A1A2DF03");
    QTest::newRow("48") << 48 << 0 << 3 << hex("02090030A0A1A2DE03");
    // With sub code 242 the payload of these four commands is the six bytes of accessWordB. The
    // caller's data is not sent.
    QTest::newRow("27") << 27 << 242 << 50 << hex("020C001B51574D525944EF03");
    QTest::newRow("44") << 44 << 242 << 50 << hex("020C002C51574D525944DE03");
    QTest::newRow("46") << 46 << 242 << 50 << hex("020C002E51574D525944DC03");
    QTest::newRow("80") << 80 << 242 << 50 << hex("020C005051574D525944BA03");
    // The payload is the 12 bytes of clearDatabaseWord from the settings, so the length field is
    // 12 in hex, which is 18.
    QTest::newRow("112") << 112 << 0 << 50 << hex("0212007045524153452D5254552D44422D03");
}

void TestMaintenanceFrame::commandTable()
{
    QFETCH(int, command);
    QFETCH(int, subCode);
    QFETCH(int, callerLength);
    QFETCH(QByteArray, frame);

    m_frame->command = quint8(command);
    m_frame->subCode = quint8(subCode);
    m_frame->length = quint16(callerLength);
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    QCOMPARE(m_io->written(), frame);
    // The send writes the payload length it really used back into the frame. A caller that reuses
    // the frame finds this value and not its own.
    QCOMPARE(int(m_frame->length), int(frame.size()) - 6);
    QCOMPARE(int(m_frame->command), command);
}

void TestMaintenanceFrame::commandNotInTable_data()
{
    QTest::addColumn<int>("command");
    // Most of these values lie next to commands of the table. AA is also here: it is what a
    // refusing reply carries as its command, but it cannot be sent.
    for (int command : {0, 1, 18, 49, 83, 111, 113, 0xAA, 255})
        QTest::addRow("%d", command) << command;
}

void TestMaintenanceFrame::commandNotInTable()
{
    QFETCH(int, command);
    m_frame->command = quint8(command);
    m_frame->length = 9;
    // The command is looked up before anything else happens. Nothing is written, the caller's
    // length stays, the timer is not started and no pacing sleep is taken.
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 1);
    QCOMPARE(m_io->writeCount(), 0);
    QCOMPARE(int(m_frame->length), 9);
    QVERIFY(!m_frame->timer.isValid());
    QCOMPARE(m_clock.totalSlept(), 0);
}

void TestMaintenanceFrame::accessWord_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("subCode");
    QTest::addColumn<bool>("oldFlag");
    QTest::addColumn<QByteArray>("payload");
    // The first six bytes that init() puts into data. They are expected where no access word takes
    // their place.
    const QByteArray caller = QByteArray::fromHex("A0A1A2A3A4A5");
    // Sub code 242 sends accessWordB whatever the flag says. Sub code 241 sends accessWordA only
    // with the flag set, otherwise accessWordB. Sub code 0 leaves the caller's data in the
    // payload.
    for (int command : {27, 44, 46, 80}) {
        QTest::addRow("%d sub 242", command) << command << 242 << false << QByteArray("QWMRYD");
        QTest::addRow("%d sub 242 old flag", command) << command << 242 << true << QByteArray("QWMRYD");
        QTest::addRow("%d sub 241", command) << command << 241 << false << QByteArray("QWMRYD");
        QTest::addRow("%d sub 241 old flag", command) << command << 241 << true << QByteArray("QK=MWZ");
        QTest::addRow("%d sub 0", command) << command << 0 << true << caller;
    }
}

void TestMaintenanceFrame::accessWord()
{
    QFETCH(int, command);
    QFETCH(int, subCode);
    QFETCH(bool, oldFlag);
    QFETCH(QByteArray, payload);
    m_settings.useOldAccessWord = oldFlag;
    m_frame->command = quint8(command);
    m_frame->subCode = quint8(subCode);
    // The length is fixed at 6 for these commands even when the caller's own bytes are sent, so
    // the 0 given here has to be replaced.
    m_frame->length = 0;
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    QCOMPARE(m_io->written(), frameOf(quint8(command), payload));
    QCOMPARE(int(m_frame->length), 6);
    // The sub code selects the payload but is not part of the frame. It is left in place, so the
    // same frame can be sent again.
    QCOMPARE(int(m_frame->subCode), subCode);
}

void TestMaintenanceFrame::callerLengthAbove2000()
{
    // These are the commands that use the caller's length, so here it has to be bounded. Too long
    // a payload gives 14, the write error, and not the 1 of an unknown command.
    for (int command : {28, 43, 47, 48}) {
        m_frame->command = quint8(command);
        m_frame->length = 2001;
        QCOMPARE(maintenanceSendCommand(m_frame.get()), 14);
        m_frame->length = 0xFFFF;
        QCOMPARE(maintenanceSendCommand(m_frame.get()), 14);
    }
    QCOMPARE(m_io->writeCount(), 0);

    // The command is still 48 from the last pass of the loop. 2000 is the largest accepted payload
    // and makes a frame of 2006 bytes.
    m_frame->length = 2000;
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    QCOMPARE(m_io->written().size(), 2006);
}

void TestMaintenanceFrame::shortWrite()
{
    // The frame of command 17 has six bytes, so the link takes all but the last one. A partly
    // written frame must count as a failed write.
    m_io->setWriteLimit(5);
    m_frame->command = 17;
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 14);
    QCOMPARE(maintenanceErrorText(14), QStringLiteral("E14: Write failed."));
    QVERIFY(m_frame->timer.isValid());   // restarted all the same
}

// --- pacing ---

void TestMaintenanceFrame::serialPacing_data()
{
    QTest::addColumn<int>("payloadLength");
    QTest::addColumn<int>("baudrate");
    QTest::addColumn<int>("sleep");
    // The expected sleep is the line time at ten bits per byte, cut to whole milliseconds, plus a
    // fixed 150. Here 262 * 10000 / 9600 gives 272.
    QTest::newRow("262 bytes at 9600") << 256 << 9600 << 272 + 150;
    QTest::newRow("6 bytes at 19200") << 0 << 19200 << 3 + 150;
    QTest::newRow("2006 bytes at 1200") << 2000 << 1200 << 16716 + 150;
    // A baud rate of 0 or below is paced as 9600, which also keeps the line time from being
    // divided by zero.
    QTest::newRow("baud rate 0") << 256 << 0 << 272 + 150;
    QTest::newRow("negative baud rate") << 256 << -300 << 272 + 150;
}

void TestMaintenanceFrame::serialPacing()
{
    QFETCH(int, payloadLength);
    QFETCH(int, baudrate);
    QFETCH(int, sleep);
    m_frame->linkMode = MaintenanceSerialLink;
    m_settings.baudrate = baudrate;
    m_frame->command = 28;
    m_frame->length = quint16(payloadLength);
    const qint64 before = m_clock.now();
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    QCOMPARE(m_clock.now() - before, qint64(sleep));
    QCOMPARE(m_io->written().size(), payloadLength + 6);
    // The timer is restarted after the pacing sleep. Restarted before it, it would already show
    // the slept time.
    QCOMPARE(m_frame->timer.elapsed(), 0);
}

void TestMaintenanceFrame::tcpPacing_data()
{
    QTest::addColumn<int>("since");   // ms since the last exchange; -1 never
    QTest::addColumn<int>("sleep");
    QTest::newRow("timer never started") << -1 << 0;
    QTest::newRow("right after") << 0 << 50;
    // The sleep is the full 50 ms, not the 1 ms still open. From 50 ms on there is no sleep at
    // all.
    QTest::newRow("49 ms after") << 49 << 50;
    QTest::newRow("50 ms after") << 50 << 0;
    QTest::newRow("a second after") << 1000 << 0;
}

void TestMaintenanceFrame::tcpPacing()
{
    QFETCH(int, since);
    QFETCH(int, sleep);
    m_frame->command = 17;
    // With -1 the timer is left as init() made it, never started, and the first send must go out
    // at once.
    if (since >= 0) {
        m_frame->timer.start();
        m_clock.advance(since);
    }
    const qint64 before = m_clock.now();
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    QCOMPARE(m_clock.now() - before, qint64(sleep));
    QCOMPARE(m_io->writeCount(), 1);

    // A second send with no receive between waits 50 ms before it writes.
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    // The first send restarted the timer and no time has passed since, so the second one adds a
    // full 50 ms.
    QCOMPARE(m_clock.now() - before, qint64(sleep + 50));
}

void TestMaintenanceFrame::lateBytesDiscardedBeforeRequest()
{
    for (quint8 mode : {quint8(MaintenanceSerialLink), quint8(MaintenanceTcpLink)}) {
        // Qt Test calls init() only once for this function, so the second link mode has to ask for
        // its own fresh link and frame.
        init();
        m_frame->linkMode = mode;
        // The reply to an earlier request arrives after its receive gave up.
        m_io->addIncoming(frameOf(23, hex("1111")));
        // Unlike the late reply, this one has to survive the send: it must not be among the bytes
        // thrown away before the request is written.
        m_io->queueReply(frameOf(23, hex("2222")));
        m_frame->command = 23;
        QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
        // The late frame has 2 payload bytes and 6 frame bytes. Without the discard, the receive
        // would take it as the answer, since its command matches too.
        QCOMPARE(m_io->discarded(), 8);
        QCOMPARE(maintenanceReceiveReply(m_frame.get()), 0);
        QCOMPARE(replyBytes(*m_frame), hex("2222"));
    }
}

// --- the receive ---

void TestMaintenanceFrame::reply_data()
{
    QTest::addColumn<quint8>("linkMode");
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("commandAfter");
    QTest::addColumn<QByteArray>("payload");

    const QByteArray time = frameOf(17, hex("0102030405060708090A0B0C0D"));
    QByteArray wrongSum = time;
    // One flipped bit in the checksum, with the rest of the frame still valid, so the checksum
    // test alone decides the row.
    wrongSum[wrongSum.size() - 2] = char(wrongSum.at(wrongSum.size() - 2) ^ 0x01);
    QByteArray badStartEnd = hex("7E060013007E");
    // The checksum is made to fit the odd start and end bytes: the sum 115 in hex keeps 15, which
    // gives EA. The frame then differs from a valid one only in those two bytes, and it is
    // accepted.
    badStartEnd[4] = char(0xFF - quint8(0x7E + 0x06 + 0x13 + 0x7E));
    const QByteArray big = frameOf(43, QByteArray(2000, 0x5A));

    for (quint8 mode : {quint8(MaintenanceSerialLink), quint8(MaintenanceTcpLink)}) {
        const char *link = mode == MaintenanceSerialLink ? "serial" : "tcp";
        QTest::addRow("%s whole", link) << mode << 17 << QList<QByteArray>{time} << 0 << 17 << hex("0102030405060708090A0B0C0D");
        QTest::addRow("%s head in 3 and 3", link) << mode << 19
                << QList<QByteArray>{frameOf(19, {}).left(3), frameOf(19, {}).mid(3)} << 0 << 19 << QByteArray();
        // The lambda is called on the spot and splits the frame into one-byte pieces. The head and
        // the body must both be put together from many reads.
        QTest::addRow("%s byte by byte", link) << mode << 17 << [&] {
            QList<QByteArray> bytes;
            for (char c : time)
                bytes.append(QByteArray(1, c));
            return bytes;
        }() << 0 << 17 << hex("0102030405060708090A0B0C0D");
        // A length field below the six bytes of an empty frame is read as a frame without payload.
        // The checksum E6 covers the field as sent, 03.
        QTest::addRow("%s length field 3", link) << mode << 17 << QList<QByteArray>{hex("02030011E603")} << 0 << 17 << QByteArray();
        QTest::addRow("%s largest frame", link) << mode << 43 << QList<QByteArray>{big} << 0 << 43 << QByteArray(2000, 0x5A);
        QTest::addRow("%s start and end not checked", link) << mode << 19 << QList<QByteArray>{badStartEnd} << 0 << 19 << QByteArray();
        // A refusal is received with result 0. The caller can tell it only by the command, which
        // the receive changes from 44 to AA.
        QTest::addRow("%s refused", link) << mode << 44 << QList<QByteArray>{hex("020600AA4A03")} << 0 << 0xAA << QByteArray();
        // The frame is valid in itself but answers command 18. The result is 13, and the command
        // of the request stays in the frame.
        QTest::addRow("%s another command", link) << mode << 17 << QList<QByteArray>{frameOf(18, hex("01"))} << 13 << 17 << QByteArray();
        QTest::addRow("%s wrong checksum", link) << mode << 17 << QList<QByteArray>{wrongSum} << 7 << 17 << QByteArray();
    }
}

void TestMaintenanceFrame::reply()
{
    QFETCH(quint8, linkMode);
    QFETCH(int, command);
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, result);
    QFETCH(int, commandAfter);
    QFETCH(QByteArray, payload);

    m_frame->linkMode = linkMode;
    m_frame->command = quint8(command);
    for (const QByteArray &piece : pieces)
        m_io->addIncoming(piece, 1);
    QCOMPARE(maintenanceReceiveReply(m_frame.get()), result);
    QCOMPARE(int(m_frame->command), commandAfter);
    // The payload is compared only after a success, because a failed receive does not store the
    // reply it rejected.
    if (result == 0)
        QCOMPARE(replyBytes(*m_frame), payload);
    // The timer restarts after failed receives too, so the pause before the next TCP send is
    // measured from the end of this exchange.
    QCOMPARE(m_frame->timer.elapsed(), 0);
}

void TestMaintenanceFrame::replyOversized_data()
{
    QTest::addColumn<quint8>("linkMode");
    QTest::addColumn<int>("lengthField");
    // 2007 is the first length above the largest frame, and 65535 is the most the two length bytes
    // can hold.
    QTest::newRow("serial 2007") << quint8(MaintenanceSerialLink) << 2007;
    QTest::newRow("tcp 2007") << quint8(MaintenanceTcpLink) << 2007;
    QTest::newRow("serial 65535") << quint8(MaintenanceSerialLink) << 65535;
    QTest::newRow("tcp 65535") << quint8(MaintenanceTcpLink) << 65535;
}

void TestMaintenanceFrame::replyOversized()
{
    QFETCH(quint8, linkMode);
    QFETCH(int, lengthField);
    m_frame->linkMode = linkMode;
    m_frame->command = 43;
    QByteArray oversized = frameOf(43, QByteArray(2300, 0x33), lengthField);
    // The head arrives on its own, so the announced length is known before the body. The bytes
    // behind it, 2300 in all, must then be read away, or they would be taken for the start of the
    // next reply.
    m_io->addIncoming(oversized.left(6));
    m_io->addIncoming(oversized.mid(6));
    QCOMPARE(maintenanceReceiveReply(m_frame.get()), 1);
    QCOMPARE(maintenanceErrorText(1), QStringLiteral("E01: Ivalid Frame Data."));
    QCOMPARE(m_io->pendingBytes(), 0);   // the link was drained
    QCOMPARE(int(m_frame->replyLength), 0);
}

void TestMaintenanceFrame::replyFailureKeepsLastReply()
{
    m_frame->command = 23;
    m_io->addIncoming(frameOf(23, hex("CAFE")));
    QCOMPARE(maintenanceReceiveReply(m_frame.get()), 0);
    // Five payload bytes against the two of CAFE: if a rejected reply were stored, both the length
    // and the content would change.
    m_io->addIncoming(frameOf(24, hex("0000000000")));
    QCOMPARE(maintenanceReceiveReply(m_frame.get()), 13);
    QCOMPARE(replyBytes(*m_frame), hex("CAFE"));
    QByteArray bad = frameOf(23, hex("0000000000"));
    // The frame has 11 bytes, with the payload at 4 to 8 and the checksum at 9. The right checksum
    // is D8, so 0 makes it wrong.
    bad[9] = 0;
    m_io->addIncoming(bad);
    QCOMPARE(maintenanceReceiveReply(m_frame.get()), 7);
    QCOMPARE(replyBytes(*m_frame), hex("CAFE"));
}

void TestMaintenanceFrame::waits_data()
{
    QTest::addColumn<quint8>("linkMode");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("retries");
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("delay");     // of the first piece
    QTest::addColumn<bool>("closed");   // the peer is gone once the pieces are read
    QTest::addColumn<int>("result");
    // The serial rows get a range, since the reader's short sleeps can carry it a little past the
    // time-out. The TCP rows have equal limits and must match exactly.
    QTest::addColumn<int>("minTime");
    QTest::addColumn<int>("maxTime");

    const quint8 serial = MaintenanceSerialLink;
    const quint8 tcp = MaintenanceTcpLink;
    const QByteArray time = frameOf(17, QByteArray(13, 0x01));
    const QList<QByteArray> none;
    // Serial: the time-out runs out R + 1 times; the reader sleeps 6 ms line
    // times (6 bytes at 9600) between its reads.
    QTest::newRow("serial silent, T 50 R 0") << serial << 50 << 0 << none << 0 << false << 4 << 200 << 212;
    // Three time-outs of 300 ms make 900. The 18 ms above that leave room for one 6 ms sleep in
    // each round.
    QTest::newRow("serial silent, T 300 R 2") << serial << 300 << 2 << none << 0 << false << 4 << 900 << 918;
    // At 150 ms the first time-out of 100 has run out but the second has not, so the reply is
    // still accepted.
    QTest::newRow("serial late within retries") << serial << 100 << 1 << QList<QByteArray>{time} << 150 << false << 0 << 150 << 160;
    // The frame has 19 bytes and 10 of them arrive. A body that stops uses up the same retries as
    // a silent line and ends with the same code 4.
    QTest::newRow("serial body stops") << serial << 100 << 1 << QList<QByteArray>{time.left(10)} << 0 << false << 4 << 200 << 230;
    QTest::newRow("serial read fails") << serial << 100 << 1 << none << 0 << true << 8 << 0 << 0;
    // Nine bytes are missing, and their line time at 9600 is 9 ms. The failure is seen at the read
    // after that sleep.
    QTest::newRow("serial fails in body") << serial << 100 << 1 << QList<QByteArray>{time.left(10)} << 0 << true << 8 << 9 << 9;
    // TCP: six waits of T for the head; one sleep of T for a body that stops.
    QTest::newRow("tcp silent") << tcp << 100 << 9 << none << 0 << false << 4 << 600 << 600;
    // The time-out of 20 ms counts as 100, giving 6 * 100 ms again. The retry count of 9 has no
    // effect on TCP.
    QTest::newRow("tcp silent, T 20 raised") << tcp << 20 << 9 << none << 0 << false << 4 << 600 << 600;
    // A closed TCP peer gives 4 without any wait, where a failing serial read gives 8.
    QTest::newRow("tcp closed") << tcp << 100 << 9 << none << 0 << true << 4 << 0 << 0;
    // The reply comes during the third of the six waits and ends it at once, so the time spent is
    // exactly its delay.
    QTest::newRow("tcp late within waits") << tcp << 100 << 9 << QList<QByteArray>{time} << 250 << false << 0 << 250 << 250;
    QTest::newRow("tcp body stops") << tcp << 100 << 9 << QList<QByteArray>{time.left(6)} << 0 << false << 1 << 100 << 100;
    QTest::newRow("tcp closed in body") << tcp << 100 << 9 << QList<QByteArray>{time.left(12)} << 0 << true << 1 << 100 << 100;
    // Eight bytes are the head and two bytes of the body. The missing rest costs the one sleep of
    // 100 ms, after which the second piece completes the frame.
    QTest::newRow("tcp body in two pieces") << tcp << 100 << 9 << QList<QByteArray>{time.left(8), time.mid(8)} << 0 << false << 0 << 100 << 100;
}

void TestMaintenanceFrame::waits()
{
    QFETCH(quint8, linkMode);
    QFETCH(int, timeout);
    QFETCH(int, retries);
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, delay);
    QFETCH(bool, closed);
    QFETCH(int, result);
    QFETCH(int, minTime);
    QFETCH(int, maxTime);

    m_frame->linkMode = linkMode;
    // Both time-outs get the same value, and the link mode decides which one the receive uses.
    m_settings.serialTimeout = timeout;
    m_settings.ethernetTimeout = timeout;
    m_settings.retryCount = retries;
    m_frame->command = 17;
    for (int i = 0; i < pieces.size(); ++i)
        m_io->addIncoming(pieces.at(i), i == 0 ? delay : 0);
    m_io->setClosedWhenEmpty(closed);

    const qint64 start = m_clock.now();
    QCOMPARE(maintenanceReceiveReply(m_frame.get()), result);
    const qint64 spent = m_clock.now() - start;
    QVERIFY2(spent >= minTime && spent <= maxTime, qPrintable(QString::number(spent)));
}

void TestMaintenanceFrame::interruptEndsWaits_data()
{
    QTest::addColumn<quint8>("linkMode");
    QTest::newRow("serial") << quint8(MaintenanceSerialLink);
    QTest::newRow("tcp") << quint8(MaintenanceTcpLink);
}

void TestMaintenanceFrame::interruptEndsWaits()
{
    QFETCH(quint8, linkMode);
    // The flag is set before the receive starts, so the 60 second time-outs must end at the first
    // look at it. The result is 4, the same as for a time-out.
    std::atomic_bool stop{true};
    m_frame->interrupt = &stop;
    m_frame->linkMode = linkMode;
    m_settings.serialTimeout = 60000;
    m_settings.ethernetTimeout = 60000;
    m_frame->command = 17;
    QCOMPARE(maintenanceReceiveReply(m_frame.get()), 4);
    // 1000000 is taken as the reading the manual clock starts from, so less than one second of its
    // time may have passed.
    QVERIFY(m_clock.now() - 1000000 < 1000);

    // The system clock's sleep ends early too.
    MaintenanceClock *clock = MaintenanceClock::system();
    const qint64 before = clock->now();
    // This is the one wait on real time in these tests. With the flag already set, the sleep of 5
    // seconds has to return within one.
    clock->sleep(5000, &stop);
    QVERIFY(clock->now() - before < 1000);
}

// --- configuration image check byte and the program's settings ---

void TestMaintenanceFrame::configChecksum()
{
    // 41984 fits an unsigned 16-bit count but not a signed one, whose limit is 32767.
    QByteArray image(41984, 0);
    auto *bytes = reinterpret_cast<quint8 *>(image.data());
    // An image of zeros sums to 0, which inverts to FF. Adding 7 gives 106 in hex, and the low
    // byte 06 remains. An empty image gives the same.
    QCOMPARE(int(configFileChecksum(bytes, quint16(image.size()), 7)), 0x06);
    QCOMPARE(int(configFileChecksum(bytes, 0, 7)), 0x06);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 31 + 7);
    // The last byte is 0 and so adds nothing to the sum, on either side of the comparison below.
    image[image.size() - 1] = 0;
    const quint8 check = configFileChecksum(bytes, quint16(image.size()), 0x35);
    quint8 sum = 0;
    for (char c : image)
        sum = quint8(sum + quint8(c));
    // The addend is added after the inversion, and the result is cut to one byte again.
    QCOMPARE(int(check), int(quint8(quint8(~sum) + 0x35)));
}

void TestMaintenanceFrame::programSettings()
{
    TestInstallation installation(false);
    QVERIFY(installation.isValid());
    GGlobal global;
    GGlobal *previous = gGlobal;
    gGlobal = &global;
    // A failed check returns from the function early, so the old pointer is put back by a guard.
    // It is declared after global and therefore runs before global is destroyed.
    auto restore = qScopeGuard([previous] { gGlobal = previous; });

    global.baudrate = QStringLiteral("19200");
    global.timeout = QStringLiteral("250");
    // Text that is no number gives 0, while the spaces around 3000 below are ignored.
    global.retryCount = QStringLiteral("x");
    global.ethernetTimeout = QStringLiteral(" 3000 ");
    global.useOldAccessWord = true;
    MaintenanceLinkSettings s = MaintenanceLinkSettings::fromProgram();
    QCOMPARE(s.baudrate, 19200);
    QCOMPARE(s.serialTimeout, 250);
    QCOMPARE(s.retryCount, 0);
    QCOMPARE(s.ethernetTimeout, 3000);
    QVERIFY(s.useOldAccessWord);
    QCOMPARE(s.accessWordA, QByteArray("QK=MWZ"));
    QCOMPARE(s.accessWordB, QByteArray("QWMRYD"));
    QCOMPARE(s.clearDatabaseWord.size(), 12);
    // Called without an addend, the function takes it from the installation's settings, 7 at this
    // point. The single zero byte gives 106 in hex, cut to 06.
    QCOMPARE(int(configFileChecksum(reinterpret_cast<const quint8 *>("\0"), 1)), (0xFF + 7) & 0xFF);

    // Without a snapshot, every exchange reads the settings as they are now.
    m_frame->settings = nullptr;
    m_frame->command = 44;
    m_frame->subCode = 241;
    // Sub code 241 with the old flag set selects accessWordA, whose six bytes follow the command
    // in the expected frame.
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    QCOMPARE(m_io->written(), hex("020C002C514B3D4D575AEB03"));

    // Written while the program settings are in use. The next send and the next checksum must both
    // follow the file, with the new word and the addend 9.
    QVERIFY(installation.writeFile(QStringLiteral("init/csInstall.conf"),
                                   "[Maintenance]\nAccessWordB=ABCDEF\n[Image]\nChecksumAddend=9\n"));
    global.useOldAccessWord = false;
    // Without this, the bytes of the previous frame would still stand in front of the next one in
    // written().
    m_io->clearWritten();
    // The command and sub code are unchanged. With the flag now off, 241 selects accessWordB,
    // which comes from the file just written.
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    QCOMPARE(m_io->written(), frameOf(44, "ABCDEF"));
    QCOMPARE(int(configFileChecksum(reinterpret_cast<const quint8 *>("\0"), 1)), (0xFF + 9) & 0xFF);

    // A baud rate that is no number paces as 9600 on the serial link.
    global.baudrate = QStringLiteral("fast");
    m_frame->linkMode = MaintenanceSerialLink;
    m_frame->command = 17;
    const qint64 before = m_clock.now();
    QCOMPARE(maintenanceSendCommand(m_frame.get()), 0);
    // Six bytes at 9600 take 6.25 ms, cut to 6, plus the fixed 150 of the serial link.
    QCOMPARE(m_clock.now() - before, qint64(6 + 150));
}

QTEST_GUILESS_MAIN(TestMaintenanceFrame)
#include "tst_maintenanceframe.moc"
