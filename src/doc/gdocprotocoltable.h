#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// The rows of a protocol or configuration section as the protocol parameter
// table shows them, read without a widget: property, value and description
// per row, the stored values filled in row order (values joined by "@"),
// repeated groups expanded by their count rows. Define lines read
//   name @ default value @ description @ kind[!arguments] @ shown
// with the kinds text, textx (a group count), comboStr, comboInt and
// comboIntStr (options "key:label" separated by "$").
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
    struct RowDef
    {
        QString name;
        QString description;
        QString defaultValue;
        bool isCount = false;
        QString groupKey;
        bool inGroup = false;
        int groupIndex = -1;
        int kind = -1;        // 0 text, 1 combo, 2 textx
        int comboKind = -1;   // 0 comboStr, 1 comboInt, 2 comboIntStr
        QList<QPair<QString, QString>> options;
        QString optionLabel(const QString &key) const;
    };
    struct Cells
    {
        const RowDef *def = nullptr;
        QString name;
        QString value;
        QString description;
    };

    void parse(const QList<QStringList> &lines);
    void fillRows(const QString &values);
    QString memberName(const RowDef &def, const QString &key, int number) const;

    QList<RowDef> m_defs;
    QMap<QString, int> m_groupSizes;
    QMap<QString, int> m_groupBases;
    QList<Cells> m_cells;
};
