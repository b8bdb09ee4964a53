#pragma once

#include "grealdecode.h"
#include "gsettingssnapshot.h"
#include "maintenanceframe.h"
#include "maintenancelink.h"
#include "maintenanceport.h"

#include <QColor>
#include <QEvent>
#include <QMutex>
#include <QThread>
#include <QTime>

#include <atomic>
#include <memory>
#include <optional>

// The command page's three marks, kept beside the page for the whole run and
// shared with each communication thread: both threads read and write them
// atomically, so a new thread starts from what the page shows.
struct GRealCommandState
{
    std::atomic_bool resetIssued{false};          // warm reset sent, link coming back
    std::atomic_bool clearIssued{false};          // database clear sent, link coming back
    std::atomic_bool localCommandsEnabled{false}; // the RTU last confirmed "enabled"
};

// One result of the communication thread, posted to the monitor window and
// applied by the GUI thread in posting order. The thread never touches a
// widget; everything it shows travels in one of these.
class GRealTaskEvent : public QEvent
{
public:
    enum Kind {
        Message,        // text, time
        Flush,
        Online,         // value 0 or 1
        DeviceTime,     // seconds since 1970 UTC
        TableValues,    // table (StatusTable, LanTable), text joined by "@"
        EventRows,      // table (SoeTable, SystemEventTable), rows (sequence first)
        PointColumn,    // table (AiTable, DiTable, AccTable), column, text joined by 0x07
        ProtocolStatus, // cells: 40 texts, row * 4 + column - 1
        CommandLabel,   // text (a GRealTimeSetting source text), argument
        CommandEnd,
        ButtonLook,     // button, colour, value 1: local commands enabled
        DoResult,       // text (a GDoManualCommandDlg source text), value 1: inputs enabled
        LogFailure,     // table (SoeTable, SystemEventTable), text: the daily log, argument: the cause
    };
    enum Table { StatusTable, LanTable, SoeTable, SystemEventTable, AiTable, DiTable, AccTable };
    enum Button { ResetButton, LocalCommandButton, ClearDatabaseButton };

    explicit GRealTaskEvent(Kind kind);
    static QEvent::Type eventType();

    Kind kind;
    QString text;
    QString argument;
    QTime time;
    qint64 value = 0;
    int table = 0;
    int column = 0;
    int button = 0;
    QColor colour;
    QStringList cells;
    QList<QStringList> rows;
};

// What the thread takes from the GUI side when it is created; never changed
// while it runs.
struct GRealTaskSetup
{
    QString refreshInterval;   // settings texts
    QString saveSoeLog;
    QString saveSystemLog;
    QList<GRealDecode::PointRow> aiRows;
    QList<GRealDecode::PointRow> diRows;
    QList<GRealDecode::PointRow> accRows;
    QStringList diChannelNames;          // the project's DI pool, in order
    QMap<int, QString> eventTexts;       // system event number -> text
    int soeCount = 1;                    // rows the event tables hold
    int systemEventCount = 1;
    QString projectName;
    QString logFolder = QStringLiteral("log");
    // Link settings: the published copy of the system parameters, read at
    // each attempt, unless fixed (tests).
    bool fixedSettings = false;
    GSettingsSnapshot settings;
    // Access words, their flag and the clear word, taken in the GUI thread.
    MaintenanceLinkSettings words;
    GRealCommandState *commands = nullptr;   // not owned; null: the thread's own
};

// The real-time monitor's communication thread: opens the maintenance link,
// establishes the connection, serves the current request once per pass and
// sleeps for the refresh interval, until the request is 0 (stop). Every wait
// of the thread ends early when the stop is asked for, so stopping takes at
// most one exchange of the disconnect, also on a silent link.
class GRealTask : public QThread
{
public:
    enum LinkState { LinkClosed = 100, LinkOpen = 101, LinkEstablished = 102 };
    enum Request {
        Stop = 0, Status = 1, ProtocolStatusPoll = 2, LanStatus = 3, SoeEvents = 4, SystemEvents = 5,
        AiValues = 6, DiValues = 7, TimeOnly = 8, DoList = 9, AccValues = 10, Idle = 11,
        ResetRtu = 200, LocalCommand = 201, SyncTime = 202, AckAlarms = 203, AckLanAlarms = 204,
        DoCommand = 205, ClearDatabase = 206, Pause = 999,
    };

    struct LocalCommandParams
    {
        int index = 0;
        QString channelName;
        int commandCode = 0;   // 1 on, 2 off, 0 neither
        int onTime = 2000;
        int offTime = 2000;
    };

    GRealTask(QObject *owner, const GRealTaskSetup &setup);
    ~GRealTask() override;

    int request() const { return m_request.load(std::memory_order_acquire); }
    // Any thread. 0 also ends every wait of the thread at once.
    void setRequest(int request);
    // GUI thread: stores the parameters, then sets request 205.
    void issueLocalCommand(const LocalCommandParams &params);
    LocalCommandParams localCommand() const;

    int refreshInterval() const { return m_refreshInterval; }
    bool saveSoeLog() const { return m_saveSoeLog; }
    bool saveSystemLog() const { return m_saveSystemLog; }
    int linkState() const { return m_link; }

    // The settings texts as the thread reads them.
    static int parseRefreshInterval(const QString &text);
    static bool parseSwitch(const QString &text);
    // The sequence number of the last line of a daily log; 0 without one.
    static int lastLoggedSequence(const QString &path);
    // Today's daily log of a kind ("SOE", "SYSTEM") in folder, for a project.
    static QString dailyLogPath(const QString &folder, const QString &kind, const QString &projectName,
                                const QDate &date);

protected:
    void run() override;

private:
    // --- link (grealtask_link.cpp) ---
    bool openSerialPort();
    bool connectSocket();
    bool establishConnection();
    void closeLink();
    void stopSequence();
    GSettingsSnapshot currentSettings() const;
    int send(quint8 command, const QByteArray &payload = QByteArray());
    int receive();
    int exchange(quint8 command, const QByteArray &payload = QByteArray());
    bool refused() const;
    QString errorText(int code) const;

    // --- polls (grealtask_polls.cpp) ---
    void serve(int request);
    void readTime();
    void readStatus();
    void readLanStatus();
    void readProtocolStatus();
    void readSoe();
    void readSystemEvents();
    void readAi();
    void readDi();
    void readAcc();
    void readValues(int table);
    // A refusal, or a reply shorter than minLength, fails the exchange (-1).
    int checked(int result, int minLength);
    // A failed poll: online state 0 and the line (its %1 the error text),
    // unless the stop ended the exchange.
    void pollFailed(const QString &text, int result);
    bool readRange(const QList<GRealDecode::MemoryRequest> &plan, QByteArray *buffer, const char *what);
    void appendLog(const QString &kind, const QStringList &lines);
    // Posts a row for every record of one event poll, and says in the
    // message pane how many of them hold a date or time that cannot be real.
    void postEvents(int table, int count, bool soe);
    // The device clock of a reply becomes the device time, however far it is
    // from the PC's clock, when it fits the RTU's 32-bit seconds; a clock
    // past them is told once (until a clock that fits comes) and not taken.
    void takeDeviceTime(const quint8 *clock);

    // --- commands (grealtask_commands.cpp) ---
    void resetRtu();
    void enableLocalCommand();
    void syncTime();
    void ackAlarms();
    void ackLanAlarms();
    void clearDatabase();
    void sendLocalCommand();
    void complete(int request, const QString &message, const char *label, const QString &argument = QString());
    void commandFailed(const QString &message, const char *label);
    void finishRequest(int request);

    // --- hand-over ---
    void post(GRealTaskEvent *event);
    void message(const QString &text);
    void online(bool on);
    void deviceTime(quint32 seconds);
    void flushMessages();
    void buttonLook(int button, const QColor &colour, bool enabled = false);
    void commandLabel(const char *text, const QString &argument = QString());
    void sleepMs(int ms);
    bool stopping() const { return m_abort.load(); }

    QObject *m_owner;
    GRealTaskSetup m_setup;
    int m_refreshInterval = 1;
    bool m_saveSoeLog = false;
    bool m_saveSystemLog = false;
    std::atomic_int m_request{Idle};
    std::atomic_bool m_abort{false};
    int m_link = LinkClosed;
    quint16 m_rtuAddress = 0;
    mutable QMutex m_paramsLock;
    LocalCommandParams m_params;
    std::unique_ptr<maintenance_frame> m_frame;
    MaintenanceLinkSettings m_linkSettings;
    GRealCommandState m_ownCommands;
    GRealCommandState *m_commands;
    // The device clock last read, the source of the SOE records' year; none
    // while no clock has been read since the thread started.
    std::optional<quint32> m_lastDeviceTime;
    bool m_clockPastRangeTold = false;
    int m_soeCount;
    int m_systemEventCount;
    QStringList m_logsTold;   // daily log kinds whose failure the GUI was told of
    bool m_refusedReply = false;
    bool m_shortReply = false;
    MaintenancePort m_port{m_frame.get()};
};
