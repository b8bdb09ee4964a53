#pragma once

#include "ui_csRealTimePropertyEdit.h"

#include <QWidget>

// Form of the real-time settings page: refresh interval and event logs
// (csRealTimePropertyEdit.ui).
class CSRealTimePropertyEdit : public QWidget, public Ui::CSRealTimePropertyEdit
{
    Q_OBJECT

public:
    explicit CSRealTimePropertyEdit(QWidget *parent = nullptr, const char *name = nullptr,
                                    Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
