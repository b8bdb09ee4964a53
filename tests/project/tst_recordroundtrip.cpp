// Every field of every record, set to values out of the ordinary (empty, zero,
// negative, very long, non-ASCII, Persian), comes back unchanged after a save
// and a load through the program's own paths: the project window's save and
// the project loader for the devices of a project with their points and setup
// rows and for the project's free points, the library tile for the models,
// and the records' own operations for manufacturers, elements, projects and
// groups. Each record is written once as a new row and once as an update of
// its row, with other values each time.
//
// The fields are listed here, apart from the records' own column lists, so
// that the test holds whatever way the records name their columns.
#include "cselementrecord.h"
#include "cspointmodel.h"
#include "csmanurecord.h"
#include "cssetuprow.h"
#include "gdiagramservices.h"
#include "gmodelviewitem.h"
#include "gprogressdlg.h"
#include "modalcloser.h"
#include "projectfixture.h"

#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

namespace {

// How the test treats a field.
enum class Role {
    Value,        // set on a new row and on an update
    NotZero,      // the same, but never 0 or empty: the save path gives those a meaning of their own
    InsertOnly,   // set on a new row only: an update leaves the column as it is
    Kept,         // never set: a key, a place on the rack or what the save path works out
};

enum class Values { Empty, Negative, Long, NonAscii, Persian };

const char *nameOf(Values set)
{
    switch (set) {
    case Values::Empty:
        return "empty";
    case Values::Negative:
        return "negative";
    case Values::Long:
        return "long";
    case Values::NonAscii:
        return "non-ASCII";
    case Values::Persian:
        return "Persian";
    }
    return "";
}

// Field n of a set; every field gets a value of its own, so that two columns
// swapped on the way show.
QString textOf(Values set, int n)
{
    switch (set) {
    case Values::Empty:
        return QLatin1String("");
    case Values::Negative:
        return QString::number(-1000 - n);
    case Values::Long: {
        const QString unit = QStringLiteral("%1.").arg(n);
        return unit.repeated(4000 / unit.size() + 1).left(4000);
    }
    case Values::NonAscii:
        return QStringLiteral("Zürich–Ångström «%1» 'quoted' \"twice\"; -- ½ µ € 漢字 🔌").arg(n);
    case Values::Persian: {
        QString digits = QString::number(n);
        for (QChar &c : digits)
            c = QChar(0x06F0 + c.digitValue());   // Persian digits
        return QStringLiteral("پست برق ۶۳ کیلوولت، فیدرهای شمارهٔ %1 می‌شود").arg(digits);
    }
    }
    return QString();
}

int numberOf(Values set, int n)
{
    switch (set) {
    case Values::Empty:
        return 0;
    case Values::Negative:
        return -1000 - n;
    case Values::Long:
        return n % 2 ? std::numeric_limits<int>::max() - n : std::numeric_limits<int>::min() + n;
    case Values::NonAscii:
        return 100000 + 37 * n;
    case Values::Persian:
        return n;
    }
    return 0;
}

// Factors are kept with six significant digits; the values have no more.
double factorOf(Values set, int n)
{
    double value = 0.0;
    switch (set) {
    case Values::Empty:
        break;
    case Values::Negative:
        value = -(n + 0.25);
        break;
    case Values::Long:
        value = (n % 2 ? 1.0 : -1.0) * 1.234567e15 * n;
        break;
    case Values::NonAscii:
        value = 1e-5 * n;
        break;
    case Values::Persian:
        value = 0.5 * n;
        break;
    }
    return QString::number(value, 'g', 6).toDouble();
}

// Sets the fields of a record from a set of values.
class Filler
{
public:
    Filler(Values set, bool newRow) : m_set(set), m_newRow(newRow) {}

    // Whether the test sets a field of the role on a new row or an update.
    static bool sets(Role role, bool newRow)
    {
        return role != Role::Kept && (newRow || role != Role::InsertOnly);
    }

    template <class T>
    void operator()(Role role, const QString &, T &field)
    {
        ++m_n;
        if (sets(role, m_newRow))
            field = valueOf(field, role);
    }

private:
    QString valueOf(const QString &, Role role) const
    {
        const QString text = textOf(m_set, m_n);
        return role == Role::NotZero && text.isEmpty() ? QStringLiteral("R") : text;
    }
    int valueOf(int, Role role) const
    {
        const int number = numberOf(m_set, m_n);
        return role == Role::NotZero && number == 0 ? 3 : number;
    }
    double valueOf(double, Role) const { return factorOf(m_set, m_n); }

    Values m_set;
    bool m_newRow;
    int m_n = 0;
};

// The fields of a record by name, as they are now.
struct Field
{
    QString name;
    QVariant value;
    Role role;
};
using Fields = QList<Field>;

class Snapshot
{
public:
    template <class T>
    void operator()(Role role, const QString &name, T &field)
    {
        fields.append({name, QVariant::fromValue(field), role});
    }
    Fields fields;
};

QString shown(const QVariant &value)
{
    const QString text = value.toString();
    return text.size() > 60 ? text.left(60) + QStringLiteral("... (%1 characters)").arg(text.size()) : text;
}

// Empty when every field of actual equals its field in expected, else the
// first that differs. With a filter, only the fields it takes are compared.
QString firstDifference(const Fields &actual, const Fields &expected,
                        const std::function<bool(Role)> &compared = nullptr)
{
    if (actual.size() != expected.size())
        return QStringLiteral("%1 fields, expected %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        const Field &a = actual.at(i);
        const Field &e = expected.at(i);
        if (compared && !compared(e.role))
            continue;
        if (a.name != e.name || a.value != e.value)
            return QStringLiteral("%1: \"%2\", expected \"%3\"").arg(e.name, shown(a.value), shown(e.value));
    }
    return QString();
}

#define COMPARE_FIELDS(actual, expected)                                              \
    do {                                                                              \
        const QString difference = firstDifference(actual, expected);                 \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                       \
    } while (false)

// The save left every field the test set as it was set.
#define VERIFY_KEPT_BY_SAVE(saved, before, newRow)                                    \
    do {                                                                              \
        const QString difference = firstDifference(                                  \
                saved, before, [&](Role role) { return Filler::sets(role, newRow); }); \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                       \
    } while (false)

// --- the fields of each record ------------------------------------------------

const Role V = Role::Value;
const Role K = Role::Kept;
const Role I = Role::InsertOnly;

template <class F>
void visit(CsRtuParameters &r, F &f, Role version)
{
    f(V, QStringLiteral("Description"), r.Description);
    f(V, QStringLiteral("StationName"), r.StationName);
    f(version, QStringLiteral("Version"), r.Version);
    f(V, QStringLiteral("DcDebounceTime"), r.DcDebounceTime);
    f(V, QStringLiteral("AcDebounceTime"), r.AcDebounceTime);
    f(V, QStringLiteral("HoldLastValue"), r.HoldLastValue);
    f(V, QStringLiteral("MoveGlobalStatusTo"), r.MoveGlobalStatusTo);
    f(V, QStringLiteral("GlobalStatusBitMask"), r.GlobalStatusBitMask);
    f(V, QStringLiteral("BroadCastLength"), r.BroadCastLength);
    f(V, QStringLiteral("StartAoPointNo"), r.StartAoPointNo);
    f(V, QStringLiteral("IOCardErrorStatus"), r.IOCardErrorStatus);
    f(V, QStringLiteral("ChatterChanges"), r.ChatterChanges);
    f(V, QStringLiteral("ChatterTime"), r.ChatterTime);
    f(V, QStringLiteral("ChatterLockOut"), r.ChatterLockOut);
    f(V, QStringLiteral("SystemFrequency"), r.SystemFrequency);
}

template <class F>
void visit(CsRtuDeviceRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(V, QStringLiteral("DeviceId"), r.DeviceId);
    f(V, QStringLiteral("ManuId"), r.ManuId);
    f(K, QStringLiteral("ConnectionType"), r.ConnectionType);   // the subrack
    f(K, QStringLiteral("Category"), r.Category);
    f(V, QStringLiteral("ModelId"), r.ModelId);
    // The save gives the rack the project's version.
    visit(static_cast<CsRtuParameters &>(r), f, K);
}

template <class F>
void visit(CsRtuModelRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(I, QStringLiteral("ManuId"), r.ManuId);
    f(I, QStringLiteral("DeviceId"), r.DeviceId);
    visit(static_cast<CsRtuParameters &>(r), f, V);
}

template <class F>
void visitCpuParameters(CsCpuParameters &r, F &f)
{
    for (const QString &key : CsCpuParameters::parameterKeys())
        f(V, key, *r.parameter(key));
}

template <class F>
void visit(CsCpuDeviceRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(K, QStringLiteral("Category"), r.Category);   // DNP3 or IEC card
    f(V, QStringLiteral("DeviceId"), r.DeviceId);
    f(V, QStringLiteral("ManuId"), r.ManuId);
    f(V, QStringLiteral("ModelId"), r.ModelId);
    f(I, QStringLiteral("ConnectionType"), r.ConnectionType);
    f(V, QStringLiteral("Name"), r.Name);
    f(V, QStringLiteral("Description"), r.Description);
    visitCpuParameters(r, f);
}

template <class F>
void visit(CsCpuModelRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(I, QStringLiteral("ManuId"), r.ManuId);
    f(I, QStringLiteral("DeviceId"), r.DeviceId);
    f(V, QStringLiteral("Name"), r.Name);
    f(V, QStringLiteral("Description"), r.Description);
    visitCpuParameters(r, f);
}

template <class F>
void visit(CsCardDeviceRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(V, QStringLiteral("Description"), r.Description);
    f(V, QStringLiteral("DeviceId"), r.DeviceId);
    f(V, QStringLiteral("ManuId"), r.ManuId);
    f(V, QStringLiteral("ModelId"), r.ModelId);
    f(K, QStringLiteral("Category"), r.Category);
    f(K, QStringLiteral("ConnectionType"), r.ConnectionType);   // the card kind
    f(K, QStringLiteral("ConfigParam1"), r.ConfigParam1);       // the slot
    f(V, QStringLiteral("ConfigParam2"), r.ConfigParam2);
}

template <class F>
void visit(CsCardModelRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(I, QStringLiteral("ManuId"), r.ManuId);
    f(I, QStringLiteral("DeviceId"), r.DeviceId);
    f(V, QStringLiteral("Description"), r.Description);
    f(V, QStringLiteral("ConfigParam2"), r.ConfigParam2);
    // The test's cards (AI4 and an AC card) keep a factor and an offset per channel.
    for (int i = 0; i < r.channels.size(); ++i) {
        const QString at = QStringLiteral("channel[%1].").arg(i);
        f(V, at + QStringLiteral("Name"), r.channels[i]->Name);
        f(V, at + QStringLiteral("EngFactor"), r.channels[i]->EngFactor);
        f(V, at + QStringLiteral("EngOffset"), r.channels[i]->EngOffset);
    }
}

template <class F>
void visit(CsAccessoryDeviceRecord &r, F &f, Role connectionType = K)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(V, QStringLiteral("Description"), r.Description);
    f(V, QStringLiteral("DeviceId"), r.DeviceId);
    f(V, QStringLiteral("ManuId"), r.ManuId);
    f(V, QStringLiteral("ModelId"), r.ModelId);
    f(K, QStringLiteral("Category"), r.Category);
    f(connectionType, QStringLiteral("ConnectionType"), r.ConnectionType);
}

template <class F>
void visit(CsModemDeviceRecord &r, F &f)
{
    // Any modem type; the power supply and charger are told apart by theirs.
    visit(static_cast<CsAccessoryDeviceRecord &>(r), f, I);
    f(K, QStringLiteral("ConfigParam1"), r.ConfigParam1);   // the slot
}

template <class F>
void visit(CsAccessoryModelRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(I, QStringLiteral("ManuId"), r.ManuId);
    f(I, QStringLiteral("DeviceId"), r.DeviceId);
    f(V, QStringLiteral("Description"), r.Description);
}

// The columns of the point kinds; a project point begins with its keys
// Id, ProjectId, DeviceId and SeqId, a model point with Id, ModelId, SeqId.
template <class P, class F>
void visitLead(P &p, F &f, const QString &at)
{
    f(V, at + QStringLiteral("ChannelName"), p.ChannelName);
    f(V, at + QStringLiteral("ProvPoint"), p.ProvPoint);
    f(V, at + QStringLiteral("PointName"), p.PointName);
}

template <class P, class F>
void visitAi(P &p, F &f, const QString &at)
{
    visitLead(p, f, at);
    f(V, at + QStringLiteral("Class"), p.Class);
    f(V, at + QStringLiteral("Type"), p.Type);
    f(V, at + QStringLiteral("Deadband"), p.Deadband);
    f(V, at + QStringLiteral("IedType"), p.IedType);
    f(V, at + QStringLiteral("IedReference"), p.IedReference);
    f(V, at + QStringLiteral("IedMaxEu"), p.IedMaxEu);
    f(V, at + QStringLiteral("IedRegNum"), p.IedRegNum);
    f(V, at + QStringLiteral("IedScanType"), p.IedScanType);
    f(V, at + QStringLiteral("IsHex"), p.IsHex);
    f(V, at + QStringLiteral("ValueType"), p.ValueType);
    f(V, at + QStringLiteral("EngFactor"), p.EngFactor);
    f(V, at + QStringLiteral("EngOffset"), p.EngOffset);
}

template <class P, class F>
void visitDi(P &p, F &f, const QString &at)
{
    visitLead(p, f, at);
    f(V, at + QStringLiteral("Type"), p.Type);
    f(V, at + QStringLiteral("Class"), p.Class);
    f(V, at + QStringLiteral("IedType"), p.IedType);
    f(V, at + QStringLiteral("IedMask"), p.IedMask);
    f(V, at + QStringLiteral("IedRegNum"), p.IedRegNum);
    f(V, at + QStringLiteral("IedScanType"), p.IedScanType);
    f(V, at + QStringLiteral("IsHex"), p.IsHex);
}

template <class P, class F>
void visitAo(P &p, F &f, const QString &at)
{
    visitLead(p, f, at);
    f(V, at + QStringLiteral("Device1"), p.Device1);
    f(V, at + QStringLiteral("Device2"), p.Device2);
    f(V, at + QStringLiteral("Offset"), p.Offset);
}

// IsHex of a DO point lives in memory only.
template <class P, class F>
void visitDo(P &p, F &f, const QString &at)
{
    visitLead(p, f, at);
    f(V, at + QStringLiteral("Attribute"), p.Attribute);
    f(V, at + QStringLiteral("TimeTick"), p.TimeTick);
    f(V, at + QStringLiteral("Type"), p.Type);
    f(V, at + QStringLiteral("IedDeviceNo"), p.IedDeviceNo);
    f(V, at + QStringLiteral("IedOpType"), p.IedOpType);
    f(V, at + QStringLiteral("IedStartAddr"), p.IedStartAddr);
    f(V, at + QStringLiteral("IedOnData"), p.IedOnData);
    f(V, at + QStringLiteral("IedOffData"), p.IedOffData);
    f(V, at + QStringLiteral("IedRegNum"), p.IedRegNum);
    f(V, at + QStringLiteral("IedInvert"), p.IedInvert);
}

// Class of an ACC point lives in memory only.
template <class P, class F>
void visitAcc(P &p, F &f, const QString &at)
{
    visitLead(p, f, at);
    f(V, at + QStringLiteral("FrozenClass"), p.FrozenClass);
    f(V, at + QStringLiteral("Type"), p.Type);
    f(V, at + QStringLiteral("Deadband"), p.Deadband);
    f(V, at + QStringLiteral("IedType"), p.IedType);
    f(V, at + QStringLiteral("IedRegNum"), p.IedRegNum);
    f(V, at + QStringLiteral("IedScanType"), p.IedScanType);
    f(V, at + QStringLiteral("IsHex"), p.IsHex);
    f(V, at + QStringLiteral("ValueType"), p.ValueType);
    f(V, at + QStringLiteral("EngFactor"), p.EngFactor);
    f(V, at + QStringLiteral("EngOffset"), p.EngOffset);
}

template <class P, class F>
void projectKeys(P &p, F &f, const QString &at)
{
    f(K, at + QStringLiteral("Id"), p.Id);
    f(K, at + QStringLiteral("ProjectId"), p.ProjectId);
    f(K, at + QStringLiteral("DeviceId"), p.DeviceId);
    f(K, at + QStringLiteral("SeqId"), p.SeqId);
}

template <class P, class F>
void modelKeys(P &p, F &f, const QString &at)
{
    f(K, at + QStringLiteral("Id"), p.Id);
    f(K, at + QStringLiteral("ModelId"), p.ModelId);
    f(K, at + QStringLiteral("SeqId"), p.SeqId);
}

template <class S, class F>
void visitSetup(S &s, F &f, const QString &at)
{
    // A row without a name or function code is a free one, and the rows
    // after it are cleared.
    f(Role::NotZero, at + QStringLiteral("RegName"), s.RegName);
    f(V, at + QStringLiteral("IedRegNum"), s.IedRegNum);
    f(V, at + QStringLiteral("IedRegValue"), s.IedRegValue);
    f(Role::NotZero, at + QStringLiteral("IedFuncCode"), s.IedFuncCode);
    f(V, at + QStringLiteral("IsHex"), s.IsHex);
    f(V, at + QStringLiteral("IsHexV"), s.IsHexV);
}

template <class F>
void visitPoint(CsPoint *point, F &f, const QString &at)
{
    if (auto *p = dynamic_cast<CsPointAiRecord *>(point)) {
        projectKeys(*p, f, at);
        visitAi(*p, f, at);
    } else if (auto *p = dynamic_cast<CsPointDiRecord *>(point)) {
        projectKeys(*p, f, at);
        visitDi(*p, f, at);
    } else if (auto *p = dynamic_cast<CsPointAoRecord *>(point)) {
        projectKeys(*p, f, at);
        visitAo(*p, f, at);
    } else if (auto *p = dynamic_cast<CsPointDoRecord *>(point)) {
        projectKeys(*p, f, at);
        visitDo(*p, f, at);
    } else if (auto *p = dynamic_cast<CsPointAccRecord *>(point)) {
        projectKeys(*p, f, at);
        visitAcc(*p, f, at);
    } else if (auto *p = dynamic_cast<CsPointAiModelRecord *>(point)) {
        modelKeys(*p, f, at);
        visitAi(*p, f, at);
    } else if (auto *p = dynamic_cast<CsPointDiModelRecord *>(point)) {
        modelKeys(*p, f, at);
        visitDi(*p, f, at);
    } else if (auto *p = dynamic_cast<CsPointDoModelRecord *>(point)) {
        modelKeys(*p, f, at);
        visitDo(*p, f, at);
    } else if (auto *p = dynamic_cast<CsPointAccModelRecord *>(point)) {
        modelKeys(*p, f, at);
        visitAcc(*p, f, at);
    } else if (auto *p = dynamic_cast<CsIedSetupRecord *>(point)) {
        visitSetup(*p, f, at);
    } else if (auto *p = dynamic_cast<CsIedSetupModelRecord *>(point)) {
        visitSetup(*p, f, at);
    } else {
        QString unknown = QStringLiteral("no point of the test's kinds");
        f(K, at + QStringLiteral("kind"), unknown);
    }
}

// Long lists (a model's default points, the project's pool) are given values
// at their ends; every point is compared.
template <class Point, class F>
void visitPoints(const QList<Point *> &points, F &f, const QString &list)
{
    for (int i = 0; i < points.size(); ++i) {
        const bool sampled = points.size() <= 40 || i < 2 || i == points.size() - 1;
        if (sampled || !std::is_same_v<F, Filler>)
            visitPoint(points.at(i), f, QStringLiteral("%1[%2].").arg(list).arg(i));
    }
}

template <class R, class F>
void visitIedPoints(R &r, F &f)
{
    visitPoints(r.aiPoints, f, QStringLiteral("ai"));
    visitPoints(r.diPoints, f, QStringLiteral("di"));
    visitPoints(r.doPoints, f, QStringLiteral("do"));
    visitPoints(r.accPoints, f, QStringLiteral("acc"));
    // Every setup row is in use: a free row would clear the rows after it.
    for (int i = 0; i < r.setupRows.size(); ++i)
        visitPoint(r.setupRows.at(i), f, QStringLiteral("setup[%1].").arg(i));
}

template <class F>
void visit(CsIedDeviceRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(V, QStringLiteral("DeviceId"), r.DeviceId);
    f(V, QStringLiteral("ManuId"), r.ManuId);
    f(V, QStringLiteral("ModelId"), r.ModelId);
    f(I, QStringLiteral("ConnectionType"), r.ConnectionType);
    f(K, QStringLiteral("Category"), r.Category);
    f(V, QStringLiteral("Description"), r.Description);
    f(V, QStringLiteral("ScanTime1"), r.ScanTime1);
    f(V, QStringLiteral("ScanTime2"), r.ScanTime2);
    f(V, QStringLiteral("DeviceType"), r.DeviceType);
    // The address of an IED on the rack's line is never 0.
    f(Role::NotZero, QStringLiteral("Address"), r.Address);
    f(V, QStringLiteral("ComPort"), r.ComPort);
    f(V, QStringLiteral("PmFlag"), r.PmFlag);
    f(K, QStringLiteral("IedIndex"), r.IedIndex);   // its place on the rack
    f(r.Category == QLatin1String("6") ? K : V, QStringLiteral("PmIndex"), r.PmIndex);
    f(V, QStringLiteral("ConfigParam2"), r.ConfigParam2);
    f(V, QStringLiteral("ConfigParam3"), r.ConfigParam3);
    f(V, QStringLiteral("ConfigParam5"), r.ConfigParam5);
    // Written from the setup rows by the save.
    f(K, QStringLiteral("ConfigParam4"), r.ConfigParam4);
    f(K, QStringLiteral("ConfigChsParam4"), r.ConfigChsParam4);
    visitIedPoints(r, f);
}

template <class F>
void visit(CsIedModelRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(I, QStringLiteral("ManuId"), r.ManuId);
    f(I, QStringLiteral("DeviceId"), r.DeviceId);
    f(V, QStringLiteral("ScanTime1"), r.ScanTime1);
    f(V, QStringLiteral("ScanTime2"), r.ScanTime2);
    f(V, QStringLiteral("DeviceType"), r.DeviceType);
    f(V, QStringLiteral("Address"), r.Address);
    f(V, QStringLiteral("ComPort"), r.ComPort);
    f(V, QStringLiteral("PmFlag"), r.PmFlag);
    f(V, QStringLiteral("Description"), r.Description);
    f(V, QStringLiteral("ConfigParam2"), r.ConfigParam2);
    f(V, QStringLiteral("ConfigParam3"), r.ConfigParam3);
    f(V, QStringLiteral("ConfigParam5"), r.ConfigParam5);
    f(K, QStringLiteral("ConfigParam4"), r.ConfigParam4);
    f(K, QStringLiteral("ConfigChsParam4"), r.ConfigChsParam4);
    visitIedPoints(r, f);
}

// The project's pool of free points, which the cards use.
template <class F>
void visitPool(CsProjectRecord &r, F &f)
{
    visitPoints(r.freeAiPoints, f, QStringLiteral("ai"));
    visitPoints(r.freeDiPoints, f, QStringLiteral("di"));
    visitPoints(r.freeAoPoints, f, QStringLiteral("ao"));
    visitPoints(r.freeDoPoints, f, QStringLiteral("do"));
    visitPoints(r.freeAccPoints, f, QStringLiteral("acc"));
}

template <class F>
void visit(CsProjectRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(V, QStringLiteral("ProjectGroupId"), r.ProjectGroupId);
    f(V, QStringLiteral("ProjectType"), r.ProjectType);
    f(V, QStringLiteral("Description"), r.Description);
    f(V, QStringLiteral("DeviceNum"), r.DeviceNum);
    f(V, QStringLiteral("CsVersion"), r.CsVersion);
    f(V, QStringLiteral("EngineerName"), r.EngineerName);
    f(V, QStringLiteral("Company"), r.Company);
    f(V, QStringLiteral("Department"), r.Department);
    f(V, QStringLiteral("ProjectNumber"), r.ProjectNumber);
    f(V, QStringLiteral("ProjectVersion"), r.ProjectVersion);
    f(I, QStringLiteral("BuildDate"), r.BuildDate);   // an update stamps the time
    f(V, QStringLiteral("LicensedPointCount"), r.LicensedPointCount);
    f(V, QStringLiteral("UsedPointCount"), r.UsedPointCount);
    f(V, QStringLiteral("Comment"), r.Comment);
    f(V, QStringLiteral("ImagePath"), r.ImagePath);
}

template <class F>
void visit(CsProjectGroupRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
}

template <class F>
void visit(CsManuRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(V, QStringLiteral("Description"), r.Description);
    f(V, QStringLiteral("User"), r.User);
    f(V, QStringLiteral("Tel"), r.Tel);
    f(V, QStringLiteral("Mobile"), r.Mobile);
    f(V, QStringLiteral("Email"), r.Email);
    f(V, QStringLiteral("Address"), r.Address);
    f(V, QStringLiteral("ImagePath"), r.ImagePath);
}

template <class F>
void visit(CsElementRecord &r, F &f)
{
    f(K, QStringLiteral("Id"), r.Id);
    f(V, QStringLiteral("Name"), r.Name);
    f(V, QStringLiteral("Description"), r.Description);
    f(V, QStringLiteral("ManuId"), r.ManuId);
    f(V, QStringLiteral("ProtocolList"), r.ProtocolList);
    f(V, QStringLiteral("CommType"), r.CommType);
    f(V, QStringLiteral("ImagePath"), r.ImagePath);
    // Names one of the device types: the load reads the type's name with it.
    f(K, QStringLiteral("DeviceTypeId"), r.DeviceTypeId);
    f(K, QStringLiteral("DeviceTypeName"), r.DeviceTypeName);
    f(V, QStringLiteral("ConnectionType"), r.ConnectionType);
}

template <class R>
void fill(R &record, Values set, bool newRow)
{
    Filler filler(set, newRow);
    visit(record, filler);
}

template <class R>
Fields fieldsOf(R &record)
{
    Snapshot snapshot;
    visit(record, snapshot);
    return snapshot.fields;
}

// --- rows of the tables -------------------------------------------------------

// Each record is written with one set and updated with another, so that every
// set is both stored new and written over stored values.
void addRows(const QStringList &kinds)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("update");
    static const Values pairs[][2] = {
        {Values::Empty, Values::Persian},   {Values::Persian, Values::Empty},
        {Values::Negative, Values::Long},   {Values::Long, Values::NonAscii},
        {Values::NonAscii, Values::Negative},
    };
    for (const QString &kind : kinds) {
        for (const auto &pair : pairs) {
            QTest::addRow("%s: %s, then %s", qPrintable(kind), nameOf(pair[0]), nameOf(pair[1]))
                    << kind << int(pair[0]) << int(pair[1]);
        }
    }
}

class Services : public GDiagramServices
{
public:
    GGraphView *view = nullptr;
    GGraphView *activeView() override { return view; }
};

// Seeded library models and elements.
constexpr int kRackModel = 5;          // RKB8
constexpr int kDnp3CpuModel = 7;
constexpr int kIecCpuModel = 9;
constexpr int kIoCardModel = 15;       // AI4
constexpr int kAcCardModel = 18;       // ACI8
constexpr int kPowerSupplyModel = 23;
constexpr int kChargerModel = 24;
constexpr int kModemModel = 25;
constexpr int kIedModel = 28;
constexpr int kPowerMeterModel = 30;   // PM1

// The element of each library model the test makes.
int elementOf(const QString &kind)
{
    static const QMap<QString, int> elements = {
        {QStringLiteral("rack"), 5},         {QStringLiteral("DNP3 CPU card"), 7},
        {QStringLiteral("IEC CPU card"), 9}, {QStringLiteral("I/O card"), 15},
        {QStringLiteral("AC card"), 18},     {QStringLiteral("IED"), 30},
        {QStringLiteral("power meter"), 28}, {QStringLiteral("power supply"), 23},
        {QStringLiteral("charger"), 24},     {QStringLiteral("modem"), 25},
    };
    return elements.value(kind);
}

const QStringList kDeviceKinds = {
    QStringLiteral("rack"),        QStringLiteral("DNP3 CPU card"), QStringLiteral("IEC CPU card"),
    QStringLiteral("I/O card"),    QStringLiteral("AC card"),       QStringLiteral("IED"),
    QStringLiteral("power meter"), QStringLiteral("power supply"),  QStringLiteral("charger"),
    QStringLiteral("modem"),
};

// A rack of the library with one device of the kind placed on it; "free
// points" is the rack alone, whose project's pool is written with it.
GGraphView *diagramWith(const QString &kind)
{
    QSqlQuery &query = *gGlobal->query;
    auto *view = new GGraphView(nullptr, "GGraphView");
    auto *graph = new GGraph;
    graph->resetSize();
    graph->setGraphView(view);
    view->setGraph(graph);

    CsRtuModelRecord rackModel;
    rackModel.Category = QStringLiteral("3");
    rackModel.load(kRackModel, query);
    auto *rack = new GRtuDevice(rackModel);
    graph->items.append(rack);

    if (kind == QLatin1String("DNP3 CPU card") || kind == QLatin1String("IEC CPU card")) {
        const bool iec = kind.startsWith(QLatin1String("IEC"));
        CsCpuModelRecord model(QStringLiteral("1LAN-2Com"));
        model.Category = iec ? QStringLiteral("8") : QStringLiteral("4");
        model.load(iec ? kIecCpuModel : kDnp3CpuModel, query);
        auto *cpu = new GCpuDevice(model, graph);
        graph->items.append(cpu);
        rack->addCpu(cpu);
    } else if (kind == QLatin1String("I/O card") || kind == QLatin1String("AC card")) {
        const bool ac = kind == QLatin1String("AC card");
        CsCardModelRecord model(ac ? QStringLiteral("ACI8") : QStringLiteral("AI4"));
        model.Category = QStringLiteral("2");
        model.load(ac ? kAcCardModel : kIoCardModel, query);
        auto *card = new GCardDevice(model, 1);
        graph->items.append(card);
        rack->setCardAt(card, 1);
    } else if (kind == QLatin1String("IED") || kind == QLatin1String("power meter")) {
        const bool meter = kind == QLatin1String("power meter");
        CsIedModelRecord model(meter ? QStringLiteral("PM1") : QStringLiteral("RS485"));
        model.Category = meter ? QStringLiteral("6") : QStringLiteral("1");
        model.load(meter ? kPowerMeterModel : kIedModel, query);
        model.loadPoints(query);
        GIedDevice *ied = meter ? new GPMDevice(model) : new GIedDevice(model);
        graph->items.append(ied);
        if (meter)
            rack->setPowerMeterAt(2, -1, static_cast<GPMDevice *>(ied));
        else
            rack->setIedAt(ied, 2);
    } else if (kind == QLatin1String("power supply")) {
        CsPSModelRecord model(QStringLiteral("PS"));
        model.Category = QStringLiteral("5");
        model.load(kPowerSupplyModel, query);
        auto *supply = new GPSDevice(model, 0);
        graph->items.append(supply);
        rack->addPowerSupply(supply);
    } else if (kind == QLatin1String("charger")) {
        CsChargerModelRecord model(QStringLiteral("CHARGER"));
        model.Category = QStringLiteral("5");
        model.load(kChargerModel, query);
        auto *charger = new GChargerDevice(model, 0);
        graph->items.append(charger);
        rack->addCharger(charger);
    } else if (kind == QLatin1String("modem")) {
        CsModemModelRecord model(QStringLiteral("GPRS"));
        model.Category = QStringLiteral("7");
        model.load(kModemModel, query);
        auto *modem = new GModemDevice(model, 3);
        graph->items.append(modem);
        rack->setModemAt(modem, 3);
    }
    return view;
}

int typeOf(const QString &kind)
{
    static const QMap<QString, int> types = {
        {QStringLiteral("rack"), GMeta::RtuType},
        {QStringLiteral("DNP3 CPU card"), GMeta::CpuType},
        {QStringLiteral("IEC CPU card"), GMeta::CpuType},
        {QStringLiteral("I/O card"), GMeta::CardType},
        {QStringLiteral("AC card"), GMeta::CardType},
        {QStringLiteral("IED"), GMeta::IedType},
        {QStringLiteral("power meter"), GMeta::PowerMeterType},
        {QStringLiteral("power supply"), GMeta::PowerSupplyType},
        {QStringLiteral("charger"), GMeta::ChargerType},
        {QStringLiteral("modem"), GMeta::ModemType},
    };
    return types.value(kind);
}

GDevice *deviceOf(GGraphView *view, const QString &kind)
{
    if (!view)
        return nullptr;
    for (GMeta *item : std::as_const(view->graph->items)) {
        if (item->typeId() == typeOf(kind))
            return static_cast<GDevice *>(item);
    }
    return nullptr;
}

// Calls f with the record of a device object, typed.
template <class F>
void withRecord(GDevice *device, F &&f)
{
    switch (device->typeId()) {
    case GMeta::RtuType:
        f(*static_cast<GRtuDevice *>(device)->getRecord());
        break;
    case GMeta::CpuType:
        f(*static_cast<GCpuDevice *>(device)->getRecord());
        break;
    case GMeta::CardType:
        f(*static_cast<GCardDevice *>(device)->getRecord());
        break;
    case GMeta::IedType:
    case GMeta::PowerMeterType:
        f(*static_cast<GIedDevice *>(device)->getRecord());
        break;
    case GMeta::ModemType:
        f(*static_cast<GModemDevice *>(device)->getRecord());
        break;
    default:
        f(*static_cast<GAccessoryDevice *>(device)->accessoryRecord());
    }
}

Fields poolFields()
{
    Snapshot snapshot;
    visitPool(*gGlobal->currentProject, snapshot);
    return snapshot.fields;
}

Fields deviceFields(GDevice *device)
{
    Fields fields;
    withRecord(device, [&fields](auto &record) { fields = fieldsOf(record); });
    return fields;
}

// The device's row read again by its record's own load, outside the loader.
Fields reloadedFields(GDevice *device)
{
    Fields fields;
    QSqlQuery &query = *gGlobal->query;
    withRecord(device, [&](auto &saved) {
        using Record = std::decay_t<decltype(saved)>;
        if constexpr (std::is_same_v<Record, CsIedDeviceRecord>) {
            CsIedDeviceRecord record;
            record.load(saved.Id, query);
            record.loadPoints(query);
            fields = fieldsOf(record);
        } else if constexpr (std::is_same_v<Record, CsAccessoryDeviceRecord>) {
            CsPSDeviceRecord record;   // power supply and charger: the same row
            record.load(saved.Id, query);
            fields = fieldsOf(static_cast<CsAccessoryDeviceRecord &>(record));
        } else {
            Record record;
            record.load(saved.Id, query);
            fields = fieldsOf(record);
        }
    });
    return fields;
}

// Calls f with the model record of a library tile, typed.
template <class F>
void withModelRecord(GModelViewItem &tile, F &&f)
{
    if (tile.rtuRecord)
        f(*tile.rtuRecord);
    else if (tile.cpuRecord)
        f(*tile.cpuRecord);
    else if (tile.cardRecord)
        f(*tile.cardRecord);
    else if (tile.iedRecord)
        f(*tile.iedRecord);
    else if (tile.psRecord)
        f(static_cast<CsAccessoryModelRecord &>(*tile.psRecord));
    else if (tile.chargerRecord)
        f(static_cast<CsAccessoryModelRecord &>(*tile.chargerRecord));
    else if (tile.modemRecord)
        f(static_cast<CsAccessoryModelRecord &>(*tile.modemRecord));
}

GGraphView *loadProject(int projectId)
{
    QString reason;
    if (!GOpenProject::open(projectId, &reason)) {
        qWarning() << "the project does not open:" << reason;
        return nullptr;
    }
    GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    loader.setMode(GProgressDlg::Load, nullptr);
    if (loader.exec() != QDialog::Accepted) {
        qWarning() << "the loader did not end accepted";
        return nullptr;
    }
    return loader.view();
}

} // namespace

class TestRecordRoundTrip : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProjectSession> m_session;
    Services m_services;
    int m_group = 0;
    int m_project = 0;

    // Fills a device (or, without one, the project's pool), saves the diagram
    // and loads the project again. The fields as they were saved are
    // expected back from the loader and from the record's own load.
    void saveAndLoad(GGraphView *view, const QString &kind, Values set, bool newRow,
                     std::unique_ptr<GGraphView> &loaded);

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_services.view = nullptr; }
    void cleanupTestCase();

    void projectDevice_data() { addRows(kDeviceKinds + QStringList{QStringLiteral("free points")}); }
    void projectDevice();
    void libraryModel_data() { addRows(kDeviceKinds); }
    void libraryModel();
    void catalogueRecord_data();
    void catalogueRecord();
};

void TestRecordRoundTrip::initTestCase()
{
    m_session = std::make_unique<ProjectSession>();
    QVERIFY(m_session->isOpen());
    GDiagramServices::install(&m_services);
    m_group = Sample::createGroup(QStringLiteral("Grid"));
}

// A project of its own for every row, so that the loader finds only the
// row's devices.
void TestRecordRoundTrip::init()
{
    m_project = Sample::createProject(m_group, QStringLiteral("Bay %1").arg(QTest::currentDataTag()));
    QVERIFY(m_project > 0);
    QVERIFY(GOpenProject::open(m_project));
}

void TestRecordRoundTrip::cleanupTestCase()
{
    GDiagramServices::install(nullptr);
    m_session.reset();
}

void TestRecordRoundTrip::saveAndLoad(GGraphView *view, const QString &kind, Values set, bool newRow,
                                      std::unique_ptr<GGraphView> &loaded)
{
    // A device of the kind on the diagram, or the open project's pool.
    const bool pool = kind == QLatin1String("free points");
    GDevice *device = pool ? nullptr : deviceOf(view, kind);
    QVERIFY(pool || device);
    const auto fields = [](GDevice *device) { return device ? deviceFields(device) : poolFields(); };
    if (device) {
        withRecord(device, [&](auto &record) { fill(record, set, newRow); });
        device->changed = true;
    } else {
        Filler filler(set, newRow);
        visitPool(*gGlobal->currentProject, filler);
    }
    const Fields before = fields(device);

    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};   // the loader ends by itself
    m_services.view = view;
    QVERIFY(view->saveProject());
    const Fields saved = fields(device);
    VERIFY_KEPT_BY_SAVE(saved, before, newRow);

    if (device)
        COMPARE_FIELDS(reloadedFields(device), saved);
    loaded.reset(loadProject(m_project));
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
    QVERIFY(loaded);
    GDevice *again = pool ? nullptr : deviceOf(loaded.get(), kind);
    QVERIFY(pool || again);
    COMPARE_FIELDS(fields(again), saved);
}

void TestRecordRoundTrip::projectDevice()
{
    QFETCH(QString, kind);
    QFETCH(int, newRow);
    QFETCH(int, update);

    std::unique_ptr<GGraphView> view(diagramWith(kind));
    std::unique_ptr<GGraphView> loaded;
    saveAndLoad(view.get(), kind, Values(newRow), true, loaded);
    if (QTest::currentTestFailed())
        return;
    std::unique_ptr<GGraphView> again;
    saveAndLoad(loaded.get(), kind, Values(update), false, again);
}

// A model made new in the library and stored through its tile, its points
// written as its configuration dialog writes them, and read back by a new
// tile; then changed and stored again.
void TestRecordRoundTrip::libraryModel()
{
    QFETCH(QString, kind);
    QFETCH(int, newRow);
    QFETCH(int, update);
    const int element = elementOf(kind);
    QSqlQuery &query = *gGlobal->query;

    auto fields = [](GModelViewItem &tile) {
        Fields result;
        withModelRecord(tile, [&result](auto &record) { result = fieldsOf(record); });
        return result;
    };
    auto fillTile = [](GModelViewItem &tile, Values set, bool asNew) {
        withModelRecord(tile, [&](auto &record) { fill(record, set, asNew); });
    };

    auto tile = std::make_unique<GModelViewItem>(element, 0);
    QVERIFY(tile->valid);
    for (const bool asNew : {true, false}) {
        const Values set = Values(asNew ? newRow : update);
        CsIedModelRecord *ied = tile->iedRecord;
        if (asNew && ied) {
            // The library stores a new IED model, then gives it its points.
            fillTile(*tile, set, asNew);
            tile->saveModel();
            QVERIFY(tile->modelId != 0);
            QVERIFY(ied->createDefaultPoints(query));
        }
        fillTile(*tile, set, asNew);
        const Fields before = fields(*tile);
        if (ied)
            QVERIFY(ied->updatePoints(query));
        tile->saveModel();
        QVERIFY(tile->modelId != 0);
        const Fields saved = fields(*tile);
        VERIFY_KEPT_BY_SAVE(saved, before, asNew);

        tile = std::make_unique<GModelViewItem>(element, tile->modelId);
        COMPARE_FIELDS(fields(*tile), saved);
    }
}

void TestRecordRoundTrip::catalogueRecord_data()
{
    addRows({QStringLiteral("manufacturer"), QStringLiteral("element"), QStringLiteral("project"),
             QStringLiteral("project group")});
}

// Records that their dialogs store through their own insert and update.
void TestRecordRoundTrip::catalogueRecord()
{
    QFETCH(QString, kind);
    QFETCH(int, newRow);
    QFETCH(int, update);
    QSqlQuery &query = *gGlobal->query;

    auto roundTrip = [&](auto &record, auto &&reloaded) {
        for (const bool asNew : {true, false}) {
            fill(record, Values(asNew ? newRow : update), asNew);
            const Fields before = fieldsOf(record);
            if (asNew)
                QVERIFY(record.insert(query) > 0);
            else
                QVERIFY(record.update(query));
            const Fields saved = fieldsOf(record);
            VERIFY_KEPT_BY_SAVE(saved, before, asNew);
            auto again = reloaded(record.Id);
            COMPARE_FIELDS(fieldsOf(*again), saved);
        }
    };
    auto loaded = [&query](auto *fresh, int id) {
        fresh->load(id, query);
        return std::unique_ptr<std::remove_pointer_t<decltype(fresh)>>(fresh);
    };

    if (kind == QLatin1String("manufacturer")) {
        CsManuRecord record;
        roundTrip(record, [&](int id) { return loaded(new CsManuRecord, id); });
    } else if (kind == QLatin1String("element")) {
        CsElementRecord record;
        // The load reads the type's name with the element.
        record.DeviceTypeId = 6;
        record.DeviceTypeName = QStringLiteral("Power Meter");
        roundTrip(record, [&](int id) { return loaded(new CsElementRecord, id); });
    } else if (kind == QLatin1String("project")) {
        CsProjectRecord record;
        roundTrip(record, [&](int id) { return loaded(new CsProjectRecord, id); });
    } else {
        CsProjectGroupRecord record;
        roundTrip(record, [&](int id) { return loaded(new CsProjectGroupRecord, id); });
    }
}

QTEST_MAIN(TestRecordRoundTrip)
#include "tst_recordroundtrip.moc"
