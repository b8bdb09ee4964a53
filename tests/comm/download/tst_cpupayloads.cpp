// The function table and the firmware image checks, padding and checksum.

#include "gcpupayloads.h"

#include <QtTest>

namespace {

// A firmware file of the size given whose code field holds code and whose
// date field holds date; its other bytes count up.
QByteArray firmwareFile(int size, const QByteArray &code = "QRXA7M3T.K01",
                        const QByteArray &date = "2023-05-17")
{
    // Bytes follow a fixed pattern (7, 38, 69, ...), so a shifted or lost byte in the padded image
    // shows up in the comparisons.
    QByteArray file(size, 0);
    for (int i = 0; i < size; ++i)
        file[i] = char((i * 31 + 7) & 0xFF);
    // Both fields are cut and zero-padded to their exact widths, so each replace swaps equal
    // lengths and the file keeps its size. "ZRXA7M3T.K" has ten bytes and gets two zeros.
    QByteArray codeField = code.left(12);
    codeField.append(QByteArray(12 - codeField.size(), 0));
    QByteArray dateField = date.left(10);
    dateField.append(QByteArray(10 - dateField.size(), 0));
    // The fields are placed from the end of the file: for 65536 bytes the code starts at 65483 and
    // the date at 65496, with one pattern byte between them.
    file.replace(size - 53, 12, codeField);
    file.replace(size - 40, 10, dateField);
    return file;
}

// Adds the bytes modulo 256; a total of 0 over a whole image means that its last byte balances all
// the others.
quint8 sum(const QByteArray &bytes)
{
    quint8 total = 0;
    for (char byte : bytes)
        total = quint8(total + quint8(byte));
    return total;
}

} // namespace

class TestCpuPayloads : public QObject
{
    Q_OBJECT

private slots:
    void functionTable();
    void firmwareChecks_data();
    void firmwareChecks();
    void firmwareImage_data();
    void firmwareImage();
    void refusedFileKeepsImage();
};

void TestCpuPayloads::functionTable()
{
    const QByteArray table = GFunctionTable::table();
    // 1049 bytes are four full sections of 256 and a rest of 25, which is why the last payload
    // below is shorter.
    QCOMPARE(table.size(), 1049);
    QCOMPARE(table.left(8), QByteArray::fromHex("FFFFFFFF00000000"));
    QCOMPARE(table.mid(760, 8), QByteArray::fromHex("FFFFFFFF00000000"));
    QCOMPARE(table.mid(768, 256), QByteArray(256, char(0xFF)));
    QCOMPARE(table.mid(1024, 16), QByteArray("17/01/2217/01/22"));
    QCOMPARE(table.mid(1040, 8), QByteArray(8, 0));
    QCOMPARE(quint8(table.at(1048)), quint8(0x70));

    for (int n = 0; n < 4; ++n) {
        const QByteArray payload = GFunctionTable::sectionPayload(n);
        QCOMPARE(payload.size(), 258);
        // The section number goes out high byte first here, so section 3 starts with 00 03. The
        // firmware payloads further down use the opposite order.
        QCOMPARE(payload.left(2), QByteArray(1, 0) + char(n));
        QCOMPARE(payload.mid(2), table.mid(256 * n, 256));
    }
    const QByteArray last = GFunctionTable::sectionPayload(4);
    QCOMPARE(last.size(), 27);
    QCOMPARE(last.left(2), QByteArray::fromHex("0004"));
    QCOMPARE(last.mid(2), table.mid(1024));
}

void TestCpuPayloads::firmwareChecks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("check");
    // Both size limits are themselves accepted, 65536 and 131072; the rows one byte outside them
    // must be refused for size although their code is good.
    QTest::newRow("smallest") << 65536 << QByteArray("QRXA7M3T.K01") << int(GFirmwareImage::Accepted);
    QTest::newRow("largest") << 131072 << QByteArray("ZRXA7M3T.K") << int(GFirmwareImage::Accepted);
    QTest::newRow("second name, any suffix") << 70000 << QByteArray("QRXB7M3T.Kzz") << int(GFirmwareImage::Accepted);
    QTest::newRow("one byte short") << 65535 << QByteArray("QRXA7M3T.K01") << int(GFirmwareImage::WrongSize);
    QTest::newRow("one byte over") << 131073 << QByteArray("QRXA7M3T.K01") << int(GFirmwareImage::WrongSize);
    // Index 9, the tenth byte, still counts for the match. The two bytes after it are free, as the
    // "Kzz" row shows.
    QTest::newRow("tenth byte differs") << 65536 << QByteArray("QRXA7M3T.X01") << int(GFirmwareImage::WrongCode);
    QTest::newRow("no code") << 65536 << QByteArray() << int(GFirmwareImage::WrongCode);
}

void TestCpuPayloads::firmwareChecks()
{
    QFETCH(int, size);
    QFETCH(QByteArray, code);
    QFETCH(int, check);
    GFirmwareImage image;
    QCOMPARE(int(image.load(firmwareFile(size, code))), check);
    QCOMPARE(image.isValid(), check == GFirmwareImage::Accepted);
    if (check == GFirmwareImage::Accepted) {
        // For the ten-byte code this also requires that the two padding zeros are not part of the
        // returned text.
        QCOMPARE(image.code(), QString::fromLatin1(code.left(12)));
        QCOMPARE(image.date(), QStringLiteral("2023-05-17"));
    }
}

void TestCpuPayloads::firmwareImage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("sections");
    // The image grows in three steps of 512-byte sections: 128 (65536 bytes), 160 (81920) and 256
    // (131072). One byte over a step takes the next one, so 65537 already needs 160.
    QTest::newRow("65536") << 65536 << 128;
    QTest::newRow("65537") << 65537 << 160;
    QTest::newRow("81920") << 81920 << 160;
    QTest::newRow("81921") << 81921 << 256;
    QTest::newRow("131072") << 131072 << 256;
}

void TestCpuPayloads::firmwareImage()
{
    QFETCH(int, size);
    QFETCH(int, sections);
    const QByteArray file = firmwareFile(size);
    GFirmwareImage image;
    QCOMPARE(int(image.load(file)), int(GFirmwareImage::Accepted));
    QCOMPARE(image.sectionCount(), sections);
    QCOMPARE(image.image().size(), sections * 512);
    // The checksum is the image's last byte, chosen so that the whole image, checksum included,
    // sums to 0 modulo 256.
    QCOMPARE(sum(image.image()), quint8(0));
    QCOMPARE(quint8(image.image().back()), image.checksum());
    // The file up to its last byte, then 0xFF up to the checksum; a file that
    // fills the image gives up its own last byte.
    QCOMPARE(image.image().left(size - 1), file.left(size - 1));
    // Only a file shorter than its image has padding. With 65537 bytes in 81920, 16382 bytes of
    // 0xFF lie between the file and the checksum.
    if (size < sections * 512) {
        QCOMPARE(quint8(image.image().at(size - 1)), quint8(file.at(size - 1)));
        QCOMPARE(image.image().mid(size, sections * 512 - size - 1), QByteArray(sections * 512 - size - 1, char(0xFF)));
    }

    const QByteArray last = image.sectionPayload(sections - 1);
    QCOMPARE(last.size(), 514);
    // Low byte first: the last of 256 sections is number 255 and starts with FF 00.
    QCOMPARE(quint8(last.at(0)), quint8((sections - 1) & 0xFF));
    QCOMPARE(quint8(last.at(1)), quint8((sections - 1) >> 8));
    QCOMPARE(last.mid(2), image.image().right(512));
}

void TestCpuPayloads::refusedFileKeepsImage()
{
    GFirmwareImage image;
    QCOMPARE(int(image.load(firmwareFile(65536))), int(GFirmwareImage::Accepted));
    const QByteArray accepted = image.image();
    // 70000 bytes would need 160 sections, so the count of 128 below shows that the refused file
    // changed neither the image nor its size.
    QCOMPARE(int(image.load(firmwareFile(70000, "ABCDEFGHIJKL"))), int(GFirmwareImage::WrongCode));
    QCOMPARE(image.image(), accepted);
    QCOMPARE(image.sectionCount(), 128);
}

QTEST_GUILESS_MAIN(TestCpuPayloads)
#include "tst_cpupayloads.moc"
