// The report engine: its definition format and the errors it reports, the
// printable size handed to the page builder, the pages of a data file, the
// confinement of pictures to the installation, a PDF whose text reads back
// with pdftotext and is written whole or not at all, pages laid on sheets as
// they can be read (whole words, the printable width, long tables continued
// under their head and never through a row), and each picture held once in
// the PDF, and the same font for Arial on every machine.
#include "filesizelimit.h"
#include "greportengine.h"
#include "modalcloser.h"
#include "testinstallation.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QByteArray kDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Test">
  <page size="A4" orientation="portrait" left="15" right="15" top="30" bottom="20"/>
  <data file="tmp/report.txt"/>
  <header height="20">
    <image x="0" y="2" width="30" height="14" param="logo"/>
    <text x="40" y="2" width="100" height="8" size="12" bold="1" align="center">$P{name}</text>
  </header>
  <footer height="10"><text x="0" y="2" width="180" height="6" align="right">Page $PAGE of $PAGES</text></footer>
</report>
)";

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The sheets of a PDF as pictures of 40 dots per inch.
QList<QImage> sheetPictures(const QString &path)
{
    QDir().mkpath(QStringLiteral("tmp/sheets"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), path,
                                     QStringLiteral("tmp/sheets/sheet")});
    QList<QImage> sheets;
    QDir folder(QStringLiteral("tmp/sheets"));
    for (const QString &file : folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        sheets << QImage(folder.filePath(file));
        folder.remove(file);
    }
    return sheets;
}

// The runs of pure red, blue and green down column x of a sheet, as their
// colour letter and length in dots.
QList<QPair<char, int>> colourRuns(const QImage &sheet, int x)
{
    QList<QPair<char, int>> runs;
    for (int y = 0; y < sheet.height(); ++y) {
        const QColor c = sheet.pixelColor(x, y);
        char colour = 0;
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
            colour = 'r';
        else if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
            colour = 'b';
        else if (c.green() > 200 && c.red() < 60 && c.blue() < 60)
            colour = 'g';
        if (!colour)
            continue;
        if (!runs.isEmpty() && runs.last().first == colour && sheet.pixelColor(x, y - 1) == c)
            ++runs.last().second;
        else
            runs << qMakePair(colour, 1);
    }
    return runs;
}

// The distinct pictures of a PDF, and how often they are drawn.
QPair<int, int> pdfPictures(const QString &path)
{
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
    QSet<QString> objects;
    for (const QString &line : lines)
        objects << line.simplified().section(QLatin1Char(' '), 10, 10);
    return {int(objects.size()), int(lines.size())};
}

} // namespace

class TestReportEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_installation = std::make_unique<TestInstallation>(false);
        QVERIFY(m_installation->isValid());
        QVERIFY(m_installation->writeFile(QStringLiteral("init/report.conf"), kDefinition));
    }

    void definitionErrors_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("error");
        QTest::newRow("not xml") << QByteArray("<report><page") << QStringLiteral("line");
        QTest::newRow("other root") << QByteArray("<doc/>") << QStringLiteral("<report>");
        QTest::newRow("page size") << QByteArray("<report><page size=\"B9\"/></report>") << QStringLiteral("B9");
        QTest::newRow("margin") << QByteArray("<report><page left=\"abc\"/></report>") << QStringLiteral("left");
        QTest::newRow("no room") << QByteArray("<report><page left=\"150\" right=\"100\"/></report>") << QStringLiteral("room");
        QTest::newRow("header too high") << QByteArray("<report><page top=\"10\"/><header height=\"20\"/></report>")
                                         << QStringLiteral("header");
        QTest::newRow("unknown element") << QByteArray("<report><header><circle/></header></report>") << QStringLiteral("circle");
    }

    void definitionErrors()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, error);
        QVERIFY(m_installation->writeFile(QStringLiteral("init/broken.conf"), xml));
        GReportEngine engine;
        QVERIFY(!engine.setDefinitionFile(QStringLiteral("init/broken.conf")));
        QVERIFY2(engine.errorText().contains(error, Qt::CaseInsensitive), qPrintable(engine.errorText()));
        QVERIFY(!engine.setDefinitionFile(QStringLiteral("init/missing.conf")));
    }

    // The page builder gets the page less its margins, in pixels of 96 dpi.
    void printableSize()
    {
        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/report.conf")));
        QCOMPARE(engine.printableWidth(), qRound(180 * 96 / 25.4));
        QCOMPARE(engine.printableHeight(), qRound(247 * 96 / 25.4));
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/csProfile_en.conf")));
        QCOMPARE(engine.definition().dataFile, QStringLiteral("tmp/csReport1_resource_en.txt"));
        QCOMPARE(engine.printableWidth(), qRound(180 * 96 / 25.4));
    }

    void confinedPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("relative") << QStringLiteral("images/system/project.png") << true;
        QTest::newRow("absolute inside") << QDir::currentPath() + QStringLiteral("/images/system/project.png") << true;
        QTest::newRow("climbing out") << QStringLiteral("images/../../etc/passwd") << false;
        QTest::newRow("absolute outside") << QStringLiteral("/etc/passwd") << false;
        QTest::newRow("link out") << QStringLiteral("images/outside.png") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void confinedPictures()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        QFile::link(QStringLiteral("/etc/hostname"), QStringLiteral("images/outside.png"));
        QCOMPARE(!GReportEngine::confinedFile(path).isEmpty(), inside);
    }

    // Pages split at the "<break>" lines; a long page runs on to more sheets;
    // header and footer carry the parameters and the page numbers.
    void pdf()
    {
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(QStringLiteral("images/logo.png")));
        QString long_;
        for (int i = 0; i < 120; ++i)
            long_ += QStringLiteral("<p>Line %1</p>").arg(i);
        const QString text = QStringLiteral("<body><p>First page &amp; more</p></body>\r\n<break>\r\n")
                             + QStringLiteral("<body><p>Second page</p><img src=\"/etc/hostname\"></body>\r\n<break>\r\n")
                             + QStringLiteral("<body>") + long_ + QStringLiteral("</body>\r\n<break>\r\n");
        QVERIFY(m_installation->writeFile(QStringLiteral("tmp/report.txt"), text.toUtf8()));

        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/report.conf")));
        engine.addParameter(QStringLiteral("name"), QStringLiteral("Substation <North>"));
        engine.addParameter(QStringLiteral("logo"), QStringLiteral("images/logo.png"));
        QVERIFY(engine.loadData());
        QCOMPARE(engine.pageCount(), 3);
        QSignalSpy total(&engine, &GReportEngine::processTotal);
        QSignalSpy steps(&engine, &GReportEngine::onProcess);
        QVERIFY(engine.writePdf(QStringLiteral("tmp/report.pdf")));
        QCOMPARE(total.size(), 1);
        const int sheets = total.at(0).at(0).toInt();
        QVERIFY(sheets >= 4);
        QCOMPARE(steps.size(), sheets);

        const QString read = pdfText(QStringLiteral("tmp/report.pdf"));
        QVERIFY2(read.contains(QLatin1String("First page & more")), qPrintable(read.left(300)));
        QVERIFY(read.contains(QLatin1String("Second page")));
        QVERIFY(read.contains(QLatin1String("Line 119")));
        QCOMPARE(read.count(QLatin1String("Substation <North>")), sheets);
        QVERIFY(read.contains(QStringLiteral("Page %1 of %1").arg(sheets)));
        QCOMPARE(read.count(QLatin1Char('\f')), sheets);

        QVERIFY(!engine.loadData(QStringLiteral("tmp/none.txt")));
        QVERIFY(engine.hasError());
    }

    // A table longer than a sheet goes on over more sheets, each beginning
    // with the table's head, and no row is cut: every row, or every group of
    // rows joined by a cell that spans them, is whole on its sheet.
    void longTableContinues_data()
    {
        QTest::addColumn<int>("span");
        QTest::newRow("rows") << 1;
        QTest::newRow("rows joined by spanning cells") << 2;
    }

    void longTableContinues()
    {
        QFETCH(int, span);
        QString rows;
        for (int i = 0; i < 60; ++i) {
            const QString colour = (i / span) % 2 ? QStringLiteral("#0000ff") : QStringLiteral("#ff0000");
            rows += QStringLiteral("<tr bgcolor=%1>").arg(colour);
            if (i % span == 0)
                rows += QStringLiteral("<td width=20% rowspan=%1><br><br></td>").arg(span);
            rows += QStringLiteral("<td>Row %1<br>second line<br>third line</td></tr>").arg(i);
        }
        const QString page = QStringLiteral("<body><table width=100% border=1 cellspacing=-1 cellpadding=-1><thead>"
                                            "<tr bgcolor=#00ff00><td><br><br></td><td>Head of the table</td></tr>"
                                            "</thead>")
                             + rows + QStringLiteral("</table></body>\r\n<break>\r\n");
        QVERIFY(m_installation->writeFile(QStringLiteral("tmp/report.txt"), page.toUtf8()));
        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/report.conf")));
        QVERIFY(engine.loadData());
        const QList<GReportEngine::PageFit> fits = engine.pageFits();
        QCOMPARE(fits.size(), 1);
        QVERIFY(fits.at(0).sheets > 2);
        QCOMPARE(fits.at(0).scale, 1.0);
        QVERIFY(engine.writePdf(QStringLiteral("tmp/report.pdf")));

        const QList<QImage> sheets = sheetPictures(QStringLiteral("tmp/report.pdf"));
        QCOMPARE(sheets.size(), fits.at(0).sheets);
        const int x = qRound((15 + 5) / 25.4 * 40);   // inside the first column
        int rowLength = 0;
        int headLength = 0;
        int rowsSeen = 0;
        for (const QImage &sheet : sheets) {
            const QList<QPair<char, int>> runs = colourRuns(sheet, x);
            QVERIFY(runs.size() > 1);
            QCOMPARE(runs.first().first, 'g');
            if (!headLength)
                headLength = runs.first().second;
            QVERIFY(qAbs(runs.first().second - headLength) <= 1);
            for (int i = 1; i < runs.size(); ++i) {
                QVERIFY(runs.at(i).first != 'g');
                if (!rowLength)
                    rowLength = runs.at(i).second;
                QVERIFY2(qAbs(runs.at(i).second - rowLength) <= 1,
                         qPrintable(QStringLiteral("a row of %1 dots among rows of %2").arg(runs.at(i).second).arg(rowLength)));
                ++rowsSeen;
            }
        }
        QCOMPARE(rowsSeen, 60 / span);
        QCOMPARE(pdfText(QStringLiteral("tmp/report.pdf")).count(QLatin1String("Head of the table")), sheets.size());
    }

    // A page is laid out to be read: words and numbers whole, within the
    // printable width, on one sheet when it is only a little taller than
    // one (drawn smaller), over several when it is much taller.
    void pageFit_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("oneSheet");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<QString>("text");
        QString cells;
        for (int i = 0; i < 10; ++i)
            cells += QStringLiteral("<td width=5%>129,130</td>");
        QTest::newRow("narrow columns") << QStringLiteral("<table width=100% border=1><tr><td width=50%>Codes</td>") + cells
                                               + QStringLiteral("</tr></table>")
                                        << true << false << QStringLiteral("129,130");
        const QString word = QStringLiteral("Supervision").repeated(8);
        QTest::newRow("word wider than the page")
            << QStringLiteral("<table width=100% border=1><tr><td width=90%>text</td>"
                              "<td width=10% style=font-size:12pt>%1</td></tr></table>").arg(word)
            << true << true << word;
        auto lines = [](int count) {
            QStringList list;
            for (int i = 0; i < count; ++i)
                list << QStringLiteral("Line %1").arg(i);
            return QStringLiteral("<p style=font-size:12pt>") + list.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
        };
        QTest::newRow("a little taller than a sheet") << lines(55) << true << true << QStringLiteral("Line 54");
        QTest::newRow("much taller than a sheet") << lines(150) << false << false << QStringLiteral("Line 149");
    }

    void pageFit()
    {
        QFETCH(QString, page);
        QFETCH(bool, oneSheet);
        QFETCH(bool, smaller);
        QFETCH(QString, text);
        QVERIFY(m_installation->writeFile(QStringLiteral("tmp/report.txt"),
                                          (QStringLiteral("<body>") + page + QStringLiteral("</body>\r\n<break>\r\n")).toUtf8()));
        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/report.conf")));
        QVERIFY(engine.loadData());
        const QList<GReportEngine::PageFit> fits = engine.pageFits();
        QCOMPARE(fits.size(), 1);
        QCOMPARE(fits.at(0).sheets == 1, oneSheet);
        QCOMPARE(fits.at(0).scale < 1.0, smaller);
        QVERIFY(fits.at(0).scale >= 0.75);
        QVERIFY(engine.writePdf(QStringLiteral("tmp/report.pdf")));
        QVERIFY(pdfText(QStringLiteral("tmp/report.pdf")).contains(text));

        // Nothing drawn beyond the right margin: the table's right border is
        // inside the printable width.
        const QImage sheet = sheetPictures(QStringLiteral("tmp/report.pdf")).value(0);
        QVERIFY(!sheet.isNull());
        const int right = qCeil((210 - 15) / 25.4 * 40);
        for (int y = qRound(30 / 25.4 * 40); y < sheet.height() - qRound(20 / 25.4 * 40); ++y)
            for (int x = right + 2; x < sheet.width(); ++x)
                QVERIFY2(sheet.pixelColor(x, y).lightness() > 240, qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    }

    // The logos of the header and the pictures of the pages are each held
    // once in the PDF, however many sheets show them.
    void picturesOncePerReport()
    {
        QImage picture(18, 18, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(QStringLiteral("images/ticked.png")));
        picture.fill(Qt::green);
        QVERIFY(picture.save(QStringLiteral("images/empty.png")));
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(QStringLiteral("images/logo.png")));
        QString text;
        for (int p = 0; p < 6; ++p)
            text += QStringLiteral("<body><p>Page %1 <img src=\"%2/images/ticked.png\"> <img src=\"images/empty.png\">"
                                   " <img src=\"images/ticked.png\"></p></body>\r\n<break>\r\n")
                        .arg(p)
                        .arg(QDir::currentPath());
        QVERIFY(m_installation->writeFile(QStringLiteral("tmp/report.txt"), text.toUtf8()));
        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/report.conf")));
        engine.addParameter(QStringLiteral("logo"), QStringLiteral("images/logo.png"));
        QVERIFY(engine.loadData());
        QVERIFY(engine.writePdf(QStringLiteral("tmp/report.pdf")));
        const QPair<int, int> pictures = pdfPictures(QStringLiteral("tmp/report.pdf"));
        QCOMPARE(pictures.second, 6 * 4);
        QCOMPARE(pictures.first, 3);
    }

    // The pages and the header ask for Arial: where it is not installed, its
    // metric-compatible Liberation Sans is written in its place, and DejaVu
    // Sans for the Persian words, whatever the machine's font configuration
    // would offer for the name; the Persian words read back.
    void arialFont()
    {
        const QString persian = QStringLiteral("پست برق شمال");
        QVERIFY(m_installation->writeFile(QStringLiteral("tmp/report.txt"),
                                          (QStringLiteral("<body style=font-family:Arial;font-size:12pt><p>Substation "
                                                          "North</p><p>%1</p></body>\r\n").arg(persian))
                                              .toUtf8()));
        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/report.conf")));
        engine.addParameter(QStringLiteral("name"), QStringLiteral("Header"));
        QVERIFY(engine.loadData());
        QVERIFY(engine.writePdf(QStringLiteral("tmp/fonts.pdf")));

        const bool arial = QFontDatabase::families().contains(QStringLiteral("Arial"));
        const QString fonts = run(QStringLiteral("pdffonts"), {QStringLiteral("tmp/fonts.pdf")});
        QVERIFY2(fonts.contains(arial ? QStringLiteral("Arial") : QStringLiteral("LiberationSans")), qPrintable(fonts));
        if (!arial)
            QVERIFY2(fonts.contains(QLatin1String("DejaVuSans ")), qPrintable(fonts));
        QString read = pdfText(QStringLiteral("tmp/fonts.pdf")).normalized(QString::NormalizationForm_KC);
        read.remove(QRegularExpression(QStringLiteral("[\\x{202a}-\\x{202c}]")));
        QVERIFY(read.contains(QLatin1String("Substation North")));
        QVERIFY(read.contains(QLatin1String("Header")));
        for (const QString &word : persian.split(QLatin1Char(' ')))
            QVERIFY2(read.contains(word), qPrintable(read));
    }

    // A PDF that cannot be written whole (the disk fills up) leaves the
    // earlier file as it was, no part of the new one, and says why; printed
    // from the preview, the user is told. The message speaks of an earlier
    // file only when there was one.
    void pdfOnFullDisk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("earlier");
        QTest::newRow("earlier file") << "earlier" << true;
        QTest::newRow("no earlier file") << "first" << false;
    }

    void pdfOnFullDisk()
    {
        QFETCH(QString, name);
        QFETCH(bool, earlier);
        QVERIFY(m_installation->writeFile(QStringLiteral("tmp/report.txt"),
                                          QStringLiteral("<body><p>Only page</p></body>\r\n").toUtf8()));
        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/report.conf")));
        QVERIFY(engine.loadData());
        const QString pdf = QStringLiteral("tmp/%1.pdf").arg(name);
        QByteArray before;
        if (earlier) {
            QVERIFY(engine.writePdf(pdf));
            before = m_installation->readFile(pdf);
            QVERIFY(before.size() > 1024);
        }

        ModalCloser closer;
        {
            FileSizeLimit limit(1024);
            QVERIFY(limit.isSet());
            QVERIFY(!engine.writePdf(pdf));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            engine.print(&printer);
        }
        QVERIFY2(engine.errorText().contains(QFileInfo(pdf).absoluteFilePath())
                         && engine.errorText().contains(QLatin1String("too large")),
                 qPrintable(engine.errorText()));
        QCOMPARE(engine.errorText().endsWith(QLatin1String("). An earlier file of that name is kept.")), earlier);
        if (!earlier)
            QVERIFY2(engine.errorText().endsWith(QLatin1String("too large).")), qPrintable(engine.errorText()));
        QCOMPARE(QFile::exists(pdf), earlier);
        if (earlier)
            QCOMPARE(m_installation->readFile(pdf), before);
        QCOMPARE(QDir(QStringLiteral("tmp")).entryList({name + QLatin1Char('*')}, QDir::Files),
                 earlier ? QStringList{QFileInfo(pdf).fileName()} : QStringList());
        QCOMPARE(closer.texts, QStringList{engine.errorText()});
    }

private:
    std::unique_ptr<TestInstallation> m_installation;
};

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
