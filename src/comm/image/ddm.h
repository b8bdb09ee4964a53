#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class CsPoint;
struct CsCardDeviceRecord;
struct CsCpuDeviceRecord;
struct CsIedDeviceRecord;
struct CsProjectRecord;
struct CsRtuDeviceRecord;

// One item of the project window's diagram as the image builder sees it: its
// type id (6 card, 7 rack, 8 CPU card, 10 power supply; other ids are passed
// over) and the record of that type.
struct DdmDiagramItem
{
    int typeId = 0;
    const CsRtuDeviceRecord *rack = nullptr;
    const CsCpuDeviceRecord *cpu = nullptr;
    const CsCardDeviceRecord *card = nullptr;
    int powerSupplyDeviceId = 0;
};

// Everything one build reads, gathered from the open project by the program
// around the builder (the records stay owned by their devices).
struct DdmSource
{
    const CsProjectRecord *project = nullptr;
    const CsRtuDeviceRecord *rack = nullptr;   // the diagram's first item
    QVector<DdmDiagramItem> items;             // in diagram order
    QStringList cardKinds;                     // by slot; empty for an empty slot
    QVector<CsIedDeviceRecord *> ieds;         // by IED position; null where none stands
    QString projectText;                       // the project's exchange text
};

// The configuration image builder: the 41984-byte image of one RTU from its
// project. The image is
//
//   0      DNP3 parameters          17368  debounce times
//   18     DI, ACC, AI, DO, AO point sections (entry i = pool point i)
//   2258   host and serial parameters, 2301 rack summary, 2322 zero block
//   3751   rack parameters, 3762 fixed bytes, 3797 network block
//   3874   four serial line records (record 1 is the IED line)
//   3930   IED value tables: analogue, counter, digital, output
//   6938   ten linked-IED blocks of 1043 bytes (scan lists, register map,
//          setup write table)
//   17370  embedded project (flag, length, zlib data up to 24576 bytes)
//   41949  station name, version, build date; 41967 date text; 41983 check
//
// 16-bit fields are little-endian except the ports and the retry tick of the
// network block. The build runs in a fixed order because later steps lean on
// earlier ones: the linked-IED blocks number the register rows, the point
// sections then tie pool points to those numbers through the IED value tables
// and allot channels, and the diagram items overwrite the defaults last.
//
// A build either completes (build() true; warnings() may list what the image
// could not carry) or stops with errorText() for the user.
class DDM
{
    Q_DECLARE_TR_FUNCTIONS(DDM)

public:
    static constexpr int kImageSize = 41984;
    static constexpr int kSectionSize = 256;
    static constexpr int kSections = 164;
    static constexpr int kIedBlocks = 10;
    static constexpr int kIedBlockSize = 1043;
    static constexpr int kIedBlockBase = 6938;
    static constexpr int kMapEntries = 64;
    static constexpr int kProjectFlagAt = 17370;
    static constexpr int kProjectLengthAt = 17371;
    static constexpr int kProjectDataAt = 17373;
    static constexpr int kProjectRoom = 24576;
    static constexpr int kDateAt = 41967;
    static constexpr int kChecksumAt = 41983;
    static constexpr quint8 kUnstampedChecksum = 224;
    static const char kUnstampedDate[];   // "01/01/0100:00:00"

    explicit DDM(const DdmSource &source);

    bool build();

    const QByteArray &image() const { return m_image; }
    QString errorText() const { return m_error; }
    // What the program log says of the failure (the error text unless the
    // failure has a log line of its own).
    QString logText() const { return m_logText.isEmpty() ? m_error : m_logText; }
    QStringList warnings() const { return m_warnings; }
    // Caption of the message box that shows errorText.
    static QString errorCaption();

    // --- steps of build, public for the tests ---
    void clearImage();
    bool createLinkedIedDatabases();
    bool createLinkedIedDatabase(int index, CsIedDeviceRecord *record);
    bool meterHasItsPlan(const CsIedDeviceRecord &record);
    void markUsedChannels();
    void writeAiSection();
    void writeDiSection();
    void writeAoSection();
    void writeDoSection();
    void writeAccSection();
    bool embedProject();

    // --- helpers ---
    int allocateChannel(const QString &kind);
    int allocateValueEntry(const QString &kind);
    static int doOutputIndex(int n, bool single);
    // 0 none (empty or unreadable), 1 channel form, 2 IED form.
    static int provPointForm(const QString &provPoint);
    // Channel form: the number n; IED form: the row r. -1 when unreadable.
    static int provPointIndex(const QString &provPoint);
    // IED form: the device position k (1-based); -1 otherwise.
    static int provPointDevice(const QString &provPoint);
    static int toNumber(const QString &text);       // decimal; 0 when not a number
    static int toAutoNumber(const QString &text);   // 0x hex, leading 0 octal, else decimal
    static std::array<quint8, 4> parseIpAddress(const QString &text);
    static quint8 frequencyCode(int systemFrequency);
    static quint8 classCode(int value);
    static quint8 diTypeCode(int value);
    static quint8 aiTypeCode(int value);
    static quint8 accTypeCode(int value);
    static quint8 doTypeCode(int value);
    static quint8 doOutputKind(int attribute);

    // The map position (1-based) the scan lists gave a point; 0 for none.
    int mapPosition(const CsPoint *point) const { return m_mapPositions.value(point, 0); }

private:
    enum ValueTable { Analogue, Counter, Digital };

    void put8(int at, int value) { m_image[at] = char(value & 0xFF); }
    void put16(int at, int value);
    void put16be(int at, int value);
    void putText(int at, const QString &text, int length);
    void putIp(int at, const QString &text);
    void fill(int at, int count, int value);
    int get8(int at) const { return quint8(m_image.at(at)); }
    int get16(int at) const { return get8(at) | (get8(at + 1) << 8); }

    bool settingsWithinRange();
    void writeRack(const CsRtuDeviceRecord &rack);
    void writeCpu(const CsCpuDeviceRecord &cpu);

    const CsIedDeviceRecord *iedAt(int position) const;
    CsPoint *iedRow(const QString &provPoint, int listKind, int maxRow) const;
    int poolChannel(const QString &provPoint, int pointKind, int pointType, int lastChannel, const QString &name);
    int iedChannel(const QString &provPoint, int pointKind, int pointType, QString *why);
    int iedDoEntry(const QString &provPoint, int attribute, QString *why);
    int valueChannel(ValueTable table, int entry) const;
    void fillValueEntry(ValueTable table, int entry, int channel, const CsPoint *row, int width);
    int allocateChannelPair(const QString &kind);
    int allocateValueEntryPair(ValueTable table);
    quint8 *occupancy(const QString &kind, int *size);
    void warn(const QString &text) { m_warnings << text; }

    QByteArray m_image;
    std::array<quint8, 64> m_aiUsed{};
    std::array<quint8, 128> m_diUsed{};
    std::array<quint8, 256> m_doUsed{};
    std::array<quint8, 64> m_accUsed{};
    std::array<bool, 256> m_outputWritten{};

    const DdmSource &m_source;
    QHash<const CsPoint *, int> m_mapPositions;
    int m_mapCounter = 0;     // map entries of one device handed to groups, over both scan lists
    int m_positionCounter = 0;
    QString m_error;
    QString m_logText;
    QStringList m_warnings;
};
