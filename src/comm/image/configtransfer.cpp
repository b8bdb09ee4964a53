/*
 * Moves a configuration image between a file and a device over a serial or TCP link, one piece of
 * work per call of step. The first four job steps open the link, ready the file and, for a
 * download, switch the device's mode; after that a call moves at most one 256-byte section. A
 * download checks and stamps the whole image before the first command is sent. The exchanges share
 * one frame, so a reply's command and the chosen subcode are read from it afterwards. Errors that
 * end the transfer go through fail, which closes file and link.
 */
#include "configtransfer.h"

#include "configimage.h"
#include "gdownloadjob.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "ginstallsettings.h"
#include "gtextdirection.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSerialPort>
#include <QTcpSocket>

#include <cstring>

namespace {

const QString kDashes(44, QLatin1Char('-'));

} // namespace

ConfigTransferSettings ConfigTransferSettings::fromProgram()
{
    ConfigTransferSettings settings;
    if (!gGlobal)
        return settings;
    // Case and outer blanks are ignored, so " Serial " selects the serial link; other text, even
    // empty, selects TCP.
    settings.serial = gGlobal->connectionType.trimmed().toLower() == QLatin1String("serial");
    settings.comPort = gGlobal->comPort;
    settings.baudrate = gGlobal->baudrate;
    settings.parity = gGlobal->parity;
    settings.stopbit = gGlobal->stopbit;
    settings.ipAddress = gGlobal->ipAddress;
    settings.portNo = gGlobal->portNo;
    return settings;
}

ConfigTransfer::ConfigTransfer(Mode mode, const ConfigTransferSettings &settings,
                               std::function<void(const QString &)> message)
    : m_mode(mode), m_settings(settings), m_message(std::move(message)),
      m_linkSettings(MaintenanceLinkSettings::fromProgram()), m_frame(std::make_unique<maintenance_frame>())
{
    m_fileName = mode == Download ? QStringLiteral("tmp/RtuImage.cfg") : QStringLiteral("tmp/UploadedRtuImage.cfg");
}

ConfigTransfer::~ConfigTransfer()
{
    stop();
}

void ConfigTransfer::setLinkSettings(const MaintenanceLinkSettings &settings)
{
    m_linkSettings = settings;
}

void ConfigTransfer::stop()
{
    // May run more than once: the destructor calls it again after a failure or a finished download
    // has already done so.
    if (m_file.isOpen())
        m_file.close();
    closeLink();
}

void ConfigTransfer::closeLink()
{
    m_link.close();
}

void ConfigTransfer::setWaitFlags(const std::atomic_bool *interrupt, const std::atomic_bool *hold)
{
    // Only the pointers are kept, so both flags must outlive the exchanges that use this frame.
    m_frame->interrupt = interrupt;
    m_frame->hold = hold;
}

QString ConfigTransfer::deviceState() const
{
    // Judged from m_sectionsDone, which rises only when a section's reply has been accepted. For a
    // download, 100 of 164 means an incomplete configuration, 164 a complete one.
    const int total = ConfigImage::kSections;
    if (m_mode == Upload)
        return tr("The upload was ended after section %1 of %2. Nothing is written to the RTU by an upload: "
                  "it keeps its configuration.").arg(isolated(m_sectionsDone), isolated(total));
    if (m_sectionsDone == 0)
        return tr("No section of the configuration had been written: the RTU keeps its configuration.");
    if (m_sectionsDone >= total)
        return tr("All %1 sections had been written: the RTU holds the new configuration.").arg(isolated(total));
    return tr("The download was interrupted after section %1 of %2: the RTU holds an incomplete configuration. "
              "Download the configuration again before the RTU is put back to work.")
            .arg(isolated(m_sectionsDone), isolated(total));
}

bool ConfigTransfer::fail(const QString &text)
{
    if (!text.isEmpty())
        say(text);
    // Blocks further steps for good. The result is false in every case, so a caller can report and
    // leave with one return statement.
    m_failed = true;
    stop();
    return false;
}

bool ConfigTransfer::step()
{
    // False does not by itself mean the end: a section read that will be tried again also returns
    // false, but leaves m_failed unset.
    if (m_done || m_failed)
        return false;
    bool ok = false;
    switch (m_jobStep) {
    case 0: ok = openLink(); break;
    case 1: ok = openFileAndEstablish(); break;
    // An upload passes straight through here, since only a download needs the device in this mode.
    case 2: ok = m_mode == Upload || diagnostics(); break;
    case 3:
        if (m_mode == Upload) {
            m_section = 0;
            // The four opening steps plus 164 sections make 168.
            m_progressTotal = ConfigImage::kSections + 4;
            ok = true;
        } else {
            ok = eepromMode();
        }
        break;
    default:
        // The section methods advance m_jobStep themselves, so their result bypasses the increment
        // below. In a download, job steps 4 to 167 write the sections and 168 finds none left and
        // finishes.
        return m_mode == Download ? writeSection() : readSection();
    }
    if (ok)
        ++m_jobStep;
    return ok;
}

// --- step 0 -----------------------------------------------------------------

bool ConfigTransfer::openLink()
{
    // The frame points at the member, not at a copy, so values given later to setLinkSettings
    // reach it too.
    m_frame->settings = &m_linkSettings;
    m_frame->timer.restart();
    say(kDashes);
    if (m_settings.serial) {
        say(QStringLiteral("Connection setting: Port=%1, BaudRate=%2, Parity=%3, StopBit=%4")
                .arg(m_settings.comPort, m_settings.baudrate, m_settings.parity, m_settings.stopbit));
        say(QStringLiteral("Opening ..."));
        m_frame->linkMode = MaintenanceSerialLink;
        // Tested before opening, so that a blank port name gets its own message instead of the
        // general one.
        if (m_settings.comPort.trimmed().isEmpty())
            return fail(QStringLiteral("Communication port is not specified. Please check your Connection Setting and try again."));
        if (!m_link.openSerial(m_settings.comPort, m_settings.baudrate, m_settings.parity, m_settings.stopbit))
            return fail(QStringLiteral("Could not open port. Please check your Connection Setting and try again."));
        say(QStringLiteral("Port successfully openned."));
        return true;
    }

    say(QStringLiteral("Connection setting: IP= %1, Socket=%2").arg(m_settings.ipAddress, m_settings.portNo));
    say(QStringLiteral("Connecting ..."));
    m_frame->linkMode = MaintenanceTcpLink;
    // A refused connection is tried once more after a pause.
    const auto retry = [this](const QTcpSocket &failed) {
        // Other errors, such as a timeout, end the attempt without a second try.
        if (failed.error() != QAbstractSocket::ConnectionRefusedError)
            return false;
        say(QStringLiteral("Connection refused. Try again. Connecting ..."));
        m_frame->timer.clock()->sleep(qMax(0, m_settings.refusedRetryDelayMs), m_frame->interrupt);
        return true;
    };
    QString why;
    if (!m_link.connectTcp(m_settings.ipAddress, m_settings.portNo, m_settings.connectTimeoutMs, retry, &why))
        return fail(QStringLiteral("Connection Failed. Please check your Connection Setting and try again. Error=%1")
                        .arg(why));
    say(QStringLiteral("Connection Successfull."));
    return true;
}

// --- step 1 -----------------------------------------------------------------

bool ConfigTransfer::exchange(quint8 command, quint8 subCode, int *result)
{
    // The reply is received only if the command went out, and it comes back in the same frame.
    // True therefore means that a valid reply arrived, not that the device agreed: callers compare
    // the frame's command with the one they sent.
    m_frame->command = command;
    m_frame->subCode = subCode;
    *result = maintenanceSendCommand(m_frame.get());
    if (*result == MaintenanceOk)
        *result = maintenanceReceiveReply(m_frame.get());
    return *result == MaintenanceOk;
}

bool ConfigTransfer::linkLost() const
{
    const QSerialPort *port = m_link.serialPort();
    const QTcpSocket *socket = m_link.socket();
    // Each link has its own sign of loss. A serial port reports a resource error when, for
    // instance, its adapter is unplugged; a socket must still be in the connected state. A missing
    // port or socket counts as lost.
    if (m_frame->linkMode == MaintenanceSerialLink)
        return !port || !port->isOpen() || port->error() == QSerialPort::ResourceError;
    return !socket || socket->state() != QAbstractSocket::ConnectedState;
}

bool ConfigTransfer::openFileAndEstablish()
{
    // An addend set on this object takes precedence over the installed setting. The check and the
    // stamp below must use the same one.
    const quint8 addend = m_addendSet ? m_addend : quint8(GInstallSettings::imageChecksumAddend());
    if (m_mode == Download) {
        QFile source(m_fileName.isEmpty() ? QStringLiteral("tmp/RtuImage.cfg") : m_fileName);
        if (!source.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Could not open selected Configuration File"));
        m_image = source.readAll();
        source.close();
        // Checked before the device leaves its normal work.
        const QString unfit = ConfigImage::checkForDownload(m_image, addend);
        if (!unfit.isEmpty())
            return fail(unfit);
        // Must come after the check: stamping writes a fresh, matching check byte and would hide
        // damage in the file. From here on the copy on disk and the sections sent both come from
        // this stamped image.
        ConfigImage::stamp(m_image, QDateTime::currentDateTime(), addend);
        QDir().mkpath(QFileInfo(m_stampedFile).absolutePath());
        // QSaveFile replaces the target only at commit, so a failed write leaves an earlier
        // stamped copy whole.
        QSaveFile copy(m_stampedFile);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(copy, m_image) || !copy.commit())
            return fail(QStringLiteral("Could not write the stamped Configuration File: %1").arg(m_stampedFile));
    } else {
        QDir().mkpath(QFileInfo(m_fileName).absolutePath());
        m_file.setFileName(m_fileName);
        // Opening empties an earlier file of this name, before the first section is requested.
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate))
            return fail(QStringLiteral("Could not create selected Configuration File: ") + m_fileName);
        m_image.clear();
    }

    // TCP needs no establishment command and goes on with the new subcode; only a serial link has
    // to find out which one the device answers.
    if (m_frame->linkMode != MaintenanceSerialLink) {
        m_frame->subCode = kMaintenanceSubCodeNew;
        return true;
    }
    int result = 0;
    // The new subcode is tried first, then the old one. A reply that repeats command 44 settles
    // the choice, which stays in the frame for the mode commands that follow.
    if (exchange(44, kMaintenanceSubCodeNew, &result) && m_frame->command == 44) {
        say(QStringLiteral("Connection Establishment2: OK"));
        m_frame->subCode = kMaintenanceSubCodeNew;
        return true;
    }
    if (exchange(44, kMaintenanceSubCodeOld, &result) && m_frame->command == 44) {
        say(QStringLiteral("Connection Establishment1: OK"));
        m_frame->subCode = kMaintenanceSubCodeOld;
        return true;
    }
    return fail(QStringLiteral("Error in connection establishment!  Error=%1").arg(maintenanceErrorText(result)));
}

// --- steps 2 and 3 (download) -------------------------------------------------

bool ConfigTransfer::diagnostics()
{
    int result = 0;
    if (!exchange(27, m_frame->subCode, &result))
        return fail(QStringLiteral("Error in setting Device to Diagnostics Mode!  Error=%1").arg(maintenanceErrorText(result)));
    // A reply with another command is a refusal and leads to one more try with the old subcode. A
    // failed exchange has already ended the transfer above, without that second try.
    if (m_frame->command == 27) {
        say(QStringLiteral("Setting Device to Diagnostics Mode: OK"));
        return true;
    }
    if (!exchange(27, kMaintenanceSubCodeOld, &result))
        return fail(QStringLiteral("Error in setting Device to Diagnostics Mode1!  Error=%1").arg(maintenanceErrorText(result)));
    if (m_frame->command == 27) {
        say(QStringLiteral("Setting Device to Diagnostics Mode1: OK"));
        return true;
    }
    // Two refusals over a working link suggest that a host is still polling the device, hence the
    // advice in place of an error code.
    say(QStringLiteral("Setting Device to Diagnostics Mode returned unsuccessfull."));
    say(QStringLiteral("Your device may be polling from Host"));
    return fail(QStringLiteral("Host or Master must disconnect from device to update database.!"));
}

bool ConfigTransfer::eepromMode()
{
    int result = 0;
    if (!exchange(36, m_frame->subCode, &result))
        return fail(QStringLiteral("Error in setting Device to EEPROM Mode!  Error=%1").arg(maintenanceErrorText(result)));
    // Unlike the diagnostics command, this one has no second try with the old subcode.
    if (m_frame->command != 36) {
        say(QStringLiteral("Setting Device to EEPROM Mode returned unsuccessfull."));
        return fail(QStringLiteral("Please contact with customer service center"));
    }
    say(QStringLiteral("Setting Device to EEPROM Mode: OK"));
    m_section = 0;
    m_progressTotal = ConfigImage::kSections + 4;
    return true;
}

// --- sections -----------------------------------------------------------------

bool ConfigTransfer::writeSection()
{
    // Reached one call after the last section was written, so finishing is a step of its own.
    if (m_section == ConfigImage::kSections) {
        m_done = true;
        say(QStringLiteral("Writing Configuration File Completed With No Error."));
        stop();
        return true;
    }
    m_frame->command = 28;
    // The data is a zero, the section number and 256 bytes of image, 258 in all. Numbers are sent
    // from 0 but shown from 1: "Section #5" is sent as 4 and holds image bytes 1024 to 1279. The
    // highest, 163, fits in one byte.
    m_frame->length = 2 + ConfigImage::kSectionSize;
    m_frame->data[0] = 0;
    m_frame->data[1] = quint8(m_section);
    std::memcpy(m_frame->data + 2, m_image.constData() + m_section * ConfigImage::kSectionSize,
                ConfigImage::kSectionSize);
    // Can advance before the send because a failed write is not repeated: each error below ends
    // the download.
    const int n = ++m_section;
    int result = maintenanceSendCommand(m_frame.get());
    if (result != MaintenanceOk)
        return fail(QStringLiteral("Error in Sending Section #%1.  Error=%2").arg(n).arg(maintenanceErrorText(result)));
    result = maintenanceReceiveReply(m_frame.get());
    if (result != MaintenanceOk) {
        const QString text = QStringLiteral("Error in Writing Section #%1.  Error=%2").arg(n).arg(maintenanceErrorText(result));
        // On a lost link the section's error is reported first and the loss after it, so the pane
        // shows both.
        if (!linkLost())
            return fail(text);
        say(text);
        return fail(QStringLiteral("The link to the device was lost."));
    }
    if (m_frame->command == kMaintenanceRefused)
        return fail(QStringLiteral("Error in Writing Section #%1.  Command Error").arg(n));
    // Counted only now that the device has answered without refusing, because deviceState relies
    // on this number.
    m_sectionsDone = n;
    say(QStringLiteral("Writing Section #%1: OK").arg(n));
    ++m_jobStep;
    return true;
}

bool ConfigTransfer::readSection()
{
    // m_section stays as it is until the data is stored, so a failed read asks for the same
    // section again.
    const int n = m_section + 1;
    m_frame->command = 43;
    m_frame->length = 3;
    m_frame->data[0] = 0;
    m_frame->data[1] = quint8(m_section);
    m_frame->data[2] = 0;
    int result = maintenanceSendCommand(m_frame.get());
    if (result != MaintenanceOk)
        return fail(QStringLiteral("Error in Getting Section #%1.  Error=%2").arg(n).arg(maintenanceErrorText(result)));
    result = maintenanceReceiveReply(m_frame.get());
    QString problem;
    if (result != MaintenanceOk) {
        // A lost link ends the upload at once, as further tries could not succeed; the other
        // problems below use up one attempt each.
        if (linkLost())
            return fail(QStringLiteral("The link to the device was lost while reading Section #%1.  Error=%2")
                            .arg(n).arg(maintenanceErrorText(result)));
        problem = QStringLiteral("Error in Reading Section #%1.  Error=%2").arg(n).arg(maintenanceErrorText(result));
    } else if (m_frame->command == kMaintenanceRefused) {
        problem = QStringLiteral("Error in Reading Section #%1.  Command Error").arg(n);
    } else if (m_frame->replyLength != 2 + ConfigImage::kSectionSize || m_frame->replyData[1] != quint8(m_section)) {
        // The second reply byte must repeat the number asked for, so a late answer to an earlier
        // request is not stored as this section.
        problem = QStringLiteral("Error in Reading Section #%1.  The reply holds %2 bytes, not section %1.")
                      .arg(n).arg(m_frame->replyLength);
    }
    if (!problem.isEmpty()) {
        say(problem);
        // Counts failures in a row for one section; a good read sets it back to zero, so each
        // section gets the full number of attempts.
        if (++m_attempts >= kSectionAttempts)
            return fail(QStringLiteral("Reading Section #%1 failed %2 times; the upload has been ended.")
                            .arg(n).arg(kSectionAttempts));
        return false;   // the same section at the next step
    }
    m_attempts = 0;
    // Skips the two leading bytes and copies the 256 that follow, since the next exchange reuses
    // the frame.
    const QByteArray section(reinterpret_cast<const char *>(m_frame->replyData) + 2, ConfigImage::kSectionSize);
    // A short write, as on a full disk, ends the upload, because a gap would shift the sections
    // after it.
    if (m_file.write(section) != section.size())
        return fail(QStringLiteral("Could not write the uploaded Configuration File: ") + m_fileName);
    m_image.append(section);
    m_section = n;
    m_sectionsDone = n;
    say(QStringLiteral("Reading Section #%1: OK").arg(n));
    if (m_section == ConfigImage::kSections) {
        // Closing flushes the file before completion is reported. Unlike a download, an upload
        // finishes in the same call that handles its last section.
        m_file.close();
        closeLink();
        m_done = true;
        say(QStringLiteral("Uploading Configuration File Completed With No Error."));
        return true;
    }
    ++m_jobStep;
    return true;
}
