// The largest project the rack allows (RKB16 full of cards, a CPU card, ten
// IEDs and power meters with their points, every pool point named): opening
// and loading it into a project window, the Save command after changing every
// row, after editing one IED and after changing nothing, exporting it to the
// exchange text and importing that text again. Each benchmark reports the
// statements that reached the database per run (counted by SQLite's statement
// trace, or by the server's statement statistics) next to its time; the floor
// reads the same rows with one query per table, in the same run, as the
// yardstick for the load.
//
//   bench_project [--benchmark_filter=...]   (runs in a temporary installation)
//   ZANDREL_TEST_PGSQL=STATE/csDbConn.conf bench_project   (on a cluster that
//       scripts/pgcluster.sh started)
#include "benchproject.h"
#include "gexchangefile.h"
#include "sqlstatementcounter.h"

#include <QApplication>

#include <memory>

namespace {

int largestProject = 0;
int receivingGroup = 0;

// The statements that reached the database: SQLite's own trace, or on the
// test server (ZANDREL_TEST_PGSQL) the server's statement statistics.
class Statements
{
public:
    explicit Statements(const QSqlDatabase &database) : m_sqlite(database) {}
    bool attached() const { return m_sqlite.attached() || TestInstallation::serverStatementCount() >= 0; }
    void reset()
    {
        m_sqlite.reset();
        m_serverStart = TestInstallation::serverStatementCount();
    }
    long long count() const
    {
        if (m_sqlite.attached())
            return m_sqlite.count();
        return TestInstallation::serverStatementCount() - m_serverStart;
    }

private:
    SqlStatementCounter m_sqlite;
    qint64 m_serverStart = 0;
};

Statements *statements = nullptr;

// Rows of the project in the database, reported with each benchmark.
int projectRows(int projectId)
{
    int rows = 1;
    for (const char *table : {"CsDevice", "CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"})
        rows += gGlobal->selectCount(QLatin1String(table), QStringLiteral("ProjectId"), projectId);
    return rows;
}

void reportStatements(benchmark::State &state, long long counted)
{
    state.counters["statements"] = double(counted) / double(state.iterations());
}

// Opening the project (its row and pool) and loading its window, as the
// project dialog and the loader do.
GGraphView *openAndLoad(int projectId)
{
    GOpenProject::open(projectId);
    return Bench::loadOpenProject();
}

// The Save command on the window.
void saveCommand(GGraphView *view)
{
    GProgressDlg saver(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    saver.setMode(GProgressDlg::SaveNewVersion, view);
    saver.runJob();
}

// Runs the Save command as the timed part of an iteration (entered paused);
// the statements it sent.
long long timedSave(benchmark::State &state, GGraphView *view)
{
    view->setModified(true);
    statements->reset();
    state.ResumeTiming();
    saveCommand(view);
    const long long counted = statements->count();
    if (view->isModified())
        state.SkipWithError("the save was refused");
    return counted;
}

template<typename Point>
int renamePoints(const QList<Point *> &points, int round)
{
    for (Point *point : points)
        point->PointName = QStringLiteral("P%1-%2").arg(point->SeqId).arg(round);
    return int(points.size());
}

int renameIedPoints(CsIedDeviceRecord *record, int round)
{
    int rows = 0;
    for (const QList<CsPoint *> *list : {&record->aiPoints, &record->diPoints, &record->doPoints, &record->accPoints})
        for (CsPoint *point : *list) {
            point->Name = QString();   // memory only
            switch (point->type()) {
            case 0: static_cast<CsPointAiRecord *>(point)->PointName = QStringLiteral("I%1").arg(round); break;
            case 1: static_cast<CsPointDiRecord *>(point)->PointName = QStringLiteral("I%1").arg(round); break;
            case 3: static_cast<CsPointDoRecord *>(point)->PointName = QStringLiteral("I%1").arg(round); break;
            case 4: static_cast<CsPointAccRecord *>(point)->PointName = QStringLiteral("I%1").arg(round); break;
            default: continue;
            }
            ++rows;
        }
    return rows;
}

void BM_LoadProject(benchmark::State &state)
{
    long long counted = 0;
    for (auto _ : state) {
        statements->reset();
        std::unique_ptr<GGraphView> view(openAndLoad(largestProject));
        counted += statements->count();
        benchmark::DoNotOptimize(view->graph->items.size());
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    reportStatements(state, counted);
    state.counters["rows"] = projectRows(largestProject);
}

// Every device and every point changed: each row is written again.
void BM_SaveAll(benchmark::State &state)
{
    std::unique_ptr<GGraphView> view(openAndLoad(largestProject));
    long long counted = 0;
    static int round = 0;   // new values in every run, also across runs
    int changedRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        changedRows = 1;   // the project row
        for (GMeta *item : std::as_const(view->graph->items)) {
            auto *device = qobject_cast<GDevice *>(item);
            if (!device)
                continue;
            device->changed = true;
            ++changedRows;
            if (item->typeId() == GMeta::IedType || item->typeId() == GMeta::PowerMeterType)
                changedRows += renameIedPoints(static_cast<GIedDevice *>(item)->getRecord(), round);
        }
        CsProjectRecord *project = gGlobal->currentProject;
        changedRows += renamePoints(project->freeAiPoints, round) + renamePoints(project->freeDiPoints, round)
                + renamePoints(project->freeAoPoints, round) + renamePoints(project->freeDoPoints, round)
                + renamePoints(project->freeAccPoints, round);
        counted += timedSave(state, view.get());
    }
    reportStatements(state, counted);
    state.counters["changed"] = changedRows;
}

// One IED edited: its name and one of its points.
void BM_SaveOneIed(benchmark::State &state)
{
    std::unique_ptr<GGraphView> view(openAndLoad(largestProject));
    GIedDevice *ied = nullptr;
    for (GMeta *item : std::as_const(view->graph->items))
        if (item->typeId() == GMeta::IedType && !ied)
            ied = static_cast<GIedDevice *>(item);
    long long counted = 0;
    static int round = 0;   // new values in every run, also across runs
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        ied->getRecord()->Name = QStringLiteral("Feeder %1").arg(round);
        static_cast<CsPointAiRecord *>(ied->getRecord()->aiPoints.first())->PointName
                = QStringLiteral("Current %1").arg(round);
        ied->changed = true;
        counted += timedSave(state, view.get());
    }
    reportStatements(state, counted);
    state.counters["changed"] = 3;   // the IED's row, its point, the project row
}

void BM_SaveNothing(benchmark::State &state)
{
    std::unique_ptr<GGraphView> view(openAndLoad(largestProject));
    long long counted = 0;
    for (auto _ : state) {
        statements->reset();
        saveCommand(view.get());
        counted += statements->count();
    }
    reportStatements(state, counted);
}

void BM_ExportProject(benchmark::State &state)
{
    long long counted = 0;
    for (auto _ : state) {
        statements->reset();
        if (gGlobal->exportProject(QString(), largestProject) != 0)
            state.SkipWithError("the export failed");
        counted += statements->count();
    }
    reportStatements(state, counted);
    state.counters["bytes"] = double(gGlobal->exportedProjectText.toUtf8().size());
}

// Each import is a new project of the receiving group.
void BM_ImportProject(benchmark::State &state)
{
    gGlobal->exportProject(QString(), largestProject);
    long long counted = 0;
    for (auto _ : state) {
        statements->reset();
        int newId = 0;
        if (gGlobal->importProject(QString(), &newId, receivingGroup) != 0)
            state.SkipWithError("the import failed");
        counted += statements->count();
    }
    reportStatements(state, counted);
    state.counters["rows"] = projectRows(largestProject);
}

// The yardstick: the project's rows of every table read with one prepared
// query per table, every value taken.
void BM_Floor(benchmark::State &state)
{
    static const GExchange::Table tables[] = {GExchange::Project, GExchange::Device, GExchange::PointAi,
                                              GExchange::PointDi, GExchange::PointAo, GExchange::PointDo,
                                              GExchange::PointAcc};
    long long counted = 0;
    long long values = 0;
    for (auto _ : state) {
        statements->reset();
        for (GExchange::Table table : tables) {
            const GExchange::TableLayout &layout = GExchange::layout(table);
            QSqlQuery query(*gGlobal->database);
            query.setForwardOnly(true);
            query.prepare(QLatin1String("select ") + layout.columns.join(QLatin1Char(',')) + QLatin1String(" from ")
                          + layout.table
                          + (table == GExchange::Project ? QLatin1String(" where Id = :p")
                                                         : QLatin1String(" where ProjectId = :p")));
            query.bindValue(QStringLiteral(":p"), largestProject);
            query.exec();
            const int columns = int(layout.columns.size());
            while (query.next())
                for (int i = 0; i < columns; ++i) {
                    benchmark::DoNotOptimize(query.value(i));
                    ++values;
                }
        }
        counted += statements->count();
    }
    reportStatements(state, counted);
    state.counters["rows"] = projectRows(largestProject);
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOneIed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNothing)->Unit(benchmark::kMillisecond);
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
    largestProject = Bench::buildLargestProject();
    receivingGroup = Sample::createGroup(QStringLiteral("Imported"));
    if (largestProject == 0)
        return 1;
    Statements counter(*gGlobal->database);
    if (!counter.attached())
        return 1;
    statements = &counter;
    return Bench::runBenchmarks(&argc, argv);
}
