#pragma once

// The one description of the point tables' columns, shared by the project
// points (CsPointAi ... CsPointAcc) and the model points (CsPointAiModel ...):
// both begin with their owner keys and continue with the same columns of
// their kind. Every row operation of both families (the column lists, reading
// a row, the bound values, comparing a point with its stored row, copying
// between a model point and a project point) is written once over it.
//
// A column visitor is called as v("Column", field...) with the same field of
// each point given, in the order of the table's columns.

#include "cspoint.h"
#include "cspointmodel.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace CsPointColumns {

template <class V, class... P>
void projectKeys(V &&v, P &...p)
{
    v("Id", p.Id...);
    v("ProjectId", p.ProjectId...);
    v("DeviceId", p.DeviceId...);
    v("SeqId", p.SeqId...);
}

template <class V, class... P>
void modelKeys(V &&v, P &...p)
{
    v("Id", p.Id...);
    v("ModelId", p.ModelId...);
    v("SeqId", p.SeqId...);
}

// The columns every kind begins with.
template <class V, class... P>
void leadColumns(V &&v, P &...p)
{
    v("ChannelName", p.ChannelName...);
    v("ProvPoint", p.ProvPoint...);
    v("PointName", p.PointName...);
}

template <class V, class... P>
void aiColumns(V &&v, P &...p)
{
    leadColumns(v, p...);
    v("Class", p.Class...);
    v("Type", p.Type...);
    v("Deadband", p.Deadband...);
    v("IedType", p.IedType...);
    v("IedReference", p.IedReference...);
    v("IedMaxEu", p.IedMaxEu...);
    v("IedRegNum", p.IedRegNum...);
    v("IedScanType", p.IedScanType...);
    v("IsHex", p.IsHex...);
    v("ValueType", p.ValueType...);
    v("EngFactor", p.EngFactor...);
    v("EngOffset", p.EngOffset...);
}

template <class V, class... P>
void diColumns(V &&v, P &...p)
{
    leadColumns(v, p...);
    v("Class", p.Class...);
    v("Type", p.Type...);
    v("IedType", p.IedType...);
    v("IedMask", p.IedMask...);
    v("IedRegNum", p.IedRegNum...);
    v("IedScanType", p.IedScanType...);
    v("IsHex", p.IsHex...);
}

template <class V, class... P>
void aoColumns(V &&v, P &...p)
{
    leadColumns(v, p...);
    v("Device1", p.Device1...);
    v("Device2", p.Device2...);
    v("Offset", p.Offset...);
}

template <class V, class... P>
void doColumns(V &&v, P &...p)
{
    leadColumns(v, p...);
    v("Attribute", p.Attribute...);
    v("TimeTick", p.TimeTick...);
    v("Type", p.Type...);
    v("IedDeviceNo", p.IedDeviceNo...);
    v("IedOpType", p.IedOpType...);
    v("IedStartAddr", p.IedStartAddr...);
    v("IedOnData", p.IedOnData...);
    v("IedOffData", p.IedOffData...);
    v("IedRegNum", p.IedRegNum...);
    v("IedInvert", p.IedInvert...);
}

template <class V, class... P>
void accColumns(V &&v, P &...p)
{
    leadColumns(v, p...);
    v("FrozenClass", p.FrozenClass...);
    v("Type", p.Type...);
    v("Deadband", p.Deadband...);
    v("IedType", p.IedType...);
    v("IedRegNum", p.IedRegNum...);
    v("IedScanType", p.IedScanType...);
    v("IsHex", p.IsHex...);
    v("ValueType", p.ValueType...);
    v("EngFactor", p.EngFactor...);
    v("EngOffset", p.EngOffset...);
}

// The owning device of a project point; model points have none.
template <class Point>
auto deviceOf(const Point &point, int) -> decltype(point.DeviceId) { return point.DeviceId; }
template <class Point>
int deviceOf(const Point &, long) { return 0; }

// Table, type number and columns of each point class.
template <class Point>
struct Kind;

#define CS_POINT_KIND(Class, TypeNumber, TableName, Keys, Columns)                                   \
    template <>                                                                                      \
    struct Kind<Class>                                                                               \
    {                                                                                                \
        static constexpr int type = TypeNumber;                                                      \
        static QString table() { return QStringLiteral(TableName); }                                 \
        template <class V, class... P>                                                               \
        static void keys(V &&v, P &...p) { Keys(v, p...); }                                          \
        template <class V, class... P>                                                               \
        static void columns(V &&v, P &...p) { Columns(v, p...); }                                    \
    };

CS_POINT_KIND(CsPointAiRecord, 0, "CsPointAi", projectKeys, aiColumns)
CS_POINT_KIND(CsPointDiRecord, 1, "CsPointDi", projectKeys, diColumns)
CS_POINT_KIND(CsPointAoRecord, 2, "CsPointAo", projectKeys, aoColumns)
CS_POINT_KIND(CsPointDoRecord, 3, "CsPointDo", projectKeys, doColumns)
CS_POINT_KIND(CsPointAccRecord, 4, "CsPointAcc", projectKeys, accColumns)
CS_POINT_KIND(CsPointAiModelRecord, 5, "CsPointAiModel", modelKeys, aiColumns)
CS_POINT_KIND(CsPointDiModelRecord, 6, "CsPointDiModel", modelKeys, diColumns)
CS_POINT_KIND(CsPointDoModelRecord, 8, "CsPointDoModel", modelKeys, doColumns)
CS_POINT_KIND(CsPointAccModelRecord, 9, "CsPointAccModel", modelKeys, accColumns)

#undef CS_POINT_KIND

// Values as the tables keep them: integers as decimal text, texts as they are
// (never NULL), factors with six significant digits.
inline QVariant boundValue(int value) { return QString::number(value); }
inline QVariant boundValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}
inline QVariant boundValue(double value) { return CsPoint::factorText(value); }

// Integers (ids included) are read through 64 bits and kept in 32.
inline void readValue(int &field, const QVariant &value) { field = static_cast<int>(value.toLongLong()); }
inline void readValue(QString &field, const QVariant &value) { field = GDb::textOf(value); }
inline void readValue(double &field, const QVariant &value) { field = value.toDouble(); }

// The row operations of one point class over its description.
template <class Point>
struct Table
{
    using K = Kind<Point>;

    static int keyCount()
    {
        int n = 0;
        Point probe;
        K::keys([&n](const char *, auto &) { ++n; }, probe);
        return n;
    }

    // Keys first, then the kind's columns: the order of select and insert.
    static const QStringList &columns()
    {
        static const QStringList names = [] {
            QStringList list;
            Point probe;
            auto add = [&list](const char *name, auto &) { list << QLatin1String(name); };
            K::keys(add, probe);
            K::columns(add, probe);
            return list;
        }();
        return names;
    }

    // The current row of a query that selected columns().
    static void read(Point &point, const QSqlQuery &row)
    {
        int i = 0;
        auto take = [&row, &i](const char *, auto &field) { readValue(field, row.value(i++)); };
        K::keys(take, point);
        K::columns(take, point);
    }

    // Every column's value, in the order of columns().
    static QVariantList values(const Point &point)
    {
        QVariantList list;
        list.reserve(columns().size());
        auto add = [&list](const char *, const auto &field) { list << boundValue(field); };
        K::keys(add, point);
        K::columns(add, point);
        return list;
    }

    // True when every column that update writes holds the same value.
    static bool sameColumns(const Point &a, const Point &b)
    {
        bool same = true;
        K::columns([&same](const char *, const auto &x, const auto &y) { same = same && x == y; }, a, b);
        return same;
    }

    // Copies the kind's columns from a point of the other family.
    template <class Source>
    static void copyColumns(Point &target, const Source &source)
    {
        K::columns([](const char *, auto &to, const auto &from) { to = from; }, target, source);
        target.SeqId = source.SeqId;
    }
};

} // namespace CsPointColumns
