#pragma once

#include <QString>

class GCardDevice;
class GCpuDevice;
class GIedDevice;
class GModelViewItem;
class QWidget;

// How the rest of the program opens the configuration dialogs: each runs its
// dialog modally over the parent and deletes it; the bool ones answer whether
// the user saved.
namespace GConfigDialogs {

bool runCpuDialog(QWidget *parent, GCpuDevice *cpu);
void runCardDialog(QWidget *parent, GCardDevice *card);
bool runIedDialog(QWidget *parent, GIedDevice *device, bool powerMeter);
// The dialog of a library tile by its object name ("rtusetdlg",
// "IOCardSetDlg", "ACICardSetDlg", "ACVCardSetDlg", "IedDeviceSetDlg",
// "PowerMeterSetDlg"); false for any other name.
bool runModelDialog(QWidget *parent, GModelViewItem *tile, const QString &objectName);
// Makes the library's tiles open their dialogs over the parent.
void installModelRunner(QWidget *parent);

} // namespace GConfigDialogs
