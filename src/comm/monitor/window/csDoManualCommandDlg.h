#pragma once

#include "ui_csDoManualCommandDlg.h"

#include <QDialog>

// Form of the manual DO command dialog: the widgets of
// csDoManualCommandDlg.ui and their texts.
class CSDoManualCommandDlg : public QDialog, public Ui::CSDoManualCommandDlg
{
    Q_OBJECT

public:
    explicit CSDoManualCommandDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                                  Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
