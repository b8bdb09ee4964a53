// The software documentation of the largest project the rack allows, every
// point assigned and named at the longest the lists print, laid out by the
// report engine with the shipped definition files and report definition:
// each page on one sheet in either language, the implementation table at
// full size, and a PDF that holds each picture once.
#include "docproject.h"
#include "gdocumentation.h"
#include "greportengine.h"

#include <QProcess>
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
};

QTEST_MAIN(TestReportSheets)
#include "tst_reportsheets.moc"
