#pragma once

#include <QPixmap>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>

class CsPoint;
class GDoManualCommandDlg;

// One column of a point table as a "define:" line of the table definitions
// gives it: key@label@width@editable@shown@tool tip@editor definition.
struct GRealColumnDef
{
    QString key;
    QString label;
    int width = 0;
    bool shown = false;
    QString toolTip;
    bool combo = false;
    QStringList options;
    int valueType = 0;   // 0 text, 1 integer format, 3 floating-point format
    QString format;

    static GRealColumnDef fromFields(const QStringList &fields);
    // The text a value shows in a cell of this column.
    QString cellText(const QVariant &value) const;
};

// The value of a project point's field by its key ("ChannelName",
// "ProvPoint", "SeqNum", "EngFactor", ...); an invalid value for a key the
// point does not have.
QVariant realPointValue(CsPoint *point, const QString &key);

// A read-only table of the project's DNP3 points of one kind in the
// real-time monitor: the pool points that carry a source reference, with the
// source's attributes and the live values the communication thread reads.
// Its name ("table_ai", "table_di", "table_ao", "table_do", "table_acc")
// chooses the kind and the limits of its references.
class GRealTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Kind { Ai, Di, Ao, Do, Acc, None };

    GRealTable(QWidget *parent, const char *name);

    // Builds the columns from a section of the table definitions of the
    // current language and a row per used pool point of the open project.
    void loadTable(const QString &section, int mode);
    // Same, from an explicit definition file (tests).
    void loadTable(const QString &file, const QString &section, int mode);
    // One column of live values, joined by 0x07; the DI table shows the
    // states as coloured squares.
    void setColumnValues(int column, const QString &values);
    void setManualCommandDialog(GDoManualCommandDlg *dialog) { m_doDialog = dialog; }

    Kind kind() const { return m_kind; }
    QString text(int row, int column) const;
    int numRows() const { return rowCount(); }
    // -2: a channel reference whose pool point has no channel name; else the
    // index the reference resolves to, or -1.
    int referenceIndex(const QString &reference) const;
    int resolveReference(const QString &reference, Kind sourceKind) const;
    static QPixmap stateSquare(const QColor &colour);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onDoubleClick(int row, int column);
    void fillRow(int row, CsPoint *point);
    void refreshReferences(int row);
    void setCell(int row, int column, const QString &text);
    void paintRow(int row);
    QList<CsPoint *> pool(Kind kind) const;
    QList<CsPoint *> iedPoints(int ied, Kind kind) const;

    Kind m_kind = None;
    QString m_section;
    int m_mode = 0;
    QList<GRealColumnDef> m_columns;
    QList<CsPoint *> m_rows;
    GDoManualCommandDlg *m_doDialog = nullptr;   // not owned; outlives the table
};
