#pragma once

// Sections of the table and configuration definitions that the documentation
// reads, written into the test's own installation in place of any sections of
// the same names, so that the tests fix the column positions they rely on.

#include "testinstallation.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace DocFixture {

inline const char *tableSections()
{
    return R"(
[realAi_DNP]
define: SeqNum @ Index @ 40 @ 0 @ 1 @ Point index @ text
define: ProvPoint @ Channel @ 60 @ 0 @ 1 @ Feeding point @ text
define: ChannelName @ Signal @ 120 @ 0 @ 1 @ Signal name @ text
define: Live @ Value @ 60 @ 0 @ 1 @ Value @ text
define: Quality @ Quality @ 60 @ 0 @ 1 @ Quality @ text
define: Class @ Class @ 60 @ 0 @ 1 @ Event class @ combo!Class 0!Class 1 (events)!(no class)
define: Type @ Type @ 60 @ 0 @ 1 @ Type @ combo!16 bit!32 bit
define: Deadband @ Deadband @ 60 @ 0 @ 1 @ Deadband @ text!%d
define: EngFactor @ Factor @ 60 @ 0 @ 1 @ Factor @ text!%.2f
define: EngOffset @ Offset @ 60 @ 0 @ 1 @ Offset @ text!%.1f
define: SlotDesc @ Slot @ 60 @ 0 @ 1 @ Slot and terminal @ text

[realDi_DNP]
define: SeqNum @ Index @ 40 @ 0 @ 1 @ @ text
define: ProvPoint @ Channel @ 60 @ 0 @ 1 @ @ text
define: ChannelName @ Signal @ 120 @ 0 @ 1 @ @ text
define: Live @ State @ 60 @ 0 @ 1 @ @ text
define: Class @ Class @ 60 @ 0 @ 1 @ @ combo!Class 0!Class 1 (events)
define: Type @ Type @ 60 @ 0 @ 1 @ @ combo!Single!Double
define: SlotDesc @ Slot @ 60 @ 0 @ 1 @ @ text

[realDo_DNP]
define: SeqNum @ Index @ 40 @ 0 @ 1 @ @ text
define: ProvPoint @ Channel @ 60 @ 0 @ 1 @ @ text
define: ChannelName @ Signal @ 120 @ 0 @ 1 @ @ text
define: Attribute @ Attribute @ 60 @ 0 @ 1 @ @ combo!S:Single!D:Double
define: TimeTick @ Time @ 60 @ 0 @ 1 @ @ text
define: Type @ Type @ 60 @ 0 @ 1 @ @ combo!Pulse!Latch
define: SlotDesc @ Slot @ 60 @ 0 @ 1 @ @ text

[realAcc_DNP]
define: SeqNum @ Index @ 40 @ 0 @ 1 @ @ text
define: ProvPoint @ Channel @ 60 @ 0 @ 1 @ @ text
define: ChannelName @ Signal @ 120 @ 0 @ 1 @ @ text
define: Live @ Value @ 60 @ 0 @ 1 @ @ text
define: Quality @ Quality @ 60 @ 0 @ 1 @ @ text
define: Class @ Class @ 60 @ 0 @ 1 @ @ combo!Class 0!Class 1 (events)
define: FrozenClass @ Frozen @ 60 @ 0 @ 1 @ @ combo!None!Class 2 (frozen)
define: Type @ Type @ 60 @ 0 @ 1 @ @ combo!Counter!Analog
define: Deadband @ Deadband @ 60 @ 0 @ 1 @ @ text
define: EngFactor @ Factor @ 60 @ 0 @ 1 @ @ text
define: EngOffset @ Offset @ 60 @ 0 @ 1 @ @ text
define: SlotDesc @ Slot @ 60 @ 0 @ 1 @ @ text

[realAo_DNP]
define: SeqNum @ Index @ 40 @ 0 @ 1 @ @ text
define: ProvPoint @ Channel @ 60 @ 0 @ 1 @ @ text
define: ChannelName @ Signal @ 120 @ 0 @ 1 @ @ text
define: Live @ Value @ 60 @ 0 @ 1 @ @ text
define: Device1 @ Device 1 @ 60 @ 0 @ 1 @ @ text
define: Device2 @ Device 2 @ 60 @ 0 @ 1 @ @ text
define: Offset @ Offset @ 60 @ 0 @ 1 @ @ text
define: SlotDesc @ Slot @ 60 @ 0 @ 1 @ @ text

[csIedAi]
define: SeqNum @ ID @ 40 @ 0 @ 1 @ @ text
define: ChannelName @ Name @ 120 @ 1 @ 1 @ @ text
define: IedRegNum @ Register @ 60 @ 1 @ 1 @ @ text!%d
define: IedType @ Type @ 60 @ 1 @ 1 @ @ combo!16 bit!32 bit
define: IsHex @ Hex @ 40 @ 1 @ 1 @ @ checkbox
define: IedMaxEu @ Max @ 40 @ 1 @ 1 @ @ text
define: ScanType @ Scan @ 60 @ 1 @ 1 @ @ combo!Fast!Slow

[csIedDi]
define: SeqNum @ ID @ 40 @ 0 @ 1 @ @ text
define: ChannelName @ Name @ 120 @ 1 @ 1 @ @ text
define: IedRegNum @ Register @ 60 @ 1 @ 1 @ @ text!%d
define: IedType @ Type @ 60 @ 1 @ 1 @ @ combo!Bit!Word
define: IedMask @ Mask @ 60 @ 1 @ 1 @ @ text
define: ScanType @ Scan @ 60 @ 1 @ 1 @ @ combo!Fast!Slow

[csIedDo]
define: SeqNum @ ID @ 40 @ 0 @ 1 @ @ text
define: ChannelName @ Name @ 120 @ 1 @ 1 @ @ text
define: IedRegNum @ Register @ 60 @ 1 @ 1 @ @ text!%d
define: IedOpType @ Type @ 60 @ 1 @ 1 @ @ combo!Coil!Register
define: IedInvert @ Invert @ 40 @ 1 @ 1 @ @ checkbox
define: IedOnData @ On @ 60 @ 1 @ 1 @ @ text
define: IedOffData @ Off @ 60 @ 1 @ 1 @ @ text

[csIedAcc]
define: SeqNum @ ID @ 40 @ 0 @ 1 @ @ text
define: ChannelName @ Name @ 120 @ 1 @ 1 @ @ text
define: IedRegNum @ Register @ 60 @ 1 @ 1 @ @ text!%d
define: IedType @ Type @ 60 @ 1 @ 1 @ @ combo!16 bit!32 bit
define: ScanType @ Scan @ 60 @ 1 @ 1 @ @ combo!Fast!Slow
)";
}

// 21 rows: the point-list heads read rows 11 to 15 and 18 to 20, the device
// profile rows 5 and 8.
inline QString configurationSections()
{
    QString text = QStringLiteral("\n[csCpuDeviceConfig_DNP]\n");
    for (int r = 0; r < 21; ++r) {
        if (r == 5)
            text += QStringLiteral("define: Data Link Confirm @ 0 @ Confirmation of data link frames @ comboInt!0:Never$1:Always$2:Sometimes\n");
        else
            text += QStringLiteral("define: Row %1 @ v%1 @ Description %1 @ text!%s\n").arg(r);
    }
    text += QStringLiteral("\n[csCpuDeviceConfig_IEC]\ndefine: IEC Row @ iec @ Only row @ text!%s\n");
    return text;
}

// Replaces the sections of the same names in the installation's file and
// appends the fixture's.
inline bool install(TestInstallation &installation, const QString &file, const QString &sections)
{
    static const QRegularExpression header(QStringLiteral("^\\s*\\[([^\\]]+)\\]"), QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = header.globalMatch(sections); it.hasNext();)
        names << it.next().captured(1);
    QStringList kept;
    bool skipping = false;
    for (const QString &line : QString::fromUtf8(installation.readFile(file)).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = header.match(line);
        if (match.hasMatch())
            skipping = names.contains(match.captured(1));
        if (!skipping)
            kept << line;
    }
    return installation.writeFile(file, (kept.join(QLatin1Char('\n')) + sections).toUtf8());
}

inline bool installAll(TestInstallation &installation)
{
    return install(installation, QStringLiteral("init/csTable_en.conf"), QString::fromUtf8(tableSections()))
           && install(installation, QStringLiteral("init/csConfiguration_en.conf"), configurationSections());
}

} // namespace DocFixture
