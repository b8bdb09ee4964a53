#pragma once

#include <functional>

class QKeyEvent;
class QTableWidget;
class QWidget;

// The keys of a table whose cells are edited in place: while a column is
// current, Escape, Return and Enter close the combo editor, and Up and Down
// call step with the current cell and the direction. True when the key was
// taken; the table handles any other key as usual.
bool takeCellEditorKey(QTableWidget *table, QWidget *combo, QKeyEvent *event,
                       const std::function<void(int row, int col, bool up)> &step);
