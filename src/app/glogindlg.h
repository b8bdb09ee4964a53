#pragma once

#include "csLoginDlg.h"

// Login before the program starts; also reads csDbConn.conf into GGlobal.
class GLoginDlg : public CSLoginDlg
{
    Q_OBJECT

public:
    explicit GLoginDlg(QWidget *parent = nullptr, const char *name = nullptr,
                       bool modal = true, Qt::WindowFlags fl = {});

    void loadDbConnection();
    int failCount = 0;

public Q_SLOTS:
    void onLogin();
    void slotBtnExit();
};
