/*
 * Runs the link to the RTU in a thread of its own and reports to the owner by posted events. The
 * loop takes the link from closed to open to established, one step a pass, and then serves the
 * current request. Other threads steer it through an atomic request, with command parameters under
 * a mutex and an abort flag that the waits share.
 */
#include "grealtask.h"

#include "gfilenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTcpSocket>

GRealTaskEvent::GRealTaskEvent(Kind kind) : QEvent(eventType()), kind(kind) {}

QEvent::Type GRealTaskEvent::eventType()
{
    // Registered once, on first use; registering per event would give each a different type, and
    // the receiver could not recognise them.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

GRealTask::GRealTask(QObject *owner, const GRealTaskSetup &setup)
    : m_owner(owner), m_setup(setup), m_frame(std::make_unique<maintenance_frame>()),
      m_commands(setup.commands ? setup.commands : &m_ownCommands), m_soeCount(setup.soeCount),
      m_systemEventCount(setup.systemEventCount)
{
    m_refreshInterval = parseRefreshInterval(setup.refreshInterval);
    m_saveSoeLog = parseSwitch(setup.saveSoeLog);
    m_saveSystemLog = parseSwitch(setup.saveSystemLog);
    // Today's log goes on where an earlier run of the program left it, so
    // that a sequence number stands for one event of the day.
    const QDate today = QDate::currentDate();
    // The larger of the two counts wins: a last logged number of 41 makes the next one at least
    // 42. Without a readable log it is at least 1.
    if (m_saveSoeLog)
        m_soeCount = qMax(m_soeCount, lastLoggedSequence(dailyLogPath(setup.logFolder, QStringLiteral("SOE"),
                                                                      setup.projectName, today)) + 1);
    if (m_saveSystemLog)
        m_systemEventCount = qMax(m_systemEventCount,
                                  lastLoggedSequence(dailyLogPath(setup.logFolder, QStringLiteral("SYSTEM"),
                                                                  setup.projectName, today)) + 1);
    m_linkSettings = setup.words;
    // The frame keeps pointers to these members, so both have to outlive its use; the destructor's
    // wait sees to that for the thread.
    m_frame->settings = &m_linkSettings;
    m_frame->interrupt = &m_abort;
    m_frame->subCode = kMaintenanceSubCodeNew;
    m_frame->timer.start();
    setObjectName(QStringLiteral("GRealTask"));   // the thread's name
}

GRealTask::~GRealTask()
{
    // The thread uses members of this object, so it must have left run() before they are
    // destroyed.
    setRequest(Stop);
    wait();
}

int GRealTask::parseRefreshInterval(const QString &text)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok, 10);
    // Text that is no number, or one below 1, gives 1, so the loop always pauses between passes.
    return ok && seconds >= 1 ? seconds : 1;
}

bool GRealTask::parseSwitch(const QString &text)
{
    bool ok = false;
    return text.trimmed().toInt(&ok, 10) == 1 && ok;
}

QString GRealTask::dailyLogPath(const QString &folder, const QString &kind, const QString &projectName,
                                const QDate &date)
{
    // The project name is text a user typed: it names a file in the log
    // folder and never a path out of it, and the name fits the file system.
    const QString prefix = date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('[') + kind + QStringLiteral("] ");
    const QString extension = QStringLiteral(".log");
    // The prefix and extension are measured in UTF-8 bytes, not characters, so that the room they
    // take is counted for the whole file name.
    return QDir(folder).filePath(prefix + safeFileName(projectName, int((prefix + extension).toUtf8().size()))
                                 + extension);
}

int GRealTask::lastLoggedSequence(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The last line is enough: read the end of the file only.
    constexpr qint64 kTail = 4096;
    // The cut may fall inside a line, which is harmless for the newest entry as long as a line is
    // shorter than 4096 bytes, since the search runs from the end.
    file.seek(qMax<qint64>(0, file.size() - kTail));
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QByteArray line = it->trimmed();
        if (line.isEmpty())
            continue;
        bool ok = false;
        const int sequence = line.left(line.indexOf('\t')).toInt(&ok);
        // A last line that does not start with a number gives 0; the search does not go on to
        // older lines.
        return ok ? sequence : 0;
    }
    return 0;
}

void GRealTask::setRequest(int request)
{
    // The waits watch m_abort and not the request, so without this a stop would have to sit out
    // the current sleep.
    if (request == Stop)
        MaintenanceClock::raise(m_abort);
    m_request.store(request, std::memory_order_release);
}

void GRealTask::issueLocalCommand(const LocalCommandParams &params)
{
    {
        // The parameters are stored before the request is raised, so the thread cannot see
        // DoCommand and still read the previous command.
        QMutexLocker lock(&m_paramsLock);
        m_params = params;
    }
    setRequest(DoCommand);
}

GRealTask::LocalCommandParams GRealTask::localCommand() const
{
    QMutexLocker lock(&m_paramsLock);
    return m_params;
}

void GRealTask::run()
{
    int r = request();
    while (r != Stop) {
        switch (m_link) {
        case LinkClosed:
            // A failed attempt leaves m_link as it was, and the same step is tried again after the
            // refresh interval.
            if (currentSettings().isSerialLink() ? openSerialPort() : connectSocket())
                m_link = LinkOpen;
            break;
        case LinkOpen:
            if (establishConnection())
                m_link = LinkEstablished;
            break;
        case LinkEstablished:
            serve(r);
            break;
        default:
            break;
        }
        // Reads the request afresh, since it may have changed while the step ran.
        if (request() == Idle)
            flushMessages();
        sleepMs(1000 * m_refreshInterval);
        r = request();
    }
    stopSequence();
}

// --- hand-over ---

void GRealTask::post(GRealTaskEvent *event)
{
    // postEvent may be called from any thread and takes ownership: the event has to come from new
    // and must not be touched afterwards.
    QCoreApplication::postEvent(m_owner, event);
}

void GRealTask::message(const QString &text)
{
    auto *event = new GRealTaskEvent(GRealTaskEvent::Message);
    event->text = text;
    // Stamped here, so the time is that of the happening and not of its later display.
    event->time = QTime::currentTime();
    post(event);
}

void GRealTask::online(bool on)
{
    auto *event = new GRealTaskEvent(GRealTaskEvent::Online);
    event->value = on ? 1 : 0;
    post(event);
}

void GRealTask::deviceTime(quint32 seconds)
{
    auto *event = new GRealTaskEvent(GRealTaskEvent::DeviceTime);
    event->value = seconds;
    post(event);
}

void GRealTask::flushMessages()
{
    post(new GRealTaskEvent(GRealTaskEvent::Flush));
}

void GRealTask::buttonLook(int button, const QColor &colour, bool enabled)
{
    auto *event = new GRealTaskEvent(GRealTaskEvent::ButtonLook);
    event->button = button;
    event->colour = colour;
    event->value = enabled ? 1 : 0;
    post(event);
}

void GRealTask::commandLabel(const char *text, const QString &argument)
{
    auto *event = new GRealTaskEvent(GRealTaskEvent::CommandLabel);
    // Text and argument travel separately, which leaves joining them to the receiver.
    event->text = QString::fromLatin1(text);
    event->argument = argument;
    post(event);
}

void GRealTask::sleepMs(int ms)
{
    // Goes through the frame's clock with the abort flag, so a stop can end the wait early.
    if (ms > 0)
        m_frame->timer.clock()->sleep(ms, &m_abort);
}
