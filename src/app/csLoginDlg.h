#pragma once

#include "ui_csLoginDlg.h"

#include <QDialog>

// Form of the login dialog (csLoginDlg.ui): widgets and texts only.
class CSLoginDlg : public QDialog, public Ui::CSLoginDlg
{
    Q_OBJECT

public:
    explicit CSLoginDlg(QWidget *parent = nullptr, const char *name = nullptr,
                        bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
