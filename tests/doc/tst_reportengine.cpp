// The report engine: its definition format and the errors it reports, the
// printable size handed to the page builder, the pages of a data file, the
// confinement of pictures to the installation, and a PDF whose text reads
// back with pdftotext.
#include "filesizelimit.h"
#include "greportengine.h"
#include "modalcloser.h"
#include "testinstallation.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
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

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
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

    // A PDF that cannot be written whole (the disk fills up) leaves the
    // earlier file as it was, no part of the new one, and says why; printed
    // from the preview, the user is told.
    void pdfOnFullDisk()
    {
        QVERIFY(m_installation->writeFile(QStringLiteral("tmp/report.txt"),
                                          QStringLiteral("<body><p>Only page</p></body>\r\n").toUtf8()));
        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/report.conf")));
        QVERIFY(engine.loadData());
        QVERIFY(engine.writePdf(QStringLiteral("tmp/earlier.pdf")));
        const QByteArray earlier = m_installation->readFile(QStringLiteral("tmp/earlier.pdf"));
        QVERIFY(earlier.size() > 1024);

        ModalCloser closer;
        {
            FileSizeLimit limit(1024);
            QVERIFY(limit.isSet());
            QVERIFY(!engine.writePdf(QStringLiteral("tmp/earlier.pdf")));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QStringLiteral("tmp/earlier.pdf"));
            engine.print(&printer);
        }
        QVERIFY2(engine.errorText().contains(QFileInfo(QStringLiteral("tmp/earlier.pdf")).absoluteFilePath())
                         && engine.errorText().contains(QLatin1String("too large")),
                 qPrintable(engine.errorText()));
        QCOMPARE(m_installation->readFile(QStringLiteral("tmp/earlier.pdf")), earlier);
        QCOMPARE(QDir(QStringLiteral("tmp")).entryList({QStringLiteral("earlier*")}, QDir::Files),
                 QStringList{QStringLiteral("earlier.pdf")});
        QCOMPARE(closer.texts, QStringList{engine.errorText()});
    }

private:
    std::unique_ptr<TestInstallation> m_installation;
};

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
