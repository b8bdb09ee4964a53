#pragma once

#include "cspoint.h"

#include <QList>
#include <QString>

class QSqlQuery;

// Setup rows of an IED or power meter: one MODBUS register write each, which
// the RTU sends to the device to set it up. A record keeps exactly 120 of them
// in memory; their content lives in two "@"-joined texts of the record's row
// (the names in ConfigParam4, five numbers a row in ConfigChsParam4). The rows
// have no table: their database operations do nothing and succeed.
//
// IedFuncCode: 1 write multiple registers (function 16), 2 write single
// register (6), 3 write single coil (5), 0 a free row. IsHex and IsHexV show
// the register number and the value in hexadecimal.

// A setup row of a device placed in a project, type 10; made from a model's
// row (type 11) only.
class CsIedSetupRecord : public CsPoint
{
public:
    CsIedSetupRecord();
    explicit CsIedSetupRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    int ProjectId;
    int DeviceId;
    int SeqId;
    QString RegName;
    int IedRegNum;
    int IedRegValue;
    int IedFuncCode;
    int IsHex;
    int IsHexV;
};

// A setup row of a library model, type 11; made from a device's row (type 10)
// only.
class CsIedSetupModelRecord : public CsPoint
{
public:
    CsIedSetupModelRecord();
    explicit CsIedSetupModelRecord(CsPoint *source);

    bool remove(QSqlQuery *query, int id) override;
    bool load(int id, QSqlQuery *query) override;
    int newId(QSqlQuery *query) override;
    bool insert(int id, QSqlQuery *query) override;
    bool update(QSqlQuery *query) override;
    int type() override;
    CsPoint *clone() override;

    int ModelId;
    int SeqId;
    QString RegName;
    int IedRegNum;
    int IedRegValue;
    int IedFuncCode;
    int IsHex;
    int IsHexV;
};

// The setup texts of a model or device row and the 120 rows they describe.
namespace CsSetupRows {

constexpr int kRowCount = 120;
constexpr int kNumbersPerRow = 5;

// Distributes the names and numbers over the rows, from row 0: row k takes
// name k and numbers 5k to 5k+4 (missing or non-numeric numbers read 0). At
// most 120 names are taken; an empty names text fills row 0 with an empty
// name. Returns the number of rows that received a name.
int read(const QList<CsPoint *> &rows, const QString &names, const QString &numbers);

// Rebuilds the texts from the rows in list order up to the first free row
// (trimmed name empty or IedFuncCode 0), and clears that row and every row
// after it. Names are written trimmed; an "@" in a name, which would split it
// in two and shift every later row against its numbers, is written as "_".
void write(const QList<CsPoint *> &rows, QString &names, QString &numbers);

} // namespace CsSetupRows
