#pragma once

#include "ui_csSerialPropertyEdit.h"

#include <QWidget>

// Form of a serial-port settings page: port, baud rate, parity, stop bits,
// time-out and retry count (csSerialPropertyEdit.ui).
class CSSerialPropertyEdit : public QWidget, public Ui::CSSerialPropertyEdit
{
    Q_OBJECT

public:
    explicit CSSerialPropertyEdit(QWidget *parent = nullptr, const char *name = nullptr,
                                  Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
