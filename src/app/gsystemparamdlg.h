#pragma once

#include "csSystemParamDlg.h"

class GEthernetPropertyEdit;
class GRealTimePropertyEdit;
class GSerialPropertyEdit;

// The system parameters: how the program reaches the RTU's maintenance link,
// the serial line of the power meters, the real-time monitor's settings and
// the language. Nothing reaches the application object before Save, and Save
// stores nothing unless every page holds valid values.
class GSystemParamDlg : public CSSystemParamDlg
{
    Q_OBJECT

public:
    explicit GSystemParamDlg(QWidget *parent = nullptr, const char *name = nullptr,
                             bool modal = false, Qt::WindowFlags fl = {});

    void loadSettings();
    void languageChange() override;

    GSerialPropertyEdit *serialPage;
    GEthernetPropertyEdit *ethernetPage;
    GSerialPropertyEdit *meterSerialPage;
    GRealTimePropertyEdit *realTimePage;

public Q_SLOTS:
    void dealOnBtnSave();
    void dealOnBtnCancel();
    void dealOnStateChanged();

private:
    void fillLanguages();
};
