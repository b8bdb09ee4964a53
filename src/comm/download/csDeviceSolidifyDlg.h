#pragma once

#include <QDialog>

namespace Ui {
class CSDeviceSolidifyDlg;
}

// Form of the configuration download and upload dialog: the status frame
// with its picture, the five buttons and the message pane below them.
class CSDeviceSolidifyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSDeviceSolidifyDlg(QWidget *parent = nullptr, const char *name = nullptr,
                                 bool modal = false, Qt::WindowFlags fl = {});
    ~CSDeviceSolidifyDlg() override;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;

    Ui::CSDeviceSolidifyDlg *ui;   // owned
};
