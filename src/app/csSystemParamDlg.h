#pragma once

#include "ui_csSystemParamDlg.h"

#include <QDialog>

// Form of the system-parameter dialog (csSystemParamDlg.ui): the language,
// and three tabs for the maintenance connection, the meter connection and the
// real-time settings, whose pages the working class places into frame5,
// frame6 and frame7.
class CSSystemParamDlg : public QDialog, public Ui::CSSystemParamDlg
{
    Q_OBJECT

public:
    explicit CSSystemParamDlg(QWidget *parent = nullptr, const char *name = nullptr,
                              bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
