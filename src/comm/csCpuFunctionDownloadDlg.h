#pragma once

#include "ui_csCpuFunctionDownloadDlg.h"

#include <QDialog>

// Form of the function-table download: the widgets of csCpuFunctionDownloadDlg.ui and their texts.
class CSCpuFunctionDownloadDlg : public QDialog, public Ui::CSCpuFunctionDownloadDlg
{
    Q_OBJECT

public:
    explicit CSCpuFunctionDownloadDlg(QWidget *parent = nullptr, const char *name = nullptr,
                  bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
