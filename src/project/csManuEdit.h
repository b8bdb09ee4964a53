#pragma once

#include "ui_csManuEdit.h"

#include <QWidget>

// Form of the manufacturer page of the manufacturer dialog (csManuEdit.ui):
// widgets and texts only.
class CSManuEdit : public QWidget, public Ui::CSManuEdit
{
    Q_OBJECT

public:
    explicit CSManuEdit(QWidget *parent = nullptr, const char *name = nullptr,
                        Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
