#pragma once

#include <QString>

class QSqlQuery;

// The accessories of the rack: power supply and charger (category "5", told
// apart by the connection type "PS" or "CHARGER") and modem (category "7").
// Each has a model in the component library (a CsModel row) and a device in
// a project (a CsDevice row); the three model records are alike, and so are
// the three device records, except that the modem's adds its slot.

// Model of an accessory. Category and ConnectionType are those of the
// element's device type and are never read from or written to the row.
struct CsAccessoryModelRecord
{
    explicit CsAccessoryModelRecord(const QString &connectionType) : ConnectionType(connectionType) {}

    int Id = 0;
    QString Name = QStringLiteral("none");
    int ManuId = 0;
    int DeviceId = 0;
    QString Category;
    QString ConnectionType;
    QString Description;

    bool load(int id, QSqlQuery &query);
    int insert(QSqlQuery &query);   // the new id, 0 on failure
    bool update(QSqlQuery &query);  // Name and Description only
    bool remove(QSqlQuery &query, int id);

protected:
    ~CsAccessoryModelRecord() = default;   // not deleted through this base
};

struct CsPSModelRecord : CsAccessoryModelRecord
{
    using CsAccessoryModelRecord::CsAccessoryModelRecord;
};

struct CsChargerModelRecord : CsAccessoryModelRecord
{
    using CsAccessoryModelRecord::CsAccessoryModelRecord;
};

struct CsModemModelRecord : CsAccessoryModelRecord
{
    using CsAccessoryModelRecord::CsAccessoryModelRecord;
};

// Device of an accessory in a project.
struct CsAccessoryDeviceRecord
{
    int Id = 0;
    QString Name = QStringLiteral("noname");
    QString Description;
    int ProjectId = 0;          // written by insert only, never read
    int DeviceId = 0;
    int ManuId = 0;
    int ModelId = 0;
    QString Category;           // written by insert only
    QString ConnectionType;     // written by insert only

    bool load(int id, QSqlQuery &query);
    int insert(QSqlQuery &query);   // the new id, 0 on failure
    bool update(QSqlQuery &query);
    bool remove(QSqlQuery &query, int id);

protected:
    ~CsAccessoryDeviceRecord() = default;   // not deleted through this base
};

struct CsPSDeviceRecord : CsAccessoryDeviceRecord
{
};

struct CsChargerDeviceRecord : CsAccessoryDeviceRecord
{
};

struct CsModemDeviceRecord : CsAccessoryDeviceRecord
{
    // The zero-based slot of the modem in the rack (negative: outside the
    // slots), stored in ConfigParam1 as decimal text; a stored text that is
    // not a number loads as 0.
    int ConfigParam1 = 0;

    bool load(int id, QSqlQuery &query);
    int insert(QSqlQuery &query);   // the new id, 0 on failure
    bool update(QSqlQuery &query);
};
