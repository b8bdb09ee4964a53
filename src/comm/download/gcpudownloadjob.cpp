/*
 * Runs a function-table or firmware download to the CPU card as a chain of small steps. After
 * start() has reset the counters, each runStep() call does one of them, chosen by the step flag:
 * open the link, establish, diagnostics mode, EEPROM mode, then one section per call until a
 * further call reports completion. The steps share one frame, in which the early ones settle the
 * sub-code for the later ones, and exchange() carries each command over it. Progress lines go to
 * the sink, the outcome to the flags.
 */
#include "gcpudownloadjob.h"

#include "gglobal.h"
#include "gtextdirection.h"

#include <QTcpSocket>

#include <cstring>

namespace {

// Command codes of steps 1 to 3; a reply with the same code means the device accepted the command.
constexpr quint8 kEstablish = 44;
constexpr quint8 kDiagnostics = 27;
constexpr quint8 kEeprom = 36;
constexpr int kConnectTimeout = 3000;

} // namespace

// Copies the global settings already here, so that deviceText() has values to show before start().
GCpuDownloadJob::GCpuDownloadJob(Kind kind, GJobFlags flags, GJobSink sink)
    : m_kind(kind), m_flags(flags), m_sink(std::move(sink)), m_frame(std::make_unique<maintenance_frame>())
{
    if (gGlobal)
        m_settings = GSettingsSnapshot(*gGlobal);
}

GCpuDownloadJob::~GCpuDownloadJob()
{
    closeLink();
}

// The frame keeps the pointers, not the values, so both flags must live as long as the job uses
// them.
void GCpuDownloadJob::setWaitFlags(const std::atomic_bool *interrupt, const std::atomic_bool *hold)
{
    m_frame->interrupt = interrupt;
    m_frame->hold = hold;
}

// Settings given here win over the global ones: m_ownSettings stops start() from copying those
// again.
void GCpuDownloadJob::setSettings(const GSettingsSnapshot &settings)
{
    m_settings = settings;
    m_ownSettings = true;
}

QString GCpuDownloadJob::deviceText() const
{
    if (serialLink())
        return QStringLiteral(" Device: Serial Port %1").arg(m_settings.comPort);
    return QStringLiteral(" Device: IP Address %1").arg(m_settings.ipAddress);
}

int GCpuDownloadJob::sectionCount() const
{
    return m_kind == FunctionTable ? GFunctionTable::kSections : m_firmware.sectionCount();
}

// Makes the job ready for a run from step 0. Global settings are read again here, so changes made
// since construction count.
void GCpuDownloadJob::start()
{
    if (!m_ownSettings && gGlobal)
        m_settings = GSettingsSnapshot(*gGlobal);
    m_flags.step = 0;
    m_flags.done = false;
    m_flags.failed = false;
    m_section = 0;
    m_sectionsWritten = 0;
}

bool GCpuDownloadJob::fail()
{
    m_flags.failed = true;
    return false;
}

bool GCpuDownloadJob::succeed()
{
    ++m_flags.step;
    return true;
}

// Returns false once a step has failed. The default case takes step 4 and up: writeSection()
// raises the step itself, so it is not paired with succeed(). With 10 firmware sections, steps 4
// to 13 write them and step 14 reports completion.
bool GCpuDownloadJob::runStep()
{
    switch (m_flags.step) {
    case 0: return openLink() ? succeed() : fail();
    case 1: return establish() ? succeed() : fail();
    case 2: return diagnostics() ? succeed() : fail();
    case 3: return eeprom() ? succeed() : fail();
    default: return writeSection() || fail();
    }
}

void GCpuDownloadJob::closeLink()
{
    m_link.close();
}

// Judged by m_sectionsWritten, which counts acknowledged sections, not by m_section, which already
// includes the one being sent. If section 4 of 8 fails, the text says the download stopped after
// section 3.
QString GCpuDownloadJob::deviceState() const
{
    const int total = sectionCount();
    const int written = m_sectionsWritten;
    if (m_kind == FunctionTable) {
        if (written == 0)
            return tr("No section of the function table had been written: the CPU card keeps its function table.");
        if (written >= total)
            return tr("All %1 sections of the function table had been written: the CPU card holds the new function table.")
                    .arg(isolated(total));
        return tr("The download was interrupted after section %1 of %2: the CPU card holds an incomplete function table. "
                  "Download the function table again before the RTU is put back to work.")
                .arg(isolated(written), isolated(total));
    }
    if (written == 0)
        return tr("No section of the firmware had been flashed: the CPU card keeps its firmware.");
    if (written >= total)
        return tr("All %1 sections of the firmware had been flashed: the CPU card holds the new firmware.").arg(isolated(total));
    return tr("Flashing was interrupted after section %1 of %2: the CPU card holds an incomplete firmware and may not "
              "start. Flash the firmware again now, without switching the device off.")
            .arg(isolated(written), isolated(total));
}

// Sends the frame and reads the reply into it. The return value tells only whether the transfer
// worked; refused is set when a reply came with another command code. Callers must therefore test
// both. sendFailed, when given, tells a failed send from a failed reply.
int GCpuDownloadJob::exchange(quint8 command, bool *refused, bool *sendFailed)
{
    // Set anew for each exchange, because the reply is read into the same frame.
    m_frame->command = command;
    *refused = false;
    int result = maintenanceSendCommand(m_frame.get());
    if (sendFailed)
        *sendFailed = result != MaintenanceOk;
    if (result == MaintenanceOk)
        result = maintenanceReceiveReply(m_frame.get());
    if (result == MaintenanceOk)
        *refused = m_frame->command != command;
    return result;
}

bool GCpuDownloadJob::openLink()
{
    m_frame->timer.restart();
    m_sink(QString::fromLatin1(kJobRule));
    return serialLink() ? openSerial() : openTcp();
}

bool GCpuDownloadJob::openSerial()
{
    m_sink(QStringLiteral("Connection setting: Port=%1, BaudRate=%2, Parity=%3, StopBit=%4")
                   .arg(m_settings.comPort, m_settings.baudrate, m_settings.parity, m_settings.stopbit));
    m_sink(QStringLiteral("Opening ..."));
    m_frame->linkMode = MaintenanceSerialLink;
    if (m_settings.comPort.trimmed().isEmpty()) {
        m_sink(m_kind == FunctionTable
                       ? QStringLiteral("communication port is not specified. Please check your Connection Setting and try again.")
                       : QStringLiteral("Communication port is not specified. Please check your Connection Setting and try again."));
        return false;
    }
    if (!m_link.openSerial(m_settings.comPort, m_settings.baudrate, m_settings.parity, m_settings.stopbit)) {
        m_sink(QStringLiteral("Could not open port. Please check your Connection Setting and try again."));
        return false;
    }
    m_sink(QStringLiteral("Port successfully openned."));
    return true;
}

bool GCpuDownloadJob::openTcp()
{
    m_sink(QStringLiteral("Connection setting: IP= %1, Socket=%2").arg(m_settings.ipAddress, m_settings.portNo));
    m_sink(QStringLiteral("Connecting ..."));
    m_frame->linkMode = MaintenanceTcpLink;
    // A refused connection is tried once more after a pause.
    const auto retry = [this](const QTcpSocket &failed) {
        // Only a refused connection earns the second attempt; other errors end the step at once.
        if (failed.error() != QAbstractSocket::ConnectionRefusedError)
            return false;
        m_sink(QStringLiteral("Connection refused. Try again. Connecting ..."));
        m_frame->timer.clock()->sleep(m_refusedDelay, m_frame->interrupt);
        return true;
    };
    QString why;
    if (!m_link.connectTcp(m_settings.ipAddress, m_settings.portNo, kConnectTimeout, retry, &why)) {
        m_sink(QStringLiteral("Connection Failed. Please check your Connection Setting and try again. Error=%1").arg(why));
        return false;
    }
    m_sink(QStringLiteral("Connection Successfull."));
    return true;
}

// Only a serial link exchanges the establish command; over TCP the step just sets the new sub-code
// and succeeds. On a serial link the new sub-code is tried first, then the old one, and the one
// that worked stays in the frame for the later commands.
bool GCpuDownloadJob::establish()
{
    m_frame->subCode = kMaintenanceSubCodeNew;
    if (!serialLink())
        return true;
    bool refused = false;
    int result = exchange(kEstablish, &refused);
    if (result == MaintenanceOk && !refused) {
        m_sink(QStringLiteral("Connection Establishment2: OK"));
        return true;
    }
    m_frame->subCode = kMaintenanceSubCodeOld;
    result = exchange(kEstablish, &refused);
    if (result == MaintenanceOk && !refused) {
        m_sink(QStringLiteral("Connection Establishment1: OK"));
        return true;
    }
    m_sink(QStringLiteral("Error in connection establishment!  Error=%1").arg(maintenanceErrorText(result)));
    return false;
}

// Tries the sub-code establish() left in the frame, then the old one. Over TCP this is the first
// command sent, so here an older sub-code is found out; it then stays for EEPROM mode and the
// sections.
bool GCpuDownloadJob::diagnostics()
{
    bool refused = false;
    int result = exchange(kDiagnostics, &refused);
    if (result == MaintenanceOk && !refused) {
        m_sink(m_kind == FunctionTable ? QStringLiteral("Setting Device to Diagnostics Mode2: OK")
                                       : QStringLiteral("Setting Device to Diagnostics Mode: OK"));
        return true;
    }
    m_frame->subCode = kMaintenanceSubCodeOld;
    result = exchange(kDiagnostics, &refused);
    if (result == MaintenanceOk && !refused) {
        m_sink(QStringLiteral("Setting Device to Diagnostics Mode1: OK"));
        return true;
    }
    // The device answered the last attempt but refused it, so the messages point to a polling host
    // instead of a link error.
    if (result == MaintenanceOk) {
        m_sink(QStringLiteral("Setting Device to Diagnostics Mode1 returned unsuccessfull."));
        m_sink(QStringLiteral("Your device may be polling from Host"));
        m_sink(QStringLiteral("Host or Master must disconnect from device to update database.!"));
    } else {
        m_sink(QStringLiteral("Error in setting Device to Diagnostics Mode!  Error=%1").arg(maintenanceErrorText(result)));
    }
    return false;
}

bool GCpuDownloadJob::eeprom()
{
    bool refused = false;
    const int result = exchange(kEeprom, &refused);
    if (result == MaintenanceOk && !refused) {
        m_sink(QStringLiteral("Setting Device to EEPROM Mode: OK"));
        m_section = 0;
        // The firmware total is the section count plus 3, so 20 sections give 23. The callback may
        // be unset.
        if (m_kind == Firmware && progressTotalChanged)
            progressTotalChanged(m_firmware.sectionCount() + 3);
        return true;
    }
    if (result == MaintenanceOk) {
        m_sink(QStringLiteral("Setting Device to EEPROM Mode returned unsuccessfull."));
        m_sink(QStringLiteral("Please contact with customer service center"));
    } else {
        m_sink(QStringLiteral("Error in setting Device to EEPROM Mode!  Error=%1").arg(maintenanceErrorText(result)));
    }
    return false;
}

// One section, or the completion once every section is written. A section
// the device refuses ends the job: the table or firmware in the device would
// be incomplete.
bool GCpuDownloadJob::writeSection()
{
    const bool table = m_kind == FunctionTable;
    // Reached on the call after the last section: with 5 sections, the sixth call writes nothing
    // and sets done, leaving the step as it is.
    if (m_section >= sectionCount()) {
        if (table) {
            m_sink(QStringLiteral("Writing Function Table Completed With No Error."));
        } else {
            m_sink(QStringLiteral("Flashing new firmware Completed With No Error."));
            m_sink(QString::fromLatin1(kJobRule));
            m_sink(QStringLiteral("Now please see RUN LED of your device, it is somewhile ON or OFF status then after see fast flashing and get normal oprtation, the new firmware is activated."));
        }
        m_flags.failed = false;
        m_flags.done = true;
        return true;
    }

    const QByteArray payload = table ? GFunctionTable::sectionPayload(m_section)
                                     : m_firmware.sectionPayload(m_section);
    std::memcpy(m_frame->data, payload.constData(), size_t(payload.size()));
    m_frame->length = quint16(payload.size());
    // Raised before the exchange, so messages count from 1: the payload of index 0 is section #1.
    const int n = ++m_section;
    bool refused = false;
    bool sendFailed = false;
    const int result = exchange(table ? GFunctionTable::kCommand : GFirmwareImage::kCommand, &refused, &sendFailed);
    if (result == MaintenanceOk && !refused) {
        // Moves only once the device has accepted the section, which deviceState() relies on.
        m_sectionsWritten = n;
        m_sink((table ? QStringLiteral("Writing Section #%1: OK") : QStringLiteral("Flashing Section #%1: OK")).arg(n));
        ++m_flags.step;
        return true;
    }
    // A refusal is reported first. For link errors, firmware has separate texts for sending and
    // for the reply, while the table uses one for both.
    if (result == MaintenanceOk)
        m_sink((table ? QStringLiteral("Command Error reply in Writing Section #%1")
                      : QStringLiteral("Command Error reply in Flashing Section #%1")).arg(n));
    else if (table)
        m_sink(QStringLiteral("Error in Writing Section #%1.  Error=%2").arg(n).arg(maintenanceErrorText(result)));
    else if (sendFailed)
        m_sink(QStringLiteral("Error in send Flash Section #%1.  Error=%2").arg(n).arg(maintenanceErrorText(result)));
    else
        m_sink(QStringLiteral("Error in Flashing Section #%1.  Reply Error=%2").arg(n).arg(maintenanceErrorText(result)));
    return false;
}
