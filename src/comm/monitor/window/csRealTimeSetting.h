#pragma once

#include "ui_csRealTimeSetting.h"

#include <QWidget>

// Form of the real-time monitor's command page: the widgets of
// csRealTimeSetting.ui and their texts.
class CSRealTimeSetting : public QWidget, public Ui::CSRealTimeSetting
{
    Q_OBJECT

public:
    explicit CSRealTimeSetting(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
