#include "gpmdownloaddlg.h"

#include "csieddevicerecord.h"
#include "gtextdirection.h"

namespace {

GModbusJob::Mode modeOf(const char *name)
{
    return name && QByteArray(name) == "PMdownloadDlg" ? GModbusJob::PmUpdate : GModbusJob::PmSyncTime;
}

} // namespace

GPMDownloadDlg::GPMDownloadDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : GModbusDownloadDlg(modeOf(name), parent, name, modal, fl)
{
}

void GPMDownloadDlg::setParam(const CsIedDeviceRecord *meter)
{
    if (!meter)
        return;
    job().setMeter(meter->Address, meter->ConnectionType, meter->ConfigParam2, meter->ConfigParam3,
                   meter->ConfigParam5);
    pTxt3->setText(tr("MODBUS Address : %1").arg(isolated(job().slaveAddress())));
}
