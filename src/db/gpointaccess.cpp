/*
 * Reads and writes point objects by column key, so that callers such as GPmScale need not know the
 * concrete class. A constant table per class pairs each key with a pointer to the member that
 * holds it; the templates getField and setField search that table and convert between the member
 * and a QVariant. getPointValue and setPointValue pick the class by the point's type number and
 * pass on to the typed functions. Two helpers at the end turn register numbers into text and text
 * into numbers.
 */
#include "gpointaccess.h"

#include "cspoint.h"
#include "cspointmodel.h"
#include "cssetuprow.h"
#include "gvaluehelpers.h"

#include <cstring>

namespace {

// One key of a point class: exactly one of the three member pointers is set.
template <typename T>
struct Field
{
    const char *key;
    // The pointers are tested in the order text, integer, real, and real is taken untested when
    // the other two are null, so an entry with none set would be used through a null pointer to
    // member.
    QString T::*text = nullptr;
    int T::*integer = nullptr;
    double T::*real = nullptr;
    bool readOnly = false;
};

// The makers fill Field by position, so the order of its members must not change without them.
// Going through them leaves one pointer set, of the type that matches the function.
template <typename T> Field<T> textField(const char *key, QString T::*m) { return {key, m, nullptr, nullptr}; }
template <typename T> Field<T> intField(const char *key, int T::*m) { return {key, nullptr, m, nullptr}; }
template <typename T> Field<T> realField(const char *key, double T::*m) { return {key, nullptr, nullptr, m}; }
template <typename T> Field<T> readOnlyInt(const char *key, int T::*m) { return {key, nullptr, m, nullptr, true}; }

// The array is taken by reference so that N is deduced and no table needs an end marker. The
// search is linear and case-sensitive, and the first match wins if a key occurs twice.
template <typename T, size_t N>
const Field<T> *findField(const Field<T> (&fields)[N], const char *key)
{
    // strcmp must not be given a null pointer; a null key is treated as unknown.
    if (!key)
        return nullptr;
    for (const Field<T> &field : fields) {
        if (std::strcmp(field.key, key) == 0)
            return &field;
    }
    return nullptr;
}

template <typename T, size_t N>
QVariant getField(const Field<T> (&fields)[N], T *point, const char *key)
{
    if (!point)
        return QVariant();
    const Field<T> *field = findField(fields, key);
    if (!field)
        return QVariant();
    if (field->text)
        return stringToVariant(point->*field->text);
    if (field->integer)
        return intToVariant(point->*field->integer);
    return QVariant(point->*field->real);
}

// True means that the key is known and writable, not that the value was a number: the text "abc"
// sent to a double field stores 0.0 and still answers true.
template <typename T, size_t N>
bool setField(const Field<T> (&fields)[N], T *point, const char *key, const QVariant &value)
{
    if (!point)
        return false;
    const Field<T> *field = findField(fields, key);
    if (!field || field->readOnly)
        return false;
    if (field->text) {
        variantToString(&(point->*field->text), value);
    } else if (field->integer) {
        variantToInt(&(point->*field->integer), value);
    } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int) {
        point->*field->real = value.toDouble();
    } else {
        bool ok = false;
        const double real = value.toString().trimmed().toDouble(&ok);
        point->*field->real = ok ? real : 0.0;
    }
    return true;
}

using Ai = CsPointAiRecord;
// ScanType and SeqNum are keys for members of other names, IedScanType and SeqId. GPmScale uses
// the keys ValueType, EngFactor and EngOffset; if one were renamed here alone, its reads would
// give 0 and its writes would do nothing.
const Field<Ai> kAi[] = {
    textField<Ai>("Name", &Ai::Name), textField<Ai>("ChannelName", &Ai::ChannelName),
    textField<Ai>("PointName", &Ai::PointName), textField<Ai>("ProvPoint", &Ai::ProvPoint),
    intField<Ai>("Class", &Ai::Class), intField<Ai>("Type", &Ai::Type), intField<Ai>("Deadband", &Ai::Deadband),
    intField<Ai>("IedType", &Ai::IedType), intField<Ai>("IedReference", &Ai::IedReference),
    intField<Ai>("IedMaxEu", &Ai::IedMaxEu), intField<Ai>("IedRegNum", &Ai::IedRegNum),
    intField<Ai>("ScanType", &Ai::IedScanType), intField<Ai>("IsHex", &Ai::IsHex),
    intField<Ai>("ValueType", &Ai::ValueType), realField<Ai>("EngFactor", &Ai::EngFactor),
    realField<Ai>("EngOffset", &Ai::EngOffset), readOnlyInt<Ai>("SeqNum", &Ai::SeqId),
};

using Di = CsPointDiRecord;
// IedMask is a text field, unlike the neighbouring IedRegNum, so its content is kept as text.
const Field<Di> kDi[] = {
    textField<Di>("ChannelName", &Di::ChannelName), textField<Di>("PointName", &Di::PointName),
    textField<Di>("ProvPoint", &Di::ProvPoint), intField<Di>("Class", &Di::Class), intField<Di>("Type", &Di::Type),
    intField<Di>("IedType", &Di::IedType), textField<Di>("IedMask", &Di::IedMask),
    intField<Di>("IedRegNum", &Di::IedRegNum), intField<Di>("ScanType", &Di::IedScanType),
    intField<Di>("IsHex", &Di::IsHex), readOnlyInt<Di>("SeqNum", &Di::SeqId),
};

using Do = CsPointDoRecord;
// IedDevieNo is the key for the member IedDeviceNo; the comparison is exact, so callers must spell
// it this way.
const Field<Do> kDo[] = {
    textField<Do>("ChannelName", &Do::ChannelName), textField<Do>("PointName", &Do::PointName),
    textField<Do>("ProvPoint", &Do::ProvPoint), intField<Do>("Type", &Do::Type),
    intField<Do>("Attribute", &Do::Attribute), intField<Do>("TimeTick", &Do::TimeTick),
    intField<Do>("IedDevieNo", &Do::IedDeviceNo), intField<Do>("IedOpType", &Do::IedOpType),
    textField<Do>("IedStartAddr", &Do::IedStartAddr), intField<Do>("IedOnData", &Do::IedOnData),
    intField<Do>("IedOffData", &Do::IedOffData), intField<Do>("IedRegNum", &Do::IedRegNum),
    intField<Do>("IedInvert", &Do::IedInvert), intField<Do>("IsHex", &Do::IsHex),
    readOnlyInt<Do>("SeqNum", &Do::SeqId),
};

using Acc = CsPointAccRecord;
// Has the same scaling keys as the AI table, which lets GPmScale treat both kinds of point alike,
// but no IedReference or IedMaxEu.
const Field<Acc> kAcc[] = {
    textField<Acc>("ChannelName", &Acc::ChannelName), textField<Acc>("PointName", &Acc::PointName),
    textField<Acc>("ProvPoint", &Acc::ProvPoint), intField<Acc>("Class", &Acc::Class),
    intField<Acc>("FrozenClass", &Acc::FrozenClass), intField<Acc>("Type", &Acc::Type),
    intField<Acc>("Deadband", &Acc::Deadband), intField<Acc>("IedType", &Acc::IedType),
    intField<Acc>("IedRegNum", &Acc::IedRegNum), intField<Acc>("ScanType", &Acc::IedScanType),
    intField<Acc>("IsHex", &Acc::IsHex), intField<Acc>("ValueType", &Acc::ValueType),
    realField<Acc>("EngFactor", &Acc::EngFactor), realField<Acc>("EngOffset", &Acc::EngOffset),
    readOnlyInt<Acc>("SeqNum", &Acc::SeqId),
};

using Ao = CsPointAoRecord;
// Offset is an int field and a different key from the EngOffset of AI and ACC points: asking an AO
// point for EngOffset gives the invalid value.
const Field<Ao> kAo[] = {
    textField<Ao>("ChannelName", &Ao::ChannelName), textField<Ao>("PointName", &Ao::PointName),
    textField<Ao>("ProvPoint", &Ao::ProvPoint), intField<Ao>("Device1", &Ao::Device1),
    intField<Ao>("Device2", &Ao::Device2), intField<Ao>("Offset", &Ao::Offset),
    readOnlyInt<Ao>("SeqNum", &Ao::SeqId),
};

using AiM = CsPointAiModelRecord;
// PoinrName and PointName reach the same member, so a write through either key is seen through
// both. The model tables have no SeqNum: reading it gives the invalid value and writing it false.
const Field<AiM> kAiModel[] = {
    textField<AiM>("ChannelName", &AiM::ChannelName), textField<AiM>("PointName", &AiM::PointName),
    textField<AiM>("PoinrName", &AiM::PointName), textField<AiM>("ProvPoint", &AiM::ProvPoint),
    intField<AiM>("Class", &AiM::Class), intField<AiM>("Type", &AiM::Type),
    intField<AiM>("Deadband", &AiM::Deadband), intField<AiM>("IedType", &AiM::IedType),
    intField<AiM>("IedReference", &AiM::IedReference), intField<AiM>("IedMaxEu", &AiM::IedMaxEu),
    intField<AiM>("IedRegNum", &AiM::IedRegNum), intField<AiM>("ScanType", &AiM::IedScanType),
    intField<AiM>("IsHex", &AiM::IsHex), intField<AiM>("ValueType", &AiM::ValueType),
    realField<AiM>("EngFactor", &AiM::EngFactor), realField<AiM>("EngOffset", &AiM::EngOffset),
};

using DiM = CsPointDiModelRecord;
// Same keys as kDi apart from SeqNum. The entries are typed by the model class, so a key added to
// one table has to be added to the other by hand.
const Field<DiM> kDiModel[] = {
    textField<DiM>("ChannelName", &DiM::ChannelName), textField<DiM>("PointName", &DiM::PointName),
    textField<DiM>("ProvPoint", &DiM::ProvPoint), intField<DiM>("Class", &DiM::Class),
    intField<DiM>("Type", &DiM::Type), intField<DiM>("IedType", &DiM::IedType),
    textField<DiM>("IedMask", &DiM::IedMask), intField<DiM>("IedRegNum", &DiM::IedRegNum),
    intField<DiM>("ScanType", &DiM::IedScanType), intField<DiM>("IsHex", &DiM::IsHex),
};

using DoM = CsPointDoModelRecord;
const Field<DoM> kDoModel[] = {
    textField<DoM>("ChannelName", &DoM::ChannelName), textField<DoM>("PointName", &DoM::PointName),
    textField<DoM>("ProvPoint", &DoM::ProvPoint), intField<DoM>("Type", &DoM::Type),
    intField<DoM>("Attribute", &DoM::Attribute), intField<DoM>("TimeTick", &DoM::TimeTick),
    intField<DoM>("IedDevieNo", &DoM::IedDeviceNo), intField<DoM>("IedOpType", &DoM::IedOpType),
    textField<DoM>("IedStartAddr", &DoM::IedStartAddr), intField<DoM>("IedOnData", &DoM::IedOnData),
    intField<DoM>("IedOffData", &DoM::IedOffData), intField<DoM>("IedRegNum", &DoM::IedRegNum),
    intField<DoM>("IedInvert", &DoM::IedInvert), intField<DoM>("IsHex", &DoM::IsHex),
};

using AccM = CsPointAccModelRecord;
// The scaling keys are present here too; GPmScale::Rule::apply reaches the factors of model points
// through them.
const Field<AccM> kAccModel[] = {
    textField<AccM>("ChannelName", &AccM::ChannelName), textField<AccM>("PointName", &AccM::PointName),
    textField<AccM>("ProvPoint", &AccM::ProvPoint), intField<AccM>("Class", &AccM::Class),
    intField<AccM>("FrozenClass", &AccM::FrozenClass), intField<AccM>("Type", &AccM::Type),
    intField<AccM>("Deadband", &AccM::Deadband), intField<AccM>("IedType", &AccM::IedType),
    intField<AccM>("IedRegNum", &AccM::IedRegNum), intField<AccM>("ScanType", &AccM::IedScanType),
    intField<AccM>("IsHex", &AccM::IsHex), intField<AccM>("ValueType", &AccM::ValueType),
    realField<AccM>("EngFactor", &AccM::EngFactor), realField<AccM>("EngOffset", &AccM::EngOffset),
};

using Setup = CsIedSetupRecord;
const Field<Setup> kSetup[] = {
    textField<Setup>("RegName", &Setup::RegName), intField<Setup>("IedRegNum", &Setup::IedRegNum),
    intField<Setup>("IedRegValue", &Setup::IedRegValue), intField<Setup>("IedFuncCode", &Setup::IedFuncCode),
    intField<Setup>("IsHex", &Setup::IsHex), intField<Setup>("IsHexV", &Setup::IsHexV),
};

using SetupM = CsIedSetupModelRecord;
const Field<SetupM> kSetupModel[] = {
    textField<SetupM>("RegName", &SetupM::RegName), intField<SetupM>("IedRegNum", &SetupM::IedRegNum),
    intField<SetupM>("IedRegValue", &SetupM::IedRegValue), intField<SetupM>("IedFuncCode", &SetupM::IedFuncCode),
    intField<SetupM>("IsHex", &SetupM::IsHex), intField<SetupM>("IsHexV", &SetupM::IsHexV),
};

bool isKey(const char *key, const char *name)
{
    return key && std::strcmp(key, name) == 0;
}

} // namespace

// SlotDesc is computed by channelText, so no member pointer can stand for it and it is caught
// before the table search. p is tested first because the method is called on it; a null p falls
// through to getField and its invalid value.
QVariant getAiPointValue(CsPointAiRecord *p, const char *key)
{
    if (p && isKey(key, "SlotDesc"))
        return stringToVariant(p->channelText());
    return getField(kAi, p, key);
}
QVariant getDiPointValue(CsPointDiRecord *p, const char *key)
{
    if (p && isKey(key, "SlotDesc"))
        return stringToVariant(p->channelText());
    return getField(kDi, p, key);
}
QVariant getDoPointValue(CsPointDoRecord *p, const char *key)
{
    if (p && isKey(key, "SlotDesc"))
        return stringToVariant(p->channelText());
    return getField(kDo, p, key);
}
QVariant getAccPointValue(CsPointAccRecord *p, const char *key)
{
    if (p && isKey(key, "SlotDesc"))
        return stringToVariant(p->channelText());
    return getField(kAcc, p, key);
}
// As with the other project points, SlotDesc is known to the getter alone: setAoPointValue
// searches kAo, does not find the key and answers false, which makes it read only.
QVariant getAoPointValue(CsPointAoRecord *p, const char *key)
{
    if (p && isKey(key, "SlotDesc"))
        return stringToVariant(p->channelText());
    return getField(kAo, p, key);
}
// The model getters have no SlotDesc step, so that key gives the invalid value for a library
// point.
QVariant getAiModelPointValue(CsPointAiModelRecord *p, const char *key) { return getField(kAiModel, p, key); }
QVariant getDiModelPointValue(CsPointDiModelRecord *p, const char *key) { return getField(kDiModel, p, key); }
QVariant getDoModelPointValue(CsPointDoModelRecord *p, const char *key) { return getField(kDoModel, p, key); }
QVariant getAccModelPointValue(CsPointAccModelRecord *p, const char *key) { return getField(kAccModel, p, key); }
QVariant getAoModelPointValue(CsPoint *, const char *) { return QVariant(); }
QVariant getSetupPointValue(CsIedSetupRecord *p, const char *key) { return getField(kSetup, p, key); }
QVariant getSetupModelPointValue(CsIedSetupModelRecord *p, const char *key) { return getField(kSetupModel, p, key); }

bool setAiPointValue(CsPointAiRecord *p, const char *key, const QVariant &v) { return setField(kAi, p, key, v); }
bool setDiPointValue(CsPointDiRecord *p, const char *key, const QVariant &v) { return setField(kDi, p, key, v); }
bool setDoPointValue(CsPointDoRecord *p, const char *key, const QVariant &v) { return setField(kDo, p, key, v); }
bool setAccPointValue(CsPointAccRecord *p, const char *key, const QVariant &v) { return setField(kAcc, p, key, v); }
bool setAoPointValue(CsPointAoRecord *p, const char *key, const QVariant &v) { return setField(kAo, p, key, v); }
bool setAiModelPointValue(CsPointAiModelRecord *p, const char *key, const QVariant &v)
{
    return setField(kAiModel, p, key, v);
}
bool setDiModelPointValue(CsPointDiModelRecord *p, const char *key, const QVariant &v)
{
    return setField(kDiModel, p, key, v);
}
bool setDoModelPointValue(CsPointDoModelRecord *p, const char *key, const QVariant &v)
{
    return setField(kDoModel, p, key, v);
}
bool setAccModelPointValue(CsPointAccModelRecord *p, const char *key, const QVariant &v)
{
    return setField(kAccModel, p, key, v);
}
bool setAoModelPointValue(CsPoint *, const char *, const QVariant &) { return false; }
bool setSetupPointValue(CsIedSetupRecord *p, const char *key, const QVariant &v) { return setField(kSetup, p, key, v); }
bool setSetupModelPointValue(CsIedSetupModelRecord *p, const char *key, const QVariant &v)
{
    return setField(kSetupModel, p, key, v);
}

QVariant getPointValue(CsPoint *point, const char *key)
{
    if (!point)
        return QVariant();
    // The casts are unchecked: type() must name the real class, or the object is read with the
    // wrong layout. AO is 2 and DO is 3, unlike the order of the functions above, and 7 has no
    // case, so it gets the invalid value.
    switch (point->type()) {
    case 0: return getAiPointValue(static_cast<CsPointAiRecord *>(point), key);
    case 1: return getDiPointValue(static_cast<CsPointDiRecord *>(point), key);
    case 2: return getAoPointValue(static_cast<CsPointAoRecord *>(point), key);
    case 3: return getDoPointValue(static_cast<CsPointDoRecord *>(point), key);
    case 4: return getAccPointValue(static_cast<CsPointAccRecord *>(point), key);
    case 5: return getAiModelPointValue(static_cast<CsPointAiModelRecord *>(point), key);
    case 6: return getDiModelPointValue(static_cast<CsPointDiModelRecord *>(point), key);
    case 8: return getDoModelPointValue(static_cast<CsPointDoModelRecord *>(point), key);
    case 9: return getAccModelPointValue(static_cast<CsPointAccModelRecord *>(point), key);
    case 10: return getSetupPointValue(static_cast<CsIedSetupRecord *>(point), key);
    case 11: return getSetupModelPointValue(static_cast<CsIedSetupModelRecord *>(point), key);
    default: return QVariant();
    }
}

bool setPointValue(CsPoint *point, const char *key, const QVariant &v)
{
    if (!point)
        return false;
    // Must list the same numbers and classes as getPointValue; a number added to one switch only
    // would give points that can be read but not written, or the reverse.
    switch (point->type()) {
    case 0: return setAiPointValue(static_cast<CsPointAiRecord *>(point), key, v);
    case 1: return setDiPointValue(static_cast<CsPointDiRecord *>(point), key, v);
    case 2: return setAoPointValue(static_cast<CsPointAoRecord *>(point), key, v);
    case 3: return setDoPointValue(static_cast<CsPointDoRecord *>(point), key, v);
    case 4: return setAccPointValue(static_cast<CsPointAccRecord *>(point), key, v);
    case 5: return setAiModelPointValue(static_cast<CsPointAiModelRecord *>(point), key, v);
    case 6: return setDiModelPointValue(static_cast<CsPointDiModelRecord *>(point), key, v);
    case 8: return setDoModelPointValue(static_cast<CsPointDoModelRecord *>(point), key, v);
    case 9: return setAccModelPointValue(static_cast<CsPointAccModelRecord *>(point), key, v);
    case 10: return setSetupPointValue(static_cast<CsIedSetupRecord *>(point), key, v);
    case 11: return setSetupModelPointValue(static_cast<CsIedSetupModelRecord *>(point), key, v);
    default: return false;
    }
}

QString registerText(int value, bool hex)
{
    // The cast to uint keeps the sign out of the hex form: -1 gives 0xffffffff in hex but -1 in
    // decimal, and 255 gives 0xff without padding.
    return hex ? QStringLiteral("0x") + QString::number(uint(value), 16) : QString::number(value);
}

int readAutoBase(const QString &text, bool *ok)
{
    bool valid = false;
    // Base 0 lets the prefix decide: "0x1f" gives 31, "010" gives 8, and "08" fails because 8 is
    // no octal digit. A number beyond the int range, such as "0xffffffff", fails too.
    const int value = text.trimmed().toInt(&valid, 0);
    if (ok)
        *ok = valid;
    // 0 stands for both a failed reading and the number 0; a caller that must tell them apart has
    // to pass ok.
    return valid ? value : 0;
}
