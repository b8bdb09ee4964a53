#pragma once

#include "ui_csProjectPropertyDlg.h"

#include <QDialog>

// Form of the project property dialog (csProjectPropertyDlg.ui): widgets and
// texts only.
class CSProjectPropertyDlg : public QDialog, public Ui::CSProjectPropertyDlg
{
    Q_OBJECT

public:
    explicit CSProjectPropertyDlg(QWidget *parent = nullptr, const char *name = nullptr,
                                  bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
