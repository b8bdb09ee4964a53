/*
 * Creates a dialog for a device or a library tile, hands the object over with setDevice or
 * setModel, and runs it with exec, which returns only once the dialog is closed. The dialogs live
 * on the stack, so none outlives its call. Tiles take a different way in: installModelRunner
 * registers a callback, and the callback lets runModelDialog pick the dialog class from an object
 * name.
 */
#include "gconfigdialogs.h"

#include "gcarddevice.h"
#include "gcpucardsetdlg.h"
#include "giocardsetdlg.h"
#include "gieddevicesetdlg.h"
#include "gmodeldialogs.h"

#include <QPointer>

namespace GConfigDialogs {

bool runCpuDialog(QWidget *parent, GCpuDevice *cpu)
{
    GCpuCardSetDlg dialog(parent, "rtusetdlg", true, GConfigSetDlg::dialogFlags());
    dialog.setDevice(cpu);
    return dialog.exec() == QDialog::Accepted;
}

void runCardDialog(QWidget *parent, GCardDevice *card)
{
    // Without a card there is no card type to derive the dialog's name from, so nothing opens.
    if (!card)
        return;
    // constData() below points into this array, so the array must live until the constructor has
    // run.
    const QByteArray name = GIoCardSetDlg::dialogName(card->cardType()).toLatin1();
    GIoCardSetDlg dialog(parent, name.constData(), true, GConfigSetDlg::dialogFlags());
    dialog.setDevice(card);
    dialog.exec();
}

bool runIedDialog(QWidget *parent, GIedDevice *device, bool powerMeter)
{
    GIedDeviceSetDlg dialog(parent, powerMeter ? "PowerMeterSetDlg" : "IedDeviceSetDlg", true,
                            GConfigSetDlg::dialogFlags());
    dialog.setDevice(device);
    return dialog.exec() == QDialog::Accepted;
}

bool runModelDialog(QWidget *parent, GModelViewItem *tile, const QString &objectName)
{
    const QByteArray name = objectName.toLatin1();
    if (objectName == QLatin1String("rtusetdlg")) {
        GCpuCardSetDlg dialog(parent, name.constData(), true, GConfigSetDlg::dialogFlags());
        dialog.setModel(tile);
        return dialog.exec() == QDialog::Accepted;
    }
    if (objectName == QLatin1String("IOCardSetDlg") || objectName == QLatin1String("ACICardSetDlg")
        || objectName == QLatin1String("ACVCardSetDlg")) {
        GIoCardSetDlg dialog(parent, name.constData(), true, GConfigSetDlg::dialogFlags());
        dialog.setModel(tile);
        return dialog.exec() == QDialog::Accepted;
    }
    if (objectName == QLatin1String("IedDeviceSetDlg") || objectName == QLatin1String("PowerMeterSetDlg")) {
        GIedDeviceSetDlg dialog(parent, name.constData(), true, GConfigSetDlg::dialogFlags());
        dialog.setModel(tile);
        return dialog.exec() == QDialog::Accepted;
    }
    return false;
}

void installModelRunner(QWidget *parent)
{
    // The callback may run long after this call. QPointer turns null when the parent is destroyed,
    // so a later dialog opens without a parent instead of using a dangling pointer.
    QPointer<QWidget> owner(parent);
    GModelDialogs::install([owner](GModelViewItem *tile, const QString &objectName) {
        return runModelDialog(owner.data(), tile, objectName);
    });
}

} // namespace GConfigDialogs
