#pragma once

#include "gcolumndef.h"

#include <QSet>
#include <QTableWidget>
#include <QVector>

#include <functional>

class CsPoint;
class GMeta;
class GProLineEdit;
class QAction;
class QComboBox;
class QMenu;
class QSpinBox;

// What the point tables of the configuration dialogs share: columns from a
// table section of the definition file, one row per point, cells written from
// the points by the columns' keys, one editor of each kind moved over the cell
// being edited, and the row actions (insert, delete, clear). Cells hold texts
// and, in checkbox columns, the ticked or the empty box; the dialogs read them
// back and write the points when they save.
class GPointTable : public QTableWidget
{
    Q_OBJECT

public:
    struct RowState
    {
        bool filled = false;
        CsPoint *point = nullptr;   // not owned; null beyond the owner's list
    };

    GPointTable(QWidget *parent, const char *name);
    ~GPointTable() override;

    const QList<GColumnDef> &columnDefs() const { return m_columns; }
    const QVector<RowState> &rowStates() const { return m_rows; }
    QString tableName() const { return m_tableName; }
    void setTableName(const QString &name);
    QString sectionName() const { return m_section; }
    int mode() const { return m_mode; }
    GMeta *owner() const { return m_owner; }

    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString &text);
    bool isTicked(int row, int col) const;
    void setTicked(int row, int col, bool ticked);
    // The value a save or a row move takes from a cell: a checkbox as 1 or 0,
    // a combo text as its option index (the text when it is none), else the
    // text.
    QVariant cellValue(int row, int col) const;
    // Shows a value in a cell by the column's kind: a number format, the
    // option at the index, the ticked or empty box, or the text.
    void setCellValue(int row, int col, const QVariant &value, const GColumnDef &def);
    // Hands the cells of the rows that were filled from a point to write,
    // with the cell's value (cellValue), for the dialogs' saves: only the
    // cells that differ from what the table showed when it was loaded (all
    // of a row that writesWholeRow names), so that a value the table only
    // blanked for display, or never showed, stays as the point holds it.
    void writeBack(const std::function<void(CsPoint *point, const GColumnDef &def, const QVariant &value)> &write) const;
    // Empties columns 1 and up of a row.
    virtual void clearRow(int row);
    // Whether a cell differs from what the table showed when it was loaded,
    // or an editor holds a text it has not taken yet.
    bool hasEdits() const;
    // Whether an edited text may go into the column (GColumnDef::accepts);
    // when it may not, the user is told under "Tips".
    static bool checkInput(const GColumnDef &def, const QString &text, QWidget *parent);

    void setColumnReadOnly(int col, bool readOnly);
    bool isColumnReadOnly(int col) const;
    void setRowReadOnly(int row, bool readOnly);
    bool isRowReadOnly(int row) const;

    // The cell whose editor is open (or was opened last).
    int editRow() const { return m_editRow; }
    int editColumn() const { return m_editCol; }
    // The same cell, when it still lies inside the table's rows and columns;
    // false when it does not.
    bool editedCell(int *row, int *col) const;
    GProLineEdit *lineEditor() const { return m_lineEdit; }
    QComboBox *comboEditor() const { return m_combo; }
    QSpinBox *spinEditor() const { return m_spin; }
    void hideEditors();

    static QPixmap tickedPicture();
    static QPixmap emptyPicture();

    // The colour of a cell's text (blue; the tables add their own rules).
    virtual QColor textColour(int row, int col) const;

public Q_SLOTS:
    virtual void dealOnInsert();
    virtual void dealOnAdd() {}
    virtual void dealOnDelete();
    virtual void dealOnClear();
    virtual void dealOnPaste() {}
    // Opens the editor of a cell, as a left click on it does.
    void OnClick(int row, int col);
    virtual void dealChangedVal() = 0;

Q_SIGNALS:
    void valueChanged(int row, int col);

protected:
    // Reads the section's columns and builds columns and rows.
    void loadColumns(GMeta *owner, const QString &section, int mode);
    void buildColumns();
    void fillTable();
    virtual int fixedRowCount() const = 0;
    virtual CsPoint *pointForRow(int row) const = 0;
    virtual void fillRow(int row, CsPoint *point);
    // The point's value for a column (its getter's value of the key).
    virtual QVariant pointValue(CsPoint *point, const GColumnDef &def) const;
    // The table definition file of the current language.
    static QString definitionFile();
    // Whether a click on the cell may open its editor (beyond the column's
    // own flags).
    virtual bool mayEdit(int row, int col) const;
    // Why a click on the cell opens no editor, shown beside the cell; empty
    // for no hint.
    virtual QString lockedCellHint(int, int) const { return QString(); }
    // Whether the row actions act (some tables only in their device form).
    virtual bool rowActionsAllowed() const { return true; }
    // The rows the row actions work on: rows 0 to this count - 1.
    virtual int actionRowCount() const { return fixedRowCount(); }
    // Whether the column's values are stored in an "@"-joined text (a typed
    // "@" is refused there).
    virtual bool isJoinedField(const GColumnDef &) const { return false; }
    // The column's input check, after the refusal of "@" in joined fields;
    // tells the user when it refuses.
    bool acceptsTyped(const GColumnDef &def, const QString &text);
    // A typed name of a name column (GNameRule) that the rule of every name
    // refuses is told to the user; false then. The name the cell held when
    // its editor opened is taken as it stands.
    bool acceptsName(const GColumnDef &def, const QString &text);
    // Whether a save writes every cell of the row, changed or not.
    virtual bool writesWholeRow(int) const { return false; }
    // Takes the cells' values as the loaded table shows them; called by each
    // table once its load is complete.
    void rememberLoadedValues();
    // A cell's value as the loaded table showed it.
    QVariant loadedValue(int row, int col) const { return m_loadedValues.value(row).value(col); }
    // Shows a cell's text colour again after rows changed around it.
    void repaintCells();
    // Whether a text left in the editor is taken when another cell is
    // clicked (else only Return takes it).
    virtual bool commitsOnLeave() const { return true; }
    // Whether a header click hides the editors.
    virtual bool headerClickHidesEditors() const { return true; }
    // Copies columns 1 and up of a row to another, carrying their values.
    void copyRow(int from, int to);
    // The nearest shown row above or below a row; the row itself when there
    // is none.
    int shownNeighbour(int row, bool up) const;
    // Moves the current cell one row up or down and opens its editor.
    void stepRow(int row, int col, bool up);

    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A drag with Control (copy) or Shift (add) held over an editable column
    // may be dropped in the same column only, where it changes nothing.
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    QList<GColumnDef> m_columns;
    QVector<RowState> m_rows;
    QString m_section;
    int m_mode = 0;
    GMeta *m_owner = nullptr;
    QString m_tableName;

private:
    void dealContextMenuRequested(const QPoint &pos);
    void cellClicked(int row, int col);

    QVector<QVector<QVariant>> m_loadedValues;
    QVector<bool> m_readOnlyColumns;
    QSet<int> m_readOnlyRows;
    QAction *m_insertAction;
    QAction *m_addAction;
    QAction *m_deleteAction;
    QAction *m_clearAction;
    QAction *m_pasteAction;
    QMenu *m_menu;
    GProLineEdit *m_lineEdit;
    QComboBox *m_combo;
    QSpinBox *m_spin;
    int m_editRow = -1;
    int m_editCol = -1;
    int m_dragColumn = -1;
    bool m_hiding = false;

protected:
    bool isHidingEditors() const { return m_hiding; }
};
