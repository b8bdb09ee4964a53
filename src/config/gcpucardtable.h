#pragma once

#include "gpointtable.h"

// A point table of the CPU card dialog: the open project's pool points of one
// kind, one row per pool position, column 0 the DNP3 index. Column 1 holds a
// row's source reference: a channel number n (pool position n - 1) or "dim"
// (point m of the IED at rack position d); column 2 shows the source's name.
// In the DO table column 3 says whether the output is single or a pair.
class GCpuCardTable : public GPointTable
{
    Q_OBJECT

public:
    enum Kind { NoKind = -1, Ai = 0, Di, Ao, Do, Acc };

    GCpuCardTable(QWidget *parent, const char *name);

    void loadTable(GMeta *owner, const QString &section, int unused, int mode, const QString &indexPrefix);

    // 2 for the IED form ("i" in the text), else 1.
    static int referenceForm(const QString &text);
    // The IED position of an IED-form text, -1 when it is none.
    static int iedIndex(const QString &text);
    // The position of the referenced point in the list of the kind, -1 when
    // the reference does not resolve.
    int resolveReference(const QString &text, int form, Kind kind) const;
    // resolveReference for the table's own kind with the painting limits;
    // -2 for an own channel without a name.
    int referenceIndex(const QString &text, int form) const;
    void showReferencedName(int row, int col, int position, int iedPosition, int form, Kind kind);
    void refreshReferences();
    bool canBeSingle(int row, const QString &reference) const;
    bool canBePaired(int row, const QString &reference) const;

    Kind kind() const { return kindOfTable(m_tableName); }
    static Kind kindOfTable(const QString &tableName);

    QColor textColour(int row, int col) const override;
    // Whether the row's source reference resolves (the row is a point of
    // the list).
    bool hasSource(int row) const;

public Q_SLOTS:
    void dealChangedVal() override;

protected:
    int fixedRowCount() const override;
    CsPoint *pointForRow(int row) const override;
    void fillRow(int row, CsPoint *point) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A row without a source takes only its source and its type (which
    // says where the source is looked for).
    bool mayEdit(int row, int col) const override;
    QString lockedCellHint(int row, int col) const override;
    // A row that was blank at load and has a source now is written whole:
    // it shows what its point holds and what the user set.
    bool writesWholeRow(int row) const override;

private:
    // The kind a row takes its source from (cross-kind for AI and ACC rows).
    Kind sourceKind(int row) const;
    Kind sourceKindForType(int typeIndex) const;
    void commitReference(int row, int col, const QString &text);
    void commitType(int row, int col);
    void commitAttribute(int row, int col);
    bool isPaired(int row) const;
    bool pairedAt(const QString &reference) const;
    void shiftStep(int row, int col, bool up);
    // Shows what the point of a row without a source holds, before the row
    // takes a source; the type the user chose stays.
    void showPointOf(int row);
    // The card terminals of the row's source, from its cells.
    void showTerminals(int row);
    int columnOfKey(const char *key) const;

    QString m_indexPrefix;
    QVector<bool> m_blankAtLoad;
};

// The pool and IED point lists the references name, as the open project and
// its rack hold them.
namespace GPointSources {

// The open project's pool list of the kind; empty without an open project.
QList<CsPoint *> poolList(int kind);
// The point list of the kind of the IED at rack position index; empty when
// there is none.
QList<CsPoint *> iedList(int iedPosition, int kind, bool *found = nullptr);
// The kind of the card in a rack slot, empty when the slot is empty or there
// is no rack.
QString cardKindAt(int slot);

} // namespace GPointSources
