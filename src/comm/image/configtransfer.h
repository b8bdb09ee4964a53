#pragma once

#include "maintenanceframe.h"
#include "maintenancelink.h"
#include "maintenanceport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>


// Where the maintenance link of a transfer goes: the connection settings of
// the system parameters, as the program holds them.
struct ConfigTransferSettings
{
    bool serial = false;
    QString comPort;
    QString baudrate = QStringLiteral("9600");
    QString parity = QStringLiteral("NONE");
    QString stopbit = QStringLiteral("1");
    QString ipAddress;
    QString portNo;
    int connectTimeoutMs = 5000;
    int refusedRetryDelayMs = 3000;   // wait before the second connect after a refusal

    static ConfigTransferSettings fromProgram();
};

// One configuration download or upload over the maintenance link, one step
// per call of step() (the dialog calls it from a timer):
//
//   0  open the link (serial port or TCP connection)
//   1  download: read, check and stamp the image; upload: create the file;
//      serial link: establish the connection (command 44)
//   2  download: diagnostics mode (command 27)
//   3  download: EEPROM mode (command 36)
//   4+ one 256-byte section per step: command 28 writes, command 43 reads
//
// The image file a user chose is never changed: the date and check byte are
// stamped into a copy (stampedFile), which is what goes to the device. An
// upload asks for a section again when a reply fails or has the wrong size,
// at most kSectionAttempts times, and ends at once when the link is lost.
// Progress lines are English, as the maintenance dialogs show them.
class ConfigTransfer
{
    Q_DECLARE_TR_FUNCTIONS(ConfigTransfer)

public:
    enum Mode { Download = 1, Upload = 2 };
    static constexpr int kSectionAttempts = 5;

    ConfigTransfer(Mode mode, const ConfigTransferSettings &settings,
                   std::function<void(const QString &)> message);
    ~ConfigTransfer();

    ConfigTransfer(const ConfigTransfer &) = delete;
    ConfigTransfer &operator=(const ConfigTransfer &) = delete;

    // The image to send (download) or the file to write (upload).
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString fileName() const { return m_fileName; }
    // Where a download keeps the stamped copy it sends.
    void setStampedFile(const QString &fileName) { m_stampedFile = fileName; }
    QString stampedFile() const { return m_stampedFile; }
    // The link settings of every exchange; the program's when not set.
    void setLinkSettings(const MaintenanceLinkSettings &settings);
    void setChecksumAddend(quint8 addend) { m_addend = addend; m_addendSet = true; }
    // While *hold is set no frame goes out; once *interrupt is set every wait
    // ends at once.
    void setWaitFlags(const std::atomic_bool *interrupt, const std::atomic_bool *hold);

    // Performs the next step; false when it failed (failed() tells whether
    // the job is over or the step is to be repeated).
    bool step();
    // Ends the job: closes the file and the link (in the thread that ran the
    // steps, which owns the port or socket).
    void stop();
    // What the RTU holds after the sections written so far, and what to do
    // about it, for the user.
    QString deviceState() const;

    int jobStep() const { return m_jobStep; }
    int progressTotal() const { return m_progressTotal; }
    bool done() const { return m_done; }
    bool failed() const { return m_failed; }
    const QByteArray &image() const { return m_image; }

private:
    bool openLink();
    bool openFileAndEstablish();
    bool diagnostics();
    bool eepromMode();
    bool writeSection();
    bool readSection();
    bool fail(const QString &text);
    bool exchange(quint8 command, quint8 subCode, int *result);
    bool linkLost() const;
    void closeLink();
    void say(const QString &text) { if (m_message) m_message(text); }

    Mode m_mode;
    ConfigTransferSettings m_settings;
    std::function<void(const QString &)> m_message;
    QString m_fileName;
    QString m_stampedFile = QStringLiteral("tmp/DownloadedRtuImage.cfg");
    MaintenanceLinkSettings m_linkSettings;
    quint8 m_addend = 0;
    bool m_addendSet = false;

    std::unique_ptr<maintenance_frame> m_frame;
    MaintenancePort m_link{m_frame.get()};
    QFile m_file;
    QByteArray m_image;
    int m_jobStep = 0;
    int m_section = 0;
    int m_sectionsDone = 0;   // written (download) or read (upload)
    int m_attempts = 0;
    int m_progressTotal = 84;
    bool m_done = false;
    bool m_failed = false;
};
