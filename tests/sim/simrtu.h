#pragma once

#include "simframe.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>

// A simulated RTU CPU card as the maintenance link sees it: it answers the
// commands of the configuration download and upload, the function table, the
// firmware flash and the real-time monitor, keeps the state they change, can
// misbehave on chosen commands, and records every frame it received.
// Thread-safe: a server thread drives it while a test looks at it.
class SimRtu
{
public:
    enum Fault {
        NoFault,
        Refuse,          // answers with the refusal command 0xAA
        WrongCommand,    // answers with another command code
        BadChecksum,     // answers with a wrong check byte
        Silence,         // does not answer (and does not carry the command out)
        ShortReply,      // sends the reply without its last two bytes
        OversizedReply,  // sends a frame whose length field is 2400
        DropConnection,  // closes the link instead of answering
        LateReply,       // answers after lateDelay() ms
        ShortPayload,    // a well-formed reply whose payload lacks its last byte
    };

    static constexpr int kImageSize = 41984;
    static constexpr int kImageSections = 164;
    static constexpr int kFunctionTableSize = 1049;
    static constexpr int kMemorySize = 65536;
    static constexpr quint16 kAddressWordAt = 0x0EAC;

    // What the server is to do with one received frame.
    struct Action {
        QByteArray bytes;   // to send (may be empty)
        int delayMs = 0;
        bool drop = false;  // close the link after sending
    };

    SimRtu();

    // --- words the device accepts ---
    void setAcceptedAccessWords(const QList<QByteArray> &words);
    void setClearDatabaseWord(const QByteArray &word);

    // --- faults ---
    void setFault(quint8 command, Fault fault, int times = 1);   // times < 0: always
    void clearFaults();
    void setLateDelay(int ms);
    int lateDelay() const;

    // --- what arrived ---
    QList<sim::ReceivedFrame> transcript() const;
    QList<quint8> commandsReceived() const;
    int received(quint8 command) const;
    void clearTranscript();

    // --- device state ---
    QByteArray image() const;
    void setImage(const QByteArray &image);
    // Whether the stored image's last byte is its check byte: the one's
    // complement of the 8-bit sum of the other bytes, plus the addend.
    bool imageChecksumOk(quint8 addend) const;
    QByteArray functionTable() const;
    QMap<int, QByteArray> firmwareSections() const;
    qint64 clockMs() const;              // device clock, ms since 1970 UTC
    void setClockMs(qint64 ms);
    QDateTime lastClockSet() const;      // the local time that command 16 gave
    void addSoeRecord(const QByteArray &record8);
    void addSystemEvent(const QByteArray &record8);
    void setMemory(int address, const QByteArray &bytes);
    QByteArray memory(int address, int length) const;
    void setStatusText(const QByteArray &text);
    QByteArray statusBlock() const;      // reply of command 19
    // The four DNP3 traffic records (36 bytes) at offsets 51..86 of the
    // status block; by default host 1 shows a read and host 2 is silent.
    void setTrafficRecords(const QByteArray &records);
    QByteArray lanBlock() const;         // reply of command 78
    void setLanBlock(const QByteArray &block);
    QList<QByteArray> doCommands() const;

    bool established() const;
    bool diagnosticsMode() const;
    bool eepromMode() const;
    bool localCommandsEnabled() const;
    int resets() const;
    int databaseClears() const;
    int alarmAcks() const;
    int lanAlarmAcks() const;

    // The server's entry: one frame received, what to do about it.
    Action handle(const sim::ReceivedFrame &frame);

private:
    struct FaultEntry {
        Fault fault = NoFault;
        int times = 0;
    };

    Fault takeFault(quint8 command);
    QByteArray answer(quint8 command, const QByteArray &payload, bool *refused);
    QByteArray statusBlockLocked() const;
    qint64 clockLocked() const;
    bool wordOk(const QByteArray &payload) const;

    mutable QMutex m_mutex;
    QList<QByteArray> m_accessWords;
    QByteArray m_clearWord;
    QHash<int, FaultEntry> m_faults;
    int m_lateDelay = 400;
    QList<sim::ReceivedFrame> m_transcript;

    QByteArray m_image;
    QByteArray m_functionTable;
    QMap<int, QByteArray> m_firmware;
    qint64 m_clockOffset = 0;
    QDateTime m_lastClockSet;
    QList<QByteArray> m_soe;
    QList<QByteArray> m_systemEvents;
    QByteArray m_memory;
    QByteArray m_statusText;
    QByteArray m_lanBlock;
    QByteArray m_traffic;
    QList<QByteArray> m_doCommands;

    bool m_established = false;
    bool m_diagnostics = false;
    bool m_eeprom = false;
    bool m_localCommands = false;
    int m_resets = 0;
    int m_clears = 0;
    int m_alarmAcks = 0;
    int m_lanAlarmAcks = 0;
};
