#include "gpmdownloaddlg.h"

#include "csieddevicerecord.h"
#include "gpmlayout.h"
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
    // Values of a layout the program does not know (told when the meter was
    // read) are not sent: the job finds the configuration incomplete and
    // says where to set it.
    const bool readable = GPmLayout::inTodaysRows(meter->ConnectionType, meter->ConfigLayout, meter->ConfigParam2);
    job().setMeter(meter->Address, meter->ConnectionType, readable ? meter->ConfigParam2 : QString(),
                   meter->ConfigParam3, meter->ConfigParam5, meter->Name);
    // The address as stored: one outside 1 to 247 is refused as it stands.
    pTxt3->setText(tr("MODBUS Address : %1").arg(isolated(job().storedAddress())));
}
