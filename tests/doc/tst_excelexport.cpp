// The Excel export of a project: the workbook's sheets and cells as openpyxl
// reads them, the dropped sheets, the progress reports, the results, the
// file name, the logo, and LibreOffice opening the workbook.
#include "docfixture.h"
#include "docproject.h"
#include "gexcelexport.h"
#include "gfilenames.h"
#include "workbookreader.h"

#include <QImage>
#include <QtTest>

#include <memory>

namespace {

using DocProject::assign;

// The protocol values of an IEC CPU card, with default variations as
// "number=text" where the sheets split them.
QStringList iecValues()
{
    // Rows 11 to 15, 18 and 19 cover the ways a default variation can be split. "1=32-Bit=Flag"
    // has a second "=", which belongs to the text: the AI sheet must show "1" and "32-Bit=Flag".
    // "=odd" has no number before its "=" and "no variation" has no "=" at all, so both stay whole
    // in one cell.
    const QMap<int, QString> values = {{11, "1=Packed Format"}, {12, "2=With Time"}, {13, "2=Output Status"},
                                       {14, "1=32-Bit With Flag"}, {15, "no variation"}, {18, "1=32-Bit=Flag"},
                                       {19, "=odd"}};
    QStringList list;
    // Rows without a special text get their own index, such as "v0" or "v20", so the list has
    // exactly 21 entries and an entry's position is its protocol row.
    for (int r = 0; r < 21; ++r)
        list << values.value(r, QStringLiteral("v%1").arg(r));
    return list;
}

// The protocol rows of an IEC CPU card, the values above as their defaults.
QString configurationSections()
{
    QString text = QStringLiteral("\n[csCpuDeviceConfig_IEC]\n");
    const QStringList values = iecValues();
    // The first arg() fills both %1 markers with the row number and the second fills %2 with the
    // value. The "%s" at the end is no QString marker and reaches the configuration text
    // unchanged.
    for (int r = 0; r < values.size(); ++r)
        text += QStringLiteral("define: Row %1 @ %2 @ Description %1 @ text!%s\n").arg(r).arg(values.at(r));
    return text;
}

using Report = QPair<int, int>;

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each export
// starts from a newly made project while one session and one group serve the whole run. A test
// changes gGlobal->currentProject, calls exportNow() and checks the returned text, the reports or
// the cells that readBack() delivers. Paths such as "init/", "tmp/" and "images/" are relative, so
// the tests depend on the current directory.
class TestExcelExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void workbook();
    void progress();
    void nothingToExport();
    void missingTemplate_data();
    void missingTemplate();
    void fileNameStaysInTmp_data();
    void fileNameStaysInTmp();
    void logo_data();
    void logo();
    void libreOfficeOpens();
    void copyFile_data();
    void copyFile();
    void copyFileFailures();
    void writeFailures_data();
    void writeFailures();

private:
    // Stores the base path in m_base before exporting, so a test can locate the workbook even when
    // the export returns an error code. With a null reports pointer the progress calls are
    // accepted and dropped.
    QString exportNow(QList<Report> *reports = nullptr)
    {
        m_base = GExcelExport::baseName(*gGlobal->currentProject);
        return GExcelExport::exportExcel(*gGlobal->currentProject, m_base, m_view.get(), [reports](int s, int p) {
            if (reports)
                reports->append({s, p});
        });
    }
    // Needs an earlier exportNow(), which sets m_base. A workbook that cannot be read gives an
    // empty object and a warning with the reader's error, so the comparisons that follow fail with
    // the cause in the test log.
    QJsonObject readBack()
    {
        QString error;
        const QJsonObject book = WorkbookReader::read(GExcelExport::workbookFile(m_base), &error);
        if (book.isEmpty())
            qWarning("%s", qPrintable(error));
        return book;
    }

    // Declared before m_view, so that even without the explicit resets the view would be destroyed
    // first and the session last.
    std::unique_ptr<ProjectSession> m_session;
    std::unique_ptr<GGraphView> m_view;
    QString m_base;
    int m_group = 0;
    // Counts the init() calls. It keeps project names and logo file names distinct between tests
    // and data rows.
    int m_projects = 0;
};

// The session has to be open first, because the configuration is installed into its installation.
// A failed check here makes Qt Test skip all the test functions.
void TestExcelExport::initTestCase()
{
    m_session = std::make_unique<ProjectSession>();
    QVERIFY(m_session->isOpen());
    // Adds the section whose "Row n" and "Description n" texts workbook() later looks for in
    // columns B and G of the protocol sheet.
    QVERIFY(DocFixture::install(m_session->installation(), QStringLiteral("init/csConfiguration_en.conf"),
                                configurationSections()));
    m_group = Sample::createGroup(QStringLiteral("Excel"));
    QVERIFY(m_group > 0);
}

void TestExcelExport::init()
{
    // The counter gives "Excel 1", "Excel 2" and so on, so changes to one project's points or
    // fields do not carry over into the next test.
    m_view.reset(DocProject::openSampleProject(m_group, QStringLiteral("Excel %1").arg(++m_projects)));
    QVERIFY(m_view);
}

// Runs after a failed test too, so the view is gone before the next project is opened and before
// cleanupTestCase() ends the session.
void TestExcelExport::cleanup()
{
    m_view.reset();
}

void TestExcelExport::cleanupTestCase()
{
    m_session.reset();
}

void TestExcelExport::workbook()
{
    CsProjectRecord *project = gGlobal->currentProject;
    // The "=" at the start would make a formula if it were written carelessly, and the "&" has to
    // survive the XML of the workbook.
    project->Company = QStringLiteral("=Brimel & Co");
    project->ProjectNumber = QStringLiteral("17");
    // An empty version must leave just the label in J4, with its trailing spaces.
    project->ProjectVersion.clear();
    project->BuildDate = QStringLiteral("2026-12-17");
    project->Description = QStringLiteral("63 kV North");
    project->EngineerName = QStringLiteral("J. Smith");
    project->Department = QStringLiteral("Automation");
    // In an Excel header or footer "&" starts a control code, so a literal one has to be doubled:
    // the footer check expects "R&&D copy".
    project->Comment = QStringLiteral("R&D copy");
    assign(project->freeAiPoints, 3);
    project->freeAiPoints[0]->Class = 1;                              // "Class 1"
    // Longer than the sheet shows: J9 must hold the first 80 of these 100 letters.
    project->freeAiPoints[0]->ChannelName = QString(100, QLatin1Char('n'));
    project->freeAiPoints[0]->EngFactor = 2.5;
    project->freeAiPoints[2]->ProvPoint = QStringLiteral("300");     // names no point
    // With no binary inputs their sheet has to disappear from the workbook, which the list of
    // sheet names below confirms.
    assign(project->freeDiPoints, 0);
    assign(project->freeDoPoints, 1);
    // Expected as "200 ms" in K9 of the DO sheet.
    project->freeDoPoints[0]->TimeTick = 4;
    project->freeDoPoints[0]->Type = 2;                               // "Latch"
    assign(project->freeAccPoints, 1);
    project->freeAccPoints[0]->FrozenClass = 2;                       // "Class 2"
    // Its rows still fill the sheet named "DNP3.0 Protocol"; the card keeps
    // its own values as a DNP3 card does.
    CsCpuDeviceRecord *cpu = m_view->rtu()->cpus.first()->getRecord();
    cpu->Category = QStringLiteral("8");
    // The card takes its values as one text with "@" between them. None of the values contains
    // "@", so all 21 keep their positions.
    cpu->decodeConfigParam2(iecValues().join(QLatin1Char('@')));

    // On success the export returns the base path it was given, without a file ending;
    // workbookFile() turns that into the name of the file.
    const QString result = exportNow();
    QCOMPARE(result, QDir::currentPath() + QStringLiteral("/tmp/") + project->Name);
    const QJsonObject book = readBack();
    QCOMPARE(book.value("sheets").toArray().toVariantList(),
             QVariantList({"Title", "AI List", "DO List", "ACC List", "DNP3.0 Protocol"}));

    // Title: identity cells; a text that begins with "=" stays a text.
    const QList<QPair<const char *, QString>> title = {
        {"B4", "=Brimel & Co"}, {"B5", project->Name}, {"J4", "Project Version Number:  "},
        {"J5", "Build Date: 2026-12-17"}, {"A27", "=Brimel & Co"}, {"A34", project->Name},
        {"A35", "63 kV North"}, {"A36", "(17)"}, {"A43", "J. Smith"}, {"A47", "Automation"}};
    for (const auto &[ref, text] : title)
        QCOMPARE(WorkbookReader::text(book, "Title", ref), text);
    // A cell comes back as value, openpyxl data type and a format flag. Type "s" is a string; a
    // formula would have "f", even though its value would look the same.
    QCOMPARE(WorkbookReader::cell(book, "Title", "B4").at(1).toString(), QStringLiteral("s"));

    // Every written sheet: the comment as left footer, the logo at A1.
    for (const char *sheet : {"Title", "AI List", "DO List", "ACC List", "DNP3.0 Protocol"}) {
        const QJsonObject s = book.value(sheet).toObject();
        QCOMPARE(s.value("footer").toArray().at(0).toString(), QStringLiteral("R&&D copy"));
        QCOMPARE(s.value("images").toArray().size(), 1);
    }

    // AI rows: fixed groups, halves of the variations, heads and texts.
    const QList<QPair<const char *, QVariant>> ai = {
        {"A9", "Analog Input"}, {"B9", "0"}, {"C9", 30}, {"D9", "1"}, {"E9", "32-Bit=Flag"}, {"F9", 32},
        {"G9", "=odd"}, {"I9", "Class 1"}, {"J9", QString(80, QLatin1Char('n'))}, {"M9", "raw * 2.5 + 0"},
        {"B10", "1"}, {"J10", "Signal 2"}, {"A11", "Analog Input"}, {"C11", 30}, {"E11", "32-Bit=Flag"},
        {"J11", QVariant()}, {"M11", "raw *  + "}, {"N11", "\n(Channel: )"}};
    // Row 9 is the first point, so the third point, whose ProvPoint resolves to nothing, is row
    // 11. It keeps its group and variation, but its name is empty and the scaling and channel
    // texts have gaps where the values would be.
    for (const auto &[ref, value] : ai) {
        const QJsonArray cell = WorkbookReader::cell(book, "AI List", ref);
        QCOMPARE(cell.at(0).toVariant(), value);
        if (!value.isNull())
            QVERIFY2(cell.at(2).toBool(), ref);   // the table's format
    }
    // "=odd" was not split, so G9 holds all of it and the neighbouring half stays empty.
    QVERIFY(WorkbookReader::cell(book, "AI List", "H9").isEmpty());
    // The first point has index "0" in B9 but channel 1 in this text.
    QVERIFY(WorkbookReader::text(book, "AI List", "N9").endsWith(QLatin1String("\n(Channel: 1)")));
    // Three points from row 9 on end at row 11; nothing may be left below them.
    QCOMPARE(book.value("AI List").toObject().value("max_row").toInt(), 11);

    // Value 13, "2=Output Status", is split into D9 and E9. L9 shows Type 2 as its text.
    const QList<QPair<const char *, QVariant>> other = {
        {"A9", "Binary Output"}, {"C9", 10}, {"D9", "2"}, {"E9", "Output Status"}, {"F9", 12}, {"G9", 1},
        {"H9", "CROB"}, {"I9", "S:Single"}, {"K9", "200 ms"}, {"L9", "Latch"}};
    for (const auto &[ref, value] : other)
        QCOMPARE(WorkbookReader::cell(book, "DO List", ref).at(0).toVariant(), value);
    QCOMPARE(WorkbookReader::text(book, "ACC List", "A9"), QStringLiteral("Accumulator"));
    QCOMPARE(WorkbookReader::text(book, "ACC List", "D9"), QStringLiteral("1"));
    QCOMPARE(WorkbookReader::text(book, "ACC List", "G9"), QStringLiteral("no variation"));
    QVERIFY(WorkbookReader::cell(book, "ACC List", "H9").isEmpty());
    QCOMPARE(WorkbookReader::text(book, "ACC List", "J9"), QStringLiteral("Class 2"));

    // Protocol: 21 numbered rows in the formatting row's format, merged into
    // four areas; the formatting row is gone and the note follows the rows.
    const QJsonObject protocol = book.value("DNP3.0 Protocol").toObject();
    // Merged areas arrive as texts such as "B9:D9", so the loop below can look them up by name.
    QStringList merges;
    for (const QJsonValue &m : protocol.value("merges").toArray())
        merges << m.toString();
    // Protocol row i stands in sheet row i + 9, so rows 0 to 20 fill sheet rows 9 to 29. Column A
    // counts from 1 and must be a real number, type "n", not a text.
    for (int i = 0; i < 21; ++i) {
        const QString r = QString::number(i + 9);
        const QJsonArray number = WorkbookReader::cell(book, "DNP3.0 Protocol", "A" + r);
        QCOMPARE(number.at(0).toInt(), i + 1);
        QCOMPARE(number.at(1).toString(), QStringLiteral("n"));
        QVERIFY(number.at(2).toBool());
        QCOMPARE(WorkbookReader::text(book, "DNP3.0 Protocol", "B" + r), QStringLiteral("Row %1").arg(i));
        QCOMPARE(WorkbookReader::text(book, "DNP3.0 Protocol", "G" + r), QStringLiteral("Description %1").arg(i));
        for (const char *area : {"B%1:D%1", "E%1:F%1", "G%1:K%1"})
            QVERIFY(merges.contains(QString::fromLatin1(area).arg(r)));
    }
    // Values 18 and 19 are in sheet rows 27 and 28. This sheet shows a value unsplit, so the
    // number and its "=" remain in the text.
    QCOMPARE(WorkbookReader::text(book, "DNP3.0 Protocol", "E27"), QStringLiteral("1=32-Bit=Flag"));
    QCOMPARE(WorkbookReader::text(book, "DNP3.0 Protocol", "E28"), QStringLiteral("=odd"));
    QCOMPARE(WorkbookReader::cell(book, "DNP3.0 Protocol", "E28").at(1).toString(), QStringLiteral("s"));
    // The last protocol row is 20 + 9 = 29. Row 30 stays free and the note in row 31 is the end of
    // the sheet.
    QCOMPARE(protocol.value("max_row").toInt(), 31);
    QVERIFY(WorkbookReader::text(book, "DNP3.0 Protocol", "A31").startsWith(QLatin1String("Values as configured")));
    QVERIFY(merges.contains(QStringLiteral("A31:K31")));
}

void TestExcelExport::progress()
{
    // The point counts decide the expected lists below: three analog inputs give stage 5 its
    // steps, and no binary inputs cut stage 6 short.
    assign(gGlobal->currentProject->freeAiPoints, 3);
    assign(gGlobal->currentProject->freeDiPoints, 0);
    QList<Report> reports;
    // Error codes begin with "-", while a successful export returns a path.
    QVERIFY(!exportNow(&reports).startsWith(QLatin1Char('-')));
    QCOMPARE(reports.first(), Report(1, 50));
    QCOMPARE(reports.last(), Report(11, 100));
    // A report is a pair of stage and percent, and pairs compare by stage first. So (2, 100)
    // followed by (4, 10) is progress, while a falling percent within one stage is not. Equal
    // neighbours are allowed.
    for (int i = 1; i < reports.size(); ++i)
        QVERIFY2(reports.at(i - 1) <= reports.at(i), qPrintable(QStringLiteral("report %1 goes back").arg(i)));
    QMap<int, QList<int>> byStage;
    for (const Report &r : reports)
        byStage[r.first] << r.second;
    QCOMPARE(byStage.value(2), QList<int>({10, 20, 30, 50, 60, 100}));
    QCOMPARE(byStage.value(4), QList<int>({10, 50, 100}));
    // The stage opens with 10, then each point i reports 10 + 90 * i / 3, which gives 10, 40 and
    // 70, and the stage closes with 100. That is why 10 appears twice.
    QCOMPARE(byStage.value(5), QList<int>({10, 10, 40, 70, 100}));   // three points
    QCOMPARE(byStage.value(6), QList<int>({10, 100}));               // dropped
    QCOMPARE(byStage.value(9), QList<int>({10, 100}));
    // Integer division makes the second row 10 + 90 / 56 = 11. The first 10 opens the stage and
    // the second belongs to row 0.
    QCOMPARE(byStage.value(10).mid(0, 3), QList<int>({10, 10, 11}));   // 56 rows: 10 + 90 * i / 56
    QCOMPARE(byStage.value(10).last(), 100);
    QCOMPARE(byStage.value(11), QList<int>({30, 30, 30, 100}));
}

void TestExcelExport::nothingToExport()
{
    Sample::Layout layout;
    layout.cpu = false;
    // Replaces the view that init() opened with a diagram that has no CPU card, the case in which
    // there is nothing to write.
    m_view.reset(Sample::buildDiagram(layout));
    QList<Report> reports;
    QCOMPARE(exportNow(&reports), GExcelExport::NothingToExport);
    QVERIFY(reports.isEmpty());
    // exportNow() has set m_base even though the export gave up, so this looks at the path the
    // workbook would have had.
    QVERIFY(!QFile::exists(GExcelExport::workbookFile(m_base)));
}

void TestExcelExport::missingTemplate_data()
{
    QTest::addColumn<QByteArray>("replacement");   // empty: no template at all
    QTest::newRow("missing") << QByteArray();
    // Starts with "PK" like a real zip file, so looking at the first two bytes is not enough to
    // detect it.
    QTest::newRow("no workbook") << QByteArray("PK but not a zip");
}

// The failure is reported; an earlier workbook of the project and the
// template stay as they were, and no half-made file is left.
void TestExcelExport::missingTemplate()
{
    QFETCH(QByteArray, replacement);
    const QString templateFile = QStringLiteral("init/csExcel_en.conf");
    // The real template is only moved aside, because all later tests need it back.
    QVERIFY(QFile::rename(templateFile, templateFile + QStringLiteral(".away")));
    // The inner scope closes the file, and so flushes it, before the export reads it.
    if (!replacement.isEmpty()) {
        QFile broken(templateFile);
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write(replacement) == replacement.size());
    }
    // Built just as exportNow() builds its base, so the export aims at this very file and would
    // overwrite it.
    const QString earlier = GExcelExport::workbookFile(GExcelExport::baseName(*gGlobal->currentProject));
    QFile old(earlier);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier") == 7);
    old.close();
    const QString result = exportNow();
    // The template is restored before the result is compared, since a failing QCOMPARE leaves the
    // function at once. The replacement has to go first because QFile::rename() does not
    // overwrite; in the "missing" row there is nothing to remove and the call has no effect.
    QFile::remove(templateFile);
    QVERIFY(QFile::rename(templateFile + QStringLiteral(".away"), templateFile));
    QCOMPARE(result, GExcelExport::TemplateFailed);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("earlier"));
    QCOMPARE(QDir(QStringLiteral("tmp")).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
    QFile::remove(earlier);
}

void TestExcelExport::fileNameStaysInTmp_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folders") << "../../escaped";
    QTest::newRow("absolute") << "/etc/escaped";
    QTest::newRow("dots") << "..";
    QTest::newRow("persian") << "پست شمال";
    // This name and the next are equally long in bytes, not in letters: 123 Persian letters of two
    // UTF-8 bytes each also make 246. A limit counted in characters would treat them differently.
    QTest::newRow("246 Latin letters") << QString(246, QLatin1Char('a'));
    QTest::newRow("123 Persian letters") << QString::fromUtf8("پ").repeated(123);
    // The escape takes exactly four hex digits, so U+202E is followed by "xcl.exe". The character
    // turns the display direction, and the name would be shown as "Bayexe.lcx".
    QTest::newRow("right-to-left override") << QString::fromUtf8("Bay\u202Excl.exe");
}

void TestExcelExport::fileNameStaysInTmp()
{
    QFETCH(QString, name);
    gGlobal->currentProject->Name = name;
    assign(gGlobal->currentProject->freeAiPoints, 1);
    const QString result = exportNow();
    const QFileInfo file(GExcelExport::workbookFile(result));
    // Comparing the whole folder path rules out subfolders of tmp as well as places outside it.
    QCOMPARE(file.absolutePath(), QDir::current().absoluteFilePath(QStringLiteral("tmp")));
    QVERIFY(file.exists());
    QVERIFY(!file.fileName().contains(QChar(0x202E)));
    // The file name may differ from the project name, but the title cell has to show the name as
    // it was entered.
    if (name == QLatin1String("پست شمال"))
        QCOMPARE(readBack().value("Title").toObject().value("cells").toObject().value("B5").toArray().at(0).toString(), name);
}

void TestExcelExport::logo_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("titleHeight");
    QTest::addColumn<int>("images");
    // 80 pixels at 72 dpi are 80 points high and get scaled down to 40.01.
    QTest::newRow("scaled to 40.01 points") << QSize(160, 80) << 72 << 40.01 << 3;
    // 32 pixels at 96 dpi are 24 points high, below the target, so this one grows.
    QTest::newRow("small, scaled up") << QSize(32, 32) << 96 << 40.01 << 3;
    // One pixel at 600 dpi is 72 / 600 = 0.12 points high, and the picture is expected to keep
    // that height.
    QTest::newRow("too flat to measure") << QSize(100, 1) << 600 << 0.12 << 3;
    // An invalid size means that no file is written, so ImagePath names a picture that does not
    // exist.
    QTest::newRow("missing") << QSize() << 0 << 0.0 << 0;
}

void TestExcelExport::logo()
{
    QFETCH(QSize, pixels);
    QFETCH(int, dpi);
    QFETCH(double, titleHeight);
    QFETCH(int, images);
    QVERIFY(QDir().mkpath(QStringLiteral("images/projects")));
    // The path is relative to "images/", where the file is saved below. The counter makes it new
    // for each data row, so the "missing" row cannot pick up a picture from an earlier one.
    const QString name = QStringLiteral("projects/logo%1.png").arg(m_projects);
    if (pixels.isValid()) {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // QImage stores dots per metre and an inch is 0.0254 m: 72 dpi becomes 2835.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        QVERIFY(image.save(QStringLiteral("images/") + name));
    }
    gGlobal->currentProject->ImagePath = name;
    // Without points the "AI List" sheet would be dropped, and the expected count of three
    // pictures with it.
    assign(gGlobal->currentProject->freeAiPoints, 2);
    QVERIFY(!exportNow().startsWith(QLatin1Char('-')));
    const QJsonObject book = readBack();
    int placed = 0;
    for (const QJsonValue &sheet : book.value("sheets").toArray())
        placed += book.value(sheet.toString()).toObject().value("images").toArray().size();
    QCOMPARE(placed, images);   // title, "AI List" and protocol
    // The checks below read the first picture of a sheet, which does not exist here.
    if (images == 0)
        return;
    // Of a picture's entry, items 2 and 3 are the width and height in points and item 5 is the
    // height in pixels. A height of 40.01 points is 53 pixels; 0.12 points would round to 0, hence
    // the minimum of 1.
    const QJsonArray title = book.value("Title").toObject().value("images").toArray().at(0).toArray();
    QVERIFY(qAbs(title.at(3).toDouble() - titleHeight) < 0.01);
    QVERIFY(qAbs(title.at(2).toDouble() / title.at(3).toDouble() - double(pixels.width()) / pixels.height()) < 0.01);
    // The picture the workbook holds has that size itself (96 dots per inch).
    QCOMPARE(title.at(5).toInt(), qMax(1, qRound(titleHeight * 96 / 72)));
    // The later sheets place it at the whole points measured on the title.
    const QJsonArray ai = book.value("AI List").toObject().value("images").toArray().at(0).toArray();
    // For the 160 x 80 picture the title width is about 80.02 points, so the AI sheet has to use
    // 80.
    QCOMPARE(ai.at(2).toDouble(), std::floor(title.at(2).toDouble()));
    // A height of 0.12 is 0 in whole points, and dividing by it would give an infinite size. This
    // check catches that for the flat picture.
    QVERIFY(std::isfinite(ai.at(3).toDouble()) && ai.at(3).toDouble() > 0);
}

void TestExcelExport::libreOfficeOpens()
{
    if (WorkbookReader::libreOffice().isEmpty())
        QSKIP("LibreOffice is not installed (scripts/install-deps.sh installs it)");
    CsProjectRecord *project = gGlobal->currentProject;
    project->Name = QStringLiteral("North Substation");
    project->Company = QStringLiteral("Brimel");
    assign(project->freeAiPoints, 3);
    // Keeps the binary input sheet in the workbook, because its heading is among the texts looked
    // for below.
    assign(project->freeDiPoints, 2);
    // Compares with m_base, which exportNow() sets during the same call, so any error code fails
    // here.
    QCOMPARE(exportNow(), m_base);
    QTemporaryDir out;
    const QString text = WorkbookReader::convertToPdfText(GExcelExport::workbookFile(m_base), out.path());
    QVERIFY2(!text.isEmpty(), "LibreOffice did not convert the workbook");
    for (const char *expected : {"North Substation", "SOFTWARE DOCUMENTATION", "ANALOG INPUTS POINT LIST",
                                 "BINARY INPUTS POINT LIST", "Signal 3", "DNP3.0 Detail CPU Configuration List",
                                 "Link address of the RTU", "Page 1 of"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
}

void TestExcelExport::copyFile_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    // 16000 and 16001 bytes lie on either side of a block boundary: the second needs another round
    // for a single byte.
    QTest::newRow("one block") << 16000;
    QTest::newRow("two blocks") << 16001;
    QTest::newRow("many blocks") << 100000;
}

void TestExcelExport::copyFile()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    // Left uninitialised because the loop below sets every byte. i * 7 alone would repeat every
    // 256 bytes; adding i / 256 shifts each run, so byte 0 is 0 and byte 256 is 1, and swapped or
    // repeated blocks show up.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 256);
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString to = dir.filePath(QStringLiteral("to"));
    QFile source(from);
    QVERIFY(source.open(QIODevice::WriteOnly) && source.write(bytes) == size);
    source.close();
    QFile old(to);
    // Longer than the largest source, so any old bytes left behind the copy would make the
    // comparison fail.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(QByteArray(200000, 'x')) == 200000);   // truncated
    old.close();
    QVERIFY(GExcelExport::copyFile(from, to));
    QFile target(to);
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), bytes);
    // The same path leaves the file as it is.
    QVERIFY(GExcelExport::copyFile(from, from));
    // Opening the target for writing would have emptied the source, and the size would be 0.
    QCOMPARE(QFileInfo(from).size(), qint64(size));
}

void TestExcelExport::copyFileFailures()
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    QFile source(from);
    QVERIFY(source.open(QIODevice::WriteOnly) && source.write("data") == 4);
    source.close();
    QVERIFY(!GExcelExport::copyFile(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("to"))));
    // A missing source must be noticed before the target is created.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("to"))));
    QVERIFY(!GExcelExport::copyFile(from, dir.filePath(QStringLiteral("no/folder/to"))));
    QVERIFY(!GExcelExport::copyFile(from, dir.path()));   // a folder is no file
}

// A workbook that cannot be written names the cause, not the template, and
// keeps the earlier workbook.
void TestExcelExport::writeFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    // Four letters more than the longest Latin name that fileNameStaysInTmp() expects to work.
    QTest::newRow("name too long") << QString(250, QLatin1Char('a')) << "name is too long";
    QTest::newRow("no folder") << "missing/workbook" << "does not exist";
    QTest::newRow("folder in the way") << "taken" << "a folder of that name is in the way";
    // The working copy beside the workbook: the folder in its way is named.
    QTest::newRow("folder in the working copy's way") << "blocked" << "the folder <working copy> is in the way";
}

void TestExcelExport::writeFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, cause);
    assign(gGlobal->currentProject->freeAiPoints, 1);
    // A good export comes first; the bytes of its workbook are the reference for the check after
    // the failure.
    QCOMPARE(exportNow(), m_base);
    const QString workbook = GExcelExport::workbookFile(m_base);
    const QByteArray earlier = m_session->installation().readFile(QDir::current().relativeFilePath(workbook));
    // Makes a folder with the exact name of the workbook that is to be written.
    if (name == QLatin1String("taken"))
        QVERIFY(QDir().mkpath(GExcelExport::workbookFile(QStringLiteral("tmp/taken"))));
    // The working copy is named like the workbook with ".part" added. The path is absolute because
    // the export below gets an absolute base too.
    const QString workingCopy = QDir::current().absoluteFilePath(GExcelExport::workbookFile(QStringLiteral("tmp/blocked"))
                                                                 + QStringLiteral(".part"));
    if (name == QLatin1String("blocked"))
        QVERIFY(QDir().mkpath(workingCopy));
    // The folder is known only at run time, so the data row has a placeholder. Causes without it
    // pass through unchanged.
    cause.replace(QLatin1String("<working copy>"), shownPath(workingCopy));
    QString told;
    // Calls the export directly, since exportNow() would take the base from baseName() and not
    // from the data row. The empty callback shows that progress is optional, and told receives the
    // cause as text.
    const QString result = GExcelExport::exportExcel(*gGlobal->currentProject,
                                                     QDir::current().absoluteFilePath(QStringLiteral("tmp/") + name),
                                                     m_view.get(), {}, &told);
    QCOMPARE(result, GExcelExport::SaveFailed);
    QVERIFY2(told.contains(cause), qPrintable(told));
    QCOMPARE(m_session->installation().readFile(QDir::current().relativeFilePath(workbook)), earlier);
    // QDir::Files leaves out the folder that the "blocked" row made itself, so only a leftover
    // working copy would be listed.
    QCOMPARE(QDir(QStringLiteral("tmp")).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
}

// Supplies main(). The .moc file is included after it because the Q_OBJECT class is defined in a
// source file, not in a header.
QTEST_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
