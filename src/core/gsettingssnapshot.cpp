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
    : connectionType(g.connectionType)
    , lastComPort(g.lastComPort)
    , comPort(g.comPort)
    , baudrate(g.baudrate)
    , parity(g.parity)
    , stopbit(g.stopbit)
    , timeout(g.timeout)
    , retryCount(g.retryCount)
    , ipAddress(g.ipAddress)
    , portNo(g.portNo)
    , ethernetTimeout(g.ethernetTimeout)
    , pmConnectionType(g.pmConnectionType)
    , pmComPort(g.pmComPort)
    , pmBaudrate(g.pmBaudrate)
    , pmParity(g.pmParity)
    , pmStopbit(g.pmStopbit)
    , pmTimeout(g.pmTimeout)
    , pmRetryCount(g.pmRetryCount)
    , refreshInterval(g.refreshInterval)
    , saveSoeLog(g.saveSoeLog)
    , saveSystemLog(g.saveSystemLog)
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
