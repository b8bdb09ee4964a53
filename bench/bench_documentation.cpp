// Documenting the largest project the rack allows (see bench_project.cpp)
// with every pool point assigned: building the documentation text, the
// whole report to PDF (text, data file, layout and painting of every page),
// and the Excel workbook (template copy, every sheet, save).
//
//   bench_documentation [--language=Persian] [--pdf=FILE] [--xlsx=FILE] [--benchmark_filter=...]
//
// --pdf writes the report of the project to FILE once, --xlsx its workbook,
// for a look at them.
// Runs in a temporary installation with the shipped definition files.
#include "benchproject.h"
#include "docproject.h"
#include "gdocumentation.h"
#include "gexcelexport.h"
#include "greportengine.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <memory>

namespace {

// Shared by writeReport and the benchmarks, which dereference the current project and pass this
// window on without checking either, so main must fill it before any of them runs. Each path out
// of main after the load resets it explicitly: as a global it would otherwise be destroyed after
// main returns, when the QApplication and the session, both locals of main, are already gone.
std::unique_ptr<GGraphView> view;

template<typename Point>
void assignAll(const QList<Point *> &pool)
{
    // Numbering restarts at 1 for each pool, so a pool of three points gets "1", "2" and "3",
    // whatever the other pools hold.
    for (int i = 0; i < pool.size(); ++i)
        pool.at(i)->ProvPoint = QString::number(i + 1);
}

// The report as the Report command makes it: text, data file, engine.
bool writeReport(const QString &pdf, int *sheets = nullptr)
{
    GReportEngine engine;
    if (!engine.setDefinitionFile(QStringLiteral("init/csProfile_en.conf")))
        return false;
    const CsProjectRecord &project = *gGlobal->currentProject;
    engine.addParameter(QStringLiteral("name"), project.Name);
    engine.addParameter(QStringLiteral("company"), project.Company);
    engine.addParameter(QStringLiteral("version"), project.ProjectVersion);
    engine.addParameter(QStringLiteral("builddate"), project.BuildDate);
    engine.addParameter(QStringLiteral("comment"), project.Comment);
    engine.addParameter(QStringLiteral("brimellogo"), QStringLiteral("images/system/brimellogo.jpg"));
    engine.addParameter(QStringLiteral("companylogo"), QStringLiteral("images/system/project.png"));
    // The text is built for the page size the engine reports, so the definition file has to be set
    // before this call.
    const QString text = GDocumentation::buildDocumentation(project, engine.printableWidth(), engine.printableHeight(),
                                                            view.get());
    QSaveFile data(QStringLiteral("tmp/csReport1_resource_en.txt"));
    // QSaveFile puts the new content in place only on commit. If the text is empty or a write
    // fails, the function returns first and an earlier data file stays as it was.
    if (text.isEmpty() || !data.open(QIODevice::WriteOnly) || data.write(text.toUtf8()) < 0 || !data.commit())
        return false;
    // Connected before loading and painting so that no total sent during either is missed. If the
    // signal comes more than once, the last total stays in sheets.
    if (sheets)
        QObject::connect(&engine, &GReportEngine::processTotal, [sheets](int total) { *sheets = total; });
    return engine.loadData() && engine.writePdf(pdf);
}

void BM_BuildDocumentation(benchmark::State &state)
{
    QString text;
    for (auto _ : state) {
        // Uses a fixed page size of 680 by 933 instead of asking an engine, so the time covers the
        // text alone.
        text = GDocumentation::buildDocumentation(*gGlobal->currentProject, 680, 933, view.get());
        benchmark::DoNotOptimize(text.size());
    }
    // Counts the break markers standing on a line of their own: a text with two of them gives 2.
    state.counters["pages"] = double(text.count(QStringLiteral("\r\n<break>\r\n")));
    state.counters["bytes"] = double(text.toUtf8().size());
}

void BM_DocumentToPdf(benchmark::State &state)
{
    int sheets = 0;
    for (auto _ : state) {
        if (!writeReport(QStringLiteral("tmp/bench.pdf"), &sheets))
            state.SkipWithError("the report was not written");
    }
    // Holds the total from the last run, not a sum over the iterations.
    state.counters["sheets"] = sheets;
    state.counters["pdf_bytes"] = double(QFile(QStringLiteral("tmp/bench.pdf")).size());
}

void BM_ExportExcel(benchmark::State &state)
{
    const CsProjectRecord &project = *gGlobal->currentProject;
    const QString base = GExcelExport::baseName(project);
    for (auto _ : state) {
        // Success is recognised by getting the requested base name back; any other result counts
        // as a failure.
        if (GExcelExport::exportExcel(project, base, view.get()) != base)
            state.SkipWithError("the workbook was not written");
    }
    state.counters["xlsx_bytes"] = double(QFile(GExcelExport::workbookFile(base)).size());
}

BENCHMARK(BM_BuildDocumentation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportExcel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is constructed, because Qt picks its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QString language = QStringLiteral("English");
    QString pdf;
    QString xlsx;
    std::vector<char *> rest;
    // Starts at 0 so that the program name stays first in rest, followed by the arguments not
    // recognised here. The numbers given to mid are the prefix lengths, 11 for "--language=".
    // Output paths are made absolute now, before the session exists, so a relative name refers to
    // the directory the program was started in.
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--language=")))
            language = arg.mid(11);
        else if (arg.startsWith(QLatin1String("--pdf=")))
            pdf = QFileInfo(arg.mid(6)).absoluteFilePath();
        else if (arg.startsWith(QLatin1String("--xlsx=")))
            xlsx = QFileInfo(arg.mid(7)).absoluteFilePath();
        else
            rest.push_back(argv[i]);
    }
    // QApplication keeps a reference to this count and may take its own options out of the list,
    // so both the count and rest must outlive app. What remains goes to the benchmark runner.
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    ProjectSession session(language);
    if (!session.isOpen())
        return 1;
    const int project = Bench::buildLargestProject();
    if (project == 0)
        return 1;
    GOpenProject::open(project);
    CsProjectRecord *record = gGlobal->currentProject;
    if (language == QLatin1String("Persian")) {
        record->Name = QStringLiteral("پست شمال");
        record->Company = QStringLiteral("شرکت برق منطقه‌ای");
        record->Description = QStringLiteral("پست ۶۳ کیلوولت شمال");
        record->EngineerName = QStringLiteral("مهندس رضایی");
        record->Department = QStringLiteral("واحد اتوماسیون");
    } else {
        record->Company = QStringLiteral("Northern Grid Company");
        record->Description = QStringLiteral("63 kV substation North");
        record->EngineerName = QStringLiteral("J. Smith");
        record->Department = QStringLiteral("Automation");
    }
    record->ProjectNumber = QStringLiteral("P-7");
    // The points are assigned in memory, on the open project's record, before the window is loaded
    // from it.
    assignAll(record->freeAiPoints);
    assignAll(record->freeDiPoints);
    assignAll(record->freeAoPoints);
    assignAll(record->freeDoPoints);
    assignAll(record->freeAccPoints);
    view.reset(Bench::loadOpenProject());
    if (!view || !view->rtu()) {
        view.reset();
        return 1;
    }
    DocProject::nameIedPoints(view->rtu());

    // The workbook takes precedence: with both --xlsx and --pdf given, only the workbook is
    // written and no benchmark runs.
    if (!xlsx.isEmpty()) {
        const QString base = GExcelExport::baseName(*record);
        // QFile::copy does not overwrite, so an existing target is removed first. The order of the
        // conditions keeps that old file when the export itself fails.
        const bool written = GExcelExport::exportExcel(*record, base, view.get()) == base
                             && (!QFile::exists(xlsx) || QFile::remove(xlsx))
                             && QFile::copy(GExcelExport::workbookFile(base), xlsx);
        view.reset();
        if (!written)
            return 1;
        std::printf("%s written\n", qPrintable(xlsx));
        return 0;
    }
    if (!pdf.isEmpty()) {
        int sheets = 0;
        const bool written = writeReport(pdf, &sheets);
        view.reset();
        if (!written)
            return 1;
        std::printf("%s: %d sheets\n", qPrintable(pdf), sheets);
        return 0;
    }
    Bench::runBenchmarks(&restCount, rest.data());
    view.reset();
    return 0;
}
