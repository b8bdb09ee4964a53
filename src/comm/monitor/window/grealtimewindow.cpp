/*
 * Builds the tabbed monitor frame and connects it to one communication thread, GRealTask.
 * startEngine creates the protocol and point tables, copies what the thread needs into a setup and
 * starts it; the thread answers with posted events, which event and apply turn into widget
 * changes. stopEngine moves the thread from realTask_ to endingTask_ and removes those tables, and
 * waitStopped joins and deletes it. Message lines collect in pendingMessages under messageLock
 * until a flush moves them to the pane. Texts depending on the language are set again by
 * languageChange from the definitions file and the translations.
 */
#include "grealtimewindow.h"

#include "gcolumnroles.h"
#include "gcommservices.h"
#include "gconfreader.h"
#include "gdomanualcommanddlg.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "gnotice.h"
#include "grealdecode.h"
#include "grealstatustable.h"
#include "grealtable.h"
#include "grealtask.h"
#include "grealtimesetting.h"

#include "cspoint.h"
#include "csprojectrecord.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QTextEdit>
#include <QTime>

namespace {

// Both the constructor and languageChange pass this to getConfFile, so the tables are first loaded
// and later reloaded from the same kind of file.
constexpr int kConfigurationDefinitions = 6;

// The pages in the order of their tabs, with their labels.
const struct
{
    // Serves as the page's object name and its key in the pages map; dealTabChange also picks the
    // request by it, so a changed name must change there too.
    const char *name;
    // Only marked for translation here; languageChange passes it to tr, so the context given must
    // stay the class name.
    const char *label;
} kPages[] = {
    {"tabPage_Messages", QT_TRANSLATE_NOOP("GRealTimeWindow", "Messages")},
    {"tabPage_Status", QT_TRANSLATE_NOOP("GRealTimeWindow", "Status")},
    {"tabPage_ProtocolStatus", QT_TRANSLATE_NOOP("GRealTimeWindow", "Protocol Status")},
    {"tabPage_LANStatus", QT_TRANSLATE_NOOP("GRealTimeWindow", "LAN Status")},
    {"tabPage_SystemEvents", QT_TRANSLATE_NOOP("GRealTimeWindow", "System Events")},
    {"tabPage_Events", QT_TRANSLATE_NOOP("GRealTimeWindow", "SOE Events")},
    {"tabPage_Ai", QT_TRANSLATE_NOOP("GRealTimeWindow", "Ai List")},
    {"tabPage_Di", QT_TRANSLATE_NOOP("GRealTimeWindow", "Di List")},
    {"tabPage_Do", QT_TRANSLATE_NOOP("GRealTimeWindow", "Do List")},
    {"tabPage_Acc", QT_TRANSLATE_NOOP("GRealTimeWindow", "Acc List")},
    {"tabPage_Setting", QT_TRANSLATE_NOOP("GRealTimeWindow", "Setting")},
};

// Ties a point table to its page, its layout and the section it is loaded from. The table name is
// also the key of pointLayouts and what pointTable searches for.
struct PointTab
{
    const char *page;
    const char *layout;
    const char *table;
    const char *section;
};

// In the order the tables are built and removed.
const PointTab kPointTabs[] = {
    {"tabPage_Ai", "TabPage_AiLayout", "table_ai", "realAi_DNP"},
    {"tabPage_Di", "TabPage_DiLayout", "table_di", "realDi_DNP"},
    {"tabPage_Acc", "TabPage_AccLayout", "table_acc", "realAcc_DNP"},
    {"tabPage_Do", "TabPage_DoLayout", "table_do", "realDo_DNP"},
};

// Text that is no number counts as 0: " 1.5 " gives 1.5, while an empty gain or offset cell gives
// 0.
double number(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

// The pages come first because each table needs its page as parent, and languageChange comes after
// the tables because it uses the event and status tables without a null test. The protocol and
// point tables do not exist yet; startEngine adds them.
GRealTimeWindow::GRealTimeWindow(QWidget *parent, const char *name) : QFrame(parent)
{
    setObjectName(QLatin1String(name ? name : "GRealTimeWindow"));
    const QString confFile = gLanguageManager ? gLanguageManager->getConfFile(kConfigurationDefinitions) : QString();

    // The tabs are added with empty labels, which languageChange fills in later.
    tabWidget_ = new QTabWidget(this);
    tabWidget_->setObjectName(QStringLiteral("tabWidget"));
    tabWidget_->setTabPosition(QTabWidget::South);
    tabWidget_->setTabShape(QTabWidget::Rounded);
    for (const auto &entry : kPages)
        addPage(entry.name);
    QWidget *messages = page(QStringLiteral("tabPage_Messages"));
    QWidget *status = page(QStringLiteral("tabPage_Status"));
    QWidget *lan = page(QStringLiteral("tabPage_LANStatus"));
    QWidget *system = page(QStringLiteral("tabPage_SystemEvents"));
    QWidget *soe = page(QStringLiteral("tabPage_Events"));
    QWidget *settingPage = page(QStringLiteral("tabPage_Setting"));

    textEdit = new QTextEdit(messages);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setReadOnly(true);
    textEdit->document()->setMaximumBlockCount(kMaxPaneLines);
    pageLayout(messages, "TabPage_MessagesLayout")->addWidget(textEdit, 0, 0, 1, 3);

    // The number of widths sets the number of columns, here five and six for the SOE table below,
    // and must agree with the headings set in languageChange.
    List_View_SystemEvents = eventTable(system, "List_View_SystemEvents", {60, 70, 75, 60, 500});
    pageLayout(system, "TabPage_SystemEventsLayout")->addWidget(List_View_SystemEvents, 0, 0, 1, 3);

    List_View_Events = eventTable(soe, "List_View_Events", {60, 70, 75, 60, 60, 500});
    pageLayout(soe, "TabPage_EventsLayout")->addWidget(List_View_Events, 0, 0, 1, 3);

    // The command page takes the room its buttons need in either language.
    setting = new GRealTimeSetting(this, settingPage, "setting");
    auto *settingLayout = new QGridLayout(settingPage);
    settingLayout->setContentsMargins(0, 0, 0, 0);
    settingLayout->addWidget(setting, 0, 0);

    table1_4 = new GRealStatusTable(status, "table1_4");
    table1_4->loadDefine(confFile, QStringLiteral("csRealTimeStatus"), QString());
    pageLayout(status, "TabPage_StatusLayout")->addWidget(table1_4, 0, 0, 1, 3);
    table1_6 = new GRealStatusTable(lan, "table1_6");
    table1_6->loadDefine(confFile, QStringLiteral("csRealTimeLANStatus"), QString());
    table1_6->setColumnWidth(1, 130);
    pageLayout(lan, "TabPage_LANStatusLayout")->addWidget(table1_6, 0, 0, 1, 3);

    // Also the first reading of the system event texts, which startEngine later copies for the
    // thread.
    languageChange();

    // These lines carry no time. As the flag stays false, flushMessages leaves them waiting until
    // another line is added, and they then come out ahead of it.
    pendingMessages << QStringLiteral("<b>Zandrel - Real Time Window Engine Initiated.</b>") << QString();
    hasPendingMessages = false;
    connect(tabWidget_, &QTabWidget::currentChanged, this, &GRealTimeWindow::dealTabChange);
    setMinimumSize(200, 150);
    manualCommandDlg = new GDoManualCommandDlg(this, nullptr, false);
}

// The thread holds a pointer to the command page's commandState and its last events still write to
// the child widgets, so it must have ended before the base class destroys the children.
GRealTimeWindow::~GRealTimeWindow()
{
    stopEngine();
    waitStopped();
}

QWidget *GRealTimeWindow::addPage(const char *name)
{
    auto *page = new QWidget(tabWidget_);
    page->setObjectName(QLatin1String(name));
    tabWidget_->addTab(page, QString());
    pages.insert(page->objectName(), page);
    return page;
}

void GRealTimeWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QFrame::changeEvent(event);
}

// Runs once from the constructor and again at each language change. The event texts must be read
// before retextEventRows, which looks them up for the rows already shown.
void GRealTimeWindow::languageChange()
{
    for (const auto &entry : kPages)
        tabWidget_->setTabText(tabWidget_->indexOf(page(QLatin1String(entry.name))), tr(entry.label));
    List_View_SystemEvents->setHorizontalHeaderLabels(
        {tr("Sequence"), tr("Date"), tr("Time"), tr("Event#"), tr("Description")});
    List_View_Events->setHorizontalHeaderLabels(
        {tr("Sequence"), tr("Date"), tr("Time"), tr("Channel#"), tr("Status"), tr("Description")});
    setProtocolStatusTitles();
    // The status tables' rows and the events' texts come from the
    // definitions of the language.
    const QString confFile = gLanguageManager ? gLanguageManager->getConfFile(kConfigurationDefinitions) : QString();
    // parseDefineFile adds to the map, so without this a number absent from the new file would
    // keep its text in the earlier language.
    systemEventTexts.clear();
    parseDefineFile(confFile, QStringLiteral("csRealTimeSystemEvents"), QString());
    retextEventRows();
    table1_4->reloadDefine(confFile);
    table1_6->reloadDefine(confFile);
    // The point tables of a running monitor too; their values come again
    // with the next poll.
    for (const PointTab &tab : kPointTabs)
        if (GRealTable *table = pointTable(QLatin1String(tab.table)))
            table->loadTable(QLatin1String(tab.section), 0);
}

// Does nothing while the engine is stopped, since the table exists only between startEngine and
// stopEngine.
void GRealTimeWindow::setProtocolStatusTitles()
{
    if (!List_View_ProtocolStatus)
        return;
    List_View_ProtocolStatus->setHorizontalHeaderLabels({tr("Item"), tr("Host_1: Master->RTU"), tr("Host_1: RTU->Master"),
                                                         tr("Host_2: Master->RTU"), tr("Host_2: RTU->Master")});
    const QStringList items = {tr("Address"), tr("Next FCB"), tr("Function Code Seq#"), tr("Function Code"),
                               tr("Function Name"), tr("Transport Seq#"), tr("Comm. Port Name"),
                               tr("AP Control Seq#"), tr("AP Control"), tr("AP Function")};
    // The ten rows match the list above and the row count in startEngine. Only column 0 is
    // written, so the values in columns 1 to 4 stay.
    for (int r = 0; r < 10; ++r) {
        // An existing cell is reused; a new one is made only the first time, and the table then
        // owns it.
        if (QTableWidgetItem *cell = List_View_ProtocolStatus->item(r, 0))
            cell->setText(items[r]);
        else
            List_View_ProtocolStatus->setItem(r, 0, new QTableWidgetItem(items[r]));
    }
}

// Gives null for a name that is not in kPages.
QWidget *GRealTimeWindow::page(const QString &objectName) const
{
    return pages.value(objectName);
}

// A widget can hold only one layout, so a page that gets one at each start must have lost its
// former one in stopEngine.
QGridLayout *GRealTimeWindow::pageLayout(QWidget *page, const char *name)
{
    auto *layout = new QGridLayout(page);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The table starts with one empty row. New events are inserted above it, so it stays at the bottom
// and rowCount is one more than the number of events.
QTableWidget *GRealTimeWindow::eventTable(QWidget *page, const char *name, const QList<int> &widths)
{
    auto *table = new QTableWidget(1, int(widths.size()), page);
    table->setObjectName(QLatin1String(name));
    for (int c = 0; c < widths.size(); ++c)
        table->setColumnWidth(c, widths[c]);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With sorting on, setting a cell could move the row while insertEventRows is still filling
    // it.
    table->setSortingEnabled(false);
    return table;
}

// Null while the engine is stopped, because stopEngine empties the list; callers that can run at
// such a time must test the result.
GRealTable *GRealTimeWindow::pointTable(const QString &name) const
{
    for (GRealTable *table : pointTables)
        if (table->objectName() == name)
            return table;
    return nullptr;
}

// Field 0 is the text and field 1 the event number: the fields "Restart" and "5" store "Restart"
// under 5. A missing or unreadable number stores the text under 0. False means that the file could
// not be read, and the map is then unchanged.
bool GRealTimeWindow::parseDefineFile(const QString &file, const QString &section, const QString &)
{
    if (!QFileInfo(file).isReadable())
        return false;
    QList<QStringList> lines;
    readConfSection(file, section, lines);
    // A later line with the same number replaces the earlier text.
    for (const QStringList &fields : std::as_const(lines)) {
        bool ok = false;
        const int number = fields.value(1).toInt(&ok, 10);
        systemEventTexts[ok ? number : 0] = fields.value(0);
    }
    return true;
}

// The tab widget is in no layout, so it has to follow the size of the frame by hand.
void GRealTimeWindow::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    tabWidget_->setGeometry(0, 0, width(), height());
}

// The tables must be built and loaded before the setup is filled, as the point rows are read back
// from their cells. A second call while the thread runs changes nothing.
void GRealTimeWindow::startEngine()
{
    if (realTask_)
        return;
    // One thread on the link at a time.
    waitStopped();
    QWidget *protocolPage = page(QStringLiteral("tabPage_ProtocolStatus"));
    protocolStatusLayout = pageLayout(protocolPage, "TabPage_ProtocolStatusLayout");
    List_View_ProtocolStatus = new QTableWidget(10, 5, protocolPage);
    List_View_ProtocolStatus->setObjectName(QStringLiteral("List_View_ProtocolStatus"));
    const int widths[] = {110, 200, 200, 200, 200};
    for (int c = 0; c < 5; ++c)
        List_View_ProtocolStatus->setColumnWidth(c, widths[c]);
    // Needed here because the constructor's call came before this table existed.
    setProtocolStatusTitles();
    List_View_ProtocolStatus->verticalHeader()->hide();
    List_View_ProtocolStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    protocolStatusLayout->addWidget(List_View_ProtocolStatus, 0, 0, 1, 3);

    for (const PointTab &tab : kPointTabs) {
        QWidget *p = page(QLatin1String(tab.page));
        QGridLayout *layout = pageLayout(p, tab.layout);
        auto *table = new GRealTable(p, tab.table);
        table->setRowCount(3);
        table->setColumnCount(3);
        table->loadTable(QLatin1String(tab.section), 0);
        layout->addWidget(table, 0, 0, 1, 3);
        pointLayouts.insert(QLatin1String(tab.table), layout);
        pointTables << table;
    }
    // The DO table alone gets the dialog, which belongs to the window and is used again at each
    // start.
    pointTable(QStringLiteral("table_do"))->setManualCommandDialog(manualCommandDlg);
    appendMessage(QStringLiteral("<font color=blue><b>Real Time Window Opened.</b></font>"));
    // A command left pending by the last run died with its thread.
    setting->startClean();

    // What the thread takes along: it reads nothing of the GUI side later.
    GRealTaskSetup setup;
    // Without the global object the setup keeps its own defaults for these values.
    if (gGlobal) {
        const GSettingsSnapshot settings = gGlobal->settingsSnapshot();
        setup.refreshInterval = settings.refreshInterval;
        setup.saveSoeLog = settings.saveSoeLog;
        setup.saveSystemLog = settings.saveSystemLog;
        setup.projectName = gGlobal->projectName;
        if (gGlobal->currentProject)
            for (const CsPointDiRecord *point : gGlobal->currentProject->freeDiPoints)
                setup.diChannelNames << point->ChannelName;
    }
    setup.words = MaintenanceLinkSettings::fromProgram(true);
    // Makes one entry for each table row in table order, so an entry's position equals its row. A
    // gain column of 0 means the table has no scaling, as for DI, and gain and offset keep their
    // defaults. An index that is no number becomes 0.
    auto rows = [this](const char *name, int gainColumn, int offsetColumn) {
        QList<GRealDecode::PointRow> list;
        GRealTable *table = pointTable(QLatin1String(name));
        for (int r = 0; r < table->rowCount(); ++r) {
            GRealDecode::PointRow row;
            row.index = table->text(r, GRealColumns::Index.column).trimmed().toInt();
            if (gainColumn > 0) {
                row.gain = number(table->text(r, gainColumn));
                row.offset = number(table->text(r, offsetColumn));
            }
            list << row;
        }
        return list;
    };
    setup.aiRows = rows("table_ai", GRealColumns::AiGain.column, GRealColumns::AiOffset.column);
    setup.diRows = rows("table_di", 0, 0);
    setup.accRows = rows("table_acc", GRealColumns::AccGain.column, GRealColumns::AccOffset.column);
    setup.eventTexts = systemEventTexts;
    // Both counts include the empty row that eventTable creates: a table without events gives 1.
    setup.soeCount = List_View_Events->rowCount();
    setup.systemEventCount = List_View_SystemEvents->rowCount();
    // A pointer, not a copy: the page and the thread work on the same marks, so the page has to
    // exist until the thread has been waited for.
    setup.commands = &setting->commandState;
    realTask_ = new GRealTask(this, setup);
    GRealTask *task = realTask_;
    // The window is the context object, so this runs in the GUI thread. The task is only compared,
    // not dereferenced, because waitStopped may already have deleted it; a thread that was not
    // asked to stop is left alone.
    connect(task, &QThread::finished, this, [this, task] {
        if (task == endingTask_)
            waitStopped();
    });
    // Started after the connection is made, so that even a thread that ends at once is noticed.
    realTask_->start();
}

// The GUI thread does not wait for the thread: a silent device would hold
// the window for the disconnect's reply wait. The thread's results that
// arrive meanwhile find no point tables and are dropped.
void GRealTimeWindow::stopEngine()
{
    // startEngine waits for an ending thread before it makes a new one, so endingTask_ is null
    // whenever realTask_ is set, and the assignment below loses no thread.
    if (!realTask_)
        return;
    realTask_->setRequest(0);
    endingTask_ = realTask_;
    // From here on isEngineRunning is false and dealTabChange sends no more requests, though the
    // thread may still be working.
    realTask_ = nullptr;
    delete List_View_ProtocolStatus;
    // apply and setProtocolStatusTitles test this pointer, so it must not keep the address of the
    // deleted table.
    List_View_ProtocolStatus = nullptr;
    delete protocolStatusLayout;
    protocolStatusLayout = nullptr;
    for (GRealTable *table : pointTables) {
        // The layout goes with its table, which leaves the page free for the new layout of the
        // next start.
        delete pointLayouts.take(table->objectName());
        delete table;
    }
    pointTables.clear();
}

// Blocks the GUI thread until the stopped thread is done. It is called by the finished handler, by
// startEngine and by the destructor; whichever comes first does the work and the later ones return
// at once.
void GRealTimeWindow::waitStopped()
{
    if (!endingTask_)
        return;
    // Must come before the delete, as a QThread may not be destroyed while it is running.
    endingTask_->wait();
    delete endingTask_;
    endingTask_ = nullptr;
    // What the thread posted before it ended comes first, in its order (its
    // disconnect lines among them): a flush it posted before the stop must
    // not carry the closing line.
    QCoreApplication::sendPostedEvents(this, GRealTaskEvent::eventType());
    appendMessage(QStringLiteral("<font color=blue><b>Real Time Window Closed.</b></font>"));
}

// Turns the tab shown into the thread's request. While a command is under way its request must not
// be overwritten: the Messages tab may be looked at, but a change to another tab leads back to the
// Setting page. That switch calls this slot once more, and the second call changes nothing because
// the page is already current.
void GRealTimeWindow::dealTabChange(int index)
{
    if (!realTask_)
        return;
    // The index can be -1 when no tab is current; the name is then empty and the request becomes
    // Idle.
    QWidget *shown = tabWidget_->widget(index);
    const QString name = shown ? shown->objectName() : QString();
    const int request = realTask_->request();
    if (request >= GRealTask::ResetRtu && request <= GRealTask::AckLanAlarms) {
        if (name != QLatin1String("tabPage_Messages"))
            tabWidget_->setCurrentWidget(page(QStringLiteral("tabPage_Setting")));
        return;
    }
    static const QMap<QString, int> requests = {
        {QStringLiteral("tabPage_Status"), 1}, {QStringLiteral("tabPage_ProtocolStatus"), 2},
        {QStringLiteral("tabPage_LANStatus"), 3}, {QStringLiteral("tabPage_Events"), 4},
        {QStringLiteral("tabPage_SystemEvents"), 5}, {QStringLiteral("tabPage_Ai"), 6},
        {QStringLiteral("tabPage_Di"), 7}, {QStringLiteral("tabPage_Do"), 9}, {QStringLiteral("tabPage_Acc"), 10},
    };
    // Messages and Setting are not in the map and give Idle; the Ai tab, for example, gives 6.
    realTask_->setRequest(requests.value(name, GRealTask::Idle));
}

// For the window's own lines, stamped with the current time; the thread's lines come through apply
// with the time they were made. The line shows only after the next flush.
void GRealTimeWindow::appendMessage(const QString &text)
{
    addPendingLine(QTime::currentTime(), text);
}

// Each call adds one line, so removing a single old line is enough to hold the limit. The result
// is rich text such as "[14:05:09] : text" with the time in blue, and tags in the text take effect
// in the pane.
void GRealTimeWindow::addPendingLine(const QTime &time, const QString &text)
{
    QMutexLocker lock(&messageLock);
    pendingMessages << QStringLiteral("[<font color=blue>") + time.toString(QStringLiteral("hh:mm:ss"))
                               + QStringLiteral("</font>] : ") + text;
    // A monitor left on a poll tab collects lines without a flush; only the
    // latest are kept.
    if (pendingMessages.size() > kMaxPendingLines)
        pendingMessages.removeFirst();
    hasPendingMessages = true;
}

// The list is swapped out under the lock and appended after its release, so a slow update of the
// pane holds up nobody who is adding a line. Lines added meanwhile wait for the next flush.
void GRealTimeWindow::flushMessages()
{
    QStringList lines;
    {
        QMutexLocker lock(&messageLock);
        if (!hasPendingMessages)
            return;
        hasPendingMessages = false;
        lines.swap(pendingMessages);
    }
    for (const QString &line : lines)
        textEdit->append(line);
}

// Runs in the GUI thread, which is why apply may touch widgets. The cast rests on the type test;
// other events must reach QFrame or the frame would stop working.
bool GRealTimeWindow::event(QEvent *e)
{
    if (e->type() != GRealTaskEvent::eventType())
        return QFrame::event(e);
    apply(*static_cast<GRealTaskEvent *>(e));
    return true;
}

namespace {

// The column of an event row whose text is the program's own: an SOE
// channel's state, a system event's description. The cell keeps what it
// says (the state, the event number) to be told again in another language.
constexpr int kEventTextColumn = 4;

// "E-12" gives 12; a text without a number after the second character gives 0.
int systemEventNumber(const QString &cell)   // "E-n"
{
    return cell.mid(2).toInt();
}

} // namespace

// Each row goes in at the top, so the last of a batch ends up first: A then B shows B above A.
// Fields beyond the last column are ignored, and a short row leaves its remaining cells empty.
void GRealTimeWindow::insertEventRows(QTableWidget *table, const QList<QStringList> &rows, bool soe)
{
    // Painting is held back until the whole batch and the widths are done.
    table->setUpdatesEnabled(false);
    for (const QStringList &row : rows) {
        table->insertRow(0);
        for (int c = 0; c < row.size() && c < table->columnCount(); ++c) {
            auto *cell = new QTableWidgetItem(row[c]);
            if (c == kEventTextColumn && soe) {
                const bool open = row[c] == GRealDecode::soeStateText(true);
                // Kept as a flag, so retextEventRows can write the state again without reading the
                // old text. A text other than the open one counts as not open and gets the red
                // square.
                cell->setData(Qt::UserRole, open);
                cell->setIcon(QIcon(GRealTable::stateSquare(open ? QColor(0, 255, 0) : QColor(255, 0, 0))));
            } else if (c == kEventTextColumn) {
                // A monitor started in another language wrote its own text.
                const int event = systemEventNumber(row.value(kEventTextColumn - 1));
                // The number comes from the column before: "E-7" there means the text of event 7
                // is looked up here.
                cell->setData(Qt::UserRole, event);
                cell->setText(GRealDecode::systemEventText(event, systemEventTexts));
            }
            table->setItem(0, c, cell);
        }
    }
    // The widths are the least a column gets; dates and times in the font
    // of the system may need more.
    for (int c = 0; c < table->columnCount(); ++c) {
        // Taken before the resize, which overwrites it. A column of 75 with contents needing 90
        // grows to 90; with contents needing 50 it stays at 75.
        const int least = table->columnWidth(c);
        table->resizeColumnToContents(c);
        table->setColumnWidth(c, qMax(least, table->columnWidth(c)));
    }
    table->setUpdatesEnabled(true);
}

// Rewrites the text column from the value saved in each cell by insertEventRows. The empty bottom
// row has no cells and is passed over.
void GRealTimeWindow::retextEventRows()
{
    for (int r = 0; r < List_View_Events->rowCount(); ++r) {
        if (QTableWidgetItem *cell = List_View_Events->item(r, kEventTextColumn))
            cell->setText(GRealDecode::soeStateText(cell->data(Qt::UserRole).toBool()));
    }
    for (int r = 0; r < List_View_SystemEvents->rowCount(); ++r) {
        if (QTableWidgetItem *cell = List_View_SystemEvents->item(r, kEventTextColumn))
            cell->setText(GRealDecode::systemEventText(cell->data(Qt::UserRole).toInt(), systemEventTexts));
    }
}

void GRealTimeWindow::tellLogFailure(bool soe, const QString &path, const QString &cause)
{
    const QString text = soe ? tr("The SOE log %1 cannot be written (%2). The events are shown but not logged.")
                             : tr("The system-event log %1 cannot be written (%2). The events are shown but not logged.");
    // Both values go into one arg call, so a "%2" that happens to be in the path is not taken for
    // a placeholder.
    noticeInstallationProblem(soe ? QStringLiteral("SOE log") : QStringLiteral("system-event log"),
                              text.arg(shownPath(path), cause));
}

// The page, dialog, event and status tables exist as long as the window and are used directly. The
// point and protocol tables may be gone when a late event arrives, so those cases test for null.
void GRealTimeWindow::apply(const GRealTaskEvent &e)
{
    switch (e.kind) {
    case GRealTaskEvent::Message:
        addPendingLine(e.time, e.text);
        break;
    case GRealTaskEvent::Flush:
        flushMessages();
        break;
    case GRealTaskEvent::Online:
        GCommServices::instance()->setOnline(e.value != 0);
        break;
    case GRealTaskEvent::DeviceTime:
        GCommServices::instance()->setDeviceTime(quint32(e.value));
        break;
    case GRealTaskEvent::TableValues:
        (e.table == GRealTaskEvent::StatusTable ? table1_4 : table1_6)->fillRows(e.text);
        break;
    case GRealTaskEvent::EventRows:
        insertEventRows(e.table == GRealTaskEvent::SoeTable ? List_View_Events : List_View_SystemEvents, e.rows,
                        e.table == GRealTaskEvent::SoeTable);
        break;
    // A table other than AI and DI is taken as ACC; the DO table gets no values this way.
    case GRealTaskEvent::PointColumn: {
        const char *name = e.table == GRealTaskEvent::AiTable ? "table_ai"
                           : e.table == GRealTaskEvent::DiTable ? "table_di" : "table_acc";
        if (GRealTable *table = pointTable(QLatin1String(name)))
            table->setColumnValues(e.column, e.text);
        break;
    }
    // The cells come as one flat list, four to a row: row 2, column 3 is entry 2 * 4 + 3 - 1 = 10.
    // A short list gives empty cells, and column 0 keeps its titles.
    case GRealTaskEvent::ProtocolStatus:
        if (List_View_ProtocolStatus)
            for (int r = 0; r < 10; ++r)
                for (int c = 1; c <= 4; ++c)
                    List_View_ProtocolStatus->setItem(r, c, new QTableWidgetItem(e.cells.value(r * 4 + c - 1)));
        break;
    case GRealTaskEvent::CommandLabel:
        setting->showLabel(e.text, e.argument);
        break;
    case GRealTaskEvent::CommandEnd:
        setting->resetButtons();
        break;
    case GRealTaskEvent::ButtonLook:
        setting->showButtonLook(e.button, e.colour, e.value != 0);
        break;
    // The text arrives untranslated and is translated here, so it appears in the language set when
    // it is shown.
    case GRealTaskEvent::DoResult:
        manualCommandDlg->showResult(QCoreApplication::translate("GDoManualCommandDlg", e.text.toLatin1().constData()),
                                     e.value != 0);
        break;
    case GRealTaskEvent::LogFailure:
        tellLogFailure(e.table == GRealTaskEvent::SoeTable, e.text, e.argument);
        break;
    }
}
