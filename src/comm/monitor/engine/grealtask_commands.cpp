// The commands of the real-time thread: those of the command page (warm
// reset, local commands, time, alarm acknowledgements, database clear) and
// the manual DO command. A refused command (reply 0xAA) fails: it is
// reported as refused and retried like any other failure.

#include "grealtask.h"

#include <QDateTime>

using namespace GRealDecode;

namespace {

// Command bytes that the functions below hand to send() or exchange(). They are the device's
// protocol, so changing a value changes what the RTU is told to do.
constexpr quint8 kSetClock = 16;
constexpr quint8 kAckAlarms = 20;
constexpr quint8 kReadMemory = 23;
constexpr quint8 kDiagnostics = 27;
constexpr quint8 kEeprom = 36;
constexpr quint8 kWarmReset = 46;
constexpr quint8 kAckLanAlarms = 79;
constexpr quint8 kEnableLocal = 80;
constexpr quint8 kDisableLocal = 81;
constexpr quint8 kOperate = 82;
constexpr quint8 kClearDatabase = 112;

// Button colours. Red marks a reset or clear still waiting for the link, and also local commands
// just switched off; yellow marks a finished reset or clear, green local commands switched on.
const QColor kIssuedColour(255, 0, 0);
const QColor kDoneColour(236, 233, 16);
const QColor kEnabledColour(0, 255, 0);

} // namespace

// Ends a request only if it is still the current one. If the GUI sets 4 while request 202 is being
// served, the exchange finds 4 instead of 202 and leaves it, so a newer request, or the 0 of a
// stop, is not overwritten by Idle.
void GRealTask::finishRequest(int code)
{
    int expected = code;
    m_request.compare_exchange_strong(expected, Idle);
}

// A command that succeeded: green line, label, online, end of the command,
// then request 11 (the caller posts a button look before finishing).
void GRealTask::complete(int code, const QString &text, const char *label, const QString &argument)
{
    message(text);
    commandLabel(label, argument);
    online(true);
    post(new GRealTaskEvent(GRealTaskEvent::CommandEnd));
    // The request is not ended here. Each caller does that with finishRequest() after complete(),
    // so a button look can still be posted while the command counts as current.
    Q_UNUSED(code);
}

// Leaves the request as it is, and that is the retry: the next pass serves the same command again.
// During a stop nothing is shown, because the exchange was cut short by the stop and did not fail
// by itself.
void GRealTask::commandFailed(const QString &text, const char *label)
{
    if (stopping())
        return;
    online(false);
    message(text);
    commandLabel(label);
}

// Works in two passes. The first sends the reset, drops the link and sets resetIssued while
// request 200 stays current. When 200 is served again over the new link, the mark leads to the
// success branch, which clears it and ends the request.
void GRealTask::resetRtu()
{
    if (m_commands->resetIssued.load()) {
        complete(ResetRtu, QStringLiteral("<font color=green><b>Reset RTU Command succseefull.</b></font>"),
                 QT_TRANSLATE_NOOP("GRealTimeSetting", "Reset RTU Command succseefull."));
        buttonLook(GRealTaskEvent::ResetButton, kDoneColour);
        m_commands->resetIssued.store(false);
        finishRequest(ResetRtu);
        return;
    }
    // No reply is read: that the link comes back is what later counts as success.
    if (send(kWarmReset) != MaintenanceOk)
        return;   // sent again in the next pass
    message(QStringLiteral("<font color=green><b>Reset RTU Command Issued. reseting...</b></font>"));
    // With the state at LinkClosed a stop from here on sends no disconnect, since stopSequence()
    // returns at once in that state.
    m_link = LinkClosed;
    closeLink();
    message(QStringLiteral("Port successfully closed."));
    buttonLook(GRealTaskEvent::ResetButton, kIssuedColour);
    // Set only after the reset went out, so a failed send cannot be reported as success in the
    // next pass. The mark sits in the shared state when the setup supplies one, so a thread
    // started in the meantime still completes the command.
    m_commands->resetIssued.store(true);
}

// Follows the two passes of resetRtu(), with clearIssued as the mark, but the first pass needs
// three accepted exchanges in a fixed order: diagnostic mode, EEPROM mode, clear.
void GRealTask::clearDatabase()
{
    if (m_commands->clearIssued.load()) {
        complete(ClearDatabase, QStringLiteral("<font color=green><b>Clear Database of RTU issued succseefull.</b></font>"),
                 QT_TRANSLATE_NOOP("GRealTimeSetting", "Clear Database RTU Command succseefull."));
        buttonLook(GRealTaskEvent::ClearDatabaseButton, kDoneColour);
        m_commands->clearIssued.store(false);
        finishRequest(ClearDatabase);
        return;
    }
    static const char *const retry = QT_TRANSLATE_NOOP("GRealTimeSetting", "Clear Databse of RTU Command return error, retrying ...");
    // Each step expects its own command back; a refusal fails it.
    auto step = [this](quint8 command) {
        const int result = exchange(command);
        // Success is turned into -2 because a refused reply also arrives with MaintenanceOk. With
        // a reply of 0xAA the step returns MaintenanceOk, which is not -2, so the caller treats it
        // as a failure and errorText() words it as a refusal.
        return result == MaintenanceOk && !refused() ? -2 : result;
    };
    message(QStringLiteral("Setting RTU to Diagnostic Mode..."));
    // A failure in any of the three steps leaves request 206 current, so the next pass starts
    // again from diagnostic mode and does not resume at the step that failed.
    int result = step(kDiagnostics);
    if (result != -2) {
        commandFailed(QStringLiteral("<font color=red>Could not set to Diagnostic mode for Clear Database of RTU!  Error=%1</font>")
                              .arg(errorText(result)), retry);
        return;
    }
    message(QStringLiteral("Setting RTU to EEPROM Mode..."));
    result = step(kEeprom);
    if (result != -2) {
        commandFailed(QStringLiteral("<font color=red>Could not set to EEPROM mode for Clear Database of RTU!  Error=%1</font>")
                              .arg(errorText(result)), retry);
        return;
    }
    result = step(kClearDatabase);
    if (result != -2) {
        commandFailed(QStringLiteral("<font color=red>Error in Clear Database of RTU!  Error=%1</font>").arg(errorText(result)),
                      retry);
        return;
    }
    message(QStringLiteral("<font color=green><b>Clear Database RTU Command Issued. reseting...</b></font>"));
    m_link = LinkClosed;
    closeLink();
    message(QStringLiteral("Port successfully closed."));
    buttonLook(GRealTaskEvent::ClearDatabaseButton, kIssuedColour);
    // Reached only when all three steps were accepted. The request stays at 206 until the pass
    // that finds this mark.
    m_commands->clearIssued.store(true);
}

// A toggle: the mark decides which way it goes. While it is false command 80 is sent, while it is
// true command 81.
void GRealTask::enableLocalCommand()
{
    const bool enabled = m_commands->localCommandsEnabled.load();
    int result = send(enabled ? kDisableLocal : kEnableLocal);
    if (result == MaintenanceOk) {
        // The reply is read a second after the command went out, which is why send() and receive()
        // are called apart here instead of through exchange().
        sleepMs(1000);
        result = receive();
    }
    if (result != MaintenanceOk || m_refusedReply) {
        commandFailed(QStringLiteral("<font color=red>Error Enable Local Command!  Error=%1</font>").arg(errorText(result)),
                      QT_TRANSLATE_NOOP("GRealTimeSetting", "Enable Local Command return error, retrying ..."));
        return;
    }
    // The state follows only a reply that the RTU accepted.
    if (!enabled) {
        message(QStringLiteral("<font color=green><b>Enable Local Command succseefull.</b></font>"));
        commandLabel(QT_TRANSLATE_NOOP("GRealTimeSetting", "Enable Local Command succseefull, now you can send commands."));
        buttonLook(GRealTaskEvent::LocalCommandButton, kEnabledColour, true);
    } else {
        message(QStringLiteral("<font color=green><b>Disable Local Command succseefull.</b></font>"));
        commandLabel(QT_TRANSLATE_NOOP("GRealTimeSetting", "Disable Local Command succseefull, you will not able to send commands."));
        buttonLook(GRealTaskEvent::LocalCommandButton, kIssuedColour, false);
    }
    // Flipped only after an accepted reply. After a failure the mark is unchanged, so the retry
    // sends the same command again and not its opposite.
    m_commands->localCommandsEnabled.store(!enabled);
    online(true);
    post(new GRealTaskEvent(GRealTaskEvent::CommandEnd));
    finishRequest(LocalCommand);
}

void GRealTask::syncTime()
{
    // The clock is read once per attempt: the time sent and the time shown in the message are the
    // same, and a retry sends a fresh time instead of the one that failed.
    const QDateTime now = QDateTime::currentDateTime();
    const int result = exchange(kSetClock, clockPayload(now));
    if (result != MaintenanceOk || m_refusedReply) {
        commandFailed(QStringLiteral("<font color=red>Error in sync of time!  Error=%1</font>").arg(errorText(result)),
                      QT_TRANSLATE_NOOP("GRealTimeSetting", "RTU Time Syncronization Command return error, retrying ..."));
        return;
    }
    const QString when = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    complete(SyncTime, QStringLiteral("<font color=green><b>RTU Time Syncronization to \" %1 \"is successfull.</b></font>").arg(when),
             QT_TRANSLATE_NOOP("GRealTimeSetting", "RTU Time Syncronization to \" %1 \"is successfull."), when);
    finishRequest(SyncTime);
}

// Needs an accepted reply to succeed. Any other result leaves request 203 current and the
// acknowledgement is sent again in the next pass.
void GRealTask::ackAlarms()
{
    const int result = exchange(kAckAlarms);
    if (result != MaintenanceOk || m_refusedReply) {
        commandFailed(QStringLiteral("<font color=red>Error in acknowledge alarms!  Error=%1</font>").arg(errorText(result)),
                      QT_TRANSLATE_NOOP("GRealTimeSetting", "Alarm Aknowledges Command return error, retrying ..."));
        return;
    }
    complete(AckAlarms, QStringLiteral("<font color=green><b>Acknowledges of RTU Alarms succseefull.</b></font>"),
             QT_TRANSLATE_NOOP("GRealTimeSetting", "RTU Alarms acknowledged, check Statuses."));
    finishRequest(AckAlarms);
}

// Runs like ackAlarms() but with its own command byte and request code, so finishing one
// acknowledgement cannot end a pending request for the other.
void GRealTask::ackLanAlarms()
{
    const int result = exchange(kAckLanAlarms);
    if (result != MaintenanceOk || m_refusedReply) {
        commandFailed(QStringLiteral("<font color=red>Error in acknowledge lan alarms!  Error=%1</font>").arg(errorText(result)),
                      QT_TRANSLATE_NOOP("GRealTimeSetting", "LAN Ports Alarm Aknowledges Command return error, retrying ..."));
        return;
    }
    complete(AckLanAlarms, QStringLiteral("<font color=green><b>Acknowledges of RTU LAN ports Alarms succseefull.</b></font>"),
             QT_TRANSLATE_NOOP("GRealTimeSetting", "LAN Ports Alarms acknowledged, check LAN-Statuses."));
    finishRequest(AckLanAlarms);
}

// Reads the RTU's address, then operates the output with it. Unlike the other commands it is not
// repeated in the next pass: every path, failures and refusals included, ends request 205, so a
// fault on the link does not lead to a second operation of the output.
void GRealTask::sendLocalCommand()
{
    // One copy serves the whole sequence, so parameters stored by the GUI in the meantime do not
    // mix into it.
    const LocalCommandParams p = localCommand();
    auto fail = [this](const char *which, int result, bool offline) {
        finishRequest(DoCommand);
        if (stopping())
            return;
        // Only a missing or bad reply shows the RTU as offline; a failed send (Error2, Error4)
        // leaves the online state alone.
        if (offline)
            online(false);
        message(QStringLiteral("<font color=red>Error in send command to RTU!  %1=%2</font>")
                        .arg(QLatin1String(which), errorText(qMax(result, 0))));
    };
    // Memory read request: byte 1 is the low and byte 2 the high half of the address, byte 3 the
    // number of 16-bit words. One word is two bytes, hence the minimum length of 2 below.
    QByteArray address(4, char(0));
    address[1] = char(0xAC);   // one word at 0x0EAC: the RTU's address
    address[2] = char(0x0E);
    address[3] = char(1);
    int result = send(kReadMemory, address);
    if (result != MaintenanceOk)
        return fail("Error2", result, false);
    sleepMs(100);
    result = checked(receive(), 2);
    if (result != MaintenanceOk)
        return fail("Error1", result, true);
    // The low byte comes first: replies 0x05 and 0x01 give 0x0105, address 261.
    m_rtuAddress = quint16(m_frame->replyData[0] | (m_frame->replyData[1] << 8));
    result = send(kOperate, operatePayload(m_rtuAddress, p.index, p.commandCode, p.onTime, p.offTime));
    if (result != MaintenanceOk)
        return fail("Error4", result, false);
    sleepMs(100);
    // Not passed through checked(), because a refusal is no link failure here: it gets its own
    // result text below and the RTU stays online.
    result = receive();
    if (result != MaintenanceOk)
        return fail("Error3", result, true);
    auto *event = new GRealTaskEvent(GRealTaskEvent::DoResult);
    // Both outcomes below enable the dialog's inputs again, so the user can send another command
    // after a refusal too.
    event->value = 1;
    const QString details = QStringLiteral("RTUAddress= %1, Index= %2, Command= %3, Channel Name= %4.")
                                    .arg(m_rtuAddress).arg(p.index).arg(p.commandCode).arg(p.channelName.toHtmlEscaped());
    if (m_refusedReply) {
        event->text = QString::fromLatin1(QT_TRANSLATE_NOOP(
                "GDoManualCommandDlg",
                "<font color=red>Local Command Bad Response, check configuration or Enable Local Commands.</font>"));
        post(event);
        message(QStringLiteral("<b><font color=red>Local Command Returned Bad Response:</font> <font color=darkRed>%1</font></b>")
                        .arg(details));
    } else {
        event->text = QString::fromLatin1(QT_TRANSLATE_NOOP(
                "GDoManualCommandDlg", "<font color=blue>Local Command Succesfull, Please check output.</font>"));
        post(event);
        message(QStringLiteral("<b><font color=red>Local Command Successful:</font> <font color=darkRed>%1</font></b>")
                        .arg(details));
    }
    finishRequest(DoCommand);
    sleepMs(100);
}
