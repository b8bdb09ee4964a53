#pragma once

#include "gcommformdialog.h"
#include "ui_csPMDownloadDlg.h"

// Form of the power-meter and AC-card MODBUS downloads: the widgets of csPMDownloadDlg.ui and their texts.
class CSPMDownloadDlg : public GCommFormDialog, public Ui::CSPMDownloadDlg
{
    Q_OBJECT

public:
    explicit CSPMDownloadDlg(QWidget *parent = nullptr, const char *name = nullptr,
                  bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    void languageChange() override;
};
