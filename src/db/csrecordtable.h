#pragma once

// The one description of the records' columns, in the manner of the points'
// (cspointtable.h): each record kind lists the columns of its table once, with
// the field that holds each and the operations it takes part in, and loading
// a row, inserting one under a new id, updating and deleting it are written
// once over that list.
//
// A column visitor is called as v("Name", record.Name, All) for a field kept
// as the table keeps it (an int, a text), or as
//   v("ConfigParam1", coded(record, &R::encodeConfigParam1, &R::decodeConfigParam1), All)
// for a column that the record codes ("@"-joined fields, an int kept as
// decimal text). The Id comes first, as Key: it is read, written with a new
// row, and names the row an update writes. Every statement lists its columns
// in the order given; a column that one statement lists elsewhere than the
// others is given a second time, with that operation only. A load reads the
// columns in order, so a field that decoding another column depends on (the
// CPU card's Category) is listed before it.

#include "cscardrecord.h"
#include "cscpurecord.h"
#include "cselementrecord.h"
#include "csieddevicerecord.h"
#include "csiedmodelrecord.h"
#include "csmanurecord.h"
#include "cspointtable.h"
#include "cspowerrecords.h"
#include "csprojectgrouprecord.h"
#include "csprojectrecord.h"
#include "csprojectrows.h"
#include "csrackrecord.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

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

// The columns a device of a project begins with; projectId names the
// operations that use its ProjectId (insert always, load for some kinds).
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
// ConfigParam2, 3 and 5 a power meter's configuration, ConfigChsParam2 the
// mark of the row order of its ConfigParam2 (GPmLayout).
template <class V, class R>
void iedConfigColumns(V &&v, R &record)
{
    v("ConfigParam1", coded(record, &R::encodeConfigParam1, &R::decodeConfigParam1), All);
    v("ConfigParam2", record.ConfigParam2, All);
    v("ConfigParam3", record.ConfigParam3, All);
    v("ConfigParam4", record.ConfigParam4, All);
    v("ConfigChsParam4", record.ConfigChsParam4, All);
    v("ConfigParam5", record.ConfigParam5, All);
    v("ConfigChsParam2", record.ConfigLayout, All);
}

// --- the record kinds --------------------------------------------------------

// The rack keeps its description in ConfigParam1, not in the Description
// column; its subrack code and category, as a model, are its element's.
template <class V, class R>
void rackModelColumns(V &&v, R &r)
{
    v("Id", r.Id, Key);
    v("DeviceId", r.DeviceId, Loaded | Inserted);
    v("Name", r.Name, All);
    v("ManuId", r.ManuId, Loaded | Inserted);
    v("ConfigParam1", coded(r, &R::encodeConfigParam1, &R::decodeConfigParam1), All);
}

template <class V, class R>
void rackDeviceColumns(V &&v, R &r)
{
    deviceLead(v, r, Loaded | Inserted);
    v("ConfigParam1", coded(r, &R::encodeConfigParam1, &R::decodeConfigParam1), All);
    v("ConnectionType", r.ConnectionType, Loaded | Inserted);
    v("Category", integerOf(r.Category), Loaded | Inserted);
    v("ModelId", r.ModelId, All);
}

// The channel texts are ConfigParam1, their factors ConfigChsParam1; the
// kind is the element's.
template <class V, class R>
void cardModelColumns(V &&v, R &r)
{
    modelLead(v, r);
    v("ConfigParam1", coded(r, &R::encodeConfigParam1, &R::decodeConfigParam1), All);
    v("ConfigParam2", r.ConfigParam2, All);
    v("ConfigChsParam1", coded(r, &R::encodeConfigChsParam1, &R::decodeConfigChsParam1), All);
}

// ConfigParam1 is the slot.
template <class V, class R>
void cardDeviceColumns(V &&v, R &r)
{
    deviceLead(v, r, Inserted);
    v("ConnectionType", r.ConnectionType, Loaded | Inserted);
    v("Category", r.Category, Loaded | Inserted);
    v("Description", r.Description, All);
    v("ConfigParam1", decimalText(r.ConfigParam1), All);
    v("ConfigParam2", r.ConfigParam2, All);
    v("ModelId", r.ModelId, All);
}

// The Category of a CPU card model is its element's, set before load.
template <class V, class R>
void cpuModelColumns(V &&v, R &r)
{
    modelLead(v, r);
    v("ConfigParam1", coded(r, &R::encodeConfigParam1, &R::decodeConfigParam1), All);
    v("ConfigParam2", coded(r, &R::encodeConfigParam2, &R::decodeConfigParam2), All);
}

// The parameters decode by the category, which is read before them.
template <class V, class R>
void cpuDeviceColumns(V &&v, R &r)
{
    deviceLead(v, r, Inserted);
    v("ConnectionType", r.ConnectionType, Loaded | Inserted);
    v("Description", r.Description, All);
    v("Category", integerOf(r.Category), Loaded | Inserted);
    v("ConfigParam1", coded(r, &R::encodeConfigParam1, &R::decodeConfigParam1), All);
    v("ConfigParam2", coded(r, &R::encodeConfigParam2, &R::decodeConfigParam2), All);
    v("ModelId", r.ModelId, All);
}

// Category and ConnectionType of an accessory's model are its element's.
template <class V, class R>
void accessoryModelColumns(V &&v, R &r)
{
    modelLead(v, r);
}

template <class V, class R>
void accessoryDeviceColumns(V &&v, R &r)
{
    deviceLead(v, r, Inserted);
    v("ConnectionType", r.ConnectionType, Loaded | Inserted);
    v("Category", r.Category, Loaded | Inserted);
    v("Description", r.Description, All);
    v("ModelId", r.ModelId, All);
}

// The modem adds its slot.
template <class V, class R>
void modemDeviceColumns(V &&v, R &r)
{
    accessoryDeviceColumns(v, r);
    v("ConfigParam1", decimalText(r.ConfigParam1), All);
}

template <class V, class R>
void iedModelColumns(V &&v, R &r)
{
    modelLead(v, r);
    iedConfigColumns(v, r);
}

template <class V, class R>
void iedDeviceColumns(V &&v, R &r)
{
    v("Id", r.Id, Key);
    v("ProjectId", r.ProjectId, Loaded | Inserted);
    v("DeviceId", r.DeviceId, Loaded | Inserted);
    v("Name", r.Name, All);
    v("Description", r.Description, Loaded | Updated);
    v("ManuId", r.ManuId, Loaded | Inserted);
    v("ConnectionType", r.ConnectionType, Loaded | Inserted);
    v("Category", numberText(r.Category), Loaded | Inserted);
    iedConfigColumns(v, r);
    // Where the insert and the update list these.
    v("Description", r.Description, Inserted);
    v("DeviceId", r.DeviceId, Updated);
    v("ManuId", r.ManuId, Updated);
    v("ModelId", r.ModelId, All);
}

template <class V, class R>
void manuColumns(V &&v, R &r)
{
    v("Id", r.Id, Key);
    v("Name", r.Name, All);
    v("Description", r.Description, All);
    v("User", r.User, All);
    v("Tel", r.Tel, All);
    v("Mobile", r.Mobile, All);
    v("Email", r.Email, All);
    v("Address", r.Address, All);
    v("ImagePath", r.ImagePath, All);
}

// DeviceTypeName is the name of the element's device type, read with the
// element's row.
template <class V, class R>
void elementColumns(V &&v, R &r)
{
    v("Id", r.Id, Key);
    v("Name", r.Name, All);
    v("Description", r.Description, All);
    v("ManuId", r.ManuId, All);
    v("ProtocolList", r.ProtocolList, All);
    v("CommType", r.CommType, All);
    v("ImagePath", r.ImagePath, All);
    v("DeviceTypeId", r.DeviceTypeId, All);
    v("CsDeviceType.Name", r.DeviceTypeName, Loaded);
    v("ConnectionType", r.ConnectionType, All);
}

template <class V, class R>
void projectColumns(V &&v, R &r)
{
    v("Id", r.Id, Key);
    v("Name", r.Name, All);
    v("ProjectGroupId", r.ProjectGroupId, All);
    v("ProjectType", r.ProjectType, All);
    v("Description", r.Description, All);
    v("DeviceNum", r.DeviceNum, All);
    v("CsVersion", r.CsVersion, All);
    v("EngineerName", r.EngineerName, All);
    v("Company", r.Company, All);
    v("Department", r.Department, All);
    v("ProjectNumber", r.ProjectNumber, All);
    v("ProjectVersion", r.ProjectVersion, All);
    v("BuildDate", r.BuildDate, All);
    v("LicensedPointCount", r.LicensedPointCount, All);
    v("UsedPointCount", r.UsedPointCount, All);
    v("Comment", r.Comment, All);
    v("ImagePath", r.ImagePath, All);
}

template <class V, class R>
void groupColumns(V &&v, R &r)
{
    v("Id", r.Id, Key);
    v("Name", r.Name, All);
}

// Table, how its texts bind, the columns and, for a kind whose load
// statement is a text of its own (spaces and all), that text of its select
// list, of each record class.
template <class Record>
struct Kind;

#define CS_RECORD_KIND(Class, TableName, TextRule, Columns, SelectList)                              \
    template <>                                                                                      \
    struct Kind<Class>                                                                               \
    {                                                                                                \
        static QString table() { return QStringLiteral(TableName); }                                 \
        static constexpr Texts texts = Texts::TextRule;                                              \
        static constexpr const char *selectList = SelectList;                                        \
        template <class V, class R>                                                                  \
        static void columns(V &&v, R &r) { Columns(v, r); }                                          \
    };

CS_RECORD_KIND(CsRtuModelRecord, "CsModel", AsIs, rackModelColumns, nullptr)
CS_RECORD_KIND(CsRtuDeviceRecord, "CsDevice", AsIs, rackDeviceColumns, nullptr)
CS_RECORD_KIND(CsCardModelRecord, "CsModel", AsIs, cardModelColumns, nullptr)
CS_RECORD_KIND(CsCardDeviceRecord, "CsDevice", AsIs, cardDeviceColumns, nullptr)
CS_RECORD_KIND(CsCpuModelRecord, "CsModel", AsIs, cpuModelColumns, nullptr)
CS_RECORD_KIND(CsCpuDeviceRecord, "CsDevice", AsIs, cpuDeviceColumns, nullptr)
CS_RECORD_KIND(CsAccessoryModelRecord, "CsModel", AsIs, accessoryModelColumns, nullptr)
CS_RECORD_KIND(CsAccessoryDeviceRecord, "CsDevice", AsIs, accessoryDeviceColumns, nullptr)
CS_RECORD_KIND(CsModemDeviceRecord, "CsDevice", AsIs, modemDeviceColumns, nullptr)
CS_RECORD_KIND(CsIedModelRecord, "CsModel", NeverNull, iedModelColumns,
               "Id, DeviceId, Name, Description, ManuId, ConfigParam1, ConfigParam2, ConfigParam3, "
               "ConfigParam4, ConfigChsParam4, ConfigParam5, ConfigChsParam2")
CS_RECORD_KIND(CsIedDeviceRecord, "CsDevice", NeverNull, iedDeviceColumns,
               "Id, ProjectId, DeviceId, Name, Description, ManuId,ConnectionType,Category,ConfigParam1,"
               "ConfigParam2,ConfigParam3,ConfigParam4,ConfigChsParam4,ConfigParam5,ConfigChsParam2,ModelId")
CS_RECORD_KIND(CsManuRecord, "CsManu", NeverNull, manuColumns, nullptr)
CS_RECORD_KIND(CsElementRecord, "CsElement", NeverNull, elementColumns, nullptr)
CS_RECORD_KIND(CsProjectRecord, "CsProject", NeverNull, projectColumns, nullptr)
CS_RECORD_KIND(CsProjectGroupRecord, "CsProjectGroup", NeverNull, groupColumns, nullptr)

#undef CS_RECORD_KIND

// The row operations of one record class over its description.
template <class Record>
struct Table
{
    using K = Kind<Record>;

    // The names of the columns an operation uses, in order.
    template <unsigned UseOf>
    static const QStringList &columns(Record &record)
    {
        static const QStringList names = [&record] {
            QStringList list;
            K::columns([&list](const char *name, auto &&, unsigned use) {
                if (use & UseOf)
                    list << QLatin1String(name);
            }, record);
            return list;
        }();
        return names;
    }

    // The select list of load: the loaded columns, or the kind's own text of
    // them split at its commas (the names keep their spaces).
    static const QStringList &selectColumns(Record &record)
    {
        static const QStringList names = [&record] {
            if (!K::selectList)
                return columns<Loaded>(record);
            const QStringList list = QString::fromLatin1(K::selectList).split(QLatin1Char(','));
            QStringList trimmed;
            for (const QString &name : list)
                trimmed << name.trimmed();
            Q_ASSERT(trimmed == columns<Loaded>(record));
            return list;
        }();
        return names;
    }

    // Takes the current row of a statement that selected the loaded columns.
    template <class Row>
    static void read(Record &record, const Row &row)
    {
        int i = 0;
        K::columns([&row, &i](const char *, auto &&field, unsigned use) {
            if (use & Loaded)
                take(field, row.value(i++));
        }, record);
    }

    // The values an operation binds, in the order of its columns.
    static QVariantList values(const Record &record, const QSqlQuery &query, unsigned useOf)
    {
        QVariantList list;
        // The description takes the record to read and to write; binding
        // only reads it.
        K::columns([&list, &query, useOf](const char *, auto &&field, unsigned use) {
            if (use & useOf)
                list << bound(field, query);
        }, const_cast<Record &>(record));
        return list;
    }

    // The row of the id; false only when the statement failed. Without a row
    // the record keeps its values.
    static bool load(Record &record, int id, QSqlQuery &query)
    {
        CsRowReader row(query, K::table(), selectColumns(record), id);
        if (!CS_ROW_EXEC(row))
            return false;
        while (row.next())
            read(record, row);
        return true;
    }

    // Writes the record as a new row under the table's next id, which the
    // record takes; false when no id could be had or the row was refused.
    static bool insert(Record &record, QSqlQuery &query)
    {
        const int id = GDB_NEXT_ID(query, K::table());
        if (id < 0)
            return false;
        record.Id = id;
        return GDB_INSERT_ROW(query, K::table(), columns<Inserted>(record), values(record, query, Inserted));
    }

    static bool update(const Record &record, QSqlQuery &query)
    {
        return GDB_UPDATE_ROW(query, K::table(), columns<Updated>(const_cast<Record &>(record)),
                              values(record, query, Updated));
    }

    // Deletes the row of the id.
    static bool remove(QSqlQuery &query, int id)
    {
        return GDB_EXEC_ID(query, GDb::removeStatement(K::table()), id);
    }

private:
    static void take(int &field, const QVariant &value) { CsPointColumns::readValue(field, value); }
    static void take(QString &field, const QVariant &value) { CsPointColumns::readValue(field, value); }
    template <class Get, class Set>
    static void take(Coded<Get, Set> &column, const QVariant &value) { column.set(GDb::textOf(value)); }

    static QVariant bound(int value, const QSqlQuery &) { return value; }
    static QVariant bound(const QString &text, const QSqlQuery &)
    {
        return K::texts == Texts::AsIs ? QVariant(text) : CsPointColumns::boundValue(text);
    }
    static QVariant bound(const QVariant &value, const QSqlQuery &) { return value; }
    template <class Get, class Set>
    static QVariant bound(const Coded<Get, Set> &column, const QSqlQuery &query)
    {
        return bound(column.get(query), query);
    }
};

// The operations of a record by its class: what the records' own load,
// insert (the new id, or the record's failure value), update and remove hand
// over to.
template <class Record>
bool load(Record &record, int id, QSqlQuery &query) { return Table<Record>::load(record, id, query); }
template <class Record>
int insert(Record &record, QSqlQuery &query, int failed = 0)
{
    return Table<Record>::insert(record, query) ? record.Id : failed;
}
template <class Record>
bool update(const Record &record, QSqlQuery &query) { return Table<Record>::update(record, query); }
template <class Record>
bool remove(const Record &, QSqlQuery &query, int id) { return Table<Record>::remove(query, id); }

} // namespace CsRecordColumns
