// IED setup rows and the codec of the setup texts.
#include "cssetuprow.h"

#include "gdbutil.h"

#include <QStringList>

namespace {

// The row codes choose the static_cast applied to a CsPoint pointer, so each must stay tied to the
// class whose type() returns it; a mismatch would read the row through the wrong layout.
constexpr int kDeviceRowType = 10;
constexpr int kModelRowType = 11;

// The content fields shared by both kinds of row.
struct SetupContent {
    // These pointers reach into the row itself and own nothing: a write through them changes the
    // row, and they are valid only as long as it lives.
    QString *regName;
    int *values[CsSetupRows::kNumbersPerRow];
};

// Returns false for a null row or another type and leaves content unset, so callers must test the
// result before they follow a pointer. The brace order below is also the order of the five numbers
// in the text, so changing it changes how stored texts are read.
bool contentOf(CsPoint *row, SetupContent &content)
{
    if (!row)
        return false;
    if (row->type() == kDeviceRowType) {
        auto *r = static_cast<CsIedSetupRecord *>(row);
        content = {&r->RegName, {&r->IedRegNum, &r->IedRegValue, &r->IedFuncCode, &r->IsHex, &r->IsHexV}};
        return true;
    }
    if (row->type() == kModelRowType) {
        auto *r = static_cast<CsIedSetupModelRecord *>(row);
        content = {&r->RegName, {&r->IedRegNum, &r->IedRegValue, &r->IedFuncCode, &r->IsHex, &r->IsHexV}};
        return true;
    }
    return false;
}

void clearContent(const SetupContent &content)
{
    // The const applies to the pointers, not to the row fields behind them, which are emptied
    // here. The row's ids are not part of the content and keep their values.
    content.regName->clear();
    for (int *value : content.values)
        *value = 0;
}

// A device's row and a model's row carry the same register write.
template <class To, class From>
void copySetupValues(To &to, const From &from)
{
    to.RegName = from.RegName;
    to.IedRegNum = from.IedRegNum;
    to.IedRegValue = from.IedRegValue;
    to.IedFuncCode = from.IedFuncCode;
    to.IsHex = from.IsHex;
    to.IsHexV = from.IsHexV;
}

} // namespace

// --- device row -------------------------------------------------------------

CsIedSetupRecord::CsIedSetupRecord()
    : ProjectId(0), DeviceId(0), SeqId(0), IedRegNum(0), IedRegValue(0), IedFuncCode(0), IsHex(0),
      IsHexV(0)
{
}

// Delegating first zeroes every number, so a null source or one of another type leaves a valid
// free row. The ids stay 0 in any case, because only the content is copied.
CsIedSetupRecord::CsIedSetupRecord(CsPoint *source)
    : CsIedSetupRecord()
{
    if (!source || source->type() != kModelRowType)
        return;
    copySetupValues(*this, *static_cast<const CsIedSetupModelRecord *>(source));
}

bool CsIedSetupRecord::remove(QSqlQuery *, int) { return true; }
bool CsIedSetupRecord::load(int, QSqlQuery *) { return true; }
int CsIedSetupRecord::newId(QSqlQuery *) { return 1; }
bool CsIedSetupRecord::insert(int, QSqlQuery *) { return true; }
bool CsIedSetupRecord::update(QSqlQuery *) { return true; }
int CsIedSetupRecord::type() { return kDeviceRowType; }
CsPoint *CsIedSetupRecord::clone() { return new CsIedSetupRecord(this); }

// --- model row --------------------------------------------------------------

CsIedSetupModelRecord::CsIedSetupModelRecord()
    : ModelId(0), SeqId(0), IedRegNum(0), IedRegValue(0), IedFuncCode(0), IsHex(0), IsHexV(0)
{
}

CsIedSetupModelRecord::CsIedSetupModelRecord(CsPoint *source)
    : CsIedSetupModelRecord()
{
    if (!source || source->type() != kDeviceRowType)
        return;
    copySetupValues(*this, *static_cast<const CsIedSetupRecord *>(source));
}

bool CsIedSetupModelRecord::remove(QSqlQuery *, int) { return true; }
bool CsIedSetupModelRecord::load(int, QSqlQuery *) { return true; }
int CsIedSetupModelRecord::newId(QSqlQuery *) { return 1; }
bool CsIedSetupModelRecord::insert(int, QSqlQuery *) { return true; }
bool CsIedSetupModelRecord::update(QSqlQuery *) { return true; }
int CsIedSetupModelRecord::type() { return kModelRowType; }
CsPoint *CsIedSetupModelRecord::clone() { return new CsIedSetupModelRecord(this); }

// --- setup texts ------------------------------------------------------------

namespace CsSetupRows {

int read(const QList<CsPoint *> &rows, const QString &names, const QString &numbers)
{
    const QStringList nameFields = GDb::splitParams(names);
    const QStringList numberFields = GDb::splitParams(numbers);
    // The shortest limit wins: 3 names with 120 rows fill rows 0 to 2, and rows from 3 on keep
    // what they held.
    const int count = qMin(qMin(int(nameFields.size()), kRowCount), int(rows.size()));
    int filled = 0;
    for (int k = 0; k < count; ++k) {
        SetupContent content;
        // A skipped row still uses up its index, so later rows stay matched to their own name and
        // numbers; it is only left out of the returned count.
        if (!contentOf(rows.at(k), content))
            continue;
        *content.regName = nameFields.at(k);
        // Row 2, for example, takes number fields 10 to 14.
        for (int n = 0; n < kNumbersPerRow; ++n)
            *content.values[n] = GDb::decimalAt(numberFields, kNumbersPerRow * k + n);
        ++filled;
    }
    return filled;
}

void write(const QList<CsPoint *> &rows, QString &names, QString &numbers)
{
    QStringList nameFields;
    QStringList numberFields;
    int k = 0;
    // With rows 0 and 1 in use, row 2 free and row 3 in use, the texts get two names and ten
    // numbers, and rows 2 and 3 are then cleared.
    for (; k < rows.size(); ++k) {
        SetupContent content;
        if (!contentOf(rows.at(k), content))
            break;
        const QString name = content.regName->trimmed();
        // Index 2 is IedFuncCode in the order set by contentOf().
        const int funcCode = *content.values[2];
        if (name.isEmpty() || funcCode == 0)
            break;
        // The replacement works on a copy, so the row in memory keeps its name as entered.
        nameFields << QString(name).replace(QLatin1Char('@'), QLatin1Char('_'));
        for (int *value : content.values)
            numberFields << QString::number(*value);
    }
    // Continues at the row that stopped the first loop, so the rows in memory end where the texts
    // do. Null rows and other types are passed over.
    for (; k < rows.size(); ++k) {
        SetupContent content;
        if (contentOf(rows.at(k), content))
            clearContent(content);
    }
    names = GDb::joinParams(nameFields);
    numbers = GDb::joinParams(numberFields);
}

} // namespace CsSetupRows
