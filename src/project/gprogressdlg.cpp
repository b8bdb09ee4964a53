#include "gprogressdlg.h"

#include "csprojectrecord.h"
#include "gcarddevice.h"
#include "gdbutil.h"
#include "gcpudevice.h"
#include "gdiagramservices.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "gieddevice.h"
#include "gmessagebox.h"
#include "gpowerdevices.h"
#include "gprojectsaveguard.h"
#include "gprojectservices.h"
#include "gproperty.h"
#include "grtudevice.h"
#include "glog.h"
#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "gproobject.h"
#include "gtextdirection.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QSpacerItem>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The override cursor a job sets, restored however the job ends.
class JobCursor
{
public:
    ~JobCursor() { restore(); }
    void set()
    {
        if (!m_set)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_set = true;
    }
    void restore()
    {
        if (m_set)
            QApplication::restoreOverrideCursor();
        m_set = false;
    }

private:
    bool m_set = false;
};

void logLoadFailure(int line, const QSqlQuery &query, const char *where)
{
    writeLog(QStringLiteral("gprogressdlg  line: ") + QString::number(line) + QLatin1String("\r\n")
             + QLatin1String("query database : Exec sql failed! in ") + QLatin1String(where) + QLatin1String("\r\n")
             + query.lastQuery() + QLatin1String("\r\n") + query.lastError().text());
}

} // namespace

GProgressDlg::GProgressDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "GProgressDlg"));
    setModal(modal);

    GProgressDlgLayout = new QGridLayout(this);
    GProgressDlgLayout->setObjectName(QStringLiteral("GProgressDlgLayout"));
    GProgressDlgLayout->setContentsMargins(0, 0, 0, 0);

    frame3 = new QFrame(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setFrameShape(QFrame::Box);
    frame3->setFrameShadow(QFrame::Sunken);
    frame3Layout = new QGridLayout(frame3);
    frame3Layout->setObjectName(QStringLiteral("frame3Layout"));

    progressBar1 = new QProgressBar(frame3);
    progressBar1->setObjectName(QStringLiteral("progressBar1"));
    progressBar1->setAlignment(Qt::AlignCenter);
    progressBar1->setTextVisible(true);
    progressBar1->setRange(0, 100);
    progressBar1->setValue(25);
    frame3Layout->addWidget(progressBar1, 0, 0, 1, 3);

    textLabel_msg = new QLabel(frame3);
    textLabel_msg->setObjectName(QStringLiteral("textLabel_msg"));
    frame3Layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    frame3Layout->addWidget(textLabel_msg, 1, 1);
    frame3Layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);

    GProgressDlgLayout->addWidget(frame3, 0, 0);
    languageChange();
    resize(QSize(379, 69).expandedTo(minimumSizeHint()));
    m_timerId = startTimer(10);
}

void GProgressDlg::languageChange()
{
    textLabel_msg->setText(tr("Data loading...Please wait!"));
}

void GProgressDlg::setMode(int mode, GGraphView *view)
{
    m_mode = mode;
    m_view = view;
    textLabel_msg->setText(mode == Load ? tr("Data loading...Please wait!") : tr("Data saving...Please wait!"));
}

// The bar repaints at a bounded rate, not once per device: a value that
// follows the last shown one within the interval waits for the next one or
// for the end of the job.
void GProgressDlg::slotCurPort(int n)
{
    constexpr int kRepaintInterval = 50;   // ms
    m_pendingProgress = n;
    if (m_paintClock.isValid() && m_paintClock.elapsed() < kRepaintInterval && n < progressBar1->maximum())
        return;
    m_paintClock.start();
    progressBar1->setValue(n);
    m_pendingProgress = -1;
}

void GProgressDlg::flushProgress()
{
    if (m_pendingProgress >= 0)
        progressBar1->setValue(m_pendingProgress);
    m_pendingProgress = -1;
}

void GProgressDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QDialog::timerEvent(event);
        return;
    }
    runJob();
}

void GProgressDlg::runJob()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
    if (m_mode == Load)
        loadData();
    else
        saveData();
}

// Only the job ends the dialog.
void GProgressDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

// ---------------------------------------------------------------------------
// Load

void GProgressDlg::loadData()
{
    // Every row is read before a window exists: a project that cannot be
    // read opens nothing, and the user is told why.
    ProjectRows rows;
    QString reason;
    if (!readRows(gGlobal->currentProjectId, rows, &reason)) {
        GMessageBox box(GMessageBox::Warning, tr("Open Project"),
                        tr("The project could not be read from the database; nothing was opened.\n%1").arg(reason),
                        GMessageBox::NoButton, parentWidget());
        box.addButton(tr("Ok"), GMessageBox::AcceptRole);
        box.exec();
        reject();
        return;
    }

    GProjectServices *services = GProjectServices::instance();
    auto *view = new GGraphView(nullptr, "GGraphView");
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(gGlobal->projectName);
    view->realTimeWindow = services->realTimeWindow();
    if (auto *panel = qobject_cast<GProperty *>(services->propertyPanel()))
        connect(view, &GGraphView::sigShowProperty, panel, &GProperty::dealShowProperty);
    m_view = view;

    auto *graph = new GGraph;
    graph->resetSize();
    graph->setGraphView(view);
    view->setGraph(graph);
    view->refresh(QString());
    if (QMdiArea *workspace = services->workspace()) {
        QMdiSubWindow *window = workspace->addSubWindow(view);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->showMaximized();
        workspace->setActiveSubWindow(window);
    } else {
        view->showMaximized();
    }
    view->redraw();

    loadDevices(gGlobal->currentProjectId, rows);
    accept();
}

// Every row of the project: the ones that opening it read, or else read
// now, one statement per table. The device count, the rack (the first row of
// category 3) and the device rows in the order the database returned them
// come from the CsDevice rows.
bool GProgressDlg::readRows(int projectId, ProjectRows &rows, QString *reason)
{
    rows.records = CsProjectRows::takeKept(projectId);
    if (!rows.records) {
        rows.records = std::make_unique<CsProjectRows>();
        QSqlQuery query(*gGlobal->database);
        if (!rows.records->read(query, projectId)) {
            logLoadFailure(__LINE__, query, "GProgressDlg::loadData()");
            *reason = query.lastError().text();
            return false;
        }
    }
    static const QStringList columns = {QStringLiteral("Category"), QStringLiteral("ConnectionType")};
    const QList<int> &ids = rows.records->deviceIds();
    rows.count = int(ids.size());
    for (int id : ids) {
        QVariantList values;
        rows.records->deviceRow(id, columns, values);
        bool number = false;
        if (rows.rackId == 0 && values.at(0).toInt(&number) == 3 && number)
            rows.rackId = id;
        rows.devices.append({id, GDb::textOf(values.at(0)), GDb::textOf(values.at(1))});
    }
    return true;
}

// The rack first, then a device object per row in the order the database
// returned them, each placed through the rack.
void GProgressDlg::loadDevices(int projectId, ProjectRows &rows)
{
    JobCursor cursor;
    CsProjectRows::Scope recordsFromRows(rows.records.get());
    progressBar1->setRange(0, rows.count + 1);
    int counter = 1;
    auto step = [this, &counter](int by = 1) {
        counter += by;
        slotCurPort(counter);
    };

    cursor.set();
    GGraph *graph = m_view->graph;
    GRtuDevice *rack = nullptr;
    if (rows.rackId != 0) {
        counter = 2;
        slotCurPort(counter);
        rack = new GRtuDevice(rows.rackId);
        graph->items.append(rack);
    }

    bool unplaced = false;
    int skipped = 0;
    for (const DeviceRow &row : std::as_const(rows.devices)) {
        const int id = row.id;
        const QString &category = row.category;
        const QString &connection = row.connection;
        const bool known = category == QLatin1String("1") || category == QLatin1String("6")
                || category == QLatin1String("2") || category == QLatin1String("4")
                || category == QLatin1String("8") || category == QLatin1String("7")
                || (category == QLatin1String("5")
                    && (connection == QLatin1String("CHARGER") || connection == QLatin1String("PS")));
        // Every device stands on the rack; without one there is nowhere to
        // put it, and its row stays as it is.
        if (known && !rack) {
            unplaced = true;
            step();
            continue;
        }
        bool placed = true;
        GMeta *device = nullptr;
        if (category == QLatin1String("1")) {
            auto *ied = new GIedDevice(id);
            device = ied;
            graph->items.append(ied);
            placed = rack->setIedAt(ied, ied->getRecord()->IedIndex);
        } else if (category == QLatin1String("6")) {
            auto *meter = new GPMDevice(id);
            device = meter;
            graph->items.append(meter);
            placed = rack->setPowerMeterAt(meter->getRecord()->IedIndex, meter->getRecord()->PmIndex, meter);
        } else if (category == QLatin1String("2")) {
            auto *card = new GCardDevice(id);
            device = card;
            graph->items.append(card);
            placed = rack->setCardAt(card, card->slot());
        } else if (category == QLatin1String("4") || category == QLatin1String("8")) {
            auto *cpu = new GCpuDevice(id, graph);
            graph->items.append(cpu);
            rack->addCpu(cpu);
            const QString cpuConnection = cpu->getRecord()->ConnectionType;
            if (cpuConnection.contains(QLatin1String("Com")))
                step();
            if (cpuConnection.contains(QLatin1String("1LAN")))
                step();
        } else if (category == QLatin1String("5") && connection == QLatin1String("CHARGER")) {
            auto *charger = new GChargerDevice(id);
            graph->items.append(charger);
            rack->addCharger(charger);
        } else if (category == QLatin1String("5") && connection == QLatin1String("PS")) {
            auto *supply = new GPSDevice(id);
            graph->items.append(supply);
            rack->addPowerSupply(supply);
        } else if (category == QLatin1String("7")) {
            auto *modem = new GModemDevice(id);
            device = modem;
            graph->items.append(modem);
            placed = rack->setModemAt(modem, modem->slot());
        }
        if (!placed) {
            // A device the rack cannot take is left out of the diagram; its
            // row stays as it is.
            writeLog(QStringLiteral("Project %1: device %2 does not fit the place stored in its row.").arg(projectId).arg(id));
            graph->items.removeOne(device);
            delete device;
            ++skipped;
        }
        step();
    }
    if (unplaced)
        writeLog(QStringLiteral("Project %1 has devices but no rack; they are not shown.").arg(projectId));
    if (skipped > 0) {
        GMessageBox box(GMessageBox::Warning, tr("Warning"),
                        tr("%1 device(s) of this project do not fit the places stored for them and are not shown.")
                                .arg(isolated(skipped)),
                        GMessageBox::NoButton, this);
        box.addButton(tr("Ok"), GMessageBox::AcceptRole);
        box.exec();
    }
    m_view->redraw();
    cursor.restore();
    step();
    flushProgress();
}

// ---------------------------------------------------------------------------
// Save

void GProgressDlg::saveData()
{
    GGraphView *view = m_view;
    if (!view || !view->graph) {
        accept();
        return;
    }
    progressBar1->setRange(0, int(view->graph->items.size() + view->deletedItems.size()) + 1);
    JobCursor cursor;
    cursor.set();
    connect(view, &GGraphView::sigCurPort, this, &GProgressDlg::slotCurPort);
    if (m_mode == SaveNewVersion) {
        // The project's row takes the raised version first (the rack takes
        // it with the save), and both are one change: both stand or neither.
        QSqlQuery &query = *gGlobal->query;
        CsProjectRecord *project = gGlobal->currentProject;
        bool ok = false;
        bool told = false;   // the user has heard of the failure already
        bool older = false;  // the database went back to an older save
        bool landed = false; // it holds this window's save whose outcome was unknown
        QString newer;
        // Refused before the change begins: the user reads why while no row
        // is held.
        if (!view->checkIedAddresses())
            told = true;
        for (bool again = !told; again;) {
            again = false;
            const QString version = gGlobal->projectVersion;
            const QString recordVersion = project ? project->ProjectVersion : QString();
            const QString buildDate = project ? project->BuildDate : QString();
            newer.clear();
            told = false;
            older = false;
            landed = false;
            ok = GGlobal::beginTransaction(query);
            if (ok) {
                GGlobal::afterRollback(query, [version, project, recordVersion, buildDate] {
                    gGlobal->projectVersion = version;
                    if (project && project == gGlobal->currentProject) {
                        project->ProjectVersion = recordVersion;
                        project->BuildDate = buildDate;
                    }
                });
                // The row is claimed as the version is raised in it: a save
                // by another copy since this one read the project refuses
                // this save before anything is written.
                if (project) {
                    const GProjectSaveGuard::Result claimed = GProjectSaveGuard::claim(query, *project, &newer, true);
                    ok = claimed == GProjectSaveGuard::Claimed;
                    older = claimed == GProjectSaveGuard::Older;
                    landed = claimed == GProjectSaveGuard::Landed;
                } else {
                    ok = gGlobal->saveProjectNewVersion();
                }
                view->setProjectRowClaimed(project != nullptr);
                // The window's save, part of this change, leaves the
                // telling of a failure to its end here.
                if (ok)
                    ok = view->saveProject();
                view->setProjectRowClaimed(false);
                ok = GGlobal::endTransaction(query, ok);
            }
            // Saved over what the database holds, every device written
            // afresh: the window's own earlier save at once, a database
            // that lost the saves since the window's last one when the user
            // says so.
            if (!ok && (older || landed)) {
                told = true;
                GDiagramServices::instance()->setSaveEnabled(true);
                again = (landed || GGraphView::askSaveOverOlder(this, newer)) && GProjectSaveGuard::takeOlder(*project);
                view->setSaveOver(again);
            }
        }
        view->setSaveOver(false);
        // Any other failure, from the first step to the commit, is told
        // here; "Save" stays at hand for another try.
        if (!ok && !told) {
            GDiagramServices::instance()->setSaveEnabled(true);
            if (!newer.isEmpty())
                GGraphView::tellNewerVersion(this, newer);
            else
                GGraphView::tellSaveFailed(this);
        } else if (ok) {
            GGraphView::tellSavedAfterSilence(this);
        }
    } else {
        view->saveProject();
    }
    flushProgress();
    cursor.restore();
    GProjectServices::instance()->refreshStatusBar();
    accept();
}
