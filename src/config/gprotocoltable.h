#pragma once

#include "gprotocolrows.h"

#include <QMap>
#include <QTableWidget>

class QComboBox;
class QLineEdit;

// The "Property", "Value", "Description" table of a device's protocol and
// configuration parameters. Its rows come from a section of a definition
// file; its values travel as one text, the values of the rows in row order
// joined by "@". A "textx" row counts the repetitions of the group of rows
// whose names hold its key.
class GProtocolTable : public QTableWidget
{
    Q_OBJECT

public:
    GProtocolTable(QWidget *parent, const char *name);
    ~GProtocolTable() override;

    void loadDefine(const QString &file, const QString &section, const QString &values);
    void fillRows(const QString &values);
    // The cell's text; a comboIntStr label is answered with its key.
    QString cellValue(int row, int col) const;
    // cellValue(r, 1) of every row joined by "@".
    QString joinedValues() const;
    // Whether a value differs from the load, or the line editor holds a text
    // not taken yet.
    bool isEdited() const;
    // Hides a row for its owner (a channel the card does not have): the row
    // stays hidden whenever the table is filled again.
    void keepRowHidden(int row);
    const QList<GProtocolRowDef *> &rowDefs() const { return m_rows; }

    QComboBox *comboEditor() const { return m_combo; }
    QLineEdit *lineEditor() const { return m_line; }
    int editRow() const { return m_editRow; }

public Q_SLOTS:
    void OnClick(int row, int col);
    void setComboBoxDataToCell(int index);
    void OnReturnPressed();
    void OnLostFocus();
    void OntextChanged(const QString &text);
    void OnDealTextx(const QString &oldValue, int row, int col);
    void OnScroll(int);

Q_SIGNALS:
    void valueChanged(int row, int col);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void parseSection();
    void setText(int row, int col, const QString &text);
    QString text(int row, int col) const;
    void hideEditors();
    void hideLine();
    void showRefusal(QWidget *parent, const GProtocolRowDef *def, const QString &typed);
    void applyHiddenRows();

    QComboBox *m_combo;
    QLineEdit *m_line;
    QList<GProtocolRowDef *> m_rows;
    QList<GProtocolRowDef *> m_templateRows;
    QList<GProtocolRowDef *> m_owned;
    QMap<GProtocolRowDef *, QString> m_groupMembers;
    QMap<QString, int> m_groupSizes;
    QMap<QString, int> m_groupBases;
    QString m_defineFile;
    QString m_section;
    int m_editRow = -1;
    bool m_refusedSinceEdit = false;
    QString m_loadedValues;
    QList<const GProtocolRowDef *> m_keptHidden;
};
