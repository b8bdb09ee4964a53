#pragma once

#include "gsystemparameters.h"

class GGlobal;

// The system parameters as the real-time communication thread sees them. The
// thread never reads GGlobal's own fields, which the system-parameter dialog
// rewrites on Save: the GUI thread publishes a copy of them under a lock
// whenever it loads or saves them (GGlobal::publishSettings), and the thread
// takes the last published copy under the same lock (GGlobal::settingsSnapshot).
class GSettingsSnapshot : public GSystemParameters
{
public:
    GSettingsSnapshot() = default;
    explicit GSettingsSnapshot(const GGlobal &global);

    // The maintenance link is the serial port ("serial" in any case), else TCP.
    bool isSerialLink() const;
};
