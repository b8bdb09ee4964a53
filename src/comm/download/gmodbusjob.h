#pragma once

#include "gdownloadjob.h"
#include "gmodbuslink.h"
#include "gsettingssnapshot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QVector>

// The job of the power-meter and AC-card dialogs over MODBUS RTU on the
// power-meter serial port, one step per call of runStep: 0 prepares the write
// blocks, 1 opens the port (an AC card is asked for its version there and
// may be prepared once more), then one function-16 write per block, and a
// last step that marks the job done. A step that fails writes why, sets the
// failed flag and returns false. No widget is touched: lines go to the sink.
class GModbusJob
{
    Q_DECLARE_TR_FUNCTIONS(GModbusJob)

public:
    enum Mode {
        PmUpdate,     // a power meter's configuration
        PmSyncTime,   // the PC's clock into registers 48 to 50 of a power meter
        AcCard,       // an AC input card's configuration
    };

    static constexpr int kVersionRegister = 3;
    static constexpr int kNewVersion = 113;
    static constexpr int kNewVersionBase = 17;
    // A meter's MODBUS address; a card's is its slot, 0 to 15.
    static constexpr int kLowestMeterAddress = 1;
    static constexpr int kHighestMeterAddress = 247;
    static constexpr int kCardSlots = 16;

    GModbusJob(Mode mode, GJobFlags flags, GJobSink sink);

    // The power meter: its "Address" (sent as the slave address when it lies
    // in 1 to 247; any other stores no address a request can carry), its
    // kind ("PM1", "PM2", "PM3"), its ConfigParam2, 3 and 5 and its name.
    void setMeter(int address, const QString &kind, const QString &config,
                  const QString &display, const QString &setpoints, const QString &name = QString());
    // The AC card: its kind, its slot (counted from 0; also its slave
    // address, 0 in the first slot), its ConfigParam2, its map section ("csACICardConfig_Map"
    // or "csACVCardConfig_Map"; an empty one fails the preparation) and its name.
    void setCard(const QString &kind, int slot, const QString &config, const QString &mapSection,
                 const QString &name = QString());

    // The serial settings (by default GGlobal's at the start of each job).
    void setSettings(const GSettingsSnapshot &settings);
    GModbusLink &link() { return m_link; }
    // While *hold is set no request goes out; once *interrupt is set every
    // wait ends at once.
    void setWaitFlags(const std::atomic_bool *interrupt, const std::atomic_bool *hold)
    {
        m_link.setWaitFlags(interrupt, hold);
    }
    // The time the synchronisation writes (tests); the PC's local time by default.
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

    std::function<void(int)> progressTotalChanged;

    quint8 slaveAddress() const { return m_slave; }
    // The address as the record stores it.
    int storedAddress() const { return m_address; }
    QString portName() const { return m_settings.pmComPort; }
    const QMap<int, QVector<int>> &blocks() const { return *m_blocks; }
    bool newVersion() const { return m_newVersion; }

    // Step 0, cleared flags.
    void start();
    bool runStep();
    // Closes and releases the port; in the thread that ran the steps.
    void closeLink() { m_link.close(); }
    // What the device holds after the blocks written so far, and what to do
    // about it, for the user.
    QString deviceState() const;
    // After a failed preparation: what the user is to do, when the job knows
    // (an incomplete meter configuration); else empty.
    QString failureHint() const { return m_hint; }
    // Why the job refused to send anything at all, where trying again as it
    // stands cannot help (a meter's address outside 1 to 247, a card's slot
    // outside the rack, a stored setting out of its range), and what to do;
    // else empty.
    QString refusal() const { return m_refusal; }
    // The same in one short sentence, for the dialog's status line.
    QString refusalStatus() const { return m_refusalStatus; }

    // The three values of registers 48, 49 and 50 for a local date and time.
    static QVector<int> timeBlock(const QDateTime &when);
    // The register plan of an AC card from the define lines of its map
    // section (RegMap, CardMap, ConstMap and, when there is one, FloatMap,
    // the RegMap items whose values are decimals sent in tenths; without it
    // the last item is): an empty text, or the line that says what is wrong.
    // A value that cannot be sent gives its RegMap item (from 0) in
    // *valueItem.
    static QString buildCardPlan(const QList<QStringList> &lines, const QString &kind, int base,
                                 const QString &config, QMap<int, QVector<int>> &blocks, int *valueItem = nullptr);

private:
    bool prepare();
    bool addressTaken();
    bool settingsTaken();
    bool preparePm();
    bool prepareCard();
    bool openPort();
    bool writeBlock();
    bool fail();

    Mode m_mode;
    GJobFlags m_flags;
    GJobSink m_sink;
    GSettingsSnapshot m_settings;
    bool m_ownSettings = false;
    GModbusLink m_link;
    std::function<QDateTime()> m_now;

    quint8 m_slave = 0;
    int m_address = 0;   // as stored; its low 8 bits are m_slave
    QString m_kind;
    QString m_config;
    QString m_display;
    QString m_setpoints;
    QString m_name;
    int m_slot = 0;
    QString m_mapSection;
    bool m_newVersion = false;

    QMap<int, QVector<int>> m_ownBlocks;
    QMap<int, QVector<int>> *m_blocks = &m_ownBlocks;
    int m_nextRegister = 0;   // the next block is the first that starts here or later
    int m_section = 0;
    bool m_unconfirmed = false;   // the last block went out without a confirming reply
    QString m_hint;
    QString m_refusal;
    QString m_refusalStatus;
};
