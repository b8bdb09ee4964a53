/*
 * Builds the RTU configuration image in m_image, a byte array of fixed size, from the project
 * records in m_source. build() lays down the defaults, checks the settings, writes the linked IED
 * blocks, then the point tables, and at the end the rack, CPU and card data and a compressed copy
 * of the project. The order matters: the IED blocks record in m_mapPositions where each register
 * row landed, and markUsedChannels() reserves the channels that points name directly, before the
 * point sections hand out free channels and value entries. Those allocations share the occupancy
 * arrays and the image itself, where a channel byte of 255 marks a free table entry. Failures stop
 * the build with m_error and usually m_logText set, while a point or IED that cannot be placed is
 * left out and the rest is still built.
 */
#include "ddm.h"

#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "cspoint.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "gpmlayout.h"
#include "gsettingranges.h"
#include "gtextdirection.h"


#include <algorithm>
#include <memory>

#include <zlib.h>

// Exactly 16 characters, the date followed by the time with no separator, because build() copies
// 16 bytes of it into the date field.
const char DDM::kUnstampedDate[] = "01/01/0100:00:00";

namespace {

// Offsets of the image regions.
constexpr int kDiAt = 18, kDiEntries = 128, kDiSize = 3;
// The point tables follow each other without a gap, so a changed entry count or size moves
// everything behind it: DI ends at 18 + 128 * 3 = 402, where ACC starts, and AO ends at 1938 + 64
// * 5 = 2258, where the host settings of writeCpu() start.
constexpr int kAccAt = 402, kAccEntries = 64, kAccSize = 6;
constexpr int kAiAt = 786, kAiEntries = 128, kAiSize = 5;
constexpr int kDoAt = 1426, kDoEntries = 128, kDoSize = 4;
constexpr int kAoAt = 1938, kAoEntries = 64, kAoSize = 5;
constexpr int kRackSummaryAt = 2301;
constexpr int kIedAddressAt = 3892;
// The value tables are packed in the same way: 3930 + 64 * 5 = 4250, 4250 + 64 * 2 = 4378 and 4378
// + 128 * 4 = 4890. shapeOf() repeats their entry sizes and must agree with the entries
// clearImage() writes.
constexpr int kAnalogueAt = 3930, kAnalogueEntries = 64;
constexpr int kCounterAt = 4250, kCounterEntries = 64;
constexpr int kDigitalAt = 4378, kDigitalEntries = 128;
constexpr int kOutputAt = 4890, kOutputEntries = 256;
constexpr int kStationAt = 41949;

// Offsets inside a linked-IED block.
constexpr int kBlockMapAt = 1;
constexpr int kBlockScanTime1At = 193;
// List 1 has room for 10 groups of 6 bytes (194 to 253) and list 2 for 3 groups (256 to 273).
// createLinkedIedDatabase() enforces these limits, since one more group would run over the scan
// time or write table behind the list.
constexpr int kBlockList1At = 194;
constexpr int kBlockScanTime2At = 255;
constexpr int kBlockList2At = 256;
constexpr int kBlockWriteTableAt = 275;
constexpr int kBlockReservedAt = 531;
// Stored in a map entry until iedChannel() gives the register a value entry. clearImage() produces
// the same value with its two 255 bytes.
constexpr int kNoValueEntry = 65535;

// Kinds of register rows in the register map.
enum RowKind { NoRow = 0, AiRow = 1, AccRow = 2, DiRow = 3, DoRow = 4 };

// Kinds of pool points (their type numbers).
enum PoolKind { PoolAi = 0, PoolDi = 1, PoolAcc = 4 };

// AI pool points of these types take their value from an accumulator: they use ACC channels, ACC
// rows of an IED and the counter table.
bool isAiType567(int type) { return type == 5 || type == 6 || type == 7; }
// The reverse case: ACC pool points of these types use AI channels, AI rows and the analogue
// table.
bool isAccType67(int type) { return type == 6 || type == 7; }

// The index counts from 0, the name shown to the user from 1.
QString pointName(const char *kind, int index, const QString &name)
{
    return QStringLiteral("%1 point %2 (%3)").arg(QLatin1String(kind)).arg(index + 1).arg(name);
}

// One selected register row of a linked IED while its block is built.
struct RegisterRow
{
    // A default-constructed row is the list marker: function code 65535 and register -1 match no
    // collected row, so it can neither join nor extend a group. The position is the row's place in
    // the block's register map, counted from 1; 0 means none was given.
    int seqId = 0;
    int reg = -1;
    int kind = NoRow;
    int iedType = 0;
    int functionCode = 65535;   // 65535: the marker that ends a list
    int position = 0;
    const CsPoint *point = nullptr;
};

// The caller must pass a list that really holds Point objects, because the cast is not checked and
// null entries are not skipped.
template <class Point>
void collectRows(const QList<CsPoint *> &points, int kind, bool scanList1, QVector<RegisterRow> &rows)
{
    for (CsPoint *base : points) {
        const auto *point = static_cast<const Point *>(base);
        // Register 0 is a valid address but also what an unused row holds, so it counts only when
        // the row has a channel name. Negative registers are left out.
        const bool selected = point->IedRegNum > 0 || (point->IedRegNum == 0 && !point->ChannelName.isEmpty());
        // The scan type carries two choices at once: 0 and 2 belong to list 1, 1 and 3 to list 2,
        // while 0 and 1 read with function code 3, 2 and 3 with function code 4. Scan type 2, for
        // example, is list 1 with code 4.
        const int scan = point->IedScanType;
        const bool inList = scanList1 ? (scan == 0 || scan == 2) : (scan == 1 || scan == 3);
        if (!selected || !inList)
            continue;
        RegisterRow row;
        row.seqId = point->SeqId;
        row.reg = point->IedRegNum;
        row.kind = kind;
        row.iedType = point->IedType;
        row.functionCode = (scan == 0 || scan == 1) ? 3 : 4;
        row.point = point;
        rows.append(row);
    }
}

// The selected rows of one scan list in register order, then SeqId; the AI,
// DI and ACC rows of a device are taken in that order where both are equal.
QVector<RegisterRow> scanRows(const CsIedDeviceRecord &record, bool scanList1)
{
    QVector<RegisterRow> rows;
    collectRows<CsPointAiRecord>(record.aiPoints, AiRow, scanList1, rows);
    collectRows<CsPointDiRecord>(record.diPoints, DiRow, scanList1, rows);
    collectRows<CsPointAccRecord>(record.accPoints, AccRow, scanList1, rows);
    // The function code is not part of the sort key, so rows of codes 3 and 4 can alternate in the
    // result, and each change of code ends a group in createLinkedIedDatabase(). The grouping
    // there relies on ascending registers.
    std::stable_sort(rows.begin(), rows.end(), [](const RegisterRow &a, const RegisterRow &b) {
        return a.reg != b.reg ? a.reg < b.reg : a.seqId < b.seqId;
    });
    return rows;
}

// The kind must name the row's real class, since it selects an unchecked cast. DO rows have no
// type here and give 0.
int rowIedType(const CsPoint *row, int kind)
{
    switch (kind) {
    case AiRow: return static_cast<const CsPointAiRecord *>(row)->IedType;
    case AccRow: return static_cast<const CsPointAccRecord *>(row)->IedType;
    case DiRow: return static_cast<const CsPointDiRecord *>(row)->IedType;
    default: return 0;
    }
}

// iedRow() treats an empty result as a row that is not in use.
QString rowChannelName(const CsPoint *row, int kind)
{
    switch (kind) {
    case AiRow: return static_cast<const CsPointAiRecord *>(row)->ChannelName;
    case AccRow: return static_cast<const CsPointAccRecord *>(row)->ChannelName;
    case DiRow: return static_cast<const CsPointDiRecord *>(row)->ChannelName;
    case DoRow: return static_cast<const CsPointDoRecord *>(row)->ChannelName;
    default: return QString();
    }
}

} // namespace

DDM::DDM(const DdmSource &source)
    : m_image(kImageSize, char(0)), m_source(source)
{
}

QString DDM::errorCaption()
{
    return tr("Error Building ConfigurationFile");
}

bool DDM::build()
{
    // All results of an earlier run are dropped, so build() can be called again on the same
    // object. Stale map positions would point into blocks that are about to be rewritten.
    m_error.clear();
    m_logText.clear();
    m_warnings.clear();
    m_mapPositions.clear();
    m_outputWritten.fill(false);

    // The defaults come first because later steps write only what the project holds; entries of
    // absent points and IEDs keep their free markers.
    clearImage();
    if (!settingsWithinRange())
        return false;
    if (!createLinkedIedDatabases())
        return false;
    // Runs before any point section, so that an IED point is not given a channel that a later pool
    // point names directly.
    markUsedChannels();
    // The sections draw on the same free channels and value entries, each taking the lowest one
    // left. Changing their order changes the channel numbers in the image.
    writeAiSection();
    writeDiSection();
    writeAoSection();
    writeDoSection();
    writeAccSection();
    // Clears bytes 2301 to 2321, which the loop below fills with device ids: rack at 2301, power
    // supply at 2302, CPU at 2304 and cards from 2306. The clearing has to stay ahead of the loop
    // or it would wipe those ids.
    fill(kRackSummaryAt, 21, 0);

    for (const DdmDiagramItem &item : m_source.items) {
        switch (item.typeId) {
        case 7:
            if (m_source.rack)
                writeRack(*m_source.rack);
            break;
        case 10:
            put8(2302, item.powerSupplyDeviceId);
            break;
        case 8:
            if (item.cpu)
                writeCpu(*item.cpu);
            break;
        case 6:
            // The slot number picks the byte, 2306 for slot 0 up to 2321 for slot 15. A card with
            // a slot outside that range is skipped, as its id would land outside the summary.
            if (item.card && item.card->ConfigParam1 >= 0 && item.card->ConfigParam1 <= 15)
                put8(2306 + item.card->ConfigParam1, item.card->DeviceId);
            break;
        default:
            break;
        }
    }

    // The image leaves here with a placeholder date and check byte; a download stamps the real
    // ones into its own copy.
    m_image.replace(kDateAt, 16, QByteArray(kUnstampedDate, 16));
    put8(kChecksumAt, kUnstampedChecksum);
    return embedProject();
}

// A CPU card's setting beyond the range its configuration row states would be
// cut to the 8 or 16 bits of its place in the image, and a power meter's to
// its register in the meter's write table; a meter's Modbus Address outside
// 1 to 247 (an IED's past 247) would be cut to the byte the RTU polls and
// writes, and a setup register or value past 16 bits to its entry in the
// write table: the build stops and says where the value is to be changed.
// The definitions are read once.
bool DDM::settingsWithinRange()
{
    const GSettingRanges ranges;
    // IEDs past the last block are not checked, since createLinkedIedDatabases() leaves them out
    // with a warning.
    for (int k = 0; k < m_source.ieds.size() && k < kIedBlocks; ++k) {
        const CsIedDeviceRecord *record = m_source.ieds.at(k);
        if (!record)
            continue;
        const bool meter = GPmLayout::isMeter(record->ConnectionType);
        // A meter must not have address 0, the Modbus broadcast address, because its setup
        // registers would then be written to every device on the line. Other IEDs may keep 0.
        const int lowest = meter ? 1 : 0;
        if (record->Address < lowest || record->Address > 247) {
            m_error = (meter ? tr("The power meter \"%1\" has the Modbus Address %2, outside the range 1 to 247 of a "
                                  "meter's address: the RTU would poll it and write its setup registers at another "
                                  "address, another device's or every meter's.\r\n"
                                  "Set the meter's Modbus Address in the Property Editor to a value from 1 to 247, "
                                  "save the project and build the configuration again.")
                             : tr("The IED \"%1\" has the Modbus Address %2, outside the range 0 to 247 of a "
                                  "device's address: the RTU would poll it at another address.\r\n"
                                  "Set the IED's Modbus Address in the Property Editor to a value from 0 to 247, "
                                  "save the project and build the configuration again."))
                              .arg(isolated(record->Name), isolated(record->Address));
            // m_error is the translated text for the user, m_logText the untranslated line. Every
            // refusal in this method sets both before it returns.
            m_logText = QStringLiteral("%1 \"%2\": Modbus Address %3 outside %4 to 247.")
                                .arg(meter ? QStringLiteral("Power meter") : QStringLiteral("IED"), record->Name)
                                .arg(record->Address)
                                .arg(lowest);
            return false;
        }
        if (meter) {
            // Values of a layout the program does not know are not read in
            // today's rows: the meter is refused for that below.
            const GSettingRanges::Refusal refused = ranges.refused(
                    QStringLiteral("6"), record->ConnectionType,
                    GPmLayout::todaysValues(record->ConnectionType, record->ConfigParam2, record->ConfigLayout),
                    record->ConfigParam3, record->ConfigParam5);
            if (refused.isRefused()) {
                m_error = tr("The setting \"%1\" of the power meter \"%2\" holds %3, %4.\r\n"
                             "Change it on %5, save the project and build the configuration again.")
                                  .arg(isolated(refused.setting), isolated(record->Name), isolated(refused.value),
                                       refused.verdict(), refused.where());
                m_logText = QStringLiteral("Power meter \"%1\": %2").arg(record->Name, refused.text());
                return false;
            }
        }
        // A setup register or value past 16 bits would reach the device as
        // another; a negative one would be left out of its write table.
        if (const GSettingRanges::Refusal refused = GSettingRanges::setupRowRefused(record->ConfigChsParam4);
            refused.isRefused()) {
            m_error = (meter ? tr("The setting \"%1\" of the power meter \"%2\" holds %3, %4.\r\n"
                                  "Change it on %5, save the project and build the configuration again.")
                             : tr("The setting \"%1\" of the IED \"%2\" holds %3, %4.\r\n"
                                  "Change it on %5, save the project and build the configuration again."))
                              .arg(isolated(refused.setting), isolated(record->Name), isolated(refused.value),
                                   refused.verdict(), refused.where());
            m_logText = QStringLiteral("%1 \"%2\": %3")
                                .arg(meter ? QStringLiteral("Power meter") : QStringLiteral("IED"), record->Name,
                                     refused.text());
            return false;
        }
    }
    // All CPU items of the diagram are checked, and the first refused setting ends the build. The
    // settings are judged in the form encodeConfigParam2() gives them, so the check sees the
    // record's current values.
    for (const DdmDiagramItem &item : m_source.items) {
        if (item.typeId != 8 || !item.cpu)
            continue;
        const CsCpuDeviceRecord &cpu = *item.cpu;
        const GSettingRanges::Refusal refused =
                ranges.refused(cpu.Category, cpu.ConnectionType, cpu.encodeConfigParam2(), QString(), QString());
        if (refused.isRefused()) {
            m_error = tr("The setting \"%1\" of the CPU card \"%2\" holds %3, %4.\r\n"
                         "Change it in the card's \"Configuration\" dialog (right-click the CPU card on the rack), "
                         "save the project and build the configuration again.")
                              .arg(refused.setting, isolated(cpu.Name), isolated(refused.value), refused.verdict());
            m_logText = QStringLiteral("CPU card \"%1\": %2").arg(cpu.Name, refused.text());
            return false;
        }
    }
    return true;
}

// --- defaults ---------------------------------------------------------------

void DDM::put16(int at, int value)
{
    // Low byte first: 32000 (0x7D00) is stored as 0x00, 0x7D. Only the low 16 bits reach the
    // image, so -1 is stored as 65535.
    put8(at, value);
    put8(at + 1, value >> 8);
}

// High byte first, used for the network settings: 10000 (0x2710) is stored as 0x27, 0x10. Mixing
// it up with put16() swaps the bytes without any error.
void DDM::put16be(int at, int value)
{
    put8(at, value >> 8);
    put8(at + 1, value);
}

void DDM::fill(int at, int count, int value)
{
    for (int i = 0; i < count; ++i)
        put8(at + i, value);
}

// Writes exactly length bytes, padded with zeros, so a shorter text leaves nothing of the default
// behind. A text that fills the field has no terminating zero, and a longer one is cut.
void DDM::putText(int at, const QString &text, int length)
{
    const QByteArray bytes = text.left(length).toLatin1();
    fill(at, length, 0);
    for (int i = 0; i < bytes.size() && i < length; ++i)
        m_image[at + i] = bytes.at(i);
}

void DDM::putIp(int at, const QString &text)
{
    const std::array<quint8, 4> ip = parseIpAddress(text);
    for (int i = 0; i < 4; ++i)
        put8(at + i, ip[i]);
}

void DDM::clearImage()
{
    m_image.fill(char(0));
    // Repeats one entry pattern count times; the pattern's length is the entry size, so it must
    // have as many bytes as the table's size constant says.
    auto entries = [this](int at, int count, std::initializer_list<int> entry) {
        for (int i = 0; i < count; ++i) {
            int offset = at + i * int(entry.size());
            for (int value : entry)
                put8(offset++, value);
        }
    };
    // In the point tables the first byte is the channel, and 255 there means that no point is
    // assigned. The write sections leave this entry untouched for a point they skip.
    entries(kDiAt, kDiEntries, {255, 13, 3});
    entries(kAccAt, kAccEntries, {255, 12, 12, 5, 0, 0});
    entries(kAiAt, kAiEntries, {255, 13, 1, 0, 0});
    entries(kDoAt, kDoEntries, {255, 255, 60, 0});
    entries(kAoAt, kAoEntries, {255, 0, 0, 0, 0});
    // These bytes equal what the record writers produce for unset or largest values: 2269 holds 0
    // - 1 cut to a byte, and 2300 holds 292 - 43 = 249.
    put8(2269, 255);
    put8(2300, 249);
    put8(3755, 1);
    put8(3761, 255);
    fill(3770, 3, 255);
    fill(3786, 11, 255);

    // Network defaults at the offsets writeCpu() uses. They survive only in an image without a CPU
    // card, because writeCpu() overwrites them even when the card's fields are empty.
    putIp(3797, QStringLiteral("192.168.1.254"));
    putIp(3801, QStringLiteral("255.255.0.0"));
    putIp(3805, QStringLiteral("192.168.1.200"));
    put16be(3809, 10000);
    put8(3811, 3);
    put8(3812, 2);
    put16be(3814, 20000);
    put16be(3817, 25000);
    put8(3822, 1);
    put16be(3823, 30003);
    fill(3826, 48, 255);
    for (int k = 0; k < 4; ++k)
        put8(3874 + 14 * k, k);

    // The 255 sits at the byte shapeOf() names as channelByte. allocateValueEntry() recognises a
    // free entry by it, so moving it would make the tables look full or hand out entries in use.
    entries(kAnalogueAt, kAnalogueEntries, {0, 0, 0, 0, 255});
    entries(kCounterAt, kCounterEntries, {0, 255});
    entries(kDigitalAt, kDigitalEntries, {0, 0, 0, 255});
    entries(kOutputAt, kOutputEntries, {255, 0, 0, 0, 0, 0, 0, 0});

    // Every block gets these defaults, including those without an IED: map entries with no kind
    // and no value entry, and groups with function code 0. The write table in between stays zero
    // from the fill at the top.
    for (int k = 0; k < kIedBlocks; ++k) {
        const int block = kIedBlockBase + kIedBlockSize * k;
        entries(block + kBlockMapAt, kMapEntries, {0, 255, 255});
        entries(block + kBlockList1At, 10, {0, 255, 0, 0, 0, 0});
        entries(block + kBlockList2At, 3, {0, 255, 0, 0, 0, 0});
        fill(block + kBlockReservedAt, kIedBlockSize - kBlockReservedAt, 255);
    }

    putText(kStationAt, QStringLiteral("BRIMEL"), 6);
    putText(kStationAt + 6, QStringLiteral("1.00"), 4);
}

// --- diagram items ----------------------------------------------------------

void DDM::writeRack(const CsRtuDeviceRecord &rack)
{
    putText(kStationAt, rack.StationName, 6);
    putText(kStationAt + 6, rack.Version, 4);
    // Skips the first two characters of the build date and keeps the next eight. Without a project
    // the field is all zeros.
    putText(kStationAt + 10, m_source.project ? m_source.project->BuildDate.mid(2, 8) : QString(), 8);
    put8(17368, toNumber(rack.DcDebounceTime));
    put8(17369, toNumber(rack.AcDebounceTime));
    put8(3751, toNumber(rack.HoldLastValue));
    put8(3752, toNumber(rack.MoveGlobalStatusTo));
    put8(3753, toNumber(rack.GlobalStatusBitMask));
    put8(3754, toNumber(rack.BroadCastLength));
    // The project counts points from 1, the image from 0. An empty or non-numeric setting becomes
    // 0 - 1 and is stored as 255.
    put8(3755, toNumber(rack.StartAoPointNo) - 1);
    put16(3756, toNumber(rack.IOCardErrorStatus));
    put8(3758, toNumber(rack.ChatterChanges));
    put8(3759, toNumber(rack.ChatterTime));
    put8(3760, toNumber(rack.ChatterLockOut));
    put8(3761, frequencyCode(toNumber(rack.SystemFrequency)));
    // Relies on build() having cleared the rack summary already.
    put8(kRackSummaryAt, rack.DeviceId);
}

void DDM::writeCpu(const CsCpuDeviceRecord &cpu)
{
    // Text that is no number counts as 0. bit() keeps the lowest bit only, so a flag field cannot
    // spill into its neighbours when the flags are shifted together.
    auto n = [](const QString &text) { return toNumber(text); };
    auto bit = [](const QString &text) { return toNumber(text) & 1; };

    put16(0, n(cpu.Address));
    put8(2, n(cpu.SetupTime));
    // Confirm takes bits 0 and 1, Reset bit 7: Confirm 2 with Reset 1 gives 0x82.
    put8(3, (n(cpu.Confirm) & 3) | (bit(cpu.Reset) << 7));
    put8(4, n(cpu.Timeout));
    // Three settings share the byte: Retry in bits 0 to 2, SetupTimePlus in bits 3 and 4,
    // DelayMode in bits 5 to 7. Retry 3, SetupTimePlus 1 and DelayMode 2 give 3 + 8 + 64 = 75.
    put8(5, (n(cpu.Retry) & 7) | ((n(cpu.SetupTimePlus) & 3) << 3) | ((n(cpu.DelayMode) & 7) << 5));
    // The order of this list is the byte order in the image. Its twelve entries end at byte 17,
    // directly before the DI table at 18.
    const QString *bytes6to17[] = {
        &cpu.TripCloseTime, &cpu.TimeSynchronization, &cpu.BinaryInput, &cpu.BinaryInputChange,
        &cpu.BinaryOutput, &cpu.BinaryCounter, &cpu.FrozenCounter, &cpu.CounterChangeEvent,
        &cpu.FrozenCounterEvent, &cpu.AnalogInput, &cpu.AnalogChangeEvent, &cpu.AnalogOutputStatus};
    for (int i = 0; i < 12; ++i)
        put8(6 + i, n(*bytes6to17[i]));

    put8(2258, bit(cpu.H1Rs1) | bit(cpu.H1Rs2) << 1 | bit(cpu.H1Rs3) << 2 | bit(cpu.H1Rs4) << 3);
    put16(2259, n(cpu.H1AddressA));
    put16(2261, n(cpu.H1AddressB));
    put8(2263, bit(cpu.H2Rs1) | bit(cpu.H2Rs2) << 1 | bit(cpu.H2Rs3) << 2 | bit(cpu.H2Rs4) << 3);
    put16(2264, n(cpu.H2AddressA));
    put16(2266, n(cpu.H2AddressB));
    put8(2268, n(cpu.AutoFrozenTiem));
    put8(2269, n(cpu.DiPointNo) - 1);
    put8(2270, n(cpu.State));
    put8(2271, n(cpu.TimeSyncMode));
    put8(2272, n(cpu.SboRelayMode));
    // Bits 0 to 4 and 7 are used, 5 and 6 stay zero. The second host has the same layout at 2277.
    put8(2273, bit(cpu.H1NoWaitTimeMode) | bit(cpu.H1EnableClass0) << 1 | bit(cpu.H1EnableClass1) << 2
                   | bit(cpu.H1EnableClass2) << 3 | bit(cpu.H1EnableClass3) << 4 | bit(cpu.H1EnableAutoReport) << 7);
    put8(2274, n(cpu.H1Class0Di));
    put8(2275, n(cpu.H1Class0Ci));
    put8(2276, n(cpu.H1Class0Ai));
    put8(2277, bit(cpu.H2NoWaitTimeMode) | bit(cpu.H2EnableClass0) << 1 | bit(cpu.H2EnableClass1) << 2
                   | bit(cpu.H2EnableClass2) << 3 | bit(cpu.H2EnableClass3) << 4 | bit(cpu.H2EnableAutoReport) << 7);
    put8(2278, n(cpu.H2Class0Di));
    put8(2279, n(cpu.H2Class0Ci));
    put8(2280, n(cpu.H2Class0Ai));
    const QString *ports[] = {&cpu.COM1Setting, &cpu.COM2Setting, &cpu.COM3Setting, &cpu.COM4Setting};
    // Each port setting is split into its low three bits and the rest, in two neighbouring bytes
    // from 2281 to 2288. A setting of 29 is stored as 5 and 3.
    for (int p = 1; p <= 4; ++p) {
        const int setting = n(*ports[p - 1]);
        put8(2279 + 2 * p, setting % 8);
        put8(2280 + 2 * p, setting / 8);
    }
    put8(2289, n(cpu.HostCommTimeout));
    put8(2290, n(cpu.AppResponseTimeout));
    put8(2291, n(cpu.DisableDOFunctions) & 7);
    put8(2292, n(cpu.DisableAOFunctions) & 7);
    put8(2293, n(cpu.DisableAccEvent));
    put8(2294, n(cpu.DisableAiEvent));
    put8(2295, n(cpu.ChangeWithTimeSoe));
    put8(2296, n(cpu.AppRetry));
    put8(2297, n(cpu.IIN));
    put8(2298, n(cpu.HoldTime));
    put8(2299, n(cpu.Class0DataReport) & 0x3F);
    const int frame = n(cpu.MaxFrameSize);
    // Frame sizes of 75 to 292 are stored less 43, giving 32 to 249. Anything else, an empty field
    // included, falls back to 249, the value of the largest frame.
    put8(2300, frame >= 75 && frame <= 292 ? frame - 43 : 249);

    putIp(3797, cpu.GatewayIpAddress);
    putIp(3801, cpu.SubnetMask);
    putIp(3805, cpu.SourceIpAddress);
    put16be(3809, n(cpu.RetryTick));
    put8(3811, n(cpu.RetryCount));
    put8(3812, n(cpu.TxDelayTime));
    put8(3813, n(cpu.SocketCommTimeout));
    const QString *sockets[][2] = {{&cpu.S0PortNo, &cpu.S0Protocol}, {&cpu.S1PortNo, &cpu.S1Protocol},
                                   {&cpu.S2PortNo, &cpu.S2Protocol}, {&cpu.S3PortNo, &cpu.S3Protocol}};
    // Three bytes for each socket, the port with its high byte first and then the protocol. Socket
    // 3 ends at 3825, directly before the peer table.
    for (int s = 0; s < 4; ++s) {
        put16be(3814 + 3 * s, n(*sockets[s][0]));
        put8(3816 + 3 * s, n(*sockets[s][1]));
    }
    const QString *peers[][2] = {
        {&cpu.S0IpAddressA, &cpu.S0PortNoA}, {&cpu.S1IpAddressA, &cpu.S1PortNoA},
        {&cpu.S2IpAddressA, &cpu.S2PortNoA}, {&cpu.S3IpAddressA, &cpu.S3PortNoA},
        {&cpu.S0IpAddressB, &cpu.S0PortNoB}, {&cpu.S1IpAddressB, &cpu.S1PortNoB},
        {&cpu.S2IpAddressB, &cpu.S2PortNoB}, {&cpu.S3IpAddressB, &cpu.S3PortNoB}};
    // Six bytes for each peer, four of address and two of port. The list gives the A peers of
    // sockets 0 to 3 first, then the B peers, so the B peer of socket 1 is entry 5 at 3826 + 30 =
    // 3856.
    for (int p = 0; p < 8; ++p) {
        putIp(3826 + 6 * p, *peers[p][0]);
        put16be(3830 + 6 * p, n(*peers[p][1]));
    }
    put8(3888, n(cpu.IedBackupChannelNo));
    put8(3889, n(cpu.IedSwitchTime));
    put8(3890, n(cpu.IedStopBit));
    put8(3891, n(cpu.IedBaudrate));
    // Belongs to the rack summary that build() clears before it walks the items.
    put8(2304, cpu.DeviceId);
}

// --- linked IEDs ------------------------------------------------------------

bool DDM::createLinkedIedDatabases()
{
    if (!m_source.rack) {
        m_error = tr("There is no device in project.");
        return false;
    }
    // The position in the list decides the block, and point sources name an IED by that position.
    // An empty place therefore keeps its default block instead of letting later IEDs move up.
    for (int k = 0; k < m_source.ieds.size(); ++k) {
        CsIedDeviceRecord *record = m_source.ieds.at(k);
        if (!record)
            continue;
        if (k >= kIedBlocks) {
            warn(QStringLiteral("The IED \"%1\" at position %2 is left out: the image holds IEDs at positions 1 to %3 only.")
                     .arg(record->Name).arg(k + 1).arg(kIedBlocks));
            continue;
        }
        // A meter whose values are of a layout the program does not know
        // keeps the setup registers made for them: they are not built in.
        if (!GPmLayout::inTodaysRows(record->ConnectionType, record->ConfigLayout, record->ConfigParam2)) {
            m_error = tr("The power meter \"%1\" keeps configuration values of a layout this program does not "
                         "know, and setup registers made from them.\r\n"
                         "Open the meter's Configuration dialog, set its values and press Save, save the project "
                         "and build the configuration again.")
                              .arg(isolated(record->Name));
            m_logText = QStringLiteral("Power meter \"%1\": configuration values of an unknown layout.")
                                .arg(record->Name);
            return false;
        }
        // The record must pass its checks before its write table is built and copied.
        if (!meterHasItsPlan(*record))
            return false;
        // Fills the register map and both scan lists of the block. The bytes written below lie
        // outside those areas.
        if (!createLinkedIedDatabase(k, record))
            return false;
        const int block = kIedBlockBase + kIedBlockSize * k;
        put8(kIedAddressAt + k, record->Address);
        put8(block, record->DeviceType);
        put8(block + kBlockScanTime1At, record->ScanTime1);
        put8(block + kBlockScanTime2At, record->ScanTime2);
        // The result is the index of the last byte in use, not a count, hence the "<=" in the copy
        // loop. A negative index copies nothing, and bytes past the last one stay zero.
        const int last = record->buildWriteTable();
        if (last > IedWrite::kOverflow) {
            m_error = tr("The Setup Configuration Registers are more than space availble in device.\r\n"
                         "Please edit Setup registers and try again.");
            m_logText = QStringLiteral("There isn't more space for Setup Configuration in project!");
            return false;
        }
        for (int i = 0; i <= last && i < int(record->writeTable.size()); ++i)
            put8(block + kBlockWriteTableAt + i, record->writeTable[size_t(i)]);
    }
    return true;
}

// A meter's setup registers are made from its values; values that give no
// plan (one empty, missing or no number) leave it with setup registers of
// none it holds, which an earlier build may have stored with the meter's
// address or a clock: the meter is refused, as its MODBUS download is.
bool DDM::meterHasItsPlan(const CsIedDeviceRecord &record)
{
    if (!GPmLayout::isMeter(record.ConnectionType))
        return true;
    // The gap tells three cases apart: a negative position means the register map rejects the
    // configuration as a whole, an empty value means a setting was never filled in, and otherwise
    // the value is not a number. Each case has its own message.
    const GPmLayout::PlanGap gap =
            GPmLayout::planGap(record.ConnectionType, record.ConfigParam2, record.ConfigParam3, record.ConfigParam5);
    if (!gap.isGap())
        return true;
    // Serves only to word the place of the setting: where() turns the section into the text the
    // messages need.
    GSettingRanges::Refusal page;
    page.section = gap.section;
    if (gap.position < 0) {
        m_error = tr("The setup registers of the power meter \"%1\" cannot be made from its configuration: its "
                     "register map does not take it (code %2).\r\n"
                     "Open the meter's Configuration dialog, check the values and press Save, save the project "
                     "and build the configuration again.")
                          .arg(isolated(record.Name), isolated(gap.code));
        m_logText = QStringLiteral("Power meter \"%1\": its configuration does not fit its register map (code %2).")
                            .arg(record.Name)
                            .arg(gap.code);
    } else if (gap.value.isEmpty()) {
        m_error = tr("The configuration of the power meter \"%1\" is incomplete: its setting \"%2\" has no value, "
                     "so its setup registers cannot be made.\r\n"
                     "Set it on %3, press Save, save the project and build the configuration again.")
                          .arg(isolated(record.Name), isolated(gap.setting), page.where());
        m_logText = QStringLiteral("Power meter \"%1\": its configuration is incomplete, \"%2\" has no value.")
                            .arg(record.Name, gap.setting);
    } else {
        m_error = tr("The configuration of the power meter \"%1\" is incomplete: its setting \"%2\" holds %3, which "
                     "is no number, so its setup registers cannot be made.\r\n"
                     "Set it on %4, press Save, save the project and build the configuration again.")
                          .arg(isolated(record.Name), isolated(gap.setting), isolated(gap.value), page.where());
        m_logText = QStringLiteral("Power meter \"%1\": its configuration is incomplete, \"%2\" holds %3.")
                            .arg(record.Name, gap.setting, gap.value);
    }
    return false;
}

bool DDM::createLinkedIedDatabase(int index, CsIedDeviceRecord *record)
{
    const int block = kIedBlockBase + kIedBlockSize * index;
    // Both counters start again for each IED but run on from list 1 into list 2, because the two
    // lists share one register map. With 5 rows in list 1, the first row of list 2 gets position
    // 6.
    m_mapCounter = 0;
    m_positionCounter = 0;
    const QVector<RegisterRow> lists[2] = {scanRows(*record, true), scanRows(*record, false)};
    // Checked before anything is written, so no position can run past the map. The end markers are
    // not counted, as they take no map entry.
    if (lists[0].size() + lists[1].size() > kMapEntries) {
        m_error = tr("The IED \"%1\" at position %2 reads %3 registers; its register map holds %4.\r\n"
                     "Please remove registers from its scan lists and try again.")
                      .arg(isolated(record->Name), isolated(index + 1), isolated(lists[0].size() + lists[1].size()), isolated(kMapEntries));
        return false;
    }

    for (int list = 0; list < 2; ++list) {
        QVector<RegisterRow> rows = lists[list];
        // The marker gives the last real row a successor, which makes rows.at(i + 1) valid below,
        // and its function code forces the last group to close.
        rows.append(RegisterRow());   // the marker
        // The limits match the space reserved in the block for each list.
        const int maxGroups = list == 0 ? 10 : 3;
        const int groupsAt = block + (list == 0 ? kBlockList1At : kBlockList2At);
        bool open = false, shared = false, consecutive = false;
        int functionCode = 0, firstRegister = 0, count = 0, group = 0;
        for (int i = 0; i < rows.size(); ++i) {
            RegisterRow &row = rows[i];
            // Starts a group at the current row. The marker differs from any real function code,
            // so the loop ends here before it looks past the end of the list.
            if (!open || row.functionCode != functionCode) {
                if (row.functionCode == 65535)
                    break;
                open = true;
                functionCode = row.functionCode;
                firstRegister = row.reg;
            }
            const RegisterRow &next = rows.at(i + 1);
            bool close = false;
            // Two kinds of group exist: a shared one, whose rows all name the same register, and a
            // run of consecutive registers. A change of function code or a hole in the register
            // numbers ends either. Registers 10, 11, 12 with code 3 make one group with start 10
            // and count 3.
            if (next.reg == row.reg && next.functionCode == row.functionCode) {
                shared = true;
            } else if (next.reg == row.reg + 1 && next.functionCode == row.functionCode) {
                // A shared group cannot continue with the next register. For registers 10, 10, 11
                // it closes after the second row (start 10, count 2), and 11 opens a new group.
                if (shared)
                    close = true;
                else
                    consecutive = true;
            } else {
                close = true;
            }
            // Ends a run early when the next register is itself shared, so that the shared rows
            // get a group of their own. Registers 10, 11, 11 give a group with start 10 and count
            // 1, then a shared group with start 11 and count 2.
            if (consecutive && i + 2 < rows.size() && rows.at(i + 1).reg == rows.at(i + 2).reg
                && rows.at(i + 1).functionCode == rows.at(i + 2).functionCode)
                close = true;
            ++count;
            // Rows are numbered in the order they are grouped, so the map entries of a group are
            // adjacent and start at m_mapCounter.
            row.position = ++m_positionCounter;
            if (close) {
                if (group >= maxGroups) {
                    m_error = list == 0
                        ? tr("Error Code 03 : Number of Functions codes exceeds 10 in scan time 1, please fill blanks with non proved registers to decrease functions.")
                        : tr("Error Code 04 : Number of Functions code exceeds 3 in scan time 2, please fill blanks with non proved registers to decrease functions.");
                    return false;
                }
                const int at = groupsAt + 6 * group;
                // A shared group is marked by adding 16 to the function code: 3 becomes 19, 4
                // becomes 20. Its count is then the number of map entries, not of registers.
                put8(at, functionCode + (shared ? 16 : 0));
                put8(at + 1, m_mapCounter);
                put16(at + 2, firstRegister);
                put16(at + 4, count);
                ++group;
                // Advances only when a group closes, so it holds the 0-based index of the next
                // group's first map entry, while positions count from 1.
                m_mapCounter += count;
                open = shared = consecutive = false;
                count = 0;
            }
        }
        for (const RegisterRow &row : rows) {
            if (row.functionCode == 65535 || row.position <= 0)
                continue;
            // A row of type -1 takes up a map entry but is not recorded in m_mapPositions, so no
            // pool point can be resolved through it.
            if (row.iedType != -1)
                m_mapPositions.insert(row.point, row.position);
            const int entry = block + kBlockMapAt + 3 * (row.position - 1);
            put8(entry, row.kind);
            // The value entry stays open until a pool point uses the register; iedChannel() fills
            // it in then.
            put16(entry + 1, kNoValueEntry);
        }
    }
    return true;
}

// --- channels ---------------------------------------------------------------

quint8 *DDM::occupancy(const QString &kind, int *size)
{
    // The returned array is the live state: callers set a byte to 1 to take a channel.
    if (kind == QLatin1String("ai")) { *size = int(m_aiUsed.size()); return m_aiUsed.data(); }
    if (kind == QLatin1String("di")) { *size = int(m_diUsed.size()); return m_diUsed.data(); }
    if (kind == QLatin1String("acc")) { *size = int(m_accUsed.size()); return m_accUsed.data(); }
    // "do-single" and "do-pair" share one array, so a pair cannot be given a channel that a single
    // output already took. An unknown kind gives no array and size 0.
    if (kind.startsWith(QLatin1String("do"))) { *size = int(m_doUsed.size()); return m_doUsed.data(); }
    *size = 0;
    return nullptr;
}

// Rebuilds the occupancy from the points that name a channel directly and from the output cards in
// the rack. IED points are left to the point sections, which allocate their channels one by one.
void DDM::markUsedChannels()
{
    m_aiUsed.fill(0);
    m_diUsed.fill(0);
    m_doUsed.fill(0);
    m_accUsed.fill(0);
    const CsProjectRecord *project = m_source.project;
    if (project) {
        for (int i = 0; i < 128 && i < project->freeAiPoints.size(); ++i) {
            const CsPointAiRecord *p = project->freeAiPoints.at(i);
            const int n = provPointIndex(p->ProvPoint);
            if (provPointForm(p->ProvPoint) == 1 && n >= 1 && n <= 64)
                (isAiType567(p->Type) ? m_accUsed : m_aiUsed)[size_t(n - 1)] = 1;
        }
        for (int i = 0; i < 128 && i < project->freeDiPoints.size(); ++i) {
            const CsPointDiRecord *p = project->freeDiPoints.at(i);
            const int n = provPointIndex(p->ProvPoint);
            if (provPointForm(p->ProvPoint) == 1 && n >= 1 && n <= 128)
                for (int c = 8 * ((n - 1) / 8); c < 8 * ((n - 1) / 8) + 8; ++c)
                    m_diUsed[size_t(c)] = 1;
        }
    }
    for (int slot = 0; slot < 16 && slot < m_source.cardKinds.size(); ++slot) {
        const QString &kind = m_source.cardKinds.at(slot);
        // An output card reserves all 16 outputs of its slot, whether points use them or not. Slot
        // 2 takes outputs 32 to 47.
        if (kind == QLatin1String("DO8") || kind == QLatin1String("DO5") || kind == QLatin1String("DO4"))
            for (int c = 16 * slot; c < 16 * slot + 16; ++c)
                m_doUsed[size_t(c)] = 1;
    }
    if (project) {
        for (int i = 0; i < 64 && i < project->freeAccPoints.size(); ++i) {
            const CsPointAccRecord *p = project->freeAccPoints.at(i);
            const int n = provPointIndex(p->ProvPoint);
            if (provPointForm(p->ProvPoint) == 1 && n >= 1 && n <= 64)
                (isAccType67(p->Type) ? m_aiUsed : m_accUsed)[size_t(n - 1)] = 1;
        }
    }
}

// Takes the lowest free channel and marks it at once, so a caller that gives up afterwards leaves
// it taken. -1 means that none is left or the kind is unknown.
int DDM::allocateChannel(const QString &kind)
{
    int size = 0;
    quint8 *used = occupancy(kind, &size);
    if (!used)
        return -1;
    if (kind == QLatin1String("do-pair")) {
        // Pairs start at even channels only, because iedDoEntry() turns the channel into a pair
        // number by halving it.
        for (int c = 0; c + 1 < size; c += 2)
            if (!used[c] && !used[c + 1]) {
                used[c] = used[c + 1] = 1;
                return c;
            }
        return -1;
    }
    for (int c = 0; c < size; ++c)
        if (!used[c]) {
            used[c] = 1;
            return c;
        }
    return -1;
}

// Two neighbouring channels for the halves of a 32-bit value. Unlike an output pair, they may
// start at an odd channel.
int DDM::allocateChannelPair(const QString &kind)
{
    int size = 0;
    quint8 *used = occupancy(kind, &size);
    for (int c = 0; used && c + 1 < size; ++c)
        if (!used[c] && !used[c + 1]) {
            used[c] = used[c + 1] = 1;
            return c;
        }
    return -1;
}

namespace {

// channelByte is the offset inside an entry of the byte that reads 255 while the entry is free.
struct TableShape { int at; int entries; int size; int channelByte; };

TableShape shapeOf(const QString &kind)
{
    if (kind == QLatin1String("ai")) return {kAnalogueAt, kAnalogueEntries, 5, 4};
    if (kind == QLatin1String("di")) return {kDigitalAt, kDigitalEntries, 4, 3};
    if (kind == QLatin1String("acc")) return {kCounterAt, kCounterEntries, 2, 1};
    if (kind == QLatin1String("do")) return {kOutputAt, kOutputEntries, 8, 0};
    // No entries, so every search over an unknown kind ends with -1.
    return {0, 0, 0, 0};
}

// Indexed by the number of the ValueTable enumerator, so the order of the names must follow the
// order of that enumeration.
QString tableKind(int table)
{
    static const char *const kinds[] = {"ai", "acc", "di"};
    return QLatin1String(kinds[table]);
}

} // namespace

// Only finds a free entry and does not reserve it: the entry counts as taken once fillValueEntry()
// has written its channel. Two searches without a fill in between return the same entry.
int DDM::allocateValueEntry(const QString &kind)
{
    const TableShape shape = shapeOf(kind);
    for (int m = 0; m < shape.entries; ++m)
        if (get8(shape.at + shape.size * m + shape.channelByte) == 255)
            return m;
    return -1;
}

// Looks for two free entries side by side, which like a single one remain free until they are
// filled.
int DDM::allocateValueEntryPair(ValueTable table)
{
    const TableShape shape = shapeOf(tableKind(table));
    for (int m = 0; m + 1 < shape.entries; ++m)
        if (get8(shape.at + shape.size * m + shape.channelByte) == 255
            && get8(shape.at + shape.size * (m + 1) + shape.channelByte) == 255)
            return m;
    return -1;
}

int DDM::valueChannel(ValueTable table, int entry) const
{
    const TableShape shape = shapeOf(tableKind(table));
    if (entry < 0 || entry >= shape.entries)
        return -1;
    const int value = get8(shape.at + shape.size * entry + shape.channelByte);
    // Undoes the offset of 128 that fillValueEntry() adds for analogue channels: a stored 133 is
    // channel 5.
    return table == Analogue ? (value - 128) & 0xFF : value;
}

// Writing the channel byte is what takes the entry. The row must be of the class the table stands
// for, AI for Analogue and DI for Digital; Counter uses only the width.
void DDM::fillValueEntry(ValueTable table, int entry, int channel, const CsPoint *row, int width)
{
    const TableShape shape = shapeOf(tableKind(table));
    const int at = shape.at + shape.size * entry;
    switch (table) {
    case Analogue: {
        // Type 0 gets the code 0 and the full-scale value 64000, any other type 8 and 32000.
        const bool scaled = static_cast<const CsPointAiRecord *>(row)->IedType != 0;
        put8(at, scaled ? 8 : 0);
        put8(at + 1, 0);
        put16(at + 2, scaled ? 32000 : 64000);
        // With the offset of 128, channels up to 126 stay distinct from the free marker 255.
        put8(at + 4, channel + 128);
        break;
    }
    case Counter:
        put8(at, width);
        put8(at + 1, channel);
        break;
    case Digital: {
        const auto *di = static_cast<const CsPointDiRecord *>(row);
        put8(at, di->IedType);
        // The mask is text and may be given in hexadecimal, such as 0x0F.
        put16(at + 1, toAutoNumber(di->IedMask));
        put8(at + 3, channel);
        break;
    }
    }
}

// The position counts from 0, while sources count devices from 1. The result is null for a place
// outside the blocks or without an IED.
const CsIedDeviceRecord *DDM::iedAt(int position) const
{
    if (position < 0 || position >= kIedBlocks || position >= m_source.ieds.size())
        return nullptr;
    return m_source.ieds.at(position);
}

// Resolves a source such as "2i5": the second IED (index 1) and row 5 of the chosen list (index
// 4). A row without a channel name counts as unused and gives null, like a missing device or row.
CsPoint *DDM::iedRow(const QString &provPoint, int listKind, int maxRow) const
{
    if (provPointForm(provPoint) != 2)
        return nullptr;
    const CsIedDeviceRecord *device = iedAt(provPointDevice(provPoint) - 1);
    const int r = provPointIndex(provPoint);
    if (!device || r < 1 || r - 1 > maxRow)
        return nullptr;
    const QList<CsPoint *> &list = listKind == AiRow ? device->aiPoints
                                 : listKind == AccRow ? device->accPoints
                                 : listKind == DiRow ? device->diPoints : device->doPoints;
    if (r - 1 >= list.size())
        return nullptr;
    CsPoint *row = list.at(r - 1);
    return rowChannelName(row, listKind).isEmpty() ? nullptr : row;
}

// The channel of an IED-form AI, DI or ACC pool point: the channel of the
// value entry that the row's map entry points to, or a new channel and value
// entry (two of each for a 32-bit register). -1 leaves the point out.
int DDM::iedChannel(const QString &provPoint, int pointKind, int pointType, QString *why)
{
    // DI is the default; the branches below switch to the analogue or counter side, and the pool
    // type can send an AI point to ACC rows or an ACC point to AI rows. List, table and channel
    // kind must change together, since fillValueEntry() casts the row according to the table.
    int listKind = DiRow;
    ValueTable table = Digital;
    QString channelKind = QStringLiteral("di");
    if (pointKind == PoolAi) {
        const bool counter = isAiType567(pointType);
        listKind = counter ? AccRow : AiRow;
        table = counter ? Counter : Analogue;
        channelKind = counter ? QStringLiteral("acc") : QStringLiteral("ai");
    } else if (pointKind == PoolAcc) {
        const bool analogue = isAccType67(pointType);
        listKind = analogue ? AiRow : AccRow;
        table = analogue ? Analogue : Counter;
        channelKind = analogue ? QStringLiteral("ai") : QStringLiteral("acc");
    }
    const CsPoint *row = iedRow(provPoint, listKind, listKind == DiRow ? 128 : 64);
    if (!row)
        return -1;
    const int x = mapPosition(row);
    if (x < 1 || x > kMapEntries)
        return -1;
    const int k = provPointDevice(provPoint) - 1;
    const int mapAt = kIedBlockBase + kIedBlockSize * k + kBlockMapAt;
    const int entryAt = mapAt + 3 * (x - 1);
    // A register that already has a value entry is not given another: further pool points on the
    // same row get the same channel.
    const int stored = get16(entryAt + 1);
    if (stored != kNoValueEntry)
        return valueChannel(table, stored);

    const int iedType = rowIedType(row, listKind);
    // Decides from the pool kind and the row's IED type whether the value takes two registers, and
    // which map entry gets the lower value entry. An AI point on an AI row is wide for types 3 and
    // 4, with the lower entry first for type 4. An AI point on an ACC row is wide only for pool
    // type 7 with IED type 1 or 2.
    bool wide = false;
    bool lowFirst = true;   // map entry x-1 gets m, entry x gets m+1
    int width = 0;
    if (pointKind == PoolAi && listKind == AiRow) {
        wide = iedType == 3 || iedType == 4;
        lowFirst = iedType == 4;
    } else if (pointKind == PoolAi) {
        wide = pointType == 7 && (iedType == 1 || iedType == 2);
        lowFirst = iedType == 2;
        width = iedType;
    } else if (pointKind == PoolAcc && listKind == AccRow) {
        wide = iedType == 1 || iedType == 2;
        lowFirst = iedType == 1;
        width = wide ? 1 : 0;
    } else if (pointKind == PoolAcc) {
        wide = iedType == 3 || iedType == 4;
        lowFirst = iedType == 4;
    }

    if (!wide) {
        // The value entry is looked up before the channel, because the search reserves nothing
        // while allocateChannel() does. A full value table thus costs no channel.
        const int m = allocateValueEntry(tableKind(table));
        if (m < 0)
            return -1;
        const int c = allocateChannel(channelKind);
        if (c < 0)
            return -1;
        fillValueEntry(table, m, c, row, width);
        // Links the map entry to the value entry, which is how the next point on this register
        // finds it.
        put16(entryAt + 1, m);
        return c;
    }
    // The second half needs the map entry after this one. Behind the last entry it would overwrite
    // the bytes that follow the map in the block.
    if (x >= kMapEntries) {
        *why = QStringLiteral("its 32-bit register is the last entry of the register map of IED %1, "
                              "so its second half has no map entry").arg(k + 1);
        return -1;
    }
    const int m = allocateValueEntryPair(table);
    if (m < 0)
        return -1;
    const int c = allocateChannelPair(channelKind);
    if (c < 0)
        return -1;
    fillValueEntry(table, m, c, row, width);
    fillValueEntry(table, m + 1, c + 1, row, width);
    // Offset 4 is the value field of the following map entry, past its kind byte at 3. With m = 6,
    // the entries get 6 and 7 when the lower goes first, otherwise 7 and 6; the channel returned
    // is the lower of the two either way.
    put16(entryAt + 1, lowFirst ? m : m + 1);
    put16(entryAt + 4, lowFirst ? m + 1 : m);
    return c;
}

// The DO entry index of an IED-form DO pool point after writing its output
// entries; -1 leaves the point out.
int DDM::iedDoEntry(const QString &provPoint, int attribute, QString *why)
{
    const auto *row = static_cast<const CsPointDoRecord *>(iedRow(provPoint, DoRow, 128));
    if (!row)
        return -1;
    const int k = provPointDevice(provPoint) - 1;
    const int start = toAutoNumber(row->IedStartAddr);
    // Describes one output in the output table: the IED's 0-based index, operation, address and
    // the data for on and off. The flag lets later points see that the entry is taken.
    auto writeOutput = [&](int entry, int startAddress) {
        const int at = kOutputAt + 8 * entry;
        put8(at, k);
        put8(at + 1, row->IedOpType);
        put16(at + 2, startAddress);
        put16(at + 4, row->IedOnData);
        put16(at + 6, row->IedOffData);
        m_outputWritten[size_t(entry)] = true;
    };
    // 128 stands for a single output, which needs one output entry; any other kind is a pair with
    // two.
    if (doOutputKind(attribute) == 128) {
        const int c = allocateChannel(QStringLiteral("do-single"));
        if (c < 0)
            return -1;
        // A point refused here keeps its output: were it freed, every later
        // single output would be given it again and refused too.
        const int e = c + 16 * (c / 16);
        // Singles are spread in blocks of 16 with gaps of 16: output 5 uses entry 5, output 20
        // uses entry 36, output 127 uses entry 239, and 128 would need entry 256, past the table.
        // Pairs use the entry of their own channel number, so both kinds can meet on one entry,
        // which the flag catches.
        if (e >= kOutputEntries || m_outputWritten[size_t(e)]) {
            *why = e < kOutputEntries
                    ? QStringLiteral("its output entry %1 is already taken by another IED output").arg(e)
                    : QStringLiteral("its output %1 has no output entry (single IED outputs use outputs 0 to 127)").arg(c);
            return -1;
        }
        writeOutput(e, start);
        return e;
    }
    const int c = allocateChannel(QStringLiteral("do-pair"));
    if (c < 0)
        return -1;
    // Both entries are tested before either is written, so a refused pair leaves the table
    // unchanged. Its channels stay taken.
    if (m_outputWritten[size_t(c)] || m_outputWritten[size_t(c + 1)]) {
        *why = QStringLiteral("its output entries %1 and %2 are already taken by another IED output").arg(c).arg(c + 1);
        return -1;
    }
    writeOutput(c, start);
    // The second output is the next address, or the one before for an inverted pair: a start of
    // 100 gives 101 or 99.
    writeOutput(c + 1, row->IedInvert == 0 ? start + 1 : start - 1);
    // Pairs are numbered by pair, not by channel: channel 6 is pair 3.
    return c / 2;
}

// --- point sections ---------------------------------------------------------

// The channel of an AI, DI or ACC pool point: n - 1 of the channel form (up
// to lastChannel), or the IED value table's; -1 leaves the point out, and
// the user is told when more than an unresolved source is the reason.
int DDM::poolChannel(const QString &provPoint, int pointKind, int pointType, int lastChannel, const QString &name)
{
    const int form = provPointForm(provPoint);
    if (form == 1) {
        const int n = provPointIndex(provPoint);
        // A direct channel is not reserved here, as markUsedChannels() has already done that.
        // Several points may name the same one.
        return n >= 1 && n - 1 <= lastChannel ? n - 1 : -1;
    }
    if (form != 2)
        return -1;
    QString why;
    const int channel = iedChannel(provPoint, pointKind, pointType, &why);
    // The reason is filled in only for cases the user could not guess from the source itself; an
    // empty or unresolved source is skipped without a warning.
    if (!why.isEmpty())
        warn(QStringLiteral("%1 is left out: %2.").arg(name, why));
    return channel;
}

void DDM::writeAiSection()
{
    if (!m_source.project)
        return;
    const auto &pool = m_source.project->freeAiPoints;
    // The place in the pool is the place in the table. A skipped point keeps its default entry
    // with channel 255, so the points behind it keep their numbers: pool index 2 is written at 786
    // + 10 = 796 in either case.
    for (int i = 0; i < kAiEntries && i < pool.size(); ++i) {
        const CsPointAiRecord *p = pool.at(i);
        const int channel = poolChannel(p->ProvPoint, PoolAi, p->Type, 63, pointName("AI", i, p->PointName));
        if (channel < 0)
            continue;
        const int at = kAiAt + kAiSize * i;
        put8(at, channel);
        put8(at + 1, classCode(p->Class));
        put8(at + 2, aiTypeCode(p->Type));
        put16(at + 3, p->Deadband);
    }
}

void DDM::writeDiSection()
{
    if (!m_source.project)
        return;
    const auto &pool = m_source.project->freeDiPoints;
    for (int i = 0; i < kDiEntries && i < pool.size(); ++i) {
        const CsPointDiRecord *p = pool.at(i);
        // The type has no influence on where a DI point finds its source; it is used only for the
        // type byte below.
        const int channel = poolChannel(p->ProvPoint, PoolDi, p->Type, 127, pointName("DI", i, p->PointName));
        if (channel < 0)
            continue;
        const int at = kDiAt + kDiSize * i;
        put8(at, channel);
        put8(at + 1, classCode(p->Class));
        put8(at + 2, diTypeCode(p->Type));
    }
}

void DDM::writeAoSection()
{
    if (!m_source.project)
        return;
    const auto &pool = m_source.project->freeAoPoints;
    for (int i = 0; i < kAoEntries && i < pool.size(); ++i) {
        const CsPointAoRecord *p = pool.at(i);
        // Analogue outputs can only name a channel directly; a source that points to an IED leaves
        // the entry at its default.
        if (provPointForm(p->ProvPoint) != 1)
            continue;
        const int n = provPointIndex(p->ProvPoint);
        if (n < 1)
            continue;
        const int at = kAoAt + kAoSize * i;
        put8(at, n - 1);
        put16(at + 1, p->Device1);
        put16(at + 3, p->Offset);
    }
}

void DDM::writeDoSection()
{
    if (!m_source.project)
        return;
    const auto &pool = m_source.project->freeDoPoints;
    for (int i = 0; i < kDoEntries && i < pool.size(); ++i) {
        const CsPointDoRecord *p = pool.at(i);
        const int kind = doOutputKind(p->Attribute);
        // Stays -1 when the source is empty or malformed, which leaves the point out further down.
        int index = -1;
        // An IED output keeps type code 3; only a directly wired point brings its own type.
        int typeCode = 3;
        QString why;
        const int form = provPointForm(p->ProvPoint);
        if (form == 1) {
            const int n = provPointIndex(p->ProvPoint);
            if (n >= 1 && n - 1 <= 255)
                index = doOutputIndex(n, kind == 128);
            typeCode = doTypeCode(p->Type);
        } else if (form == 2) {
            index = iedDoEntry(p->ProvPoint, p->Attribute, &why);
        }
        if (!why.isEmpty())
            warn(QStringLiteral("%1 is left out: %2.").arg(pointName("DO", i, p->PointName), why));
        if (index < 0 || index >= 256)
            continue;
        const int at = kDoAt + kDoSize * i;
        put8(at, index);
        // The kind byte tells the device how to read the index before it: 128 for a single output,
        // 0 for a pair.
        put8(at + 1, kind);
        put8(at + 2, p->TimeTick);
        put8(at + 3, typeCode);
    }
}

void DDM::writeAccSection()
{
    if (!m_source.project)
        return;
    const auto &pool = m_source.project->freeAccPoints;
    for (int i = 0; i < kAccEntries && i < pool.size(); ++i) {
        const CsPointAccRecord *p = pool.at(i);
        // The same rules as for AI points, with the roles of the two tables exchanged for types 6
        // and 7.
        const int channel = poolChannel(p->ProvPoint, PoolAcc, p->Type, 127, pointName("ACC", i, p->PointName));
        if (channel < 0)
            continue;
        const int at = kAccAt + kAccSize * i;
        put8(at, channel);
        put8(at + 1, classCode(p->Class));
        put8(at + 2, classCode(p->FrozenClass));
        put8(at + 3, accTypeCode(p->Type));
        put16(at + 4, p->Deadband);
    }
}

// --- embedded project ---------------------------------------------------------

bool DDM::embedProject()
{
    // The project text is compressed once and the result once more. The second pass is kept only
    // when it gains something, and the flag byte records how often a reader has to unpack: 0 for
    // no copy, 1 or 2 for the passes.
    const QByteArray text = m_source.projectText.toUtf8();
    const uLong bound1 = compressBound(uLong(text.size()));
    std::unique_ptr<Bytef[]> once(new (std::nothrow) Bytef[bound1]);
    if (!once)
        return false;
    // Goes in as the size of the buffer and comes back as the compressed length, which the second
    // pass then takes as its input size.
    uLongf l1 = bound1;
    if (compress2(once.get(), &l1, reinterpret_cast<const Bytef *>(text.constData()), uLong(text.size()), 9) != Z_OK)
        return false;
    const uLong bound2 = compressBound(l1);
    std::unique_ptr<Bytef[]> twice(new (std::nothrow) Bytef[bound2]);
    if (!twice)
        return false;
    uLongf l2 = bound2;
    if (compress2(twice.get(), &l2, once.get(), l1, 9) != Z_OK)
        return false;

    // Clears the flag, the 16-bit length and the whole data area, so nothing is left behind a
    // shorter project.
    fill(kProjectFlagAt, 3 + kProjectRoom, 0);
    const Bytef *data = nullptr;
    uLongf length = 0;
    // The doubly compressed text must be both smaller and within the room. Otherwise the single
    // pass is tried on its own.
    if (l2 < l1 && l2 <= uLongf(kProjectRoom)) {
        put8(kProjectFlagAt, 2);
        data = twice.get();
        length = l2;
    } else if (l1 <= uLongf(kProjectRoom)) {
        put8(kProjectFlagAt, 1);
        data = once.get();
        length = l1;
    } else {
        warn(QStringLiteral("The project is too large to be kept in the image (%1 bytes compressed, room for %2): "
                            "the device will carry no copy of it, and an upload will not bring it back.")
                 .arg(qMin(l1, l2)).arg(kProjectRoom));
        // A project without room is no failure: the flag stays 0 and the configuration itself is
        // complete.
        return true;
    }
    // The length field has 16 bits, so kProjectRoom must not exceed 65535.
    put16(kProjectLengthAt, int(length));
    // Replaces as many bytes as it inserts, which keeps the image at its fixed size and everything
    // behind it in place.
    m_image.replace(kProjectDataAt, int(length), QByteArray(reinterpret_cast<const char *>(data), int(length)));
    return true;
}

// --- helpers ------------------------------------------------------------------

int DDM::doOutputIndex(int n, bool single)
{
    // Groups of eight with gaps of eight between them: output 8 gives 7, output 9 gives 8 + 8 =
    // 16, output 10 gives 17.
    if (single)
        return (n - 1) + 8 * ((n - 1) / 8);
    return 8 * (n / 8) + ((n % 8) + 1) / 2 - 1;
}

// Tells the written forms of a source apart: 1 for a plain number such as "12", 2 for device and
// row such as "2i5", 0 for anything else. "2i" and "1i2i3" are 0. Negative numbers pass as form 1,
// so callers have to check the range themselves.
int DDM::provPointForm(const QString &provPoint)
{
    const QString text = provPoint.trimmed();
    if (text.isEmpty())
        return 0;
    if (!text.contains(QLatin1Char('i'))) {
        bool ok = false;
        text.toInt(&ok, 10);
        return ok ? 1 : 0;
    }
    const QStringList parts = text.split(QLatin1Char('i'));
    if (parts.size() != 2)
        return 0;
    bool ok1 = false, ok2 = false;
    parts.at(0).toInt(&ok1, 10);
    parts.at(1).toInt(&ok2, 10);
    return ok1 && ok2 ? 2 : 0;
}

// The channel number of form 1 or the row number of form 2, both counted from 1, and -1 for a
// source of neither form.
int DDM::provPointIndex(const QString &provPoint)
{
    const int form = provPointForm(provPoint);
    const QString text = provPoint.trimmed();
    if (form == 1)
        return text.toInt(nullptr, 10);
    if (form == 2)
        return text.split(QLatin1Char('i')).at(1).toInt(nullptr, 10);
    return -1;
}

int DDM::provPointDevice(const QString &provPoint)
{
    if (provPointForm(provPoint) != 2)
        return -1;
    // The device number counts from 1; callers subtract 1 to get the block index.
    return provPoint.trimmed().split(QLatin1Char('i')).at(0).toInt(nullptr, 10);
}

// Decimal only, with surrounding spaces ignored. Invalid text and a real 0 give the same result,
// and "0x10" gives 0.
int DDM::toNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// Base 0 lets the prefix choose the base: "0x10" is 16 and "010" is read as octal 8.
int DDM::toAutoNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 0);
    return ok ? value : 0;
}

// Anything but four parts gives 0.0.0.0. Each part is cut to a byte, so 300 becomes 44, and a part
// that is no number becomes 0.
std::array<quint8, 4> DDM::parseIpAddress(const QString &text)
{
    std::array<quint8, 4> ip{};
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return ip;
    for (int i = 0; i < 4; ++i)
        ip[size_t(i)] = quint8(toNumber(parts.at(i)) & 0xFF);
    return ip;
}

quint8 DDM::frequencyCode(int systemFrequency)
{
    // 255 is also the default from clearImage(), so a setting of 0 or no number looks the same as
    // no rack at all.
    return systemFrequency == 0 ? 255 : 0;
}

quint8 DDM::classCode(int value)
{
    static const quint8 codes[] = {4, 8, 12, 5, 9, 13, 6, 10, 14, 7, 11, 15};
    // Class values count from 1: value 5 takes the fifth code, 9. Values outside 1 to 12 become 0,
    // which differs from the default entries of an unused point.
    return value >= 1 && value <= 12 ? codes[value - 1] : 0;
}

quint8 DDM::diTypeCode(int value)
{
    return value >= 0 && value <= 3 ? quint8(value) : 0;
}

quint8 DDM::aiTypeCode(int value)
{
    static const quint8 codes[] = {1, 2, 3, 4, 16, 17, 18, 32, 33, 34};
    // Type values count from 1, so type 5 gives codes[4] = 16; values outside 1 to 10 give 0.
    return value >= 1 && value <= 10 ? codes[value - 1] : 0;
}

quint8 DDM::accTypeCode(int value)
{
    if (value >= 1 && value <= 5)
        return quint8(value);
    // The two types that read analogue channels get codes of their own, 128 and 129; the others
    // keep their number.
    return value == 6 ? 128 : value == 7 ? 129 : 0;
}

quint8 DDM::doTypeCode(int value)
{
    if (value >= 1 && value <= 8)
        return quint8(value);
    // Types 9 to 40 map to 128 to 159, while 41 shares code 8 with type 8. Anything else gives 0.
    if (value >= 9 && value <= 40)
        return quint8(value + 119);
    return value == 41 ? 8 : 0;
}

quint8 DDM::doOutputKind(int attribute)
{
    // Only attribute 1 makes a pair; any other value is treated as a single output. The sections
    // compare the result with 128, so both places depend on this value.
    return attribute == 1 ? 0 : 128;
}
