#include "gsettingssnapshot.h"

#include "gglobal.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// One application object, one published copy.
QMutex g_settingsLock;
GSettingsSnapshot g_publishedSettings;

} // namespace

GSettingsSnapshot::GSettingsSnapshot(const GGlobal &g)
    : GSystemParameters(g)
{
}

bool GSettingsSnapshot::isSerialLink() const
{
    return connectionType.toLower() == QLatin1String("serial");
}

void GGlobal::publishSettings()
{
    // The copy is taken outside the lock: only the GUI thread writes the fields.
    const GSettingsSnapshot copy(*this);
    QMutexLocker lock(&g_settingsLock);
    g_publishedSettings = copy;
}

GSettingsSnapshot GGlobal::settingsSnapshot() const
{
    QMutexLocker lock(&g_settingsLock);
    return g_publishedSettings;
}
