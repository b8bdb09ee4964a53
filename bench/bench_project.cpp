// The largest project the rack allows (RKB16 full of cards, a CPU card, ten
// IEDs and power meters with their points, every pool point named): loading it
// into a project window, saving every device of it, exporting it to the
// exchange text and importing that text again.
//
//   bench_project [--benchmark_filter=...]   (runs in a temporary installation)
#include "gexchangefile.h"
#include "gprogressdlg.h"
#include "projectfixture.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

int largestProject = 0;
int receivingGroup = 0;

// Rows of the project in the database, reported with each benchmark.
int projectRows(int projectId)
{
    int rows = 1;
    for (const char *table : {"CsDevice", "CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"})
        rows += gGlobal->selectCount(QLatin1String(table), QStringLiteral("ProjectId"), projectId);
    return rows;
}

GGraphView *loadProject()
{
    GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    loader.setMode(GProgressDlg::Load, nullptr);
    loader.exec();
    return loader.view();
}

void BM_LoadProject(benchmark::State &state)
{
    GOpenProject::open(largestProject);
    for (auto _ : state) {
        std::unique_ptr<GGraphView> view(loadProject());
        benchmark::DoNotOptimize(view->graph->items.size());
    }
    state.counters["rows"] = projectRows(largestProject);
}

// Every device changed: each row and every point is written again.
void BM_SaveProject(benchmark::State &state)
{
    GOpenProject::open(largestProject);
    std::unique_ptr<GGraphView> view(loadProject());
    for (auto _ : state) {
        state.PauseTiming();
        for (GMeta *item : std::as_const(view->graph->items))
            if (auto *device = qobject_cast<GDevice *>(item))
                device->changed = true;
        view->setModified(true);
        state.ResumeTiming();
        if (!view->saveProject())
            state.SkipWithError("the save was refused");
    }
    state.counters["rows"] = projectRows(largestProject);
}

void BM_ExportProject(benchmark::State &state)
{
    for (auto _ : state) {
        if (gGlobal->exportProject(QString(), largestProject) != 0)
            state.SkipWithError("the export failed");
    }
    state.counters["bytes"] = double(gGlobal->exportedProjectText.toUtf8().size());
}

// Each import is a new project of the receiving group.
void BM_ImportProject(benchmark::State &state)
{
    gGlobal->exportProject(QString(), largestProject);
    for (auto _ : state) {
        int newId = 0;
        if (gGlobal->importProject(QString(), &newId, receivingGroup) != 0)
            state.SkipWithError("the import failed");
    }
    state.counters["rows"] = projectRows(largestProject);
}

BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportProject)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProjectSession session;
    if (!session.isOpen())
        return 1;
    const int group = Sample::createGroup(QStringLiteral("Benchmark"));
    receivingGroup = Sample::createGroup(QStringLiteral("Imported"));
    largestProject = Sample::buildProject(group, QStringLiteral("Largest"), Sample::largest());
    if (largestProject == 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
