#pragma once

#include "csAboutDlg.h"

// The about box: logo of the current language and the release date.
class GAboutDlg : public CSAboutDlg
{
    Q_OBJECT

public:
    explicit GAboutDlg(QWidget *parent = nullptr, const char *name = nullptr,
                       bool modal = false, Qt::WindowFlags fl = {});

    void languageChange() override;

public Q_SLOTS:
    void dealOnBtnOk();
};
