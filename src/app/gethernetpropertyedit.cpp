/*
 * Moves the link's address, port and time-out between the edit fields and gGlobal, which must
 * exist before the page is built.
 */
#include "gethernetpropertyedit.h"

#include "gdeviceselect.h"
#include "gglobal.h"
#include "gsettingschecks.h"

#include <QLineEdit>
#include <QPushButton>

GEthernetPropertyEdit::GEthernetPropertyEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : CSEthernetPropertyEdit(parent, name, fl)
{
    loadSettings();
    connect(btn_SelectAddress, &QPushButton::clicked, this, &GEthernetPropertyEdit::onSelectDevice);
}

void GEthernetPropertyEdit::loadSettings()
{
    edit_IpAddress->setText(gGlobal->ipAddress);
    edit_PortNo->setText(gGlobal->portNo);
    edit_Timeout->setText(gGlobal->ethernetTimeout);
}

bool GEthernetPropertyEdit::checkValues() const
{
    return isIpv4Text(edit_IpAddress->text()) && isUInt16Text(edit_PortNo->text())
            && isUInt16Text(edit_Timeout->text());
}

// Stores the texts unchecked, so checkValues() has to be asked first.
void GEthernetPropertyEdit::saveSettings() const
{
    gGlobal->ipAddress = edit_IpAddress->text();
    gGlobal->portNo = edit_PortNo->text();
    gGlobal->ethernetTimeout = edit_Timeout->text();
}

void GEthernetPropertyEdit::onSelectDevice()
{
    // The dialog writes into this page's address and port fields itself; gGlobal changes only when
    // saveSettings() runs.
    GDeviceSelect dialog(this, "rtusetdlg", true);
    dialog.exec();
}
