#pragma once

// The one description of a record's columns, in the manner of the points'
// (cspointtable.h): each record kind lists the columns of its table once, with
// the field that holds each and the operations it takes part in, and loading
// a row, inserting one under a new id and updating it are written once over
// that list.
//
// A kind is a struct with
//   static QString table();
//   static constexpr CsRecordColumns::Texts texts;    // how its texts bind
//   template <class V, class R> static void columns(V &&v, R &record);
// whose columns calls, in the order of the table's statements,
//   v("Name", record.Name, All)
// for a field kept as the table keeps it (an int, a text), or
//   v("ConfigParam1", coded(record, &R::encodeConfigParam1, &R::decodeConfigParam1), All)
// for a column that the record codes ("@"-joined fields, an int kept as
// decimal text). The Id comes first, as Key: it is read, written with a new
// row, and names the row an update writes. Every statement lists its columns
// in the order given; a column that one statement lists elsewhere than the
// others is given a second time, with that operation only. A load reads the
// columns in order, so a field that decoding another column depends on (the
// CPU card's Category) is listed before it.

#include "cspointtable.h"
#include "csprojectrows.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <type_traits>

namespace CsRecordColumns {

// The operations a column takes part in.
enum Use : unsigned {
    Loaded = 1,
    Inserted = 2,
    Updated = 4,
    All = Loaded | Inserted | Updated,
    Key = All,
};

// How a kind binds its texts: as they are (a null text is written as NULL),
// or never as NULL (a null text is written as the empty text).
enum class Texts { AsIs, NeverNull };

// A coded column: get gives the value as it is bound (a text, an int or a
// value made for the query's database), set takes the stored text.
template <class Get, class Set>
struct Coded
{
    Get get;
    Set set;
};

template <class Get, class Set>
Coded<Get, Set> codedWith(Get get, Set set)
{
    return {get, set};
}

// A column the record codes with a pair of its functions.
template <class R, class Encode, class Decode>
auto coded(R &record, Encode encode, Decode decode)
{
    return codedWith([&record, encode](const QSqlQuery &) { return (record.*encode)(); },
                     [&record, decode](const QString &text) { (record.*decode)(text); });
}

// An int kept as decimal text; a stored text that is no number reads as 0.
inline auto decimalText(int &field)
{
    return codedWith([&field](const QSqlQuery &) { return QString::number(field); },
                     [&field](const QString &text) { field = text.toInt(); });
}

// A number the record holds as text, bound as an int (the empty text as 0).
inline auto integerOf(QString &field)
{
    return codedWith([&field](const QSqlQuery &) { return field.toInt(); },
                     [&field](const QString &text) { field = text; });
}

// A number the record holds as text, bound as GDb::numberValue binds it.
inline auto numberText(QString &field)
{
    return codedWith([&field](const QSqlQuery &query) { return GDb::numberValue(query, field); },
                     [&field](const QString &text) { field = text; });
}

// The columns a component-library model begins with (but the rack's, which
// keeps its description in ConfigParam1).
template <class V, class R>
void modelLead(V &&v, R &record)
{
    v("Id", record.Id, Key);
    v("DeviceId", record.DeviceId, Loaded | Inserted);
    v("Name", record.Name, All);
    v("Description", record.Description, All);
    v("ManuId", record.ManuId, Loaded | Inserted);
}

// The columns a device of a project begins with; projectId tells whether its
// ProjectId is read as well as written (by insert only).
template <class V, class R>
void deviceLead(V &&v, R &record, unsigned projectId)
{
    v("Id", record.Id, Key);
    v("ProjectId", record.ProjectId, projectId);
    v("DeviceId", record.DeviceId, All);
    v("Name", record.Name, All);
    v("ManuId", record.ManuId, All);
}

// The settings an IED or power meter keeps, as a model and as a device:
// ConfigParam1 its numbers, ConfigParam4 and ConfigChsParam4 its setup rows,
// ConfigParam2, 3 and 5 a power meter's configuration.
template <class V, class R>
void iedConfigColumns(V &&v, R &record)
{
    v("ConfigParam1", coded(record, &R::encodeConfigParam1, &R::decodeConfigParam1), All);
    v("ConfigParam2", record.ConfigParam2, All);
    v("ConfigParam3", record.ConfigParam3, All);
    v("ConfigParam4", record.ConfigParam4, All);
    v("ConfigChsParam4", record.ConfigChsParam4, All);
    v("ConfigParam5", record.ConfigParam5, All);
}

// A kind whose load statement is a text of its own, spaces and all
// (static constexpr const char *selectList), names in it the loaded columns
// in their order.
template <class Kind, class = void>
struct HasSelectList : std::false_type
{
};
template <class Kind>
struct HasSelectList<Kind, std::void_t<decltype(Kind::selectList)>> : std::true_type
{
};

// The row operations of one kind over its description.
template <class Kind>
struct Table
{
    // The names of the columns an operation uses, in order.
    template <unsigned UseOf, class R>
    static const QStringList &columns(R &record)
    {
        static const QStringList names = [&record] {
            QStringList list;
            Kind::columns([&list](const char *name, auto &&, unsigned use) {
                if (use & UseOf)
                    list << QLatin1String(name);
            }, record);
            return list;
        }();
        return names;
    }

    // The select list of load: the loaded columns, or the kind's own text of
    // them split at its commas (the names keep their spaces).
    template <class R>
    static const QStringList &selectColumns(R &record)
    {
        if constexpr (HasSelectList<Kind>::value) {
            static const QStringList names = [&record] {
                const QStringList list = QString::fromLatin1(Kind::selectList).split(QLatin1Char(','));
                QStringList trimmed;
                for (const QString &name : list)
                    trimmed << name.trimmed();
                Q_ASSERT(trimmed == columns<Loaded>(record));
                Q_UNUSED(record);
                return list;
            }();
            return names;
        } else {
            return columns<Loaded>(record);
        }
    }

    // Takes the current row of a statement that selected the loaded columns.
    template <class R, class Row>
    static void read(R &record, const Row &row)
    {
        int i = 0;
        Kind::columns([&row, &i](const char *, auto &&field, unsigned use) {
            if (use & Loaded)
                take(field, row.value(i++));
        }, record);
    }

    // The values an operation binds, in the order of its columns.
    template <class R>
    static QVariantList values(const R &record, const QSqlQuery &query, unsigned useOf)
    {
        QVariantList list;
        // The description takes the record to read and to write; binding
        // only reads it.
        Kind::columns([&list, &query, useOf](const char *, auto &&field, unsigned use) {
            if (use & useOf)
                list << bound(field, query);
        }, const_cast<R &>(record));
        return list;
    }

    // The row of the id; false only when the statement failed. Without a row
    // the record keeps its values.
    template <class R>
    static bool load(R &record, int id, QSqlQuery &query)
    {
        CsRowReader row(query, Kind::table(), selectColumns(record), id);
        if (!CS_ROW_EXEC(row))
            return false;
        while (row.next())
            read(record, row);
        return true;
    }

    // Writes the record as a new row under the table's next id, which the
    // record takes; false when no id could be had or the row was refused.
    template <class R>
    static bool insert(R &record, QSqlQuery &query)
    {
        const int id = GDB_NEXT_ID(query, Kind::table());
        if (id < 0)
            return false;
        record.Id = id;
        return GDB_INSERT_ROW(query, Kind::table(), columns<Inserted>(record), values(record, query, Inserted));
    }

    template <class R>
    static bool update(const R &record, QSqlQuery &query)
    {
        return GDB_UPDATE_ROW(query, Kind::table(), columns<Updated>(const_cast<R &>(record)),
                              values(record, query, Updated));
    }

private:
    static void take(int &field, const QVariant &value) { CsPointColumns::readValue(field, value); }
    static void take(QString &field, const QVariant &value) { CsPointColumns::readValue(field, value); }
    template <class Get, class Set>
    static void take(Coded<Get, Set> &column, const QVariant &value) { column.set(GDb::textOf(value)); }

    static QVariant bound(int value, const QSqlQuery &) { return value; }
    static QVariant bound(const QString &text, const QSqlQuery &)
    {
        return Kind::texts == Texts::AsIs ? QVariant(text) : CsPointColumns::boundValue(text);
    }
    static QVariant bound(const QVariant &value, const QSqlQuery &) { return value; }
    template <class Get, class Set>
    static QVariant bound(const Coded<Get, Set> &column, const QSqlQuery &query)
    {
        return bound(column.get(query), query);
    }
};

} // namespace CsRecordColumns
