#pragma once

#include "ui_csEthernetPropertyEdit.h"

#include <QWidget>

// Form of the network settings page of the maintenance link
// (csEthernetPropertyEdit.ui).
class CSEthernetPropertyEdit : public QWidget, public Ui::CSEthernetPropertyEdit
{
    Q_OBJECT

public:
    explicit CSEthernetPropertyEdit(QWidget *parent = nullptr, const char *name = nullptr,
                                    Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
