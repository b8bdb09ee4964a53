/*
 * Builds the grid of one point list in memory, as cell texts and a parallel grid of ticks, for
 * output without a widget. loadIedTable reads the columns, fills a fixed number of rows and then
 * marks the partner rows of 32-bit registers; text() and isChecked() read the result and accept
 * positions outside it.
 */
#include "gdocpointtable.h"

#include "csieddevicerecord.h"
#include "cspoint.h"
#include "gcolumnroles.h"
#include "gieddevice.h"
#include "gpointaccess.h"
#include "gproobject.h"

#include <QCoreApplication>

namespace {

// Points into the record, so the list is valid as long as the record is. Null gives a table of
// blank rows.
const QList<CsPoint *> *iedList(GDocPointTable::Kind kind, const CsIedDeviceRecord *record)
{
    if (!record)
        return nullptr;
    switch (kind) {
    case GDocPointTable::Ai:  return &record->aiPoints;
    case GDocPointTable::Di:  return &record->diPoints;
    case GDocPointTable::Do:  return &record->doPoints;
    case GDocPointTable::Acc: return &record->accPoints;
    }
    return nullptr;
}

} // namespace

void GDocPointTable::loadIedTable(Kind kind, const QString &section, const GIedDevice *ied)
{
    m_columns = readColumnDefs(GProObject::tableDefinitionFile(), section);
    // Cleared before the column check, so a section without columns leaves an empty table rather
    // than the previous one.
    m_rows.clear();
    m_checked.clear();
    if (m_columns.isEmpty())
        return;
    const QList<CsPoint *> *points = iedList(kind, ied ? ied->getRecord() : nullptr);
    const int rows = kind == Di || kind == Do ? 128 : 64;
    for (int row = 0; row < rows; ++row) {
        CsPoint *point = points && row < points->size() ? points->at(row) : nullptr;
        QStringList &cells = m_rows.emplace_back();
        QList<bool> &checked = m_checked.emplace_back();
        for (const GColumnDef &column : std::as_const(m_columns)) {
            const QVariant value = getPointValue(point, column.key.toLatin1().constData());
            cells << (point ? column.cellText(value) : QString());
            checked << (column.kind == GColumnDef::CheckBox && value.toInt() != 0);
        }
    }
    // The second register of a 32-bit value belongs to the row before it.
    const int type = GIedColumns::RegisterType.column;
    const int number = GIedColumns::Register.column;
    for (int row = 0; row < rows; ++row) {
        // If row index 4 holds register 100 as a 32-bit type, the row with register 101 gets
        // "Paired With : 5". That text replaces the partner's type, so a partner further down does
        // not start a pair of its own.
        if (!text(row, type).contains(QLatin1String("32 bit"), Qt::CaseInsensitive))
            continue;
        const int partner = text(row, number).toInt() + 1;
        for (int other = 0; other < rows; ++other) {
            if (text(other, number).toInt() == partner && m_columns.size() > type) {
                m_rows[other][type] = QCoreApplication::translate("GIedDeviceTable", "Paired With : %1").arg(row + 1);
                break;
            }
        }
    }
}

QString GDocPointTable::text(int row, int col) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    // value() gives an empty string for a column outside the row.
    return m_rows.at(row).value(col);
}

bool GDocPointTable::isChecked(int row, int col) const
{
    if (row < 0 || row >= m_checked.size())
        return false;
    return m_checked.at(row).value(col, false);
}
