#include "cspowerrecords.h"

#include "csrecordtable.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// Category and ConnectionType of a model are those of its element.
struct ModelColumns
{
    static QString table() { return QStringLiteral("CsModel"); }
    static constexpr CsRecordColumns::Texts texts = CsRecordColumns::Texts::AsIs;

    template <class V, class R>
    static void columns(V &&v, R &r)
    {
        using namespace CsRecordColumns;
        modelLead(v, r);
    }
};

struct DeviceColumns
{
    static QString table() { return QStringLiteral("CsDevice"); }
    static constexpr CsRecordColumns::Texts texts = CsRecordColumns::Texts::AsIs;

    template <class V, class R>
    static void columns(V &&v, R &r)
    {
        using namespace CsRecordColumns;
        deviceLead(v, r, Inserted);
        v("ConnectionType", r.ConnectionType, Loaded | Inserted);
        v("Category", r.Category, Loaded | Inserted);
        v("Description", r.Description, All);
        v("ModelId", r.ModelId, All);
    }
};

// The modem adds its slot.
struct ModemColumns
{
    static QString table() { return DeviceColumns::table(); }
    static constexpr CsRecordColumns::Texts texts = DeviceColumns::texts;

    template <class V>
    static void columns(V &&v, CsModemDeviceRecord &r)
    {
        DeviceColumns::columns(v, r);
        v("ConfigParam1", CsRecordColumns::decimalText(r.ConfigParam1), CsRecordColumns::All);
    }
};

using ModelRows = CsRecordColumns::Table<ModelColumns>;
using DeviceRows = CsRecordColumns::Table<DeviceColumns>;
using ModemRows = CsRecordColumns::Table<ModemColumns>;

} // namespace

// --- model --------------------------------------------------------------

bool CsAccessoryModelRecord::load(int id, QSqlQuery &query)
{
    return ModelRows::load(*this, id, query);
}

int CsAccessoryModelRecord::insert(QSqlQuery &query)
{
    return ModelRows::insert(*this, query) ? Id : 0;
}

bool CsAccessoryModelRecord::update(QSqlQuery &query)
{
    return ModelRows::update(*this, query);
}

bool CsAccessoryModelRecord::remove(QSqlQuery &query, int id)
{
    return GDB_EXEC_ID(query, GDb::removeStatement(ModelColumns::table()), id);
}

// --- device -------------------------------------------------------------

bool CsAccessoryDeviceRecord::load(int id, QSqlQuery &query)
{
    return DeviceRows::load(*this, id, query);
}

int CsAccessoryDeviceRecord::insert(QSqlQuery &query)
{
    return DeviceRows::insert(*this, query) ? Id : 0;
}

bool CsAccessoryDeviceRecord::update(QSqlQuery &query)
{
    return DeviceRows::update(*this, query);
}

bool CsAccessoryDeviceRecord::remove(QSqlQuery &query, int id)
{
    return GDB_EXEC_ID(query, GDb::removeStatement(DeviceColumns::table()), id);
}

bool CsModemDeviceRecord::load(int id, QSqlQuery &query)
{
    return ModemRows::load(*this, id, query);
}

int CsModemDeviceRecord::insert(QSqlQuery &query)
{
    return ModemRows::insert(*this, query) ? Id : 0;
}

bool CsModemDeviceRecord::update(QSqlQuery &query)
{
    return ModemRows::update(*this, query);
}
