/*
 * Shows a definition section as read-only rows of property, value and description, and overlays
 * the value column with a list joined by "@". Values belong to rows by position only, so the list
 * has to follow the order of the definition lines.
 */
#include "grealstatustable.h"

#include "gconfreader.h"

#include <QHeaderView>

GRealStatusTable::GRealStatusTable(QWidget *parent, const char *name) : QTableWidget(parent)
{
    setObjectName(QLatin1String(name));
    setColumnCount(3);
    setHorizontalHeaderLabels({tr("Property"), tr("Value"), tr("Description")});
    setColumnWidth(0, 180);
    setColumnWidth(1, 120);
    setColumnWidth(2, 800);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void GRealStatusTable::loadDefine(const QString &file, const QString &section, const QString &values)
{
    m_section = section;
    QList<QStringList> lines;
    readConfSection(file, section, lines);
    // Lines beyond the first 100 are dropped.
    setRowCount(int(qMin<qsizetype>(lines.size(), 100)));
    for (int r = 0; r < rowCount(); ++r) {
        const QStringList &fields = lines[r];
        const QStringList texts = {fields.value(0), fields.value(1), fields.value(2)};
        for (int c = 0; c < 3; ++c) {
            auto *cell = new QTableWidgetItem(texts[c]);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, c, cell);
        }
        // A fifth field starting with "0" hides the row; a missing one leaves it visible. A hidden
        // row still takes its place in the value list.
        setRowHidden(r, fields.value(4).startsWith(QLatin1Char('0')));
    }
    fillRows(values);
}

// Rows without a value keep their text: "5@7" on three rows changes the first two, and an empty
// string changes none.
void GRealStatusTable::fillRows(const QString &values)
{
    if (values.isEmpty())
        return;
    const QStringList list = values.split(QLatin1Char('@'));
    for (int r = 0; r < rowCount() && r < list.size(); ++r)
        if (QTableWidgetItem *cell = item(r, 1))
            cell->setText(list[r]);
}

void GRealStatusTable::reloadDefine(const QString &file)
{
    // The values are collected before loadDefine() replaces the cells, then put back by row number
    // under the new texts.
    QStringList values;
    for (int r = 0; r < rowCount(); ++r)
        values << value(r);
    setHorizontalHeaderLabels({tr("Property"), tr("Value"), tr("Description")});
    loadDefine(file, m_section, values.join(QLatin1Char('@')));
}

QString GRealStatusTable::value(int row) const
{
    const QTableWidgetItem *cell = item(row, 1);
    return cell ? cell->text() : QString();
}
