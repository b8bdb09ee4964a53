#pragma once

#include "grealpointlist.h"

#include <QPixmap>
#include <QTableWidget>

class GDoManualCommandDlg;

// A read-only table of the project's DNP3 points of one kind in the
// real-time monitor: it shows the real-time point list of its kind
// (GRealPointList), draws the rows whose pool source has no name in black,
// and takes the live values the communication thread reads. Its name
// ("table_ai", "table_di", "table_ao", "table_do", "table_acc") chooses the
// kind.
class GRealTable : public QTableWidget
{
    Q_OBJECT

public:
    using Kind = GRealPointList::Kind;

    GRealTable(QWidget *parent, const char *name);

    // Builds the columns from a section of the table definitions of the
    // current language and a row per used pool point of the open project.
    void loadTable(const QString &section, int mode);
    // One column of live values, joined by 0x07; the DI table shows the
    // states as coloured squares.
    void setColumnValues(int column, const QString &values);
    void setManualCommandDialog(GDoManualCommandDlg *dialog) { m_doDialog = dialog; }

    Kind kind() const { return m_list.kind(); }
    QString text(int row, int column) const;
    int numRows() const { return rowCount(); }
    int referenceIndex(const QString &reference) const { return m_list.referenceIndex(reference); }
    static QPixmap stateSquare(const QColor &colour);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onDoubleClick(int row, int column);
    void setCell(int row, int column, const QString &text);
    void paintRow(int row);

    GRealPointList m_list;
    int m_mode = 0;
    GDoManualCommandDlg *m_doDialog = nullptr;   // not owned; outlives the table
};
