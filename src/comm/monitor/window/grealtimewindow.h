#pragma once

#include <QFrame>
#include <QMap>
#include <QMutex>
#include <QStringList>

class GDoManualCommandDlg;
class GRealStatusTable;
class GRealTable;
class GRealTask;
class GRealTaskEvent;
class GRealTimeSetting;
class QGridLayout;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTime;

// The real-time monitor frame in the main window's bottom dock: a tab
// widget with the message pane, the RTU status, the DNP3 protocol status,
// the LAN status, the system and SOE events, the AI, DI, DO and ACC point
// values and the command page. startEngine builds the protocol-status and
// point tables and starts the one communication thread; stopEngine asks it
// to stop and removes them at once, without waiting: the thread says goodbye
// to the device and ends on its own (within a reply wait of the disconnect),
// and the window then takes its last lines and adds the closing line. The
// tab shown is the thread's request.
class GRealTimeWindow : public QFrame
{
    Q_OBJECT

public:
    explicit GRealTimeWindow(QWidget *parent = nullptr, const char *name = nullptr);
    ~GRealTimeWindow() override;

    // Waits for a stopped thread that is still ending before it starts one.
    void startEngine();
    void stopEngine();
    // Waits for a stopped thread to end (a short wait: the disconnect's
    // reply), so that the link is free; returns at once when none is ending.
    void waitStopped();
    bool isEngineRunning() const { return realTask_ != nullptr; }
    bool isEngineEnding() const { return endingTask_ != nullptr; }
    GRealTask *realTask() const { return realTask_; }

    void appendMessage(const QString &text);
    void flushMessages();
    bool parseDefineFile(const QString &file, const QString &section, const QString &unused);

    // The widgets, for the main window and the tests.
    QTabWidget *tabWidget() const { return tabWidget_; }
    QWidget *page(const QString &objectName) const;
    QTextEdit *messagePane() const { return textEdit; }
    GRealTimeSetting *commandPage() const { return setting; }
    GDoManualCommandDlg *manualCommandDialog() const { return manualCommandDlg; }
    GRealStatusTable *statusTable() const { return table1_4; }
    GRealStatusTable *lanStatusTable() const { return table1_6; }
    QTableWidget *soeTable() const { return List_View_Events; }
    QTableWidget *systemEventTable() const { return List_View_SystemEvents; }
    QTableWidget *protocolStatusTable() const { return List_View_ProtocolStatus; }
    GRealTable *pointTable(const QString &name) const;
    const QMap<int, QString> &eventTexts() const { return systemEventTexts; }

    // Lines the pane keeps; older ones are dropped.
    static constexpr int kMaxPaneLines = 5000;
    // Lines kept pending between flushes.
    static constexpr int kMaxPendingLines = 2000;

public Q_SLOTS:
    void dealTabChange(int index);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The tab labels, the tables' headings and the status tables' rows in
    // the current language; the values shown stay.
    void languageChange();
    void setProtocolStatusTitles();
    QWidget *addPage(const char *name);
    QTableWidget *eventTable(QWidget *page, const char *name, const QList<int> &widths);
    void apply(const GRealTaskEvent &event);
    void tellLogFailure(bool soe, const QString &path, const QString &cause);
    void addPendingLine(const QTime &time, const QString &text);
    // The program's texts of the event rows, in the language now set.
    void retextEventRows();
    void insertEventRows(QTableWidget *table, const QList<QStringList> &rows, bool soe);
    QGridLayout *pageLayout(QWidget *page, const char *name);

    QTabWidget *tabWidget_;
    QMap<QString, QWidget *> pages;
    QMap<QString, QGridLayout *> pointLayouts;
    QList<GRealTable *> pointTables;
    QTableWidget *List_View_ProtocolStatus = nullptr;
    QGridLayout *protocolStatusLayout = nullptr;
    QTableWidget *List_View_Events;
    QTableWidget *List_View_SystemEvents;
    GRealStatusTable *table1_4;
    GRealStatusTable *table1_6;
    GRealTimeSetting *setting;
    QTextEdit *textEdit;
    QMutex messageLock;
    QStringList pendingMessages;
    bool hasPendingMessages = false;
    GDoManualCommandDlg *manualCommandDlg;
    GRealTask *realTask_ = nullptr;
    GRealTask *endingTask_ = nullptr;   // stopped, still disconnecting
    QMap<int, QString> systemEventTexts;
};
