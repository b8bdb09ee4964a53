#pragma once

#include "gmodbusdownloaddlg.h"

struct CsIedDeviceRecord;

// A power meter over MODBUS RTU: its configuration (object name
// "PMdownloadDlg") or the PC's clock (any other name, "PMSyncTime").
class GPMDownloadDlg : public GModbusDownloadDlg
{
    Q_OBJECT

public:
    explicit GPMDownloadDlg(QWidget *parent = nullptr, const char *name = nullptr,
                            bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    // The meter's record; read at once, not kept.
    void setParam(const CsIedDeviceRecord *meter);
};
