/*
 * Runs one download over MODBUS as a chain of small steps, each call of runStep doing the one that
 * m_flags.step names. Preparation checks the address and the stored settings and builds a plan of
 * register blocks, the next step opens the port, and each later call writes one block until none
 * is left. The plan behind m_blocks, together with m_nextRegister and m_section, carries the
 * progress from call to call, so start must come before the first step of a job. Refusals and
 * hints are kept as text for the user, while the running log goes to the sink.
 */
#include "gmodbusjob.h"

#include "gconfreader.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "gregisterplan.h"
#include "gsettingranges.h"
#include "gtextdirection.h"

#include <QSet>

namespace {

// Key of the single block of a time synchronisation; its three values land in registers 48, 49 and
// 50.
constexpr int kTimeRegister = 48;
// The version query reads this many registers from register 0, so kVersionRegister must stay below
// it.
constexpr int kVersionRegisters = 48;
// Fills the positions a card kind does not use, so that four values always come out, one per
// CardMap item.
constexpr int kAddressFiller = 16;

// The line of a nonzero result of GGlobal::loadPmConfigMaps.
QString pmMapError(int code, const QString &kind)
{
    // One family of codes: base plus the number of the faulty item, counted from 1.
    struct Range {
        int base;
        const char *text;
    };
    static const Range ranges[] = {
        {1000, "Configuration has an error on item %1"},
        {2000, "Configuration value has an error on item %1"},
        {3000, "Configuration has an error on item %1"},
        {4000, "Configuration value has an error on item %1"},
        {5000, "Configuration map has an error on item %1"},
        {6000, "Configuration DispMap has an error on item %1"},
        {7000, "Configuration display map value has an error on item %1"},
        {8000, "Configuration ConstMap has an error on item %1"},
        {9000, "Configuration ContsMap value has an error on item %1"},
        {10000, "Configuration SetpointMap has an error on item %1"},
        {11000, "Configuration setpoint value has an error on item %1"},
    };
    // The small codes have fixed texts. One without a case, such as 5, matches no range below
    // either and ends in the general line.
    switch (code) {
    case 1: return QStringLiteral("Section PM1 configuration missed! please contact with support center");
    case 2: return QStringLiteral("Section PM2 configuration missed! please contact with support center");
    case 3: return QStringLiteral("Section PM3 configuration missed! please contact with support center");
    case 4: return QStringLiteral("Power meter type of %1 is not supported! please contact with support center").arg(kind);
    case 6: return QStringLiteral("Configuration ConstMap dose not have last value item!");
    default: break;
    }
    // Both bounds are strict, so the item is 1 to 999: code 2003 names item 3 of the 2000 family,
    // while 2000 itself gets the general line.
    for (const Range &range : ranges) {
        if (code > range.base && code < range.base + 1000)
            return QString::fromLatin1(range.text).arg(code - range.base);
    }
    return QStringLiteral("Configuration has an error (code %1)").arg(code);
}

// The items of a map line: its second field split at ","; a line without
// any item (an empty field) has none rather than one empty item.
QStringList mapItems(const QList<QStringList> &lines, int line)
{
    // QList::value gives an empty default for an absent line or field, so a short section yields
    // no items instead of an out-of-range access.
    const QString field = lines.value(line).value(1);
    return field.trimmed().isEmpty() ? QStringList() : field.split(QLatin1Char(','));
}

// The four address bytes of an AC card at the CardMap registers.
QVector<int> addressBytes(const QString &kind, int base)
{
    // With base 3, a kind ending in "12" gives 3, 4, 5, 16, one ending in "8" gives 3, 4, 16, 16,
    // and any other gives 3, 16, 16, 16.
    if (kind.endsWith(QLatin1String("12")))
        return {base, base + 1, base + 2, kAddressFiller};
    if (kind.endsWith(QLatin1String("8")))
        return {base, base + 1, kAddressFiller, kAddressFiller};
    return {base, kAddressFiller, kAddressFiller, kAddressFiller};
}

} // namespace

// Without GGlobal the settings keep their defaults and m_blocks stays on the job's own map. An AC
// card uses its own map in either case, so preparing a card leaves the meter's plan alone.
GModbusJob::GModbusJob(Mode mode, GJobFlags flags, GJobSink sink)
    : m_mode(mode), m_flags(flags), m_sink(std::move(sink)),
      m_now([] { return QDateTime::currentDateTime(); })
{
    if (gGlobal) {
        m_settings = GSettingsSnapshot(*gGlobal);
        // The power meter's plan lives in GGlobal, where its configuration
        // dialog reads it too.
        if (mode != AcCard)
            m_blocks = &gGlobal->pmConfigWrites;
    }
}

// Keeps the address twice: m_address as stored, for the check and its messages, and m_slave as the
// requests carry it.
void GModbusJob::setMeter(int address, const QString &kind, const QString &config,
                          const QString &display, const QString &setpoints, const QString &name)
{
    // An address outside 1 to 247 is refused before anything is sent; it
    // is never cut to the 8 bits a request carries.
    const bool valid = address >= kLowestMeterAddress && address <= kHighestMeterAddress;
    // The 0 only stands in for an address that cannot be sent. For 300, m_slave is 0 and m_address
    // stays 300; addressTaken judges m_address and stops the job in step 0.
    m_slave = valid ? quint8(address) : 0;
    m_address = address;
    m_kind = kind;
    m_config = config;
    m_display = display;
    m_setpoints = setpoints;
    m_name = name;
}

// A slot outside the rack also leaves m_slave at 0, which is the first slot's real address. The
// refusal must therefore look at m_slot, not at m_slave.
void GModbusJob::setCard(const QString &kind, int slot, const QString &config, const QString &mapSection,
                         const QString &name)
{
    m_slave = slot >= 0 && slot < kCardSlots ? quint8(slot) : 0;
    m_address = slot;
    m_slot = slot;
    m_kind = kind;
    m_config = config;
    m_mapSection = mapSection;
    m_name = name;
}

// From here on start no longer replaces the settings with those of GGlobal.
void GModbusJob::setSettings(const GSettingsSnapshot &settings)
{
    m_settings = settings;
    m_ownSettings = true;
}

// Packs two parts of the time into each register, high byte first. 17 May 2024, 14:30:45 gives 30
// * 256 + 45 = 7725, 17 * 256 + 14 = 4366 and 24 * 256 + 5 = 6149.
QVector<int> GModbusJob::timeBlock(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // Adding 48 before keeping the low byte turns the year into years since 2000, because 2000 +
    // 48 = 2048 is a multiple of 256: 2024 becomes 2072, whose low byte is 24. The result repeats
    // after 256 years.
    return {(t.minute() << 8) | t.second(), (d.day() << 8) | t.hour(),
            (((d.year() + 48) & 0xFF) << 8) | d.month()};
}

// Puts the job back to step 0 and forgets the last run's progress and messages. The link is not
// closed and the plan is not cleared; openPort copes with an open port and prepare builds the plan
// anew.
void GModbusJob::start()
{
    // Read again for each job, so that connection settings changed since the dialog was built take
    // effect.
    if (!m_ownSettings && gGlobal)
        m_settings = GSettingsSnapshot(*gGlobal);
    m_flags.step = 0;
    m_flags.done = false;
    m_flags.failed = false;
    // Back to the slot-based address bytes: the card now in question has to be asked for its
    // version again.
    m_newVersion = false;
    m_section = 0;
    m_unconfirmed = false;
    m_nextRegister = 0;
    m_hint.clear();
    m_refusal.clear();
    m_refusalStatus.clear();
}

// Leaves m_flags.step where it is, so the flag alone tells the caller to stop; another runStep
// would repeat the step that failed.
bool GModbusJob::fail()
{
    m_flags.failed = true;
    return false;
}

// Each step moves m_flags.step on by itself when it succeeds. From 2 upwards the number no longer
// selects anything: writeBlock finds its block through m_nextRegister.
bool GModbusJob::runStep()
{
    bool ok = false;
    switch (m_flags.step) {
    case 0: ok = prepare(); break;
    case 1: ok = openPort(); break;
    default: ok = writeBlock(); break;
    }
    return ok || fail();
}

// Nothing goes out unless the device's address and its stored settings are
// what their rules take: a write elsewhere, or of a value cut to its
// register, would be told as done while the device holds something else.
bool GModbusJob::prepare()
{
    // The address comes first and ends the check when refused, so m_refusal holds one reason and
    // is not overwritten by a second.
    if (!addressTaken() || !settingsTaken())
        return false;
    if (m_mode == PmSyncTime) {
        // For a meter this may be the plan in GGlobal, so a synchronisation replaces a
        // configuration plan left there.
        m_blocks->clear();
        // The zeros only reserve the block's place and length; writeBlock puts the time in just
        // before sending.
        m_blocks->insert(kTimeRegister, QVector<int>(3, 0));
        m_sink(QStringLiteral("Synchronizing time command prepared OK."));
        m_flags.step = 1;
        return true;
    }
    if (!(m_mode == PmUpdate ? preparePm() : prepareCard()))
        return false;
    // The total is the value m_flags.step reaches after the last block: with 3 blocks, steps 0 and
    // 1 and three writes bring it to 5. A card that is prepared a second time reports its total
    // again.
    if (progressTotalChanged)
        progressTotalChanged(int(m_blocks->size()) + 2);
    m_sink(QStringLiteral("Configuration prepared OK."));
    m_flags.step = 1;
    return true;
}

// A meter's address is 1 to 247. Address 0 means that it has none yet, and a
// request to 0 would reach every meter on the line; any other stored value
// would go out as its low 8 bits, another device's address or 0. An AC card
// takes its slot, 0 to 15, as its address, the first slot's 0 included.
bool GModbusJob::addressTaken()
{
    const QString retry = tr("Set the meter's Modbus Address in the Property Editor to a value from 1 to 247, save the "
                             "project and try again.");
    // Zero is tested before the range, which would also catch it, because it gets its own
    // explanation.
    if (m_mode != AcCard && m_address == 0) {
        m_sink(QStringLiteral("MODBUS address 0 is the broadcast address: a write to it reaches every meter "
                              "on the line. Nothing was sent."));
        m_refusal = tr("This power meter has no MODBUS address yet: its Modbus Address is 0, the broadcast address, "
                       "and a write to it would reach every meter on the line. Nothing was sent.")
                + QLatin1Char('\n') + retry;
    } else if (m_mode != AcCard && (m_address < kLowestMeterAddress || m_address > kHighestMeterAddress)) {
        m_sink(QStringLiteral("MODBUS address %1 is outside the range 1 to 247 of a meter's address: a request "
                              "would carry another address, another device's or every meter's. Nothing was sent.")
                       .arg(m_address));
        m_refusal = tr("This power meter's Modbus Address is %1, outside the range 1 to 247 of a meter's address: "
                       "a request would carry another address and reach another device on the line, or every "
                       "meter. Nothing was sent.")
                            .arg(isolated(m_address))
                + QLatin1Char('\n') + retry;
    } else if (m_mode == AcCard && (m_slot < 0 || m_slot >= kCardSlots)) {
        // Slots are shown counted from 1. Widening to qint64 before the addition keeps the largest
        // int from overflowing.
        m_sink(QStringLiteral("Slot number %1 is outside the slots 1 to 16 of a rack: the card's MODBUS address, "
                              "its slot, would be another device's. Nothing was sent.")
                       .arg(qint64(m_slot) + 1));
        m_refusal = tr("This AC card's slot number is %1, outside the slots 1 to 16 of a rack: its MODBUS address, "
                       "the slot, would be another device's on the line. Nothing was sent.\n"
                       "Place the card in a slot of the rack, save the project and try again.")
                            .arg(isolated(qint64(m_slot) + 1));
        m_refusalStatus = tr("Nothing was sent: the card's slot number %1 is outside 1 to 16.")
                                  .arg(isolated(qint64(m_slot) + 1));
        // Returns here because the status line after the chain speaks of a meter's address.
        return false;
    } else {
        return true;
    }
    // Reached by both meter cases, address 0 and any other value outside the range.
    m_refusalStatus = tr("Nothing was sent: the meter's Modbus Address %1 is outside the range 1 to 247.")
                              .arg(isolated(m_address));
    return false;
}

// The stored settings are held to the ranges of their rows, as the
// configuration dialog and the import hold them: a value stored past its
// range by an earlier build or brought in by a file is named, with where to
// change it. Plain time synchronisation sends no setting.
bool GModbusJob::settingsTaken()
{
    if (m_mode == PmSyncTime)
        return true;
    const bool card = m_mode == AcCard;
    const GSettingRanges ranges;
    // An AC card has no display or setpoint lists, so empty ones are passed for it.
    const GSettingRanges::Refusal refused =
            card ? ranges.refused(QStringLiteral("2"), m_kind, m_config, QString(), QString())
                 : ranges.refused(QStringLiteral("6"), m_kind, m_config, m_display, m_setpoints);
    if (!refused.isRefused())
        return true;
    const QString which = refused.kind == GSettingRanges::Refusal::Options ? QStringLiteral("is none of its options")
                          : refused.kind == GSettingRanges::Refusal::Rule  ? QStringLiteral("its rule does not take")
                                                                           : QStringLiteral("is out of its range");
    // One arg call with all the texts fills the places in a single pass, so a "%1" inside a stored
    // value is not taken for a place to fill.
    m_sink(QStringLiteral("The setting \"%1\" holds %2, which %3 (%4). Nothing was sent.")
                   .arg(refused.setting, refused.value, which, refused.rule));
    // Only the card's text carries a slot, so the numbers of the places differ between the two
    // branches and each needs its own arguments in order.
    m_refusal = (card ? tr("The setting \"%1\" of the AC card \"%2\" at slot %3 holds %4, %5. Nothing was sent.\n"
                           "Change it on %6, save the project and download the configuration again.")
                                .arg(isolated(refused.setting), isolated(m_name), isolated(qint64(m_slot) + 1),
                                     isolated(refused.value), refused.verdict(), refused.where(m_slot))
                      : tr("The setting \"%1\" of the power meter \"%2\" holds %3, %4. Nothing was sent.\n"
                           "Change it on %5, save the project and download the configuration again.")
                                .arg(isolated(refused.setting), isolated(m_name), isolated(refused.value),
                                     refused.verdict(), refused.where()));
    m_refusalStatus = tr("Nothing was sent: %1.").arg(refused.text());
    return false;
}

// Has GGlobal build the plan that m_blocks points to. On an error it decides between two answers:
// a hint to complete the configuration, or the line for the code.
bool GModbusJob::preparePm()
{
    if (!gGlobal)
        return false;
    const int code = gGlobal->loadPmConfigMaps(m_kind, m_config, m_display, m_setpoints, -1, -1);
    if (code == 0)
        return true;
    // A value missing from the meter's own lists: the meter was never given
    // its configuration (its Configuration dialog gives it the defaults).
    const QString *list = nullptr;
    // These are the families of pmMapError that concern values; the others concern the maps, which
    // the user cannot mend in the Configuration dialog, and leave list null.
    if ((code > 2000 && code < 3000) || (code > 4000 && code < 5000))
        list = &m_config;
    else if (code > 7000 && code < 8000)
        list = &m_display;
    else if (code > 11000 && code < 12000)
        list = &m_setpoints;
    // An empty list or one with an empty part, such as "5@@7", counts as incomplete. A value that
    // is present but wrong goes on to pmMapError.
    if (list && (list->isEmpty() || list->split(QLatin1Char('@')).contains(QString()))) {
        m_sink(QStringLiteral("The configuration of this power meter is incomplete. Open its Configuration dialog, "
                              "check the values and press Save, then download again."));
        m_hint = tr("The configuration of this power meter is incomplete: some of its values are empty.\n"
                    "Open the meter's Configuration dialog, check the values and press Save, then download again.");
        return false;
    }
    m_sink(pmMapError(code, m_kind));
    return false;
}

// Judges by m_section, the number of confirmed blocks, and m_unconfirmed, the outcome of the last
// write. Call it before the next start, which resets both.
QString GModbusJob::deviceState() const
{
    const int total = int(m_blocks->size());
    // Must come before the plain answer below, which would say that the clock was not set although
    // the request may have reached the meter.
    if (m_mode == PmSyncTime && m_section == 0 && m_unconfirmed)
        return tr("The time was sent to the meter, but the meter did not confirm it: its clock may have been set.");
    if (m_mode == PmSyncTime)
        return m_section > 0 ? tr("The meter's clock has been set.") : tr("The meter's clock was not set.");
    const bool card = m_mode == AcCard;
    // With no block confirmed, a request without a good reply still may have changed the device,
    // so this is asked before saying that it keeps its configuration.
    if (m_section == 0 && m_unconfirmed)
        return card ? tr("The first block of the configuration was sent, but the AC card did not confirm it: the card "
                         "may hold part of the new configuration. Download the configuration again.")
                    : tr("The first block of the configuration was sent, but the power meter did not confirm it: the "
                         "meter may hold part of the new configuration. Download the configuration again.");
    if (m_section == 0)
        return card ? tr("No part of the configuration had been written: the AC card keeps its configuration.")
                    : tr("No part of the configuration had been written: the power meter keeps its configuration.");
    // An empty plan never gets here, since m_section 0 has already been answered above.
    if (m_section >= total)
        return card ? tr("The whole configuration had been written to the AC card.")
                    : tr("The whole configuration had been written to the power meter.");
    // If the third of 5 blocks fails, m_section is 2 and the text says after block 2 of 5.
    return card ? tr("The configuration was interrupted after block %1 of %2: the AC card holds part of the new "
                     "configuration. Download the configuration again.").arg(isolated(m_section), isolated(total))
                : tr("The configuration was interrupted after block %1 of %2: the power meter holds part of the "
                     "new configuration. Download the configuration again.").arg(isolated(m_section), isolated(total));
}

// Reads the card's map section and lets buildCardPlan turn it into blocks. It runs a second time
// when openPort finds a card of the new version.
bool GModbusJob::prepareCard()
{
    m_blocks->clear();
    QList<QStringList> lines;
    const QString file = gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf) : QString();
    // RegMap, CardMap and ConstMap are required; a fourth line, FloatMap, is optional and is left
    // to buildCardPlan.
    bool ok = !file.isEmpty() && !m_mapSection.isEmpty() && readConfSection(file, m_mapSection, lines) && lines.size() >= 3;
    // mapItems reads the second field, so each required line must have one, though it may be
    // empty.
    for (int i = 0; ok && i < 3; ++i)
        ok = lines.at(i).size() >= 2;
    if (!ok) {
        m_sink(QStringLiteral("Section configuration missed! please contact with support center"));
        return false;
    }
    int item = -1;
    // Only the address bytes change with the version; requests still go to the slot. For a kind
    // ending in "8" in slot 3 the bytes are 3, 4, 16, 16 at first and 17, 18, 16, 16 for a new
    // card.
    const QString error = buildCardPlan(lines, m_kind, m_newVersion ? kNewVersionBase : m_slot, m_config, *m_blocks,
                                        &item);
    if (error.isEmpty())
        return true;
    // A value the range check let pass (an empty one) and the plan cannot
    // send: named with the card, its slot and what the row takes.
    const GSettingRanges::Refusal row =
            item >= 0 ? GSettingRanges().rowOf(QStringLiteral("2"), m_kind, item,
                                               m_config.split(QLatin1Char('@')).value(item))
                      : GSettingRanges::Refusal();
    // No row means that the error lies in the maps, where item stayed -1, or that no setting is
    // known for the item; then only the log line can be given.
    if (row.setting.isEmpty()) {
        m_sink(error);
        return false;
    }
    m_sink(QStringLiteral("%1: the setting \"%2\" of the AC card \"%3\" at slot %4 holds \"%5\" (%6). Nothing was sent.")
                   .arg(error, row.setting, m_name, QString::number(qint64(m_slot) + 1), row.value, row.rule));
    m_refusal = tr("The setting \"%1\" of the AC card \"%2\" at slot %3 holds %4, which cannot be sent (%5). "
                   "Nothing was sent.\n"
                   "Change it on %6, save the project and download the configuration again.")
                        .arg(isolated(row.setting), isolated(m_name), isolated(qint64(m_slot) + 1),
                             row.value.trimmed().isEmpty() ? tr("no value") : isolated(row.value),
                             isolated(row.takes()), row.where(m_slot));
    m_refusalStatus = tr("Nothing was sent: %1.").arg(row.text());
    return false;
}

// Collects register and value pairs in a map sorted by register, then cuts it into blocks. RegMap
// goes in first, then CardMap, then ConstMap, and a later entry for the same register replaces an
// earlier one. Every error returns before the cut, so blocks is then empty.
QString GModbusJob::buildCardPlan(const QList<QStringList> &lines, const QString &kind, int base,
                                  const QString &config, QMap<int, QVector<int>> &blocks, int *valueItem)
{
    using GRegisterPlan::readInt;
    blocks.clear();
    // Every value is followed by "@"; the library's models hold their lists
    // without the last one.
    QStringList values = config.split(QLatin1Char('@'));
    // Makes both forms split alike: "1@2" becomes three parts, as "1@2@" already does, and the
    // last one is not a value. An empty text gives one part and so no values.
    if (!config.isEmpty() && !config.endsWith(QLatin1Char('@')))
        values << QString();
    const QStringList regMap = mapItems(lines, 0);
    const QStringList cardMap = mapItems(lines, 1);
    const QStringList constMap = mapItems(lines, 2);
    const QVector<int> address = addressBytes(kind, base);

    // One register for each of the four values from addressBytes; the loop below indexes both by
    // the same number.
    if (cardMap.size() != 4)
        return QStringLiteral("Configuration CardMap must be four items!");
    // ConstMap alternates register and value, so an odd count leaves a register without its value.
    if (constMap.size() % 2 != 0)
        return QStringLiteral("Configuration ConstMap dose not have last value item!");
    if (regMap.size() != values.size() - 1)
        return QStringLiteral("Configuration parameters with RegMap dose not match!");

    // The RegMap items (counted from 1) whose values are decimals, sent in
    // tenths: those of the FloatMap line, or the last item without one.
    QSet<int> decimals;
    if (lines.size() > 3) {
        const QStringList floatMap = mapItems(lines, 3);
        for (int i = 0; i < floatMap.size(); ++i) {
            int item = 0;
            // Items are counted from 1 in the file and from 0 in the set: with 8 RegMap items, 8
            // is stored as 7 and 9 is refused.
            if (!readInt(floatMap.at(i), item) || item < 1 || item > regMap.size())
                return QStringLiteral("Configuration FloatMap has an error on item %1").arg(i + 1);
            decimals.insert(item - 1);
        }
    } else {
        // With an empty RegMap this stores -1, which matches no item.
        decimals.insert(int(regMap.size()) - 1);
    }

    QMap<int, int> map;
    for (int i = 0; i < regMap.size(); ++i) {
        int reg = 0;
        int value = 0;
        if (!readInt(regMap.at(i), reg))
            return QStringLiteral("Configuration RegMap has an error on item %1").arg(i + 1);
        // A value that its register cannot hold is refused, never cut.
        const bool decimal = decimals.contains(i);
        // A decimal such as 12.5 goes out as 125; the other values are read as whole numbers.
        const bool read = decimal ? GRegisterPlan::readTenthsInt(values.at(i), value) : readInt(values.at(i), value);
        if (!read || !GRegisterPlan::fitsRegister(value)) {
            // Counted from 0, to index the settings, while the message counts the same item from
            // 1.
            if (valueItem)
                *valueItem = i;
            return (decimal ? QStringLiteral("Configuration float value has an error on item %1")
                            : QStringLiteral("Configuration value has an error on item %1"))
                    .arg(i + 1);
        }
        map.insert(reg & 0xFFFF, value);
    }
    for (int i = 0; i < 4; ++i) {
        int reg = 0;
        if (!readInt(cardMap.at(i), reg))
            return QStringLiteral("Configuration CardMap has an error on item %1").arg(i + 1);
        // Entered after the settings, so the address bytes win if a RegMap item names the same
        // register.
        map.insert(reg & 0xFFFF, address.at(i));
    }
    // Steps by pairs, and the messages count single items from 1: for i = 2 the register is item 3
    // and its value item 4.
    for (int i = 0; i + 1 < constMap.size(); i += 2) {
        int reg = 0;
        int value = 0;
        if (!readInt(constMap.at(i), reg))
            return QStringLiteral("Configuration ConstMap has an error on item %1").arg(i + 1);
        if (!readInt(constMap.at(i + 1), value))
            return QStringLiteral("Configuration ContsMap value has an error on item %1").arg(i + 2);
        map.insert(reg & 0xFFFF, value);
    }
    // The keys of the result are the first registers of the blocks, which writeBlock relies on to
    // find the next one.
    blocks = GRegisterPlan::cutBlocks(map);
    return QString();
}

// A card may pass here twice: the first pass finds the new version and goes back to step 0, the
// second finds the port open and goes on to the writes.
bool GModbusJob::openPort()
{
    if (!m_link.isOpen()) {
        m_link.startPacing();
        m_sink(QString::fromLatin1(kJobRule));
        m_sink(QStringLiteral("Connection setting: Port=%1, BaudRate=%2, Parity=%3, StopBit=%4")
                       .arg(m_settings.pmComPort, m_settings.pmBaudrate, m_settings.pmParity, m_settings.pmStopbit));
        m_sink(QStringLiteral("Opening ..."));
        // Checked apart from the opening, so that a port never chosen is told differently from one
        // that would not open.
        if (m_settings.pmComPort.trimmed().isEmpty()) {
            m_sink(QStringLiteral("Communication port is not specified. Please check your Card Connection Setting and try again."));
            return false;
        }
        if (!m_link.open(m_settings.pmComPort, m_settings.pmBaudrate, m_settings.pmParity,
                         m_settings.pmStopbit, m_settings.pmTimeout)) {
            m_sink(QStringLiteral("Could not open port. Please check your Card Connection Setting and try again."));
            return false;
        }
        m_sink(QStringLiteral("Port successfully openned."));
    } else {
        // The port is still open on a card's second pass, or when a job starts again without
        // closeLink in between.
        m_link.startPacing();
    }

    // A card of the new version takes other address bytes: prepare again.
    if (m_mode == AcCard && !m_newVersion) {
        QVector<quint16> registers;
        // A card that does not answer is no error here: the plan made for its slot is kept. A
        // reply too short to hold the version register reads as 0, below kNewVersion.
        if (m_link.readRegisters(m_slave, 0, kVersionRegisters, registers) == GModbusLink::Ok
            && registers.value(kVersionRegister) >= kNewVersion) {
            m_sink(QStringLiteral("Re-configuration for new version..."));
            m_newVersion = true;
            // The next call prepares again, now with kNewVersionBase, before anything has been
            // written.
            m_flags.step = 0;
            return true;
        }
    }
    // The writing starts at the lowest register of the plan, with no block confirmed.
    m_nextRegister = 0;
    m_section = 0;
    m_flags.step = 2;
    return true;
}

// Writes one block per call. The call that finds none left sends nothing and marks the job done,
// so a plan of 3 blocks takes four calls.
bool GModbusJob::writeBlock()
{
    // The clock is read now and not at preparation, because opening the port in between takes time
    // the meter would then be behind.
    if (m_mode == PmSyncTime && m_blocks->contains(kTimeRegister))
        (*m_blocks)[kTimeRegister] = timeBlock(m_now());
    const QMap<int, QVector<int>> &plan = *m_blocks;
    // The map is sorted, so this is the first block not yet written, or the end when all are
    // through.
    const auto current = plan.lowerBound(m_nextRegister);
    if (current == plan.cend()) {
        m_flags.failed = false;
        m_flags.done = true;
        m_sink(m_mode == PmSyncTime ? QStringLiteral("Synchronizing Time with PC Completed With No Error.")
                                    : QStringLiteral("Updating Configuration Completed With No Error."));
        return true;
    }
    QVector<quint16> values;
    // Keeps the low 16 bits, the width of a register: -1 goes out as 65535.
    for (int value : current.value())
        values << quint16(value & 0xFFFF);
    const int first = current.key();
    const int result = m_link.writeRegisters(m_slave, first, values);
    // Only a request that did not go out whole (8) left the device alone.
    m_unconfirmed = result != GModbusLink::Ok && result != GModbusLink::ShortWrite;
    // Neither m_section nor m_nextRegister has moved yet, so after a failure deviceState counts
    // only the confirmed blocks.
    if (result != GModbusLink::Ok) {
        // The log counts sections from 0, so #2 is the third block, while deviceState speaks of
        // the number of blocks written.
        m_sink(QStringLiteral("Error in Writing Section #%1.  Error=%2").arg(m_section).arg(result));
        return false;
    }
    m_sink(QStringLiteral("Writing Section #%1: OK").arg(m_section));
    ++m_section;
    ++m_flags.step;
    // One past the start is enough, since the next key is larger: after a block at 10, the search
    // from 11 finds the one at 20.
    m_nextRegister = first + 1;
    return true;
}
