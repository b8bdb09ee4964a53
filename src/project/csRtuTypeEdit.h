#pragma once

#include "ui_csRtuTypeEdit.h"

#include <QWidget>

// Form of the element page (the RTU model editor) of the manufacturer
// dialog (csRtuTypeEdit.ui): widgets and texts only.
class CSRtuTypeEdit : public QWidget, public Ui::CSRtuTypeEdit
{
    Q_OBJECT

public:
    explicit CSRtuTypeEdit(QWidget *parent = nullptr, const char *name = nullptr,
                           Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
