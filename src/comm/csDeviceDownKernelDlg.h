#pragma once

#include "ui_csDeviceDownKernelDlg.h"

#include <QDialog>

// Form of the firmware flash: the widgets of csDeviceDownKernelDlg.ui and their texts.
class CSDeviceDownKernelDlg : public QDialog, public Ui::CSDeviceDownKernelDlg
{
    Q_OBJECT

public:
    explicit CSDeviceDownKernelDlg(QWidget *parent = nullptr, const char *name = nullptr,
                  bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
