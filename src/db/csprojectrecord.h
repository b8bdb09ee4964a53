#pragma once

#include <QList>
#include <QString>

class QSqlQuery;
class CsPointAiRecord;
class CsPointDiRecord;
class CsPointAoRecord;
class CsPointDoRecord;
class CsPointAccRecord;

// One row of CsProject together with the project's pool of free points
// (DeviceId 0): 128 AI, 128 DI, 64 AO, 128 DO and 128 ACC points. The cards
// of the rack refer to the pool points of their slot; the record owns them
// and destroys them with itself, so it cannot be copied.
struct CsProjectRecord
{
    static constexpr int kFreeAiCount = 128;
    static constexpr int kFreeDiCount = 128;
    static constexpr int kFreeAoCount = 64;
    static constexpr int kFreeDoCount = 128;
    static constexpr int kFreeAccCount = 128;

    CsProjectRecord();
    ~CsProjectRecord();
    CsProjectRecord(const CsProjectRecord &) = delete;
    CsProjectRecord &operator=(const CsProjectRecord &) = delete;

    // Why a text cannot name a project: it is empty or blank, or the rule of
    // every name refuses one of its characters (GNameRule). Empty when it
    // can. Names that are typed (the project dialogs, rename) and the import
    // of an exchange file are held to it; a copy and an uploaded image keep
    // what the database holds.
    static QString nameRefusal(const QString &name);

    // Loads the row and then the pool of Id; false when a statement failed.
    // Without a row the fields keep their values.
    bool load(int id, QSqlQuery &query);
    // Writes the record as a new row (no points); the new id, -1 on failure.
    int insert(QSqlQuery &query);
    // Stamps BuildDate with the current time and writes the row (no points).
    bool update(QSqlQuery &query);
    // Creates the pool of a new project, ids from each table's largest id
    // plus 2, SeqId from 0; all five kinds as one change. False when nothing
    // could be written (the lists then stay empty).
    bool createFreePoints(QSqlQuery &query);
    // Reads the pool into the five lists in SeqId order.
    bool loadFreePoints(QSqlQuery &query);
    // Writes the pool points that changed since they were read or written,
    // as one change; false (nothing written)
    // when a point could not be written.
    bool updateFreePoints(QSqlQuery &query);

    int Id;
    QString Name;
    int ProjectGroupId;
    int ProjectType;
    QString Description;
    int DeviceNum;
    QString CsVersion;
    QString EngineerName;
    QString Company;
    QString Department;
    QString ProjectNumber;
    QString ProjectVersion;
    QString BuildDate;
    QString LicensedPointCount;
    QString UsedPointCount;
    QString Comment;
    QString ImagePath;

    QList<CsPointAiRecord *> freeAiPoints;
    QList<CsPointDiRecord *> freeDiPoints;
    QList<CsPointAoRecord *> freeAoPoints;
    QList<CsPointDoRecord *> freeDoPoints;
    QList<CsPointAccRecord *> freeAccPoints;
};
