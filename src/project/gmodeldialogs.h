#pragma once

#include <QString>

#include <functional>

class GModelViewItem;

// The configuration dialogs of library models (IED, power meter, I/O and AC
// card, CPU card) belong to the configuration editors, a library that sits
// above this one. They install a runner here; until then a tile's
// configuration command does nothing.
namespace GModelDialogs {

// Runs, modally, the dialog of the object name ("IedDeviceSetDlg",
// "PowerMeterSetDlg", "ACICardSetDlg", "ACVCardSetDlg", "IOCardSetDlg",
// "rtusetdlg") bound to the tile's record; true when the user accepted it.
using Runner = std::function<bool(GModelViewItem *tile, const QString &objectName)>;

void install(Runner runner);
// False, running nothing, without a runner.
bool run(GModelViewItem *tile, const QString &objectName);

} // namespace GModelDialogs
