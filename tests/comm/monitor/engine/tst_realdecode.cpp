// The real-time monitor's decoders: status and LAN values, event records,
// point values, memory read plans, the DNP3 traffic grid and the operate
// frame, each from bytes as the RTU sends them.

#include "grealdecode.h"

#include <QtTest>

using namespace GRealDecode;

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

const quint8 *p(const QByteArray &b) { return reinterpret_cast<const quint8 *>(b.constData()); }

} // namespace

class TestRealDecode : public QObject
{
    Q_OBJECT

private slots:
    void deviceTime();
    void deviceClockFits_data();
    void deviceClockFits();
    void statusValues_data();
    void statusValues();
    void lanValues();
    void soeRecord();
    void systemEventRecord();
    void realDates_data();
    void realDates();
    void aiValues_data();
    void aiValues();
    void diValues();
    void accValues();
    void memoryPlans_data();
    void memoryPlans();
    void protocolCells_data();
    void protocolCells();
    void operateFrame();
};

void TestRealDecode::deviceTime()
{
    QByteArray t(6, 0);
    const quint64 ms = 1700000000999ULL;
    for (int i = 0; i < 6; ++i)
        t[i] = char((ms >> (8 * i)) & 0xFF);
    QCOMPARE(deviceSeconds(p(t)), 1700000000u);
    QCOMPARE(deviceSeconds(p(bytes({0xE7, 0x07, 0, 0, 0, 0}))), 2u);
}

// Every clock that the RTU's 32-bit seconds can hold is its time, however
// far from the PC's; only a count past them is no clock of the RTU.
void TestRealDecode::deviceClockFits_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<bool>("fits");
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QTest::newRow("1970, a clock never set") << qint64(0) << true;
    QTest::newRow("2023") << qint64(1700000000999) << true;
    QTest::newRow("400 days ahead of the PC") << now + 400LL * 86400000 << true;
    QTest::newRow("2099/10/18") << QDateTime(QDate(2099, 10, 18), QTime(14, 50, 8), Qt::UTC).toMSecsSinceEpoch()
                                << true;
    QTest::newRow("last second of the 32-bit seconds") << qint64(0xFFFFFFFFLL) * 1000 + 999 << true;
    QTest::newRow("past the 32-bit seconds") << qint64(0xFFFFFFFFLL + 1) * 1000 << false;
    QTest::newRow("all bits set") << qint64(0xFFFFFFFFFFFFLL) << false;
}

void TestRealDecode::deviceClockFits()
{
    QFETCH(qint64, ms);
    QFETCH(bool, fits);
    QByteArray t(6, 0);
    for (int i = 0; i < 6; ++i)
        t[i] = char((quint64(ms) >> (8 * i)) & 0xFF);
    QCOMPARE(GRealDecode::deviceMilliseconds(p(t)), quint64(ms));
    QCOMPARE(GRealDecode::deviceClockFits(p(t)), fits);
    if (fits)
        QCOMPARE(deviceSeconds(p(t)), quint32(ms / 1000));
}

void TestRealDecode::statusValues_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("value");   // 1-based value number
    QTest::addColumn<QString>("text");
    QTest::newRow("byte 11 bit 4 connected") << 11 << 0x10 << 33 << "Connected";
    QTest::newRow("byte 11 bit 0 clear") << 11 << 0x10 << 29 << "Connected";
    QTest::newRow("byte 11 bit 3 clear") << 11 << 0x10 << 32 << "Connected";
    QTest::newRow("byte 43 bit 0") << 43 << 0x01 << 65 << "Error";
    QTest::newRow("byte 43 bit 1") << 43 << 0x01 << 66 << "";
    QTest::newRow("slot code 0") << 25 << 0 << 49 << " Unknown   ";
    QTest::newRow("slot code 255") << 25 << 255 << 49 << "           ";
    QTest::newRow("slot DO") << 26 << 145 << 50 << "DO         ";
    QTest::newRow("bit 4 of 10") << 10 << 0x10 << 25 << "Enabled";
    QTest::newRow("marks") << 19 << 0x81 << 43 << "[E][_][_][_][_][_][_][E]";
    QTest::newRow("port name") << 14 << 6 << 38 << "DNP(Host)";
}

void TestRealDecode::statusValues()
{
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(int, value);
    QFETCH(QString, text);
    QByteArray s(kStatusReplySize, 0);
    s.replace(1, 4, bytes({0x26, 0x20, 0x07, 0x04}));
    s[offset] = char(byte);
    const QStringList values = GRealDecode::statusValues(QStringLiteral("CPU"), p(s));
    QCOMPARE(values.size(), kStatusValueCount);
    QCOMPARE(values.at(2), QStringLiteral("2026 / 7 / 4"));
    QCOMPARE(values.at(value - 1), text);
}

void TestRealDecode::lanValues()
{
    QByteArray lan(kLanReplySize, 0);
    lan.replace(14, 4, bytes({192, 168, 1, 100}));
    lan.replace(8, 6, bytes({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xFE}));
    lan.replace(18, 2, bytes({0x4E, 0x20}));
    lan[21] = char(0x81);
    lan[23] = char(23);
    lan[23 + 32] = char(0x12);
    lan[23 + 33] = char(0x34);
    lan[137] = char(99);
    const QStringList v = GRealDecode::lanValues(p(lan));
    QCOMPARE(v.size(), kLanValueCount);
    QCOMPARE(v.at(0), QStringLiteral("192.168.1.100"));
    QCOMPARE(v.at(3), QStringLiteral("00.1A.2B.3C.4D.FE"));
    QCOMPARE(v.at(4), QStringLiteral("[20000]"));
    QCOMPARE(v.at(6), QStringLiteral("[ 10000001 ]"));
    QCOMPARE(v.at(8), QStringLiteral("[Connection Established]"));
    QCOMPARE(v.at(9), QStringLiteral("[TCP Server]"));
    QCOMPARE(v.at(8 + 14), QStringLiteral("0x34, 0x12"));
    QCOMPARE(v.at(8 + 3 * 17), QStringLiteral("[99]"));
}

void TestRealDecode::soeRecord()
{
    const QByteArray r = bytes({0x12, 0x31, 0x23, 0x59, 0x85, 0x05, 0x9F, 0xFF});
    const EventRow row = soeRow(p(r), 2026, QStringList{"a", "b", "c", "d", "e", "Breaker 6"});
    QCOMPARE(row.cells, QStringList({"2026/12/31", "23:59:59.4095", "6", "Open", "Breaker 6"}));
    const QByteArray last = bytes({0x01, 0x01, 0, 0, 0x7F, 0, 0, 0});
    const EventRow r128 = soeRow(p(last), 2026, QStringList{"only"});
    QCOMPARE(r128.cells.at(2), QStringLiteral("128"));
    QCOMPARE(r128.cells.at(3), QStringLiteral("Close"));
    QCOMPARE(r128.cells.at(4), QString());
    // No clock read yet: the year is not made up.
    QCOMPARE(soeRow(p(r), kYearUnknown, {}).cells.at(0), QStringLiteral("????/12/31"));
}

void TestRealDecode::systemEventRecord()
{
    const QByteArray r = bytes({0x26, 0x20, 0x03, 0x15, 0x08, 0x30, 0x05, 12});
    QMap<int, QString> texts{{12, QStringLiteral("Power up")}};
    QCOMPARE(systemEventRow(p(r), texts).cells,
             QStringList({"2026/03/15", "08:30:05", "E-12", "Power up"}));
    const QByteArray unknown = bytes({0x26, 0x20, 0x03, 0x15, 0x08, 0x30, 0x05, 200});
    QCOMPARE(systemEventRow(p(unknown), texts).cells.at(3), QStringLiteral("Error Code: 200"));
    // A date and time that cannot be real show as sent, nibbles above 9 at
    // face value.
    const QByteArray unreal = bytes({0x66, 0x20, 0x72, 0x50, 0xE3, 0x67, 0x48, 12});
    QCOMPARE(systemEventRow(p(unreal), texts).cells.mid(0, 2), QStringList({"2066/72/50", "143:67:48"}));
}

// Dates and times that cannot be real: such a record is still shown, as the
// RTU sent it, and counted.
void TestRealDecode::realDates_data()
{
    QTest::addColumn<bool>("soe");
    QTest::addColumn<int>("year");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("real");
    QTest::newRow("SOE last millisecond of the year") << true << 2026 << bytes({0x12, 0x31, 0x23, 0x59, 0x85, 0x05, 0x93, 0xE7}) << true;
    QTest::newRow("SOE millisecond 1000") << true << 2026 << bytes({0x12, 0x31, 0x23, 0x59, 0x85, 0x05, 0x93, 0xE8}) << false;
    QTest::newRow("SOE millisecond 4095") << true << 2026 << bytes({0x12, 0x31, 0x23, 0x59, 0x85, 0x05, 0x9F, 0xFF}) << false;
    QTest::newRow("SOE 29 February, year unknown") << true << int(kYearUnknown) << bytes({0x02, 0x29, 0, 0, 0, 0, 0, 0}) << true;
    QTest::newRow("SOE 29 February 2028") << true << 2028 << bytes({0x02, 0x29, 0, 0, 0, 0, 0, 0}) << true;
    QTest::newRow("SOE 29 February 2026") << true << 2026 << bytes({0x02, 0x29, 0, 0, 0, 0, 0, 0}) << false;
    QTest::newRow("SOE month 72") << true << 2026 << bytes({0x72, 0x01, 0, 0, 0, 0, 0, 0}) << false;
    QTest::newRow("SOE month 0") << true << 2026 << bytes({0x00, 0x01, 0, 0, 0, 0, 0, 0}) << false;
    QTest::newRow("SOE 31 April") << true << 2026 << bytes({0x04, 0x31, 0, 0, 0, 0, 0, 0}) << false;
    QTest::newRow("SOE digit A") << true << 2026 << bytes({0x1A, 0x01, 0, 0, 0, 0, 0, 0}) << false;
    QTest::newRow("SOE hour 24") << true << 2026 << bytes({0x01, 0x01, 0x24, 0, 0, 0, 0, 0}) << false;
    QTest::newRow("SOE minute 60") << true << 2026 << bytes({0x01, 0x01, 0, 0x60, 0, 0, 0, 0}) << false;
    QTest::newRow("SOE second 60") << true << 2026 << bytes({0x01, 0x01, 0, 0, 0, 0x06, 0x00, 0}) << false;
    QTest::newRow("SOE second units 10") << true << 2026 << bytes({0x01, 0x01, 0, 0, 0, 0x00, 0xA0, 0}) << false;
    QTest::newRow("event") << false << 0 << bytes({0x26, 0x20, 0x03, 0x15, 0x08, 0x30, 0x05, 12}) << true;
    QTest::newRow("event 29 February of a leap year") << false << 0 << bytes({0x24, 0x20, 0x02, 0x29, 0, 0, 0, 1}) << true;
    QTest::newRow("event 29 February otherwise") << false << 0 << bytes({0x26, 0x20, 0x02, 0x29, 0, 0, 0, 1}) << false;
    QTest::newRow("event 2066/72/50 143:67:48") << false << 0 << bytes({0x66, 0x20, 0x72, 0x50, 0xE3, 0x67, 0x48, 1}) << false;
    QTest::newRow("event year digit F") << false << 0 << bytes({0x2F, 0x20, 0x01, 0x01, 0, 0, 0, 1}) << false;
    QTest::newRow("event second 60") << false << 0 << bytes({0x26, 0x20, 0x01, 0x01, 0, 0, 0x60, 1}) << false;
}

void TestRealDecode::realDates()
{
    QFETCH(bool, soe);
    QFETCH(int, year);
    QFETCH(QByteArray, record);
    QFETCH(bool, real);
    QCOMPARE(soe ? realSoeDate(p(record), year) : realSystemEventDate(p(record)), real);
}

void TestRealDecode::aiValues_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("value");
    QByteArray signedWord(24, 0);
    signedWord.replace(0, 2, bytes({1, 0}));
    signedWord[4] = 1;
    signedWord.replace(5, 2, bytes({0xFE, 0xFF}));
    QTest::newRow("kind 1") << signedWord << 0.5 << 10.0 << "-2" << "9";
    QByteArray twelve(24, 0);
    twelve[0] = 1;
    twelve.replace(5, 2, bytes({0x23, 0xF1}));
    QTest::newRow("kind 0 drops the top bits") << twelve << 1.0 << 0.0 << "291" << "291";
    QByteArray error(24, 0);
    error.replace(0, 2, bytes({0xFF, 0xFF}));
    QTest::newRow("status error") << error << 1.0 << 0.0 << "E" << "-";
    QTest::newRow("no value") << QByteArray(24, 0) << 1.0 << 0.0 << "-" << "-";
    QByteArray real(24, 0);
    real[0] = 1;
    real[4] = 4;
    const float f = 1.5f;
    quint32 bitsF;
    std::memcpy(&bitsF, &f, 4);
    for (int i = 0; i < 4; ++i)
        real[20 + i] = char((bitsF >> (8 * i)) & 0xFF);
    QTest::newRow("float") << real << 2.0 << 1.0 << "1.5000" << "4.0000";
}

void TestRealDecode::aiValues()
{
    QFETCH(QByteArray, record);
    QFETCH(double, gain);
    QFETCH(double, offset);
    QFETCH(QString, raw);
    QFETCH(QString, value);
    // The row's record is the second of the range that starts at index 4.
    const QByteArray buffer = QByteArray(24, char(0x55)) + record;
    QStringList raws, values;
    aiTexts({PointRow{5, gain, offset}}, 4, buffer, &raws, &values);
    QCOMPARE(raws, QStringList{raw});
    QCOMPARE(values, QStringList{value});
    // A record beyond what was read shows "-".
    raws.clear();
    values.clear();
    aiTexts({PointRow{6, gain, offset}}, 4, buffer, &raws, &values);
    QCOMPARE(raws, QStringList{"-"});
}

void TestRealDecode::diValues()
{
    QByteArray area(kDiAreaBytes, 0);
    area.replace(4 * 5, 4, bytes({0x80, 0x00, 0x50, 0x00}));
    area.replace(4 * 7, 4, bytes({0x00, 0x00, 0x70, 0x00}));
    QCOMPARE(diTexts({PointRow{5}, PointRow{6}, PointRow{7}, PointRow{200}}, area),
             QStringList({"A", "N", "B", "N"}));
}

void TestRealDecode::accValues()
{
    QByteArray buffer(31, 0);
    buffer[0] = 1;
    buffer.replace(8, 4, bytes({100, 0, 0, 0}));
    QStringList raws, values;
    accTexts({PointRow{0, 0.1, 2}, PointRow{1, 1, 0}}, 0, buffer, &raws, &values);
    QCOMPARE(raws, QStringList({"100", "-"}));
    QCOMPARE(values, QStringList({"12", "-"}));
}

void TestRealDecode::memoryPlans_data()
{
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("counters");
    QTest::newRow("ai 0..20") << 24 << 0 << 20 << 504 << QList<int>{504} << QList<int>{6};
    // All 128 AI records are read: six requests of 504 bytes and the rest.
    QTest::newRow("ai 0..127") << 24 << 0 << 127 << 504 << QList<int>{504, 504, 504, 504, 504, 504, 48}
                               << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("acc 0..63") << 31 << 0 << 63 << 496 << QList<int>{496, 496, 496, 496} << QList<int>{0, 1, 2, 4};
    QTest::newRow("acc one record, odd byte not asked") << 31 << 3 << 3 << 496 << QList<int>{30} << QList<int>{4};
}

void TestRealDecode::memoryPlans()
{
    QFETCH(int, recordSize);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, chunk);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, counters);
    const int lastCounter = chunk == 504 ? 6 : 4;
    const QList<MemoryRequest> plan = memoryPlan(1000, recordSize, first, last, chunk, lastCounter);
    QList<int> gotSizes, gotCounters;
    int offset = 0;
    for (const MemoryRequest &r : plan) {
        gotSizes << r.bytes;
        gotCounters << r.counter;
        QCOMPARE(r.offset, offset);
        QCOMPARE(r.address, 1000 + recordSize * first + offset);
        offset += r.bytes;
    }
    QCOMPARE(gotSizes, sizes);
    QCOMPARE(gotCounters, counters);
}

void TestRealDecode::protocolCells_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("requestText");
    QTest::addColumn<QString>("responseText");
    const QByteArray base = bytes({3, 0, 0x20, 7, 0xC4, 12, 1, 0xC3, 1});
    auto with = [&base](int at, int value) {
        QByteArray r = base;
        r[at] = char(value);
        return r;
    };
    QTest::newRow("address") << base << with(0, 0xFF) << 0 << ": 3" << ": 255";
    QTest::newRow("fcb") << base << with(2, 0) << 1 << ": 1" << ": 0";
    QTest::newRow("primary control") << base << with(4, 0x0B) << 3 << ": DIR=1, PRM=1, FCB=0, FCV=0, Fnc=4"
                                     << ": DIR=0, PRM=0, DFC=0, Fnc=11";
    QTest::newRow("link names") << base << with(4, 0x2B) << 4 << ": User Data (Unconfirm) [4]" << ": Status of Link [11]";
    QTest::newRow("port") << with(6, 4) << with(6, 5) << 6 << ": Port# 4" << "";
    QTest::newRow("port none") << with(6, 0) << base << 6 << ": None" << ": Port# 1";
    QTest::newRow("ap seq") << base << base << 7 << ": 3" << ": 3";
    QTest::newRow("ap control") << base << with(7, 0x30) << 8 << ": FIR=1, FIN=1, CON=0, UNS=0" << ": FIR=0, FIN=0, CON=1, UNS=1";
    QTest::newRow("function 25 / 1") << with(8, 25) << with(8, 1) << 9 << ": Reserved Function Code detected=25"
                                     << ": Reserved Function Code sent=1 !";
    QTest::newRow("function 24 / 129") << with(8, 24) << with(8, 129) << 9 << ": Record Current Time [24]"
                                       << ": Response Data [129]";
}

void TestRealDecode::protocolCells()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, response);
    QFETCH(int, row);
    QFETCH(QString, requestText);
    QFETCH(QString, responseText);
    QByteArray status(kProtocolReplySize, 0);
    status.replace(51, 9, request);
    status.replace(60, 9, response);
    status.replace(69, 2, bytes({0xFF, 0xFF}));   // host 2 silent
    const QStringList cells = protocolStatusCells(p(status));
    QCOMPARE(cells.size(), 40);
    QCOMPARE(cells.at(row * 4 + 0), requestText);
    QCOMPARE(cells.at(row * 4 + 1), responseText);
    QCOMPARE(cells.at(0 * 4 + 2), QStringLiteral("No Request......"));
    QCOMPARE(cells.at(0 * 4 + 3), QStringLiteral("Listening......"));
    QCOMPARE(cells.at(row == 0 ? 4 * 9 + 2 : row * 4 + 2), QStringLiteral(":"));
}

void TestRealDecode::operateFrame()
{
    const QByteArray off = operatePayload(5, 3, 2, 500, 1500);
    QCOMPARE(off.size(), 21);
    QCOMPARE(quint8(off[9]), quint8(3));
    QCOMPARE(quint8(off[10]), quint8(0x81));
    QCOMPARE(off.mid(12, 4), bytes({0xF4, 0x01, 0, 0}));
    QCOMPARE(off.mid(16, 4), bytes({0xDC, 0x05, 0, 0}));
    QCOMPARE(off.mid(4, 5), bytes({5, 12, 1, 0x17, 1}));
    const QByteArray on = operatePayload(5, 12, 1, 2000, 2000);
    QCOMPARE(quint8(on[9]), quint8(12));
    QCOMPARE(quint8(on[10]), quint8(0x41));
    QCOMPARE(clockPayload(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 59))), bytes({0x26, 0x20, 0x12, 0x17, 0x09, 0x05, 0x59}));
}

QTEST_GUILESS_MAIN(TestRealDecode)
#include "tst_realdecode.moc"
