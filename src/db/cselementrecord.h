#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlQuery;

// One row of CsElement, a kind of device of a manufacturer, with the name of
// its device type from CsDeviceType.
struct CsElementRecord
{
    Q_DECLARE_TR_FUNCTIONS(CsElementRecord)

public:
    CsElementRecord();

    // False only when the statement failed. An element whose DeviceTypeId
    // names no device type finds no row and leaves the record unchanged.
    bool load(int id, QSqlQuery &query);
    // The new id (also stored in Id), 0 on failure.
    int insert(QSqlQuery &query);
    bool update(QSqlQuery &query);
    // Deletes the element's row only.
    bool remove(QSqlQuery &query, int id);

    int Id;
    QString Name;
    QString Description;
    int ManuId;
    QString ProtocolList;
    int CommType;
    QString ImagePath;        // relative to images/
    int DeviceTypeId;
    QString DeviceTypeName;   // filled by load, never written
    QString ConnectionType;
};
