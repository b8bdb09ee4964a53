/*
 * Shows one kind of point as a read-only table and keeps its live columns current. loadTable reads
 * the point list, builds columns and rows from it and colours them; setColumnValues then replaces
 * one column at a time, matching values to rows by position. A double click on a DO row opens the
 * manual command dialog for that point, provided one was set. Both loading and live updates write
 * through setCell, which creates a missing cell on first use.
 */
#include "grealtable.h"

#include "gcolumnroles.h"
#include "gcommservices.h"
#include "gdomanualcommanddlg.h"
#include "gglobal.h"
#include "glanguagemanager.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor kIndexBackground(236, 233, 216);

} // namespace

GRealTable::GRealTable(QWidget *parent, const char *name) : QTableWidget(parent)
{
    setObjectName(QLatin1String(name));
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::cellDoubleClicked, this, &GRealTable::onDoubleClick);
}

void GRealTable::loadTable(const QString &section, int mode)
{
    m_mode = mode;
    m_list.load(objectName(),
                gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::TableConf) : QString(), section,
                gGlobal ? gGlobal->currentProject : nullptr, GCommServices::instance()->rackIeds());
    const QList<GColumnDef> &columns = m_list.columns();
    // This drops the cells and headers of the previous load but not the row and column counts, so
    // both are set again below.
    clear();
    setColumnCount(int(columns.size()));
    QStringList labels;
    for (int c = 0; c < columns.size(); ++c) {
        labels << columns[c].label;
        setColumnWidth(c, columns[c].width);
    }
    setHorizontalHeaderLabels(labels);
    for (int c = 0; c < columns.size(); ++c) {
        // Tooltips hang on the header items, which setHorizontalHeaderLabels has just created.
        if (!columns[c].toolTip.isEmpty())
            horizontalHeaderItem(c)->setToolTip(columns[c].toolTip);
        setColumnHidden(c, !columns[c].shown);
    }
    setRowCount(m_list.numRows());
    for (int r = 0; r < m_list.numRows(); ++r) {
        for (int c = 0; c < columns.size(); ++c)
            setCell(r, c, m_list.text(r, c));
        // Painted after its cells are filled, because the colour depends on the text of the
        // reference column.
        paintRow(r);
    }
}

QString GRealTable::text(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void GRealTable::setCell(int row, int column, const QString &text)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, cell);
    }
    cell->setText(text);
}

void GRealTable::paintRow(int row)
{
    // A lookup result of -2 turns the whole row black; in other rows column 0 is still black and
    // the rest blue.
    const bool black = m_list.referenceIndex(text(row, GRealColumns::Reference.column)) == -2;
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem *cell = item(row, c);
        if (!cell)
            continue;
        if (c == 0)
            cell->setBackground(kIndexBackground);
        cell->setForeground(black ? QColor(Qt::black) : (c == 0 ? QColor(Qt::black) : QColor(Qt::blue)));
    }
}

QPixmap GRealTable::stateSquare(const QColor &colour)
{
    QPixmap square(16, 16);
    square.fill(Qt::white);
    QPainter painter(&square);
    // A one-pixel white edge remains around the 14 by 14 fill.
    painter.fillRect(1, 1, 14, 14, colour);
    return square;
}

void GRealTable::setColumnValues(int column, const QString &values)
{
    if (column < 0 || column >= columnCount())
        return;
    const QStringList list = values.split(QChar(0x07));
    for (int r = 0; r < rowCount(); ++r) {
        if (kind() == GRealPointList::Di) {
            // A row past the end of the list gets an empty state, which is drawn grey like any
            // value other than "A" (red) or "B" (green).
            const QString v = r < list.size() ? list[r] : QString();
            const QColor colour = v == QLatin1String("A") ? QColor(0xff, 0, 0)
                                  : v == QLatin1String("B") ? QColor(0, 0xff, 0) : QColor(0x82, 0x82, 0x82);
            // Writing the cell's own text back changes nothing visible but creates a missing cell,
            // so item() below is not null.
            setCell(r, column, text(r, column));
            item(r, column)->setIcon(QIcon(stateSquare(colour)));
            item(r, column)->setData(Qt::UserRole, v);
        } else {
            // Two values for three rows leave "Unknown" in the third.
            setCell(r, column, r < list.size() ? list[r] : QStringLiteral("Unknown"));
        }
    }
}

void GRealTable::onDoubleClick(int row, int)
{
    if (kind() != GRealPointList::Do || !m_doDialog)
        return;
    using namespace GRealColumns;
    // The attribute and the pulse by the place of their options, in either
    // language.
    const QList<GColumnDef> &columns = m_list.columns();
    // Gives the position of the cell's text among the column's options, or -1 when the text is not
    // listed or the column does not exist.
    auto option = [&](int column) {
        return column < columns.size() ? int(columns[column].options.indexOf(text(row, column))) : -1;
    };
    m_doDialog->prepare(text(row, Index.column), text(row, SourceName.column),
                        option(DoAttribute.column) == GCpuColumns::SingleOption,
                        option(DoType.column) == VariablePulseOption);
    m_doDialog->exec();
}

void GRealTable::keyPressEvent(QKeyEvent *event)
{
    const int row = currentRow();
    if (currentColumn() >= 0) {
        switch (event->key()) {
        case Qt::Key_Up:
            if (row > 0)
                setCurrentCell(row - 1, currentColumn());
            return;
        case Qt::Key_Down:
            if (row < rowCount() - 1)
                setCurrentCell(row + 1, currentColumn());
            return;
        // Swallowed, so neither the base table nor a parent widget reacts to these keys while a
        // cell is current.
        case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter:
            return;
        default:
            break;
        }
    }
    QTableWidget::keyPressEvent(event);
}
