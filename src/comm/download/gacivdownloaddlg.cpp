/*
 * Turns an AC input card's record into the parameters of the MODBUS job, the object name choosing
 * the map section.
 */
#include "gacivdownloaddlg.h"

#include "cscardrecord.h"
#include "gtextdirection.h"

GACIVDownloadDlg::GACIVDownloadDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : GModbusDownloadDlg(GModbusJob::AcCard, parent, name, modal, fl)
{
}

void GACIVDownloadDlg::setParam(const CsCardDeviceRecord *card)
{
    if (!card)
        return;
    const QString mode = objectName();
    QString section;
    if (mode == QLatin1String("csACIDownloadDlg"))
        section = QStringLiteral("csACICardConfig_Map");
    else if (mode == QLatin1String("csACVDownloadDlg"))
        section = QStringLiteral("csACVCardConfig_Map");
    job().setCard(card->ConnectionType, card->ConfigParam1, card->ConfigParam2, section, card->Name);
    // ConfigParam1 counts from 0 and the label from 1: a value of 2 shows as slot 3.
    pTxt3->setText(tr("Slot Number: %1").arg(isolated(card->ConfigParam1 + 1)));
}
