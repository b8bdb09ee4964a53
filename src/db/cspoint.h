#pragma once

#include <QString>

#include <memory>

class QSqlQuery;

// Base of every point: the project points below, the model points of the
// component library and the IED setup rows. Holders of point lists load,
// create, save and remove points through these operations without knowing
// their kind, and delete them through a CsPoint pointer.
//
// Type numbers: 0 AI, 1 DI, 2 AO, 3 DO, 4 ACC (project points); 5 AI model,
// 6 DI model, 7 AO model (no such class), 8 DO model, 9 ACC model; 10 IED
// setup row of a device, 11 IED setup row of a model.
//
// All database operations run on the shared query; a null query is a failure
// (false, or -1 from newId) and runs nothing.
class CsPoint
{
public:
    CsPoint() = default;
    virtual ~CsPoint() = default;
    // A copy has the same stored row, noted apart from the original's.
    CsPoint(const CsPoint &other) : Name(other.Name), m_stored(std::make_shared<Stored>(*other.m_stored)) {}
    CsPoint &operator=(const CsPoint &other)
    {
        Name = other.Name;
        *m_stored = *other.m_stored;
        return *this;
    }

    // Deletes the row with the given id (not the object's own Id); true when
    // the statement ran, also when no row matched.
    virtual bool remove(QSqlQuery *query, int id) = 0;
    // Reads the row with the given id into the fields; false only when the
    // statement failed. Without a matching row the fields keep their values.
    virtual bool load(int id, QSqlQuery *query) = 0;
    // The table's largest id plus 1 (1 for an empty table); -1 on failure.
    virtual int newId(QSqlQuery *query) = 0;
    // Sets Id to id and writes the point as a new row; true when written.
    virtual bool insert(int id, QSqlQuery *query) = 0;
    // Writes the fields back to the row Id; true when the statement ran.
    virtual bool update(QSqlQuery *query) = 0;
    // The type number of the class (see above).
    virtual int type() = 0;
    // A new point of the same class made by the converting constructor from
    // this point; the caller owns it.
    virtual CsPoint *clone() = 0;

    // Text form in which the engineering factors are stored: printf "%g",
    // six significant digits (1.23456789 -> "1.23457", 1.0 -> "1").
    static QString factorText(double value);

    // In memory only; no table has a column for it.
    QString Name;

    // The point as its row was last read or written (committed); null while
    // it has none. A save writes only the points that differ from it.
    struct Stored
    {
        std::shared_ptr<const CsPoint> row;
    };
    const CsPoint *storedRow() const { return m_stored->row.get(); }
    void setStoredRow(std::shared_ptr<const CsPoint> row) { m_stored->row = std::move(row); }
    // Lives as long as the point: work that notes the row later (once a
    // change is committed) holds it weakly.
    std::weak_ptr<Stored> storedSlot() const { return m_stored; }

private:
    std::shared_ptr<Stored> m_stored = std::make_shared<Stored>();
};

// Analogue input point of a project (table CsPointAi).
class CsPointAiRecord : public CsPoint
{
public:
    CsPointAiRecord();
    // Accepts an AI model point (type 5) only; any other source gives a
    // default point.
    explicit CsPointAiRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    // Card terminals or IED register of the point, computed from ProvPoint
    // and the cards of the open project's rack; never stored.
    QString channelText() const;

    int Id;
    int ProjectId;
    int DeviceId;
    int SeqId;
    QString ChannelName;
    QString ProvPoint;
    QString PointName;
    int Class;
    int Type;
    int Deadband;
    int IedType;
    int IedReference;
    int IedMaxEu;
    int IedRegNum;
    int IedScanType;
    int IsHex;
    int ValueType;
    double EngFactor;
    double EngOffset;
};

// Digital input point of a project (table CsPointDi). Type precedes Class in
// memory; each goes to its own column.
class CsPointDiRecord : public CsPoint
{
public:
    CsPointDiRecord();
    // Accepts a DI model point (type 6) only.
    explicit CsPointDiRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    QString channelText() const;

    int Id;
    int ProjectId;
    int DeviceId;
    int SeqId;
    QString ChannelName;
    QString ProvPoint;
    QString PointName;
    int Type;
    int Class;
    int IedType;
    QString IedMask;
    int IedRegNum;
    int IedScanType;
    int IsHex;
};

// Analogue output point of a project (table CsPointAo). There is no AO model
// point, so the converting constructor always gives a default point.
class CsPointAoRecord : public CsPoint
{
public:
    CsPointAoRecord();
    explicit CsPointAoRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    QString channelText() const;

    int Id;
    int ProjectId;
    int DeviceId;
    int SeqId;
    QString ChannelName;
    QString ProvPoint;
    QString PointName;
    int Device1;
    int Device2;
    int Offset;
};

// Digital output point of a project (table CsPointDo). Attribute 1 means the
// point drives a pair of output terminals. IsHex lives in memory only.
class CsPointDoRecord : public CsPoint
{
public:
    CsPointDoRecord();
    // Accepts a DO model point (type 8) only; IsHex is not copied.
    explicit CsPointDoRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    QString channelText() const;

    int Id;
    int ProjectId;
    int DeviceId;
    int SeqId;
    QString ChannelName;
    QString ProvPoint;
    QString PointName;
    int Attribute;
    int TimeTick;
    int Type;
    int IedDeviceNo;
    int IedOpType;
    QString IedStartAddr;
    int IedOnData;
    int IedOffData;
    int IedRegNum;
    int IedInvert;
    int IsHex;
};

// Accumulator point of a project (table CsPointAcc). Class lives in memory
// only; IedScanType defaults to 1.
class CsPointAccRecord : public CsPoint
{
public:
    CsPointAccRecord();
    // Accepts an ACC model point (type 9) only; Class is copied too.
    explicit CsPointAccRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    QString channelText() const;

    int Id;
    int ProjectId;
    int DeviceId;
    int SeqId;
    QString ChannelName;
    QString ProvPoint;
    QString PointName;
    int Class;
    int FrozenClass;
    int Type;
    int Deadband;
    int IedType;
    int IedRegNum;
    int IedScanType;
    int IsHex;
    int ValueType;
    double EngFactor;
    double EngOffset;
};
