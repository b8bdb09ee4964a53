#pragma once

#include "ui_csDeviceSelect.h"

#include <QDialog>

// Form of the list of the CPU cards of every project, to pick a network
// address (csDeviceSelect.ui).
class CSDeviceSelect : public QDialog, public Ui::CSDeviceSelect
{
    Q_OBJECT

public:
    explicit CSDeviceSelect(QWidget *parent = nullptr, const char *name = nullptr,
                            bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
