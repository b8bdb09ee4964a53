// The workbook layer on the export's template: what it writes is what
// openpyxl reads back (cells, formats of inserted rows, merges, footers,
// pictures, dropped sheets), and failures to read or write are reported.
#include "gworkbook.h"
#include "workbookreader.h"

#include <QImage>
#include <QtTest>

namespace {

// The tests run the workbook layer from end to end: a GWorkbook opens the delivered template, its
// sheets are changed through GWorksheet, and the saved file goes to WorkbookReader, which has
// openpyxl turn it into JSON. Expectations are therefore checked on the file that was written and
// not on the state of the objects that wrote it. saveAndRead joins the two halves and writes into
// m_dir, which init must have made first. The template's own rows, merges and footers are part of
// the expected values, so a change of the template changes the tests too.
const QString kTemplate = QStringLiteral(ZANDREL_SOURCE_DIR "/data/init/csExcel_en.conf");

} // namespace

class TestWorkbook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so a file left
    // by one row is never read by the next.
    void init();

    void templateSheets();
    void cellValues_data();
    void cellValues();
    void rowsMergesAndFooter();
    void deletedSheet();
    void pictureScaling();
    void failures();

private:
    QJsonObject saveAndRead(GWorkbook &book);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWorkbook::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// QVERIFY can only leave a void function, so a failed save or read comes back as an empty object.
// The lookups in it then give empty values, and the caller's comparisons fail. A file that was
// saved but not read also logs the reader's message.
QJsonObject TestWorkbook::saveAndRead(GWorkbook &book)
{
    const QString file = m_dir->filePath(QStringLiteral("out.xlsx"));
    if (!book.save(file))
        return QJsonObject();
    QString error;
    const QJsonObject read = WorkbookReader::read(file, &error);
    if (read.isEmpty())
        qWarning("%s", qPrintable(error));
    return read;
}

void TestWorkbook::templateSheets()
{
    GWorkbook book;
    QVERIFY2(book.open(kTemplate), qPrintable(book.errorString()));
    const QStringList names = {"Title", "AI List", "DI List", "DO List", "ACC List", "DNP3.0 Protocol"};
    QCOMPARE(book.sheetNames(), names);
    // A sheet name that the template lacks gives a null pointer, so a caller can probe for a
    // sheet.
    QVERIFY(!book.sheet(QStringLiteral("AO List")));
    // Opened and saved unchanged, the template reads as it was made.
    const QJsonObject read = saveAndRead(book);
    QCOMPARE(read.value("sheets").toArray().size(), 6);
    QCOMPARE(WorkbookReader::text(read, "DNP3.0 Protocol", "A11"),
             QStringLiteral("Values as configured in the project; see the device profile for their meaning."));
    QCOMPARE(read.value("AI List").toObject().value("footer").toArray().at(2).toString(), QStringLiteral("Page &P of &N"));
}

// Each row gives the value written, its text as read back and the stored type. The number 30 and
// the text "30" both read as "30", because WorkbookReader::text prints numbers too; only "n" or
// "s" tells them apart.
void TestWorkbook::cellValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("type");
    QTest::newRow("int") << QVariant(30) << "30" << "n";
    QTest::newRow("number as text") << QVariant(QStringLiteral("30")) << "30" << "s";
    // Text that begins with "=" has to stay text and must not become a formula.
    QTest::newRow("formula text") << QVariant(QStringLiteral("=HYPERLINK(\"x\")")) << "=HYPERLINK(\"x\")" << "s";
    QTest::newRow("markup") << QVariant(QStringLiteral("<b>A & B</b>")) << "<b>A & B</b>" << "s";
    QTest::newRow("persian") << QVariant(QStringLiteral("پست شمال ۶۳")) << "پست شمال ۶۳" << "s";
    QTest::newRow("blanks and line") << QVariant(QStringLiteral("  a\nb  ")) << "  a\nb  " << "s";
    // XML cannot hold the character 0x01, so a blank takes its place. The letter after it must be
    // no hex digit: in "\x01b" the compiler would read the b as part of the escape.
    QTest::newRow("control character") << QVariant(QStringLiteral("a\x01z")) << "a z" << "s";
}

void TestWorkbook::cellValues()
{
    QFETCH(QVariant, value);
    QFETCH(QString, read);
    QFETCH(QString, type);
    GWorkbook book;
    QVERIFY(book.open(kTemplate));
    GWorksheet *sheet = book.sheet(QStringLiteral("AI List"));
    // Rows and columns count from 1, so row 9 and column 10 are J9, and row 8 and column 2 are B8
    // below.
    sheet->setCellValue(9, 10, value);     // a new cell
    sheet->setCellValue(8, 2, value);      // a head cell of the template
    const QJsonObject result = saveAndRead(book);
    for (const char *ref : {"J9", "B8"}) {
        const QJsonArray cell = WorkbookReader::cell(result, "AI List", ref);
        QCOMPARE(WorkbookReader::text(result, "AI List", ref), read);
        QCOMPARE(cell.at(1).toString(), type);
    }
    // The new cell shows the table format of its column.
    QVERIFY(WorkbookReader::cell(result, "AI List", "J9").at(2).toBool());
}

void TestWorkbook::rowsMergesAndFooter()
{
    GWorkbook book;
    QVERIFY(book.open(kTemplate));
    GWorksheet *sheet = book.sheet(QStringLiteral("DNP3.0 Protocol"));
    // The template's formatting row starts as row 9. Each insertion at r pushes it one down, to
    // 10, 11 and then 12, which is why row 12 is deleted afterwards. Column A gets r - 8, so the
    // new rows are numbered 1 to 3.
    for (int r = 9; r < 12; ++r) {
        sheet->insertRow(r);
        QVERIFY(sheet->merge(QStringLiteral("B%1:D%1").arg(r)));
        sheet->setCellValue(r, 1, r - 8);
        sheet->setCellValue(r, 2, QStringLiteral("Row %1").arg(r));
    }
    sheet->deleteRow(12);   // the formatting row
    // A range without its second corner is refused and must leave no merge, which the full list of
    // merges below confirms.
    QVERIFY(!sheet->merge(QStringLiteral("B9:")));
    sheet->setLeftFooter(QStringLiteral("R&D 100% &P"));
    const QJsonObject read = saveAndRead(book);
    const QJsonObject protocol = read.value("DNP3.0 Protocol").toObject();
    for (int r = 9; r < 12; ++r) {
        QCOMPARE(WorkbookReader::text(read, "DNP3.0 Protocol", QStringLiteral("B%1").arg(r)), QStringLiteral("Row %1").arg(r));
        QVERIFY(WorkbookReader::cell(read, "DNP3.0 Protocol", QStringLiteral("A%1").arg(r)).at(2).toBool());
    }
    // The template's note moved down three and up one; the heads stayed.
    QVERIFY(WorkbookReader::cell(read, "DNP3.0 Protocol", "A11").at(0).isDouble());
    QCOMPARE(WorkbookReader::text(read, "DNP3.0 Protocol", "A13").left(12), QStringLiteral("Values as co"));
    // The note began in row 11: three insertions make it 14, and the deletion 13, which is also
    // the last row in use.
    QCOMPARE(protocol.value("max_row").toInt(), 13);
    QJsonArray merges = protocol.value("merges").toArray();
    QStringList mergeList;
    for (const QJsonValue &m : merges)
        mergeList << m.toString();
    // The list is in text order, so "A13:K13" stands before "A6:K6". The note's merge moved with
    // its row, and those of rows 6 and 8 kept their place.
    QCOMPARE(mergeList, QStringList({"A13:K13", "A6:K6", "B10:D10", "B11:D11", "B8:D8", "B9:D9", "E8:F8", "G8:K8"}));
    // The footer's "&" is stored doubled, as text and not a code; the
    // template's page number stays.
    const QJsonArray footer = protocol.value("footer").toArray();
    QCOMPARE(footer.at(0).toString(), QStringLiteral("R&&D 100% &&P"));
    QCOMPARE(footer.at(2).toString(), QStringLiteral("Page &P of &N"));
}

void TestWorkbook::deletedSheet()
{
    GWorkbook book;
    QVERIFY(book.open(kTemplate));
    GWorksheet *ai = book.sheet(QStringLiteral("AI List"));
    // The picture is put on a sheet that is then deleted, so the save must leave out the picture
    // along with the sheet and still give a readable file.
    QVERIFY(ai->addPicture(QStringLiteral(ZANDREL_SOURCE_DIR "/data/images/system/project.png"), 0, 0, -1, -1));
    book.deleteSheet(ai);
    book.deleteSheet(book.sheet(QStringLiteral("DNP3.0 Protocol")));
    book.sheet(QStringLiteral("DI List"))->setCellValue(9, 1, QStringLiteral("kept"));
    const QJsonObject read = saveAndRead(book);
    QCOMPARE(read.value("sheets").toArray().toVariantList(),
             QVariantList({"Title", "DI List", "DO List", "ACC List"}));
    QCOMPARE(WorkbookReader::text(read, "DI List", "A9"), QStringLiteral("kept"));
}

void TestWorkbook::pictureScaling()
{
    // 120 x 80 pixels at 72 dots per inch: 120 x 80 points.
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // QImage counts dots per metre: 72 / 0.0254 is 2834.6, rounded to 2835.
    image.setDotsPerMeterX(qRound(72 / 0.0254));
    image.setDotsPerMeterY(qRound(72 / 0.0254));
    const QString file = m_dir->filePath(QStringLiteral("logo.png"));
    QVERIFY(image.save(file));

    GWorkbook book;
    QVERIFY(book.open(kTemplate));
    // A width and height of -1 take the size from the file; the call for "DO List" below gives 60
    // x 40 points itself and must end with the same box.
    GWorkbookPicture *picture = book.sheet(QStringLiteral("Title"))->addPicture(file, 0, 0, -1, -1);
    QVERIFY(picture);
    QCOMPARE(picture->height(), 80.0);
    picture->scaleHeight(0.5);
    picture->scaleWidth(0.5);
    picture->scaleHeight(0.5);   // relative to the file, not to the last scaling
    QCOMPARE(picture->width(), 60.0);
    QCOMPARE(picture->height(), 40.0);
    QVERIFY(book.sheet(QStringLiteral("DO List"))->addPicture(file, 0, 0, 60, 40));
    QVERIFY(!book.sheet(QStringLiteral("DI List"))->addPicture(m_dir->filePath(QStringLiteral("none.png")), 0, 0, -1, -1));

    const QJsonObject read = saveAndRead(book);
    for (const char *name : {"Title", "DO List"}) {
        const QJsonArray images = read.value(name).toObject().value("images").toArray();
        QCOMPARE(images.size(), 1);
        const QJsonArray box = images.at(0).toArray();
        QCOMPARE(box.at(0).toInt(), 0);
        QCOMPARE(box.at(2).toDouble(), 60.0);
        QCOMPARE(box.at(3).toDouble(), 40.0);
        // The picture itself at that size, 96 dots per inch.
        QCOMPARE(box.at(4).toInt(), 80);
        // 40 points at 96 dots per inch are 40 * 96 / 72 = 53.3 pixels, cut to 53; 60 points are
        // exactly 80.
        QCOMPARE(box.at(5).toInt(), 53);
    }
    QVERIFY(read.value("DI List").toObject().value("images").toArray().isEmpty());
}

void TestWorkbook::failures()
{
    GWorkbook book;
    const QString notZip = m_dir->filePath(QStringLiteral("text.xlsx"));
    QFile text(notZip);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a workbook");
    text.close();
    QVERIFY(!book.open(notZip));
    QVERIFY(!book.errorString().isEmpty());
    QVERIFY(!book.open(m_dir->filePath(QStringLiteral("missing.xlsx"))));

    // A save that cannot be written says so and leaves what was there.
    QVERIFY(book.open(kTemplate));
    QVERIFY(!book.save(m_dir->filePath(QStringLiteral("no/such/folder/out.xlsx"))));
    QVERIFY(!book.errorString().isEmpty());
    // The target exists but is a folder, so this save fails for another reason than the missing
    // path above, and the folder must survive it.
    const QString folder = m_dir->filePath(QStringLiteral("folder.xlsx"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!book.save(folder));   // a folder is no file
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_MAIN(TestWorkbook)
#include "tst_workbook.moc"
