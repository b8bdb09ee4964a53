#pragma once

#include "gprotocolrows.h"

#include <QList>
#include <QString>

// The rows of a protocol or configuration section as the protocol parameter
// table shows them, read without a widget: property, value and description
// per row (see GProtocolRowDef), the stored values filled in row order
// (values joined by "@"), repeated groups expanded by their count rows.
class GDocProtocolTable
{
public:
    // A missing file or section leaves the table without rows.
    void loadDefine(const QString &file, const QString &section, const QString &values);

    int numRows() const { return int(m_cells.size()); }
    // The text a cell shows: column 1 of a list row gives the option's label.
    QString text(int row, int col) const;
    // The cell's text; column 1 of a comboIntStr row gives the option's key.
    QString cellValue(int row, int col) const;

private:
    struct Cells
    {
        const GProtocolRowDef *def = nullptr;
        QString name;
        QString value;
        QString description;
    };

    void fillRows(const QString &values);
    QString memberName(const GProtocolRowDef &def, const QString &key, int number) const;

    GProtocolSection m_section;
    QList<Cells> m_cells;
};
