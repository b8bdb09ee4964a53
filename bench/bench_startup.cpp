// The program's start on a database: connecting to it (which brings it up to
// date), the check of every power meter it holds against the setup registers
// its values give, and the main window with its library, as the start-up
// makes them. Measured on the seeded database and on one that holds 64
// copies of the largest project the rack allows (ten IEDs and power meters
// each), the copies made by the program's own export and import; the second
// should cost little more than the first. Beside its time each benchmark
// reports the statements that reached the database once it was connected.
//
//   bench_startup [--benchmark_filter=...]   (runs in a temporary installation)
#include "benchproject.h"
#include "gmainwindow.h"
#include "gpmlayout.h"
#include "sqlstatementcounter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <memory>

namespace {

constexpr int kCopies = 64;
const QString kLargeDatabase = QStringLiteral("largest64");

TestInstallation *installation = nullptr;

// The application object on the installation's database of that name,
// connected; nullptr when the connection failed.
GGlobal *connectTo(const QString &database)
{
    gGlobal = new GGlobal;
    gGlobal->propertyHub = new GProObject;
    installation->connectionTo(gGlobal);
    gGlobal->dbName = database;
    if (!gGlobal->loadSystemParam() || !gGlobal->connectDatabase())
        return nullptr;
    return gGlobal;
}

void disconnect()
{
    const QString name = gGlobal && gGlobal->database ? gGlobal->database->connectionName() : QString();
    delete gMainWindow;
    gMainWindow = nullptr;
    delete gGlobal->currentProject;
    delete gGlobal->propertyHub;
    delete gGlobal->query;
    delete gGlobal->dbManager;
    delete gGlobal;
    gGlobal = nullptr;
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

// What one start took: its statements once connected (those of the meters'
// check and the window) and the milliseconds of each step.
struct Steps
{
    long long statements = 0;
    double connect = 0;
    double meters = 0;
    double window = 0;
};

// The program's start after the login: connect, check the meters, make the
// main window. False when a step failed.
bool start(const QString &database, Steps *steps)
{
    QElapsedTimer clock;
    clock.start();
    if (!connectTo(database))
        return false;
    const qint64 connected = clock.nsecsElapsed();
    SqlStatementCounter counter(*gGlobal->database);
    QString why;
    if (!GPmLayout::convertDatabase(*gGlobal->query, &why))
        return false;
    const qint64 checked = clock.nsecsElapsed();
    gMainWindow = new GMainWindow;
    if (steps) {
        steps->statements += counter.count();
        steps->connect += connected / 1e6;
        steps->meters += (checked - connected) / 1e6;
        steps->window += (clock.nsecsElapsed() - checked) / 1e6;
    }
    return true;
}

void BM_StartUp(benchmark::State &state, const QString &database)
{
    Steps steps;
    for (auto _ : state) {
        const bool started = start(database, &steps);
        state.PauseTiming();
        disconnect();
        state.ResumeTiming();
        if (!started) {
            state.SkipWithError("the start failed");
            return;
        }
    }
    const auto perRun = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["statements"] = perRun(double(steps.statements));
    state.counters["connect_ms"] = perRun(steps.connect);
    state.counters["meters_ms"] = perRun(steps.meters);
    state.counters["window_ms"] = perRun(steps.window);
}

// The largest project and its copies, through the program's export and
// import (what a copy and paste does), in the database of that name.
bool buildCopies(const QString &database)
{
    if (!connectTo(database))
        return false;
    const int largest = Bench::buildLargestProject();
    const int group = Sample::createGroup(QStringLiteral("Copies"));
    bool ok = largest != 0 && group != 0 && gGlobal->exportProject(QString(), largest) == 0;
    for (int i = 1; ok && i < kCopies; ++i) {
        int id = 0;
        ok = gGlobal->importProject(QString(), &id, group) == 0;
    }
    disconnect();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    TestInstallation here;
    if (!here.isValid())
        return 1;
    installation = &here;
    here.writeFile(QStringLiteral("init/language.ini"), "English");
    gLanguageManager = new GLanguageManager;
    const QString seed = here.database().name;
    if (!QFile::copy(here.filePath(QStringLiteral("database/%1.db").arg(seed)),
                     here.filePath(QStringLiteral("database/%1.db").arg(kLargeDatabase)))
        || !buildCopies(kLargeDatabase))
        return 1;
    // A first start on each database, as after the build that made it.
    for (const QString &database : {seed, kLargeDatabase}) {
        if (!start(database, nullptr))
            return 1;
        disconnect();
    }
    benchmark::RegisterBenchmark("BM_StartUp/seed", BM_StartUp, seed)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_StartUp/largest64", BM_StartUp, kLargeDatabase)->Unit(benchmark::kMillisecond);
    const int result = Bench::runBenchmarks(&argc, argv);
    delete gLanguageManager;
    gLanguageManager = nullptr;
    return result;
}
