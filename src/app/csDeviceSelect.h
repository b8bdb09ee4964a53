#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

// Form of the list of the CPU cards of every project, to pick a network address.
class CSDeviceSelect : public QDialog
{
    Q_OBJECT

public:
    explicit CSDeviceSelect(QWidget *parent = nullptr, const char *name = nullptr,
                            bool modal = false, Qt::WindowFlags fl = {});

    QTableWidget *table;
    QPushButton *btn_Select;
    QPushButton *btn_Close;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
