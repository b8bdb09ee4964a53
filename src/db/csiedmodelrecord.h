#pragma once

#include <QList>
#include <QString>

class CsPoint;
class QSqlQuery;

// One IED (category "1") or power-meter (category "6") model of the component
// library: its CsModel row, its AI, DI, DO and ACC model points and its 120
// setup rows (kept in ConfigParam4 and ConfigChsParam4 of the row). The record
// owns every point in its lists.
//
// ConfigParam1 holds six integers: ScanTime1, ScanTime2, DeviceType, Address,
// ComPort, PmFlag ("1@1@0@0@2@0" for a new record). ConfigParam2, 3 and 5 hold
// a power meter's configuration values and are stored unchanged.
struct CsIedModelRecord
{
    explicit CsIedModelRecord(const QString &connectionType = QString());
    ~CsIedModelRecord();
    CsIedModelRecord(const CsIedModelRecord &) = delete;
    CsIedModelRecord &operator=(const CsIedModelRecord &) = delete;

    // False only when the statement failed; without a row nothing changes.
    // Category and ConnectionType are not touched.
    bool load(int id, QSqlQuery &query);
    // Deletes the model row only.
    bool remove(QSqlQuery &query, int id);
    // Deletes the model's points of every kind (AO included) as one change;
    // stops at the first failing statement, and then nothing is deleted.
    void removePoints(QSqlQuery &query);
    // The new id, stored in Id; 0 on failure.
    int insert(QSqlQuery &query);
    // Writes every column but Id, DeviceId and ManuId.
    bool update(QSqlQuery &query);

    QString encodeConfigParam1() const;
    // Takes the first six fields; a missing or non-decimal field gives 0.
    void decodeConfigParam1(const QString &text);

    // Gives a just inserted model its default points (64 AI, 128 DI, 128 DO,
    // 64 ACC, SeqId from 1), as one change, and its 120 setup rows, which
    // hold the setup registers of its setup texts (none for a new model).
    // False, with no point written, when a point could not be written.
    bool createDefaultPoints(QSqlQuery &query);
    // Loads the model's points in SeqId order and builds its 120 setup rows
    // from the setup texts. The lists are expected to be empty.
    bool loadPoints(QSqlQuery &query);
    // Writes every point back (as one change) and rebuilds the setup texts from
    // the setup rows, clearing the rows after the first free one. Does not
    // write the model row. False when a point could not be written.
    bool updatePoints(QSqlQuery &query);

    int Id;
    QString Name;
    int ManuId;
    int DeviceId;
    QString Category;         // in memory only
    QString ConnectionType;   // in memory only
    int ScanTime1;
    int ScanTime2;
    int DeviceType;
    int Address;
    int ComPort;
    int PmFlag;
    QString Description;
    QString ConfigParam2;
    QString ConfigParam3;
    QString ConfigParam4;
    QString ConfigChsParam4;
    QString ConfigParam5;
    QString ConfigLayout;   // ConfigChsParam2: the order of ConfigParam2 (GPmLayout)
    QList<CsPoint *> aiPoints;    // CsPointAiModelRecord
    QList<CsPoint *> diPoints;    // CsPointDiModelRecord
    QList<CsPoint *> doPoints;    // CsPointDoModelRecord
    QList<CsPoint *> accPoints;   // CsPointAccModelRecord
    // Set when the record was brought to today's layout as it was read: the
    // points loaded next take the scale factors of its configuration.
    bool scalesToRenew = false;
    QList<CsPoint *> setupRows;   // CsIedSetupModelRecord
};
