// The maintenance link of the real-time thread: opening the serial port or
// connecting the socket, the establishment, the exchanges and the stop.

#include "grealtask.h"

#include "gdownloadjob.h"
#include "gglobal.h"

#include <QTcpSocket>

namespace {

constexpr quint8 kEstablish = 44;
constexpr quint8 kDisconnect = 45;
constexpr int kConnectWait = 3000;
constexpr int kRetryPause = 3000;
// Reply waits of the disconnect that ends the thread: short, so that a stop
// on a silent link stays quick.
constexpr int kStopReplyWait = 200;

// Reads a settings text as a decimal number. Spaces around it are allowed, while empty text, text
// such as "5s" or a number too large for an int gives 0.
int number(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// The monitor opens the port at one of the five baud rates it knows; any
// other text gives 9600.
QString monitorBaudrate(const QString &text)
{
    // The result is one of these five texts, "115200" for instance becoming 9600. The link
    // settings' baud rate is therefore not zero once a link was opened, and the polls rely on that
    // when they divide by it.
    static const QStringList known = {QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
                                      QStringLiteral("9600"), QStringLiteral("19200")};
    return known.contains(text.trimmed()) ? text.trimmed() : QStringLiteral("9600");
}

} // namespace

// Returns a copy, so one connection attempt works with one consistent set of parameters. The
// setup's own settings also serve when there is no global object.
GSettingsSnapshot GRealTask::currentSettings() const
{
    if (m_setup.fixedSettings || !gGlobal)
        return m_setup.settings;
    return gGlobal->settingsSnapshot();
}

// Explains the last exchange, using the flags that receive() and checked() leave behind. A code of
// MaintenanceOk can still be a failure, either refused or too short. Call it before the next
// send(), which clears both flags.
QString GRealTask::errorText(int code) const
{
    if (code == MaintenanceOk && m_refusedReply)
        return QStringLiteral("E00: No error. (command refused by the RTU)");
    if (code == MaintenanceOk && m_shortReply)
        return maintenanceErrorText(MaintenanceInvalidFrame);
    return maintenanceErrorText(code);
}

// Looks at the command byte of the frame, which holds the reply's command only after a receive;
// before that it is the one just asked.
bool GRealTask::refused() const { return m_frame->command == kMaintenanceRefused; }

int GRealTask::send(quint8 command, const QByteArray &payload)
{
    m_refusedReply = false;
    m_shortReply = false;
    m_frame->command = command;
    // A payload longer than the frame allows is cut to kMaintenancePayloadMax, so the copy stays
    // inside the data field. The sub code is left alone and keeps the value chosen in
    // establishConnection().
    const int n = qMin<int>(payload.size(), kMaintenancePayloadMax);
    std::memcpy(m_frame->data, payload.constData(), size_t(n));
    m_frame->length = quint16(n);
    return maintenanceSendCommand(m_frame.get());
}

int GRealTask::receive()
{
    // Kept before receiving, because request and reply share the frame's command field and the
    // reply overwrites it.
    const quint8 asked = m_frame->command;
    const int result = maintenanceReceiveReply(m_frame.get());
    if (result == MaintenanceOk)
        m_refusedReply = asked != kMaintenanceRefused && refused();
    return result;
}

int GRealTask::exchange(quint8 command, const QByteArray &payload)
{
    const int result = send(command, payload);
    return result == MaintenanceOk ? receive() : result;
}

bool GRealTask::openSerialPort()
{
    const GSettingsSnapshot s = currentSettings();
    m_frame->timer.restart();
    // Taken anew at each opening, so changed settings take effect with the next attempt and not on
    // a link that is already open.
    m_linkSettings.baudrate = monitorBaudrate(s.baudrate).toInt();
    m_linkSettings.serialTimeout = number(s.timeout);
    m_linkSettings.retryCount = number(s.retryCount);
    message(QStringLiteral("Connection setting: Port=%1, BaudRate=%2, Parity=%3, StopBit=%4")
                    .arg(s.comPort, s.baudrate, s.parity, s.stopbit));
    message(QStringLiteral("Opening ..."));
    m_frame->linkMode = MaintenanceSerialLink;
    if (s.comPort.trimmed().isEmpty()) {
        message(QStringLiteral("<font color=red>Communication port is not specified. Please check your Connection Setting and try again.</font>"));
        return false;
    }
    if (!m_port.openSerial(s.comPort.trimmed(), monitorBaudrate(s.baudrate), s.parity, s.stopbit)) {
        message(QStringLiteral("<font color=red>Could not open port. Please check your Connection Setting and try again.</font>"));
        return false;
    }
    message(QStringLiteral("Port successfully openned."));
    return true;
}

bool GRealTask::connectSocket()
{
    const GSettingsSnapshot s = currentSettings();
    m_frame->timer.restart();
    m_linkSettings.baudrate = monitorBaudrate(s.baudrate).toInt();
    m_linkSettings.serialTimeout = number(s.timeout);
    m_linkSettings.ethernetTimeout = number(s.ethernetTimeout);
    message(QStringLiteral("Connection setting: IP= %1, Socket=%2").arg(s.ipAddress, s.portNo));
    message(QStringLiteral("Connecting ..."));
    m_frame->linkMode = MaintenanceTcpLink;
    // The connect waits in short slices so that a stop ends it; a failed one
    // is tried once more after a pause unless the thread is stopping.
    const auto retry = [this](const QTcpSocket &) {
        if (stopping())
            return false;
        message(QStringLiteral("<font color=red>Connecting ... retrying...</font>"));
        sleepMs(kRetryPause);
        // Asked again after the pause, because a stop ends sleepMs() early and must not lead into
        // another connect.
        return !stopping();
    };
    QString why;
    if (!m_port.connectTcp(s.ipAddress, s.portNo, kConnectWait, retry, &why)) {
        message(QStringLiteral("<font color=red>Connection Failed Error=%1. Please check your Connection Setting and try again.</font>")
                        .arg(why));
        return false;
    }
    message(QStringLiteral("Connection Successfull."));
    return true;
}

// Tries the new sub code first and the old one if that fails or is refused. The one that worked
// stays in the frame for every later command; if neither did, the new one is put back for the next
// attempt.
bool GRealTask::establishConnection()
{
    m_frame->subCode = kMaintenanceSubCodeNew;
    int result = exchange(kEstablish);
    if (result == MaintenanceOk && !refused()) {
        message(QStringLiteral("Connection Establishment2: OK"));
    } else {
        m_frame->subCode = kMaintenanceSubCodeOld;
        result = exchange(kEstablish);
        if (result != MaintenanceOk || refused()) {
            m_frame->subCode = kMaintenanceSubCodeNew;
            if (!stopping())
                message(QStringLiteral("<font color=red>Error in connection establishment!  Error=%1</font>")
                                .arg(errorText(result)));
            return false;
        }
        message(QStringLiteral("Connection Establishment1: OK"));
    }
    sleepMs(m_linkSettings.serialTimeout);
    return true;
}

void GRealTask::closeLink()
{
    m_port.close();
}

// How much is undone depends on the state: a closed link needs nothing, an open one is only
// closed, and an established one is sent a disconnect first.
void GRealTask::stopSequence()
{
    if (m_link == LinkClosed)
        return;
    if (m_link == LinkEstablished) {
        // The disconnect goes out even though the stop ended every other
        // wait; its reply is waited for only briefly.
        MaintenanceLinkSettings brief = m_linkSettings;
        brief.serialTimeout = kStopReplyWait;
        brief.retryCount = 1;
        brief.ethernetTimeout = kStopReplyWait;
        // The interrupt normally points at the stop flag, which is already set here and would end
        // the exchange at once. It is taken away for the disconnect and put back afterwards.
        m_frame->interrupt = nullptr;
        m_frame->command = kDisconnect;
        m_frame->length = 0;
        // The outcome is not looked at: the link is closed below whether or not the RTU answers.
        if (maintenanceSendCommand(m_frame.get(), brief) == MaintenanceOk)
            maintenanceReceiveReply(m_frame.get(), brief);
        m_frame->interrupt = &m_abort;
        message(QStringLiteral("Disconnected from device"));
    }
    const bool serial = m_frame->linkMode == MaintenanceSerialLink;
    closeLink();
    message(serial ? QStringLiteral("Port successfully closed.") : QStringLiteral("Connection successfully closed."));
    m_link = LinkClosed;
    deviceTime(0);
    online(false);
}
