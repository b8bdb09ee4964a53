#pragma once

#include <QDialog>
#include <QTableWidget>

class QPushButton;

// The protocol list: rows painted alternately grey and white.
class GProtocolSetTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit GProtocolSetTable(QWidget *parent = nullptr, const char *name = nullptr);
};

// The protocol list dialog: the protocols of the project database with their
// descriptions and the "Multi-unit" and "Template" flags, which the user may
// change; the names stay as they are.
class GProtocolDlg : public QDialog
{
    Q_OBJECT

public:
    explicit GProtocolDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags fl = {});

    GProtocolSetTable *table() const { return m_table; }

public Q_SLOTS:
    void dealOnBtnConfirm();
    void dealOnBtnExit();
    void languageChange();

protected:
    void changeEvent(QEvent *event) override;

private:
    void loadRows();
    void setFlag(int row, int col, bool on);
    bool flag(int row, int col) const;

    GProtocolSetTable *m_table;
    QPushButton *m_confirm;
    QPushButton *m_exit;
};
