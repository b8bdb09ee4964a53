/*
 * Checks how IedWrite::build turns setup text, five '@'-separated numbers a row, into a byte table
 * of write entries. An entry is a function code, the register low byte first, a count, and two
 * bytes for each value, again low byte first. Rows are ordered by code and register, and
 * neighbouring registers of code 16 share an entry. The result is the index of the last byte used,
 * -1 if there is none, or that index plus 1000 when a row did not fit. The data functions supply
 * cases that build() runs.
 */
#include "iedwritetable.h"

#include <QStringList>
#include <QTest>

namespace {

// Register and value are wider than the 16 bits the table holds, so that tests can pass numbers
// that get cut. In the table funcCode 1 becomes 16, 2 becomes 6 and 3 becomes 5.
struct Row {
    qint64 reg;
    qint64 value;
    int funcCode;
};

// The setup numbers of a device: five fields a row.
QString numbers(const QVector<Row> &rows)
{
    QStringList fields;
    for (const Row &row : rows)
        fields << QString::number(row.reg) << QString::number(row.value)
               << QString::number(row.funcCode) << QStringLiteral("0") << QStringLiteral("0");
    return fields.join(QLatin1Char('@'));
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// An entry with one value, six bytes long. It also serves for code 16 when a run has a single
// register.
QByteArray single(int code, int reg, int value)
{
    return bytes({code, reg & 0xFF, (reg >> 8) & 0xFF, 1, value & 0xFF, (value >> 8) & 0xFF});
}

// An entry of code 16 for consecutive registers from reg on; it takes 4 bytes plus 2 for each
// value.
QByteArray run(int reg, const QVector<int> &values)
{
    QByteArray out = bytes({16, reg & 0xFF, (reg >> 8) & 0xFF, int(values.size())});
    for (int v : values)
        out += bytes({v & 0xFF, (v >> 8) & 0xFF});
    return out;
}

} // namespace

class TestIedWriteTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void build_data();
    void build();
    void fieldsThatAreNoRow_data();
    void fieldsThatAreNoRow();
    void leavesLastByteAlone();
};

void TestIedWriteTable::build_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("expected");   // bytes from 0; the rest up to 254 is 0
    QTest::addColumn<int>("result");

    QTest::newRow("empty") << QString() << QByteArray() << -1;
    QTest::newRow("single register") << numbers({{40, 7, 2}}) << single(6, 40, 7) << 5;
    QTest::newRow("run in any order")
            << numbers({{102, 3, 1}, {100, 1, 1}, {101, 2, 1}})
            << bytes({16, 100, 0, 3, 1, 0, 2, 0, 3, 0}) << 9;
    QTest::newRow("gap splits a run")
            << numbers({{100, 1, 1}, {102, 2, 1}}) << single(16, 100, 1) + single(16, 102, 2) << 11;
    QTest::newRow("coil before single register")
            << numbers({{1, 9, 2}, {500, 1, 3}}) << single(5, 500, 1) + single(6, 1, 9) << 11;
    QTest::newRow("codes 6 and 16 never merge")
            << numbers({{10, 1, 1}, {11, 2, 1}, {10, 5, 2}})
            << single(6, 10, 5) + run(10, {1, 2}) << 13;
    // Repeated registers are neither merged nor dropped. Of the two rows for register 10 the later
    // one, value 4, comes first as its own entry; the earlier one, value 9, then starts the run
    // that register 11 joins.
    QTest::newRow("same register twice")
            << numbers({{10, 9, 1}, {11, 5, 1}, {10, 4, 1}})
            << single(16, 10, 4) + run(10, {9, 5}) << 13;
    // 70000 - 65536 = 4464, which is 17 * 256 + 112, hence the bytes 112 and 17.
    QTest::newRow("value cut to 16 bits") << numbers({{5, 70000, 2}}) << bytes({6, 5, 0, 1, 112, 17}) << 5;
    QTest::newRow("register cut to 16 bits")
            << numbers({{65536 + 258, 1, 2}}) << bytes({6, 2, 1, 1, 1, 0}) << 5;

    QVector<Row> rows;
    QVector<int> values;
    for (int i = 0; i < 120; ++i) {
        rows << Row{1000 + i, i + 1, 1};
        values << i + 1;
    }
    // 4 + 120 * 2 = 244 bytes, so the last index is 243. An entry holds 120 values at most; the
    // next register opens another entry of 6 bytes, ending at 249.
    QTest::newRow("120 registers in one entry") << numbers(rows) << run(1000, values) << 243;
    rows << Row{1120, 121, 1};
    QTest::newRow("run of 121 starts a new entry")
            << numbers(rows) << run(1000, values) + single(16, 1120, 121) << 249;

    rows.clear();
    QByteArray table;
    for (int i = 0; i < 42; ++i) {
        rows << Row{2 * i, i, 2};
        table += single(6, 2 * i, i);
    }
    // 42 * 6 = 252 bytes, last index 251. A 43rd entry would end at 257, past index 254, so it is
    // left out and the result is 1000 + 251.
    QTest::newRow("42 entries fit") << numbers(rows) << table << 251;
    rows << Row{200, 1, 2};
    QTest::newRow("43rd entry overflows") << numbers(rows) << table << 1251;

    // 40 single entries (240 bytes), then a run of 16 that grows to byte 253.
    rows.clear();
    table.clear();
    for (int i = 0; i < 40; ++i) {
        rows << Row{2 * i, i, 2};
        table += single(6, 2 * i, i);
    }
    for (int i = 0; i < 5; ++i)
        rows << Row{300 + i, i, 1};
    table += run(300, {0, 1, 2, 3, 4});
    QTest::newRow("merged values up to byte 253") << numbers(rows) << table << 253;
    QVector<Row> more = rows;
    more << Row{305, 5, 1};
    // The run ends at 240 + 4 + 10 - 1 = 253. A sixth value would need bytes 254 and 255, so it is
    // refused and the count in the entry stays 5.
    QTest::newRow("no room for a merged value") << numbers(more) << table << 1253;
    more = rows;
    more << Row{400, 5, 1};
    QTest::newRow("no room for a new entry") << numbers(more) << table << 1253;
}

// Both tables have the columns setup, expected and result.
void TestIedWriteTable::build()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, expected);
    QFETCH(int, result);

    IedWriteTable table;
    // Filled with a non-zero byte so that any unused position build() fails to clear shows up in
    // the comparison.
    table.fill(0xEE);
    QCOMPARE(IedWrite::build(setup, table), result);
    QByteArray used(reinterpret_cast<const char *>(table.data()), 255);
    QCOMPARE(used, expected + QByteArray(255 - expected.size(), '\0'));
}

void TestIedWriteTable::fieldsThatAreNoRow_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("result");

    QTest::newRow("free row") << QStringLiteral("40@7@0@0@0") << QByteArray() << -1;
    QTest::newRow("unknown function") << QStringLiteral("40@7@4@0@0") << QByteArray() << -1;
    QTest::newRow("function not a number") << QStringLiteral("40@7@x@0@0") << QByteArray() << -1;
    QTest::newRow("incomplete last group")
            << QStringLiteral("40@7@2@0@0@41@8@2@0") << single(6, 40, 7) << 5;
    QTest::newRow("register not a number reads 0")
            << QStringLiteral("abc@7@2@0@0") << single(6, 0, 7) << 5;
    QTest::newRow("value not a number reads 0")
            << QStringLiteral("40@7.5@2@1@1") << single(6, 40, 0) << 5;
    // A negative number drops the whole row, whereas text that is not a number reads as 0 and
    // keeps it.
    QTest::newRow("negative register left out")
            << QStringLiteral("-3@7@2@0@0@40@7@2@0@0") << single(6, 40, 7) << 5;
    QTest::newRow("negative value left out") << QStringLiteral("40@-7@2@0@0") << QByteArray() << -1;
}

void TestIedWriteTable::fieldsThatAreNoRow()
{
    // QFETCH takes the data of the test now running, so build() can be reused as long as the
    // column names and types match.
    build();
}

// Even an empty setup clears index 254, while index 255 keeps what the caller had put there.
void TestIedWriteTable::leavesLastByteAlone()
{
    IedWriteTable table;
    table.fill(0xEE);
    QCOMPARE(IedWrite::build(QString(), table), -1);
    QCOMPARE(int(table[254]), 0);
    QCOMPARE(int(table[255]), 0xEE);
}

QTEST_GUILESS_MAIN(TestIedWriteTable)
#include "tst_iedwritetable.moc"
