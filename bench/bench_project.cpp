// The largest project the rack allows (RKB16 full of cards, a CPU card, ten
// IEDs and power meters with their points, every pool point named): opening
// and loading it into a project window, the Save command after changing every
// row, after editing one IED and after changing nothing, exporting it to the
// exchange text and importing that text again.
//
// Beside its time each benchmark reports what reached the database per run:
// the statements (SQLite's statement trace, or the server's statement
// statistics) and, through the delaying proxy, the round trips on the wire.
// Every count is taken outside the timed region. The floors do the same
// work with the fewest statements, in the same run, as the yardstick: one
// SELECT per table for opening and exporting; for the saves and the import
// one statement per table, values bound, in one transaction: on a server a
// multi-row statement, on SQLite one prepared statement run for every row.
//
//   bench_project [--benchmark_filter=...]   (runs in a temporary installation)
//   ZANDREL_TEST_PGSQL=STATE/csDbConn.conf bench_project [--delay-proxy[=MS]]
//       on a cluster that scripts/pgcluster.sh started; with --delay-proxy the
//       program reaches the server through a proxy of its own on 127.0.0.1
//       that holds each piece of data MS (default 1) milliseconds each way
//       and counts the round trips.
#include "benchproject.h"
#include "delayproxy.h"
#include "gdbutil.h"
#include "gexchangefile.h"
#include "growbatch.h"
#include "gsettingranges.h"
#include "sqlstatementcounter.h"

#include <QApplication>
#include <QSqlDriver>
#include <QSqlRecord>

#include <cstring>
#include <memory>

namespace {

int largestProject = 0;
int receivingGroup = 0;
DelayProxy *proxy = nullptr;

// What reached the database between start() and stop(): statements (SQLite's
// trace, or the server's statistics) and round trips through the proxy.
class Traffic
{
public:
    explicit Traffic(const QSqlDatabase &database) : m_sqlite(database) {}
    bool attached() const { return m_sqlite.attached() || TestInstallation::serverStatementCount() >= 0; }

    void start()
    {
        m_sqlite.reset();
        m_serverStart = m_sqlite.attached() ? 0 : TestInstallation::serverStatementCount();
        m_tripsStart = proxy ? proxy->roundTrips() : 0;
    }
    void stop()
    {
        m_statements += m_sqlite.attached() ? m_sqlite.count()
                                            : TestInstallation::serverStatementCount() - m_serverStart;
        if (proxy)
            m_trips += proxy->roundTrips() - m_tripsStart;
    }
    // Per iteration, as counters of the benchmark; the totals start again.
    void report(benchmark::State &state)
    {
        const double runs = double(qMax<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["statements"] = double(m_statements) / runs;
        if (proxy)
            state.counters["round_trips"] = double(m_trips) / runs;
        m_statements = 0;
        m_trips = 0;
    }

private:
    SqlStatementCounter m_sqlite;
    qint64 m_serverStart = 0;
    qint64 m_tripsStart = 0;
    qint64 m_statements = 0;
    qint64 m_trips = 0;
};

Traffic *traffic = nullptr;

// Runs work as the timed part of an iteration, counted; set-up and tidying
// around it stay outside.
template<typename Work>
void timed(benchmark::State &state, Work &&work)
{
    state.PauseTiming();
    traffic->start();
    state.ResumeTiming();
    work();
    state.PauseTiming();
    traffic->stop();
    state.ResumeTiming();
}

// Rows of the project in the database, reported with each benchmark.
int projectRows(int projectId)
{
    int rows = 1;
    for (const char *table : {"CsDevice", "CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"})
        rows += gGlobal->selectCount(QLatin1String(table), QStringLiteral("ProjectId"), projectId);
    return rows;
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

void timedSave(benchmark::State &state, GGraphView *view)
{
    view->setModified(true);
    timed(state, [view] { saveCommand(view); });
    if (view->isModified())
        state.SkipWithError("the save was refused");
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

// --- the floors' rows and statements ------------------------------------------

constexpr GExchange::Table kTables[] = {GExchange::Project, GExchange::Device, GExchange::PointAi,
                                        GExchange::PointDi, GExchange::PointAo, GExchange::PointDo,
                                        GExchange::PointAcc};

// The project's rows of one table with every column of its exchange layout
// (the Id first), read once before a floor runs.
struct TableRows
{
    QString table;
    QStringList columns;
    QList<QVariantList> rows;
};

QString keyCondition(GExchange::Table table, int projectId)
{
    return (table == GExchange::Project ? QLatin1String(" where Id = ") : QLatin1String(" where ProjectId = "))
            + QString::number(projectId);
}

QList<TableRows> readProjectRows(int projectId)
{
    QList<TableRows> all;
    for (GExchange::Table table : kTables) {
        const GExchange::TableLayout &layout = GExchange::layout(table);
        TableRows rows{layout.table, layout.columns, {}};
        QSqlQuery query(*gGlobal->database);
        query.exec(QLatin1String("select ") + GDb::sqlColumns(layout.columns) + QLatin1String(" from ")
                   + layout.table + keyCondition(table, projectId) + QLatin1String(" order by Id"));
        while (query.next()) {
            QVariantList values;
            for (int i = 0; i < layout.columns.size(); ++i)
                values << query.value(i);
            rows.rows << values;
        }
        all << rows;
    }
    return all;
}

// One statement per table, values bound, all in one transaction: on a server
// one multi-row statement (more only where a table holds more rows than a
// statement takes); elsewhere, where a statement costs no round trip, one
// single-row statement prepared once and run for every row.
bool writeFloor(const QList<TableRows> &tables, bool insert, bool commit)
{
    QSqlDatabase &db = *gGlobal->database;
    QSqlQuery query(db);
    bool ok = db.transaction();
    const bool multiRow = GRowBatch::takesMultiRowStatements(db.driver());
    for (const TableRows &rows : tables) {
        const int chunk = multiRow ? GDb::rowsPerStatement(int(rows.columns.size())) : 1;
        for (qsizetype from = 0; ok && from < rows.rows.size(); from += chunk) {
            const int n = int(qMin<qsizetype>(chunk, rows.rows.size() - from));
            if (!multiRow && from > 0) {
                for (const QVariant &value : rows.rows.at(from))
                    query.addBindValue(value);
                ok = query.exec();
                continue;
            }
            ok = query.prepare(insert ? GDb::multiRowInsertStatement(rows.table, rows.columns, n)
                                      : GDb::multiRowUpdateStatement(rows.table, rows.columns, n,
                                                                     GDb::declaredColumns(db, rows.table)));
            for (int r = 0; ok && r < n; ++r) {
                for (const QVariant &value : rows.rows.at(from + r))
                    query.addBindValue(value);
            }
            ok = ok && query.exec();
        }
    }
    ok = commit && ok ? db.commit() : (db.rollback() && !commit && ok);
    return ok;
}

void BM_FloorRead(benchmark::State &state)
{
    qint64 values = 0;
    for (auto _ : state) {
        timed(state, [&values] {
            for (GExchange::Table table : kTables) {
                const GExchange::TableLayout &layout = GExchange::layout(table);
                QSqlQuery query(*gGlobal->database);
                query.setForwardOnly(true);
                query.exec(QLatin1String("select ") + GDb::sqlColumns(layout.columns) + QLatin1String(" from ")
                           + layout.table + keyCondition(table, largestProject));
                const int columns = int(layout.columns.size());
                while (query.next()) {
                    for (int i = 0; i < columns; ++i) {
                        benchmark::DoNotOptimize(query.value(i));
                        ++values;
                    }
                }
            }
        });
    }
    traffic->report(state);
    state.counters["rows"] = projectRows(largestProject);
}

void BM_LoadProject(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<GGraphView> view;
        timed(state, [&view] { view.reset(openAndLoad(largestProject)); });
        benchmark::DoNotOptimize(view->graph->items.size());
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    traffic->report(state);
    state.counters["rows"] = projectRows(largestProject);
}

// The rows that the save of everything writes, each once, in one multi-row
// statement per table.
void BM_FloorSaveAll(benchmark::State &state)
{
    const QList<TableRows> rows = readProjectRows(largestProject);
    for (auto _ : state) {
        bool ok = true;
        timed(state, [&rows, &ok] { ok = writeFloor(rows, false, true); });
        if (!ok)
            state.SkipWithError("the floor's statements failed");
    }
    traffic->report(state);
    int written = 0;
    for (const TableRows &table : rows)
        written += int(table.rows.size());
    state.counters["changed"] = written;
}

// Every device and every point changed: each row is written again.
void BM_SaveAll(benchmark::State &state)
{
    std::unique_ptr<GGraphView> view(openAndLoad(largestProject));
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
        state.ResumeTiming();
        timedSave(state, view.get());
    }
    traffic->report(state);
    state.counters["changed"] = changedRows;
}

// The three rows that the save after editing one IED writes: the project's,
// the IED's and one of its points, one statement each.
void BM_FloorSaveOneIed(benchmark::State &state)
{
    QList<TableRows> rows = readProjectRows(largestProject);
    QList<TableRows> three;
    for (const TableRows &table : std::as_const(rows)) {
        if (table.table == QLatin1String("CsProject") || table.table == QLatin1String("CsDevice")
            || table.table == QLatin1String("CsPointAi"))
            three << TableRows{table.table, table.columns, {table.rows.value(0)}};
    }
    for (auto _ : state) {
        bool ok = true;
        timed(state, [&three, &ok] { ok = writeFloor(three, false, true); });
        if (!ok)
            state.SkipWithError("the floor's statements failed");
    }
    traffic->report(state);
    state.counters["changed"] = 3;
}

// One IED edited: its name and one of its points.
void BM_SaveOneIed(benchmark::State &state)
{
    std::unique_ptr<GGraphView> view(openAndLoad(largestProject));
    GIedDevice *ied = nullptr;
    for (GMeta *item : std::as_const(view->graph->items))
        if (item->typeId() == GMeta::IedType && !ied)
            ied = static_cast<GIedDevice *>(item);
    static int round = 0;   // new values in every run, also across runs
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        ied->getRecord()->Name = QStringLiteral("Feeder %1").arg(round);
        static_cast<CsPointAiRecord *>(ied->getRecord()->aiPoints.first())->PointName
                = QStringLiteral("Current %1").arg(round);
        ied->changed = true;
        state.ResumeTiming();
        timedSave(state, view.get());
    }
    traffic->report(state);
    state.counters["changed"] = 3;   // the IED's row, its point, the project row
}

void BM_SaveNothing(benchmark::State &state)
{
    std::unique_ptr<GGraphView> view(openAndLoad(largestProject));
    for (auto _ : state)
        timed(state, [&view] { saveCommand(view.get()); });
    traffic->report(state);
}

void BM_ExportProject(benchmark::State &state)
{
    const int reads = GSettingRanges::reads();
    for (auto _ : state) {
        int result = 0;
        timed(state, [&result] { result = gGlobal->exportProject(QString(), largestProject); });
        if (result != 0)
            state.SkipWithError("the export failed");
    }
    traffic->report(state);
    state.counters["bytes"] = double(gGlobal->exportedProjectText.toUtf8().size());
    // Readings of the configuration definitions for the settings' ranges, per export.
    state.counters["definition_reads"] =
            benchmark::Counter(double(GSettingRanges::reads() - reads), benchmark::Counter::kAvgIterations);
}

// The project's rows inserted under new ids with one multi-row statement per
// table in one transaction, which is rolled back so that every run finds the
// same ids free.
void BM_FloorImport(benchmark::State &state)
{
    QList<TableRows> rows = readProjectRows(largestProject);
    int written = 0;
    for (TableRows &table : rows) {
        int id = GDB_NEXT_ID(*gGlobal->query, table.table);
        for (QVariantList &row : table.rows)
            row[0] = id++;
        written += int(table.rows.size());
    }
    for (auto _ : state) {
        bool ok = true;
        timed(state, [&rows, &ok] { ok = writeFloor(rows, true, false); });
        if (!ok)
            state.SkipWithError("the floor's statements failed");
    }
    traffic->report(state);
    state.counters["rows"] = written;
}

// Each import is a new project of the receiving group.
void BM_ImportProject(benchmark::State &state)
{
    gGlobal->exportProject(QString(), largestProject);
    for (auto _ : state) {
        int result = 0;
        timed(state, [&result] {
            int newId = 0;
            result = gGlobal->importProject(QString(), &newId, receivingGroup);
        });
        if (result != 0)
            state.SkipWithError("the import failed");
    }
    traffic->report(state);
    state.counters["rows"] = projectRows(largestProject);
}

BENCHMARK(BM_FloorRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSaveAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSaveOneIed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOneIed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNothing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportProject)->Unit(benchmark::kMillisecond);

// Takes "--delay-proxy[=MS]" off the command line: the delay, 0 without it.
int takeDelayOption(int *argc, char **argv)
{
    int delay = 0;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--delay-proxy")
            delay = 1;
        else if (arg.startsWith("--delay-proxy="))
            delay = qMax(1, arg.mid(int(std::strlen("--delay-proxy="))).toInt());
        else
            argv[kept++] = argv[i];
    }
    *argc = kept;
    return delay;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int delay = takeDelayOption(&argc, argv);
    std::unique_ptr<DelayProxy> wire;
    if (delay > 0) {
        TestDatabase server;
        if (!TestInstallation::serverTemplate(server)) {
            qWarning("--delay-proxy needs the test server (ZANDREL_TEST_PGSQL)");
            return 1;
        }
        wire = std::make_unique<DelayProxy>(QHostAddress(server.host), quint16(server.port), delay);
        if (!wire->isListening()) {
            qWarning("the proxy could not listen, or the server is not on the loopback");
            return 1;
        }
        proxy = wire.get();
        TestInstallation::reachServerThrough(wire->port());
    }
    ProjectSession session;
    if (!session.isOpen())
        return 1;
    largestProject = Bench::buildLargestProject();
    receivingGroup = Sample::createGroup(QStringLiteral("Imported"));
    if (largestProject == 0)
        return 1;
    Traffic counter(*gGlobal->database);
    if (!counter.attached())
        return 1;
    traffic = &counter;
    const int result = Bench::runBenchmarks(&argc, argv);
    traffic = nullptr;
    proxy = nullptr;
    return result;
}
