#pragma once

#include "gcolumndef.h"

#include <QList>
#include <QString>
#include <QStringList>

struct CsIedDeviceRecord;
class CsPoint;
struct CsProjectRecord;

// The real-time point list of one kind, computed without a widget: the
// monitor's point tables show it, and the printed point lists and the
// workbook's point-list sheets read its rows and cell texts, so that all
// three hold the same points in the same order with the same texts.
//
// The table name chooses the kind ("table_ai", "table_di", "table_ao",
// "table_do", "table_acc"); the columns come from a section of the table
// definitions. Of the project's pool of the kind the first 128 points (AI,
// DI, DO) or 64 (AO, ACC) are looked at, and every one that carries a source
// reference gives a row, in pool order. A cell holds the point's value for
// the column's key as its column shows it (GColumnDef::cellText).
//
// Column 1 names the point that feeds the row: a channel number n (point n of
// the project's pool) or XiY (point Y of the IED at place X of the rack).
// The signal name of column 2, and on the AI and ACC lists the engineering
// factor and offset, are taken from that point; a pool point without a name
// reads "Missing". A row that names no point it can find keeps its index in
// column 0 and nothing else. An AI row whose type names "acc" is fed from the
// accumulators, an ACC row whose type names "analog" from the analogue inputs.
class GRealPointList
{
public:
    enum Kind { Ai, Di, Ao, Do, Acc, None };

    static Kind kindOf(const QString &tableName);

    // ieds: the places of the rack's IED list in order, null for an empty
    // place. Without a project, or for another table name, there is no row.
    void load(const QString &tableName, const QString &file, const QString &section,
              const CsProjectRecord *project, const QList<CsIedDeviceRecord *> &ieds);

    Kind kind() const { return m_kind; }
    const QList<GColumnDef> &columns() const { return m_columns; }
    int numRows() const { return int(m_cells.size()); }
    int numCols() const { return int(m_columns.size()); }
    // Empty outside the list.
    QString text(int row, int col) const;
    // The pool point of a row.
    CsPoint *point(int row) const { return m_points.value(row); }

    // The index of the point that a reference names among the points of the
    // source kind, or -1 when it names none.
    int resolveReference(const QString &reference, Kind source) const;
    // As resolveReference for the list's own kind, but -2 for a channel
    // number within the colour limit whose pool point has no name.
    int referenceIndex(const QString &reference) const;

private:
    QList<CsPoint *> pool(Kind kind) const;
    QList<CsPoint *> iedPoints(int place, Kind kind) const;
    void fillRow(int row);

    Kind m_kind = None;
    const CsProjectRecord *m_project = nullptr;
    QList<CsIedDeviceRecord *> m_ieds;
    QList<GColumnDef> m_columns;
    QList<CsPoint *> m_points;
    QList<QStringList> m_cells;
};
