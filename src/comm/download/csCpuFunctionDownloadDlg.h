#pragma once

#include "gcommformdialog.h"
#include "ui_csCpuFunctionDownloadDlg.h"

// Form of the function-table download: the widgets of csCpuFunctionDownloadDlg.ui and their texts.
class CSCpuFunctionDownloadDlg : public GCommFormDialog, public Ui::CSCpuFunctionDownloadDlg
{
    Q_OBJECT

public:
    explicit CSCpuFunctionDownloadDlg(QWidget *parent = nullptr, const char *name = nullptr,
                  bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    void languageChange() override;
};
