#include "gprogressdlg.h"

#include "gcarddevice.h"
#include "gcpudevice.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "gieddevice.h"
#include "gpowerdevices.h"
#include "gprojectservices.h"
#include "gproperty.h"
#include "grtudevice.h"
#include "glog.h"
#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "gproobject.h"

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

void GProgressDlg::slotCurPort(int n)
{
    progressBar1->setValue(n);
}

void GProgressDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QDialog::timerEvent(event);
        return;
    }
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

    loadDevices(gGlobal->currentProjectId);
    accept();
}

// The rack first (the first row of category 3), then a device object per row
// in the order the database returns them, each placed through the rack.
void GProgressDlg::loadDevices(int projectId)
{
    JobCursor cursor;
    QSqlQuery query(*gGlobal->database);
    const QString project = QString::number(projectId);
    if (!query.exec(QLatin1String("select count(*) from CsDevice where projectid = ") + project)) {
        logLoadFailure(__LINE__, query, "GProgressDlg::loadData()-count");
        return;
    }
    progressBar1->setRange(0, (query.next() ? query.value(0).toInt() : 0) + 1);
    int counter = 1;
    auto step = [this, &counter](int by = 1) {
        counter += by;
        slotCurPort(counter);
    };

    if (!query.exec(QLatin1String("select CsDevice.id, DeviceID, CsDevice.Name, CsDevice.Category from CsDevice "
                                  "where projectid = ") + project + QLatin1String(" and Category = 3"))) {
        logLoadFailure(__LINE__, query, "GProgressDlg::loadData()");
        return;
    }
    cursor.set();
    GGraph *graph = m_view->graph;
    GRtuDevice *rack = nullptr;
    if (query.next()) {
        counter = 2;
        slotCurPort(counter);
        rack = new GRtuDevice(query.value(0).toInt());
        graph->items.append(rack);
    }

    if (!query.exec(QLatin1String("select CsDevice.id, DeviceID, CsDevice.Name, CsDevice.Category, "
                                  "CsDevice.ConnectionType from CsDevice where projectid = ") + project)) {
        logLoadFailure(__LINE__, query, "GProgressDlg::loadData()");
        return;
    }
    bool unplaced = false;
    while (query.next()) {
        const int id = query.value(0).toInt();
        const QString category = query.value(3).toString();
        const QString connection = query.value(4).toString();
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
        if (category == QLatin1String("1")) {
            auto *ied = new GIedDevice(id);
            graph->items.append(ied);
            placed = rack->setIedAt(ied, ied->getRecord()->IedIndex);
        } else if (category == QLatin1String("6")) {
            auto *meter = new GPMDevice(id);
            graph->items.append(meter);
            placed = rack->setPowerMeterAt(meter->getRecord()->IedIndex, meter->getRecord()->PmIndex, meter);
        } else if (category == QLatin1String("2")) {
            auto *card = new GCardDevice(id);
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
            graph->items.append(modem);
            placed = rack->setModemAt(modem, modem->slot());
        }
        if (!placed)
            writeLog(QStringLiteral("Project %1: device %2 does not fit the place stored in its row.").arg(projectId).arg(id));
        step();
    }
    if (unplaced)
        writeLog(QStringLiteral("Project %1 has devices but no rack; they are not shown.").arg(projectId));
    m_view->redraw();
    cursor.restore();
    step();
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
        // The rack takes the raised version with the save; the project row
        // takes it only when the save went through.
        const QString current = gGlobal->projectVersion;
        gGlobal->incrementProjectVersion(true);
        const bool saved = view->saveProject();
        gGlobal->projectVersion = current;
        if (saved)
            gGlobal->saveProjectNewVersion();
    } else {
        view->saveProject();
    }
    cursor.restore();
    accept();
}
