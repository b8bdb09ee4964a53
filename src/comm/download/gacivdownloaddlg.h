#pragma once

#include "gmodbusdownloaddlg.h"

struct CsCardDeviceRecord;

// An AC input card's configuration over MODBUS RTU: a current card (object
// name "csACIDownloadDlg", map section "csACICardConfig_Map") or a voltage
// card ("csACVDownloadDlg", "csACVCardConfig_Map").
class GACIVDownloadDlg : public GModbusDownloadDlg
{
    Q_OBJECT

public:
    explicit GACIVDownloadDlg(QWidget *parent = nullptr, const char *name = nullptr,
                              bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    // The card's record; read at once, not kept.
    void setParam(const CsCardDeviceRecord *card);
};
