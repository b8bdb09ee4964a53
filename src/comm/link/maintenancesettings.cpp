// The maintenance link's view of the program's settings: the serial and
// Ethernet settings of GGlobal, the access-word flag, and the words and the
// image addend of the installation settings (which are never logged).

#include "maintenancelink.h"

#include "gglobal.h"
#include "ginstallsettings.h"

namespace {

// Blanks at the ends are dropped and the rest must be a whole decimal number: " 9600 " gives 9600,
// "9600 baud" gives 0.
int number(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

MaintenanceLinkSettings MaintenanceLinkSettings::fromProgram(bool withWords)
{
    MaintenanceLinkSettings settings;
    // Without gGlobal the struct keeps its defaults: a baud rate of 9600, zeros and word B.
    if (gGlobal) {
        settings.baudrate = number(gGlobal->baudrate);
        settings.serialTimeout = number(gGlobal->timeout);
        settings.retryCount = number(gGlobal->retryCount);
        settings.ethernetTimeout = number(gGlobal->ethernetTimeout);
        settings.useOldAccessWord = gGlobal->useOldAccessWord;
    }
    if (withWords) {
        settings.accessWordA = GInstallSettings::accessWordA();
        settings.accessWordB = GInstallSettings::accessWordB();
        settings.clearDatabaseWord = GInstallSettings::clearDatabaseWord();
    }
    return settings;
}

int maintenanceSendCommand(maintenance_frame *frame)
{
    if (frame && frame->settings)
        return maintenanceSendCommand(frame, *frame->settings);
    // The words are fetched only for the two payload kinds that copy one into the frame. A null
    // frame skips the lookup and is refused by the two-argument form.
    bool withWords = false;
    if (frame) {
        const MaintenancePayload payload = maintenanceCommandSpec(frame->command).payload;
        withWords = payload == MaintenancePayload::AccessWord || payload == MaintenancePayload::ClearWord;
    }
    return maintenanceSendCommand(frame, MaintenanceLinkSettings::fromProgram(withWords));
}

// Picks its settings as the send does, so both halves of an exchange use the same values while
// frame->settings stays in place.
int maintenanceReceiveReply(maintenance_frame *frame)
{
    if (frame && frame->settings)
        return maintenanceReceiveReply(frame, *frame->settings);
    return maintenanceReceiveReply(frame, MaintenanceLinkSettings::fromProgram(false));
}

// Passes the installation's addend to the three-argument overload, cut to its low 8 bits: 0x1FF
// would count as 0xFF.
quint8 configFileChecksum(const quint8 *bytes, quint16 count)
{
    return configFileChecksum(bytes, count, static_cast<quint8>(GInstallSettings::imageChecksumAddend()));
}
