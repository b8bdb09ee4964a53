/*
 * Handles the closing and stepping keys for a table with a combo editor, acting on its current
 * cell.
 */
#include "gcelleditorkeys.h"

#include <QKeyEvent>
#include <QTableWidget>

bool takeCellEditorKey(QTableWidget *table, QWidget *combo, QKeyEvent *event,
                       const std::function<void(int row, int col, bool up)> &step)
{
    // This is -1 when no cell is current; the key is then left to the table.
    const int col = table->currentColumn();
    if (col < 0 || col >= table->columnCount())
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        combo->hide();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        step(table->currentRow(), col, event->key() == Qt::Key_Up);
        return true;
    default:
        return false;
    }
}
