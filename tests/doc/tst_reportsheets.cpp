// The software documentation of the largest project the rack allows, every
// point assigned and named at the longest the lists print, laid out by the
// report engine with the shipped definition files and report definition:
// each page on one sheet in either language, the implementation table at
// full size, and a PDF that holds each picture once. The report of a smaller
// project is the same on any desktop: the same text at the same places in
// the same fonts under another interface font, in either language.
#include "docproject.h"
#include "gdocumentation.h"
#include "greportengine.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

template<typename Point>
void assignLongNames(const QList<Point *> &pool)
{
    for (int i = 0; i < pool.size(); ++i) {
        pool.at(i)->ProvPoint = QString::number(i + 1);
        pool.at(i)->ChannelName = QStringLiteral("Feeder %1 circuit breaker position supervision alarm of the bay")
                                      .arg(i + 1)
                                      .leftJustified(80, QLatin1Char('x'));
    }
}

QStringList pdfImageObjects(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (!process.waitForFinished(60000))
        return {};
    QStringList objects;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(2))
        objects << line.simplified().section(QLatin1Char(' '), 10, 10);
    return objects;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every word of the PDF with its box, as pdftotext places them.
QStringList placedWords(const QString &path)
{
    QStringList words;
    const QStringList lines = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")})
                                  .split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.contains(QLatin1String("<word ")) || line.contains(QLatin1String("<page ")))
            words << line.trimmed();
    return words;
}

// The fonts written into the PDF.
QStringList pdfFonts(const QString &path)
{
    QStringList fonts;
    const QStringList lines = run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(2))
        fonts << line.section(QLatin1Char(' '), 0, 0);
    return fonts;
}

// The text as it reads: pdftotext gives Persian in presentation forms, with
// direction marks.
QString readText(const QString &path)
{
    QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).normalized(QString::NormalizationForm_KC);
    return text.remove(QRegularExpression(QStringLiteral("[\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]")));
}

} // namespace

class TestReportSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largestProject_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("Persian") << QStringLiteral("Persian");
    }

    void largestProject()
    {
        QFETCH(QString, language);
        ProjectSession session(language);
        QVERIFY(session.isOpen());
        const int group = Sample::createGroup(QStringLiteral("Sheets"));
        const int id = Sample::createProject(group, QStringLiteral("Largest"));
        QVERIFY(id > 0);
        GOpenProject::open(id);
        CsProjectRecord *project = gGlobal->currentProject;
        QVERIFY(project);
        const std::unique_ptr<GGraphView> view(Sample::buildDiagram(Sample::largest()));
        assignLongNames(project->freeAiPoints);
        assignLongNames(project->freeDiPoints);
        assignLongNames(project->freeAoPoints);
        assignLongNames(project->freeDoPoints);
        assignLongNames(project->freeAccPoints);
        DocProject::nameIedPoints(view->rtu());

        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/csProfile_en.conf")));
        engine.addParameter(QStringLiteral("brimellogo"), QStringLiteral("images/system/brimellogo.jpg"));
        engine.addParameter(QStringLiteral("companylogo"), QStringLiteral("images/system/project.png"));
        const QString text = GDocumentation::buildDocumentation(*project, engine.printableWidth(),
                                                                engine.printableHeight(), view.get());
        QVERIFY(!text.isEmpty());
        QSaveFile data(engine.definition().dataFile);
        QVERIFY(data.open(QIODevice::WriteOnly) && data.write(text.toUtf8()) > 0 && data.commit());
        QVERIFY(engine.loadData());

        const QList<GReportEngine::PageFit> fits = engine.pageFits();
        QCOMPARE(fits.size(), int(text.count(QLatin1String("\r\n<break>\r\n"))));
        QVERIFY(fits.size() > 300);
        for (int p = 0; p < fits.size(); ++p) {
            QVERIFY2(fits.at(p).sheets == 1, qPrintable(QStringLiteral("page %1 takes %2 sheets").arg(p).arg(fits.at(p).sheets)));
            QVERIFY2(fits.at(p).scale >= 0.9, qPrintable(QStringLiteral("page %1 drawn at %2").arg(p).arg(fits.at(p).scale)));
        }
        // The title, the diagram, the device profile and the implementation
        // table at full size.
        for (int p = 0; p < 8; ++p)
            QCOMPARE(fits.at(p).scale, 1.0);

        if (language != QLatin1String("English"))
            return;
        // The logos, the two check boxes and the diagram, each once.
        QVERIFY(engine.writePdf(QStringLiteral("tmp/largest.pdf")));
        const QStringList objects = pdfImageObjects(QStringLiteral("tmp/largest.pdf"));
        QVERIFY(objects.size() > 1000);
        QCOMPARE(QSet<QString>(objects.cbegin(), objects.cend()).size(), 5);
        QVERIFY(QFileInfo(QStringLiteral("tmp/largest.pdf")).size() < 2500 * 1000);
    }

    // The report names the fonts of all its text: the pages, the header and
    // footer and the diagram's captions come out the same under another
    // interface font of the desktop, in the fonts the program installs (or
    // Arial where the machine has it); italic Persian text (the project's
    // comment in every footer, its description and number on the title page)
    // too, also on a machine with DejaVu Sans Oblique, which has no Persian
    // letters.
    void sameOnEveryDesktop_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("words");
        QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("Northern substation feeder bay");
        QTest::newRow("Persian") << QStringLiteral("Persian") << QStringLiteral("پست برق شمال فیدر");
    }

    void sameOnEveryDesktop()
    {
        QFETCH(QString, language);
        QFETCH(QString, words);
        ProjectSession session(language);
        QVERIFY(session.isOpen());
        const int group = Sample::createGroup(QStringLiteral("Desktops"));
        const std::unique_ptr<GGraphView> view(DocProject::openSampleProject(group, QStringLiteral("Desktop")));
        QVERIFY(view);
        CsProjectRecord *project = gGlobal->currentProject;
        project->Company = words + QStringLiteral(" 1");
        project->Description = words + QStringLiteral(" 2");
        project->ProjectNumber = words + QStringLiteral(" 3");
        project->Comment = words + QStringLiteral(" 4");
        project->EngineerName = words + QStringLiteral(" 5");

        auto writeReport = [&](const QString &pdf) {
            GReportEngine engine;
            if (!engine.setDefinitionFile(QStringLiteral("init/csProfile_en.conf")))
                return false;
            engine.addParameter(QStringLiteral("name"), project->Name);
            engine.addParameter(QStringLiteral("company"), project->Company);
            engine.addParameter(QStringLiteral("comment"), project->Comment);
            engine.addParameter(QStringLiteral("version"), QStringLiteral("1.0.0"));
            engine.addParameter(QStringLiteral("brimellogo"), QStringLiteral("images/system/brimellogo.jpg"));
            engine.addParameter(QStringLiteral("companylogo"), QStringLiteral("images/system/project.png"));
            const QString text = GDocumentation::buildDocumentation(*project, engine.printableWidth(),
                                                                    engine.printableHeight(), view.get());
            QSaveFile data(engine.definition().dataFile);
            return !text.isEmpty() && data.open(QIODevice::WriteOnly) && data.write(text.toUtf8()) > 0 && data.commit()
                   && engine.loadData() && engine.writePdf(pdf, 300);
        };
        QVERIFY(writeReport(QStringLiteral("tmp/ours.pdf")));
        const QImage ourDiagram(QStringLiteral("tmp/ostrale.png"));
        const QFont ours = QGuiApplication::font();
        QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
        const bool written = writeReport(QStringLiteral("tmp/desktop.pdf"));
        QGuiApplication::setFont(ours);
        QVERIFY(written);

        QCOMPARE(QImage(QStringLiteral("tmp/ostrale.png")), ourDiagram);
        const QStringList placed = placedWords(QStringLiteral("tmp/ours.pdf"));
        QVERIFY(placed.size() > 1000);
        QCOMPARE(placedWords(QStringLiteral("tmp/desktop.pdf")), placed);

        const QStringList fonts = pdfFonts(QStringLiteral("tmp/ours.pdf"));
        QCOMPARE(pdfFonts(QStringLiteral("tmp/desktop.pdf")), fonts);
        const QRegularExpression named(QStringLiteral("^(LiberationSans|Arial|DejaVuSans)(-Bold)?(-?Italic|MT)*$"));
        for (const QString &font : fonts)
            QVERIFY2(named.match(font).hasMatch(), qPrintable(fonts.join(QLatin1Char(' '))));
        if (language == QLatin1String("Persian"))
            QVERIFY2(fonts.contains(QLatin1String("DejaVuSans")), qPrintable(fonts.join(QLatin1Char(' '))));

        // Where the machine has more fonts (DejaVu Sans Oblique, other fonts
        // with Persian letters) or fewer, the same font files are taken: the
        // text lies at the same places.

        // The report's title is in the user's language.
        GReportEngine engine;
        QVERIFY(engine.setDefinitionFile(QStringLiteral("init/csProfile_en.conf")));
        QCOMPARE(engine.title() == QLatin1String("Software Documentation"), language == QLatin1String("English"));
        QVERIFY(run(QStringLiteral("pdfinfo"), {QStringLiteral("tmp/ours.pdf")})
                        .contains(QRegularExpression(QStringLiteral("^Title: +%1$").arg(QRegularExpression::escape(engine.title())),
                                                     QRegularExpression::MultilineOption)));

        // Every typed text reads back, the company and the comment on every
        // sheet.
        const QString read = readText(QStringLiteral("tmp/ours.pdf"));
        for (int i = 1; i <= 5; ++i)
            for (const QString &word : QString(words + QStringLiteral(" %1").arg(i)).split(QLatin1Char(' ')))
                QVERIFY2(read.contains(word), qPrintable(word));
        const int sheets = int(read.count(QLatin1Char('\f')));
        QVERIFY(sheets > 10);
        QCOMPARE(int(read.count(words.section(QLatin1Char(' '), 1, 1))), 4 + 2 * sheets);
    }
};

QTEST_MAIN(TestReportSheets)
#include "tst_reportsheets.moc"
