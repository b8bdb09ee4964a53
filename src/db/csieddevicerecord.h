#pragma once

#include "iedwritetable.h"

#include <QList>
#include <QString>

class CsPoint;
class QSqlQuery;

// One IED (category "1") or power meter (category "6") of a project: its
// CsDevice row, its AI, DI, DO and ACC points (rows of the project point
// tables whose ProjectId is the record's ProjectId and whose DeviceId is the
// record's Id) and its 120 setup rows (kept in ConfigParam4 and
// ConfigChsParam4 of the row). The record owns every point in its lists.
//
// ConfigParam1 holds eight integers: ScanTime1, ScanTime2, DeviceType,
// Address, ComPort, PmFlag, IedIndex, PmIndex ("1@1@0@0@2@0@0@0" for a new
// device). ConfigParam2, 3 and 5 hold a power meter's configuration values and
// are stored unchanged.
struct CsIedDeviceRecord
{
    // A device loaded from the database afterwards.
    CsIedDeviceRecord();
    // A device placed new, with the connection type of its element.
    explicit CsIedDeviceRecord(const QString &connectionType);
    ~CsIedDeviceRecord();
    CsIedDeviceRecord(const CsIedDeviceRecord &) = delete;
    CsIedDeviceRecord &operator=(const CsIedDeviceRecord &) = delete;

    // False only when the statement failed; without a row nothing changes.
    bool load(int id, QSqlQuery &query);
    // Deletes the device row only.
    bool remove(QSqlQuery &query, int id);
    // Deletes the device's points of every kind (AO included) as one change;
    // stops at the first failing statement, and then nothing is deleted.
    void removePoints(QSqlQuery &query);
    // The new id, stored in Id; 0 on failure.
    int insert(QSqlQuery &query);
    // Writes every column but Id, ProjectId, ConnectionType and Category.
    bool update(QSqlQuery &query);

    QString encodeConfigParam1() const;
    // Takes the first eight fields; a missing or non-decimal field gives 0.
    void decodeConfigParam1(const QString &text);

    // Loads the device's points in SeqId order and builds its 120 setup rows
    // from the setup texts. The lists are expected to be empty.
    bool loadPoints(QSqlQuery &query);
    // The 120 setup rows from the setup texts.
    void buildSetupRows();
    // What follows a load of the points: their scale factors when the record
    // was brought to today's layout, then the setup rows.
    void pointsLoaded();
    // Stores the points of a device just inserted, as one change: each kind
    // takes consecutive new ids, the points the record's ProjectId and Id as
    // owner keys. Then rebuilds the setup texts (written by the next update).
    // False, with no point written, when a point could not be written.
    bool insertPoints(QSqlQuery &query);
    // Writes every point back (as one change) and rebuilds the setup texts,
    // clearing the rows after the first free one. Does not write the device
    // row. False when a point could not be written.
    bool updatePoints(QSqlQuery &query);

    // Rebuilds writeTable from ConfigChsParam4: the index of the last byte
    // used, -1 for an empty table, above 1000 when the rows do not fit.
    int buildWriteTable();

    IedWriteTable writeTable;
    int Id;
    QString Name;
    int ProjectId;
    int DeviceId;   // the element (CsElement row), not a CsDevice row
    int ManuId;
    int ModelId;
    QString ConnectionType;
    QString Category;
    QString Description;
    int ScanTime1;
    int ScanTime2;
    int DeviceType;
    int IedIndex;
    int Address;
    int ComPort;
    int PmFlag;
    int PmIndex;
    QString ConfigParam2;
    QString ConfigParam3;
    QString ConfigParam4;
    QString ConfigChsParam4;
    QString ConfigParam5;
    QString ConfigLayout;   // ConfigChsParam2: the order of ConfigParam2 (GPmLayout)
    QList<CsPoint *> aiPoints;    // CsPointAiRecord
    QList<CsPoint *> diPoints;    // CsPointDiRecord
    QList<CsPoint *> doPoints;    // CsPointDoRecord
    QList<CsPoint *> accPoints;   // CsPointAccRecord
    // Set when the record was brought to today's layout as it was read: the
    // points loaded next take the scale factors of its configuration.
    bool scalesToRenew = false;
    QList<CsPoint *> setupRows;   // CsIedSetupRecord
};
