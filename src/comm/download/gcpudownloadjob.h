#pragma once

#include "gcpupayloads.h"
#include "gdownloadjob.h"
#include "gsettingssnapshot.h"
#include "maintenanceframe.h"
#include "maintenanceport.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>

struct MaintenanceLinkSettings;

// The job of the function-table download and of the firmware flash over the
// maintenance link, one step per call of runStep (the dialog calls it on its
// timer): 0 open the link, 1 establish the connection, 2 diagnostics mode,
// 3 EEPROM mode, then one section per step, and a last step that marks the
// job done. A step that fails writes why, sets the failed flag and returns
// false. No widget is touched: lines go to the sink.
class GCpuDownloadJob
{
    Q_DECLARE_TR_FUNCTIONS(GCpuDownloadJob)

public:
    enum Kind { FunctionTable, Firmware };

    GCpuDownloadJob(Kind kind, GJobFlags flags, GJobSink sink);
    ~GCpuDownloadJob();

    // The link settings (by default GGlobal's at the start of each job).
    void setSettings(const GSettingsSnapshot &settings);
    // A snapshot for the exchanges; null reads the program's at each one.
    void setLinkSettings(const MaintenanceLinkSettings *settings) { m_frame->settings = settings; }
    // While *hold is set no frame goes out; once *interrupt is set every wait
    // ends at once.
    void setWaitFlags(const std::atomic_bool *interrupt, const std::atomic_bool *hold);
    // The clock of pacing and waits (tests).
    void setClock(MaintenanceClock *clock) { m_frame->timer.setClock(clock); }
    // How long a refused TCP connection waits before it is tried again.
    void setRefusedRetryDelay(int ms) { m_refusedDelay = ms; }
    void setFirmware(const GFirmwareImage &image) { m_firmware = image; }
    const GFirmwareImage &firmware() const { return m_firmware; }

    // Firmware: the progress total becomes this when EEPROM mode is set.
    std::function<void(int)> progressTotalChanged;

    // " Device: Serial Port %1" or " Device: IP Address %1".
    QString deviceText() const;
    bool serialLink() const { return m_settings.isSerialLink(); }
    int sectionCount() const;

    // Step 0, cleared flags.
    void start();
    // Runs the current step; false when it failed.
    bool runStep();
    // Closes and releases the serial port or the socket; in the thread that
    // ran the steps.
    void closeLink();
    // What the CPU card holds after the sections written so far, and what to
    // do about it, for the user.
    QString deviceState() const;

private:
    bool fail();
    bool succeed();
    int exchange(quint8 command, bool *refused, bool *sendFailed = nullptr);
    bool openLink();
    bool openSerial();
    bool openTcp();
    bool establish();
    bool diagnostics();
    bool eeprom();
    bool writeSection();

    Kind m_kind;
    GJobFlags m_flags;
    GJobSink m_sink;
    GSettingsSnapshot m_settings;
    bool m_ownSettings = false;
    std::unique_ptr<maintenance_frame> m_frame;
    MaintenancePort m_link{m_frame.get()};
    GFirmwareImage m_firmware;
    int m_section = 0;
    int m_sectionsWritten = 0;
    int m_refusedDelay = 3000;
};
