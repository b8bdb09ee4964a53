#pragma once

#include "gcommformdialog.h"
#include "ui_csDeviceDownKernelDlg.h"

// Form of the firmware flash: the widgets of csDeviceDownKernelDlg.ui and their texts.
class CSDeviceDownKernelDlg : public GCommFormDialog, public Ui::CSDeviceDownKernelDlg
{
    Q_OBJECT

public:
    explicit CSDeviceDownKernelDlg(QWidget *parent = nullptr, const char *name = nullptr,
                  bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    void languageChange() override;
};
