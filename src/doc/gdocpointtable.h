#pragma once

#include "gcolumndef.h"

#include <QList>
#include <QString>
#include <QStringList>

class GIedDevice;

// A point list of an IED or power meter as the IED point table shows it,
// read without a widget: the columns of a section of the table definitions,
// the cells the points' values for the columns' keys (GColumnDef::cellText).
class GDocPointTable
{
public:
    enum Kind { Ai, Di, Do, Acc };

    int numRows() const { return int(m_rows.size()); }
    int numCols() const { return int(m_columns.size()); }
    // Empty outside the table.
    QString text(int row, int col) const;
    // Whether a checkbox column shows its ticked box in the row.
    bool isChecked(int row, int col) const;

    // The device's points of the kind from row 0 and blank rows after them
    // up to the list's fixed length (AI and ACC 64, DI and DO 128); a 32-bit
    // register's partner row reads "Paired With : n".
    void loadIedTable(Kind kind, const QString &section, const GIedDevice *ied);

private:
    QList<GColumnDef> m_columns;
    QList<QStringList> m_rows;
    QList<QList<bool>> m_checked;
};
