#pragma once

#include "cspoint.h"

#include <QString>

class QSqlQuery;

// Points of a device model of the component library (IEDs and power meters).
// Every device placed from the model receives one project point per model
// point; converting constructors join the two: a model point is built from the
// project point of the same kind only (AI from type 0, DI from 1, DO from 3,
// ACC from 4), any other source gives a default point. There is no AO model
// point (type 7 has no class).
//
// Values are written as text: integers in decimal, factors with six
// significant digits. update never changes Id, ModelId or SeqId.

// Analogue input point of a model (table CsPointAiModel), type 5.
class CsPointAiModelRecord : public CsPoint
{
public:
    CsPointAiModelRecord();
    explicit CsPointAiModelRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    int Id;
    int ModelId;
    int SeqId;
    int Class;
    int Type;
    int Deadband;
    QString ChannelName;
    QString ProvPoint;
    QString PointName;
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

// Digital input point of a model (table CsPointDiModel), type 6.
class CsPointDiModelRecord : public CsPoint
{
public:
    CsPointDiModelRecord();
    explicit CsPointDiModelRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    int Id;
    int ModelId;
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

// Digital output point of a model (table CsPointDoModel), type 8. IsHex lives
// in memory only and reads 0 after the model is loaded again.
class CsPointDoModelRecord : public CsPoint
{
public:
    CsPointDoModelRecord();
    explicit CsPointDoModelRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    int Id;
    int ModelId;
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

// Accumulator point of a model (table CsPointAccModel), type 9. Class lives
// in memory only; IedScanType defaults to 1.
class CsPointAccModelRecord : public CsPoint
{
public:
    CsPointAccModelRecord();
    explicit CsPointAccModelRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    int Id;
    int ModelId;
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
