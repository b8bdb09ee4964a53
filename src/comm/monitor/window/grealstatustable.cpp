/*
 * Fills a three-column table with the property rows of one definition section and writes polled
 * values over their defaults. Row r, definition r and value r belong together, so hidden rows
 * still take up a place in the joined text. The last text is remembered, which lets a reload from
 * another file show the same values.
 */
#include "grealstatustable.h"

#include "gprotocolrows.h"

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
    m_values.clear();
    m_rows = readProtocolSection(file, section).rows;
    setRowCount(int(m_rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const GProtocolRowDef &def = m_rows.at(r);
        const QStringList texts = {def.name, def.shownValue(def.defaultValue), def.description};
        for (int c = 0; c < 3; ++c) {
            auto *cell = new QTableWidgetItem(texts[c]);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, c, cell);
        }
        setRowHidden(r, !def.shown);
    }
    fillRows(values);
}

void GRealStatusTable::fillRows(const QString &values)
{
    // An empty text would split into one empty value and overwrite row 0, so the rows are left
    // alone instead.
    if (values.isEmpty())
        return;
    m_values = values;
    const QStringList list = values.split(QLatin1Char('@'));
    // With three rows, "5@7" sets rows 0 and 1 and leaves row 2 as it was.
    for (int r = 0; r < rowCount() && r < list.size(); ++r)
        if (QTableWidgetItem *cell = item(r, 1))
            cell->setText(m_rows.at(r).shownValue(list[r]));
}

void GRealStatusTable::reloadDefine(const QString &file)
{
    setHorizontalHeaderLabels({tr("Property"), tr("Value"), tr("Description")});
    // A copy is needed: loadDefine clears m_values before it fills the rows, and would empty its
    // own argument.
    const QString values = m_values;
    loadDefine(file, m_section, values);
}

QString GRealStatusTable::value(int row) const
{
    const QTableWidgetItem *cell = item(row, 1);
    return cell ? cell->text() : QString();
}
