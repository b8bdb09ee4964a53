/*
 * Keeps the settings of a CPU card as named text fields and converts them to and from the two
 * "@"-separated texts stored with the card. Two tables pair a property key with a member pointer,
 * and the position of an entry in its table is the position of its value in the stored text.
 * Encoding, decoding, lookup by key and the key list walk these same tables, so they agree with
 * each other. The model and the project card inherit all this and leave their row operations to
 * CsRecordColumns. Category has to be right before a decode, because it decides what an empty text
 * means.
 */
#include "cscpurecord.h"

#include "csrecordtable.h"
#include "gconfreader.h"
#include "gdbutil.h"
#include "glanguagemanager.h"

#include <QSqlQuery>
#include <QVariant>

#include <iterator>

namespace {

// The tests below compare against this one value, so a card of any other category takes the IEC
// path.
const QString kDnp3Category = QStringLiteral("4");

// A member pointer belongs to no particular object, so one constant table serves every record; it
// is applied with this->* or params.* when a record is at hand.
struct ParamEntry
{
    const char *key;
    QString CsCpuParameters::*field;
};

// Key and member come from the same word and cannot drift apart, but renaming a field also renames
// its property key. The entries below must keep their order: one inserted in the middle would
// shift the meaning of every later value in texts already stored.
#define CPU_PARAM(name) { #name, &CsCpuParameters::name }

// ConfigParam1, positions 1 to 50.
const ParamEntry kConfigParam1[] = {
    CPU_PARAM(COM1Setting),
    CPU_PARAM(COM2Setting),
    CPU_PARAM(COM3Setting),
    CPU_PARAM(COM4Setting),
    CPU_PARAM(Class0DataReport),
    CPU_PARAM(DisableDOFunctions),
    CPU_PARAM(DisableAOFunctions),
    CPU_PARAM(HostCommTimeout),
    CPU_PARAM(AppResponseTimeout),
    CPU_PARAM(AppRetry),
    CPU_PARAM(IIN),
    CPU_PARAM(DisableAccEvent),
    CPU_PARAM(DisableAiEvent),
    CPU_PARAM(ChangeWithTimeSoe),
    CPU_PARAM(SourceIpAddress),
    CPU_PARAM(SubnetMask),
    CPU_PARAM(GatewayIpAddress),
    CPU_PARAM(RetryTick),
    CPU_PARAM(RetryCount),
    CPU_PARAM(TxDelayTime),
    CPU_PARAM(SocketCommTimeout),
    CPU_PARAM(S0PortNo),
    CPU_PARAM(S0Protocol),
    CPU_PARAM(S1PortNo),
    CPU_PARAM(S1Protocol),
    CPU_PARAM(S2PortNo),
    CPU_PARAM(S2Protocol),
    CPU_PARAM(S3PortNo),
    CPU_PARAM(S3Protocol),
    CPU_PARAM(S0IpAddressA),
    CPU_PARAM(S0PortNoA),
    CPU_PARAM(S0IpAddressB),
    CPU_PARAM(S0PortNoB),
    CPU_PARAM(S1IpAddressA),
    CPU_PARAM(S1PortNoA),
    CPU_PARAM(S1IpAddressB),
    CPU_PARAM(S1PortNoB),
    CPU_PARAM(S2IpAddressA),
    CPU_PARAM(S2PortNoA),
    CPU_PARAM(S2IpAddressB),
    CPU_PARAM(S2PortNoB),
    CPU_PARAM(S3IpAddressA),
    CPU_PARAM(S3PortNoA),
    CPU_PARAM(S3IpAddressB),
    CPU_PARAM(S3PortNoB),
    CPU_PARAM(IedBackupChannelNo),
    CPU_PARAM(IedSwitchTime),
    CPU_PARAM(IedBaudrate),
    CPU_PARAM(IedStopBit),
    CPU_PARAM(MaxFrameSize),
};

// ConfigParam2, positions 1 to 56.
const ParamEntry kConfigParam2[] = {
    CPU_PARAM(Address),
    CPU_PARAM(SetupTime),
    CPU_PARAM(SetupTimePlus),
    CPU_PARAM(HoldTime),
    CPU_PARAM(DelayMode),
    CPU_PARAM(Confirm),
    CPU_PARAM(Reset),
    CPU_PARAM(Timeout),
    CPU_PARAM(Retry),
    CPU_PARAM(TripCloseTime),
    CPU_PARAM(TimeSynchronization),
    CPU_PARAM(BinaryInput),
    CPU_PARAM(BinaryInputChange),
    CPU_PARAM(BinaryOutput),
    CPU_PARAM(BinaryCounter),
    CPU_PARAM(FrozenCounter),
    CPU_PARAM(CounterChangeEvent),
    CPU_PARAM(FrozenCounterEvent),
    CPU_PARAM(AnalogInput),
    CPU_PARAM(AnalogChangeEvent),
    CPU_PARAM(AnalogOutputStatus),
    CPU_PARAM(AutoFrozenTiem),
    CPU_PARAM(DiPointNo),
    CPU_PARAM(State),
    CPU_PARAM(TimeSyncMode),
    CPU_PARAM(SboRelayMode),
    CPU_PARAM(H1Rs1),
    CPU_PARAM(H1Rs2),
    CPU_PARAM(H1Rs3),
    CPU_PARAM(H1Rs4),
    CPU_PARAM(H1AddressA),
    CPU_PARAM(H1AddressB),
    CPU_PARAM(H2Rs1),
    CPU_PARAM(H2Rs2),
    CPU_PARAM(H2Rs3),
    CPU_PARAM(H2Rs4),
    CPU_PARAM(H2AddressA),
    CPU_PARAM(H2AddressB),
    CPU_PARAM(H1EnableAutoReport),
    CPU_PARAM(H1NoWaitTimeMode),
    CPU_PARAM(H1EnableClass0),
    CPU_PARAM(H1EnableClass1),
    CPU_PARAM(H1EnableClass2),
    CPU_PARAM(H1EnableClass3),
    CPU_PARAM(H1Class0Di),
    CPU_PARAM(H1Class0Ci),
    CPU_PARAM(H1Class0Ai),
    CPU_PARAM(H2EnableAutoReport),
    CPU_PARAM(H2NoWaitTimeMode),
    CPU_PARAM(H2EnableClass0),
    CPU_PARAM(H2EnableClass1),
    CPU_PARAM(H2EnableClass2),
    CPU_PARAM(H2EnableClass3),
    CPU_PARAM(H2Class0Di),
    CPU_PARAM(H2Class0Ci),
    CPU_PARAM(H2Class0Ai),
};

#undef CPU_PARAM

// N is deduced from the table, so the loop follows the table's length and not the number of pieces
// in the text. Every field of the table is assigned, and pieces past position N are not looked at.
template <size_t N>
void decodeFields(CsCpuParameters &params, const ParamEntry (&table)[N], const QString &text)
{
    const QStringList fields = GDb::splitParams(text);
    for (size_t i = 0; i < N; ++i)
        params.*table[i].field = GDb::paramAt(fields, int(i));
}

} // namespace

QString CsCpuParameters::encodeConfigParam1() const
{
    // Each value is followed by its separator, the last one too, so 50 fields give 50 "@". The
    // values go in unescaped and must not contain "@" themselves, or the later fields would move
    // by one position.
    QString text;
    for (const ParamEntry &entry : kConfigParam1)
        text += this->*entry.field + QLatin1Char('@');
    return text;
}

void CsCpuParameters::decodeConfigParam1(const QString &text)
{
    // An IEC card stored before its block was kept has an empty text: it
    // keeps the values it has rather than losing its network settings.
    if (Category != kDnp3Category && text.isEmpty())
        return;
    // A DNP3 card gets here with an empty text as well, so its 50 fields are then overwritten
    // rather than kept.
    decodeFields(*this, kConfigParam1, text);
}

// The IEC 60870-5-101/104 card keeps its settings in the same two texts as
// the DNP3 card, so that none of them is lost with a save.
QString CsCpuParameters::encodeConfigParam2() const
{
    // Collecting the values first lets the join put separators only between them: 56 fields give
    // 55 "@", unlike the first text, which ends with one.
    QStringList fields;
    for (const ParamEntry &entry : kConfigParam2)
        fields << this->*entry.field;
    return GDb::joinParams(fields);
}

void CsCpuParameters::decodeConfigParam2(const QString &text)
{
    // An IEC card without settings of its own (the library's card, or one
    // stored before they were kept) has this text empty: it takes the
    // defaults of its own protocol table.
    if (Category != kDnp3Category && text.isEmpty()) {
        // The fields keep their present values if the protocol table cannot be read.
        takeProtocolDefaults();
        return;
    }
    decodeFields(*this, kConfigParam2, text);
}

// Defaults are matched by position alone: row i of the section goes to entry i of kConfigParam2,
// and the key of that entry plays no part.
void CsCpuParameters::takeProtocolDefaults()
{
    if (Category == kDnp3Category || !gLanguageManager)
        return;
    QList<QStringList> rows;
    if (!readConfSection(gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf),
                         QStringLiteral("csCpuDeviceConfig_IEC"), rows))
        return;
    // The shorter side sets the limit. A section of 10 rows fills Address to TripCloseTime and
    // leaves TimeSynchronization and the rest as they are; rows past the 56th are ignored.
    const size_t count = qMin(size_t(rows.size()), std::size(kConfigParam2));
    // The default is the second column of a row. A row with fewer columns yields an empty text,
    // which replaces the old value.
    for (size_t i = 0; i < count; ++i)
        this->*kConfigParam2[i].field = rows.at(int(i)).value(1);
}

// The match is exact, including case. The pointer leads into this record, so writing through it
// changes the field directly, and it must not be used after the record is gone. Category is in
// neither table and is therefore not found.
QString *CsCpuParameters::parameter(const QString &key)
{
    for (const ParamEntry &entry : kConfigParam1) {
        if (key == QLatin1String(entry.key))
            return &(this->*entry.field);
    }
    for (const ParamEntry &entry : kConfigParam2) {
        if (key == QLatin1String(entry.key))
            return &(this->*entry.field);
    }
    return nullptr;
}

const QString *CsCpuParameters::parameter(const QString &key) const
{
    // Casting const away is harmless here, as the other overload only searches and the result is
    // handed out as const again.
    return const_cast<CsCpuParameters *>(this)->parameter(key);
}

// Needs no record. Since the first table has 50 entries, index 50 of the list is "Address", the
// first key of the second table.
QStringList CsCpuParameters::parameterKeys()
{
    QStringList keys;
    for (const ParamEntry &entry : kConfigParam1)
        keys << QLatin1String(entry.key);
    for (const ParamEntry &entry : kConfigParam2)
        keys << QLatin1String(entry.key);
    return keys;
}

// --- model --------------------------------------------------------------

CsCpuModelRecord::CsCpuModelRecord(const QString &connectionType)
    : ConnectionType(connectionType)
{
    // Replaces the inherited default of "2", which a project's card keeps. It is assigned in the
    // body because an initializer list cannot name a member of the base.
    SocketCommTimeout = QStringLiteral("60");
}

// The type of *this tells CsRecordColumns which record it handles, so the same four calls serve
// the model here and the project's card below.
bool CsCpuModelRecord::load(int id, QSqlQuery &query) { return CsRecordColumns::load(*this, id, query); }
int CsCpuModelRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsCpuModelRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
bool CsCpuModelRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }

// --- device -------------------------------------------------------------

bool CsCpuDeviceRecord::load(int id, QSqlQuery &query) { return CsRecordColumns::load(*this, id, query); }
int CsCpuDeviceRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsCpuDeviceRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
bool CsCpuDeviceRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }
