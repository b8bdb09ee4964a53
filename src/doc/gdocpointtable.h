#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class CsPoint;
class CsProjectRecord;
class GIedDevice;
class GRtuDevice;

// Point lists as the point tables show them, read without a widget: the
// columns come from a section of the table definitions (one per define line,
//   key @ label @ width @ editable @ shown @ tool tip @ editor),
// the cells are the points' values for the columns' keys as text.
class GDocPointTable
{
public:
    enum Kind { Ai, Di, Ao, Do, Acc };

    int numRows() const { return int(m_rows.size()); }
    int numCols() const { return int(m_columns.size()); }
    // Empty outside the table.
    QString text(int row, int col) const;
    // Whether a checkbox column shows its ticked box in the row.
    bool isChecked(int row, int col) const;

    // The CPU card's point list of the kind, as the real-time point table
    // lists it: the project's pool points that are assigned to a card input,
    // the signal name (and the engineering scaling) taken from the point that
    // feeds each row. rtu gives the IEDs that rows may name; may be null.
    void loadRealTable(Kind kind, const QString &section, const CsProjectRecord &project, const GRtuDevice *rtu);
    // One list of an IED or power meter: its points from row 0 and blank
    // rows after them up to the list's fixed length (AI and ACC 64, DI and
    // DO 128); a 32-bit register's partner row reads "Paired With : n".
    void loadIedTable(Kind kind, const QString &section, const GIedDevice *ied);

    // The value of a point field by the key of a definition line; invalid for
    // a key the kind does not know or a null point.
    static QVariant pointValue(Kind kind, const CsPoint *point, const QString &key);

private:
    struct Column
    {
        QString key;
        int kind = -1;        // 0 text, 1 checkbox, 2 combo, ...
        QStringList options;
        QString format;
        int valueType = 0;    // 0 plain, 1 integer format, 3 real format
    };

    bool readColumns(const QString &section);
    QString cellText(const Column &column, const QVariant &value) const;
    void fillRow(int row, Kind kind, const CsPoint *point);

    QList<Column> m_columns;
    QList<QStringList> m_rows;
    QList<QList<bool>> m_checked;
};
