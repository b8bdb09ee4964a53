// Drives the project and project-group import with arbitrary texts against an
// in-memory SQLite database built from the program's schema, holding one group
// with one project, so that the name clash is reachable. Every input runs in a
// transaction that is rolled back afterwards: each starts from the same
// database.
//
// Input: [mode] text bytes (UTF-8)...
//   mode % 4: 0 project import into the header's group, 1 project import into
//             the fixed group, 2 group import, 3 read only;
//   mode / 4 % 3: the answer to the name clash (Overwrite, Create New, Cancel).
//
// Checked: a project that was imported exports again as a text that reads
// back with exactly its rows, loads into a diagram through the project
// loader (devices it cannot place are left out, never placed), and the
// import answers only its result codes.

#include "gexchangefile.h"
#include "fuzzdatabase.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "gprogressdlg.h"
#include "gprojectservices.h"
#include "gproobject.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QSqlDatabase *database = nullptr;

void fail(const char *what)
{
    FuzzDatabase::fail("fuzz_project_import", what);
}

bool run(const QString &statement)
{
    return FuzzDatabase::run(*database, statement);
}

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_project_import";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    // The loader tells about devices it leaves out in a message box: it is
    // answered at once.
    auto *answer = new QTimer;
    QObject::connect(answer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    answer->start(1);

    database = FuzzDatabase::open("fuzz_project_import");
    if (!run(QStringLiteral("insert into CsProjectGroup (Id, Name) values (1, 'Fuzz group')"))
        || !run(QStringLiteral("insert into CsProject (Id, Name, ProjectGroupId, ProjectVersion, BuildDate) "
                               "values (1, 'Fuzz project', 1, '1.0.0', '2024-01-01 00:00:00')"))
        || !run(QStringLiteral("insert into CsDevice (Id, ProjectId, Category) values (1, 1, 3)"))
        || !run(QStringLiteral("insert into CsPointAi (Id, ProjectId, DeviceId) values (1, 1, 1)")))
        fail("seed rows refused");

    gGlobal->propertyHub = new GProObject;
}

// Opens the project and loads it into a diagram as the program does; the
// diagram goes again afterwards.
void loadIntoDiagram(int projectId)
{
    GOpenProject::open(projectId);
    {
        GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
        loader.setMode(GProgressDlg::Load, nullptr);
        if (loader.exec() != QDialog::Accepted)
            fail("the loader did not finish");
        delete loader.view();
    }
    GOpenProject::close();
    gGlobal->propertyHub->clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!gGlobal)
        setUp();
    if (size < 1 || size > 1 << 20)
        return 0;
    const int mode = data[0] % 4;
    const auto answer = static_cast<GProjectImporter::ClashAnswer>(data[0] / 4 % 3);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    if (mode == 3) {
        GProjectText read;
        const GProjectText::Result result = read.read(text);
        if (result != GProjectText::Ok && (result < GProjectText::GroupKind || result > GProjectText::Malformed))
            fail("unknown read result");
        GExchange::GroupText group;
        GExchange::readGroupText(text, group);
        return 0;
    }

    QSqlQuery &query = *gGlobal->query;
    if (!GGlobal::beginTransaction(query))
        fail("no transaction");
    if (mode == 2) {
        const int result = GExchange::importGroupText(*gGlobal, text);
        if (result < GExchange::GroupOk || result > GExchange::GroupWriteFailed)
            fail("unknown group result");
    } else {
        GProjectImporter importer(*gGlobal);
        importer.setClashQuestion([answer](const GProjectImporter::Clash &) { return answer; });
        const int projectId = FuzzDatabase::importProject("fuzz_project_import", importer, text, mode == 0 ? -1 : 1);
        if (projectId != 0)
            loadIntoDiagram(projectId);
    }
    GGlobal::endTransaction(query, false);
    return 0;
}
