/*
 * Checks the settings stored with a device against the rows that define them, and words what is
 * wrong and where the user can change it. refused() and rowOf() choose sections by the device's
 * category and kind, fetch their rows through section(), which reads the definition file at the
 * first request, and hand the row to refusalOf(). The Modbus address and the setup table are
 * checked against fixed limits instead and need no file. Each check stops at the first value it
 * refuses and returns a default Refusal when there is none. The section kept in a Refusal is what
 * page() and where() later go by.
 */
#include "gsettingranges.h"

#include "gconfreader.h"
#include "glanguagemanager.h"
#include "gtextdirection.h"

#include <QList>
#include <QPair>

namespace {

// Counts over all objects, and only reads with a file name, whether or not the file gave any
// sections.
int definitionReads = 0;

// These three are looked up in the definition file. The two names further down are never read from
// it here; they only mark a Refusal, so that page() and where() can tell its place.
const QString kCpuSection = QStringLiteral("csCpuDeviceConfig_DNP");
const QString kAciSection = QStringLiteral("csACICardConfig");
const QString kAcvSection = QStringLiteral("csACVCardConfig");
// The property panel's rows of an IED or power meter.
const QString kPanelSection = QStringLiteral("csIedDevice");
// The setup table of an IED's or power meter's dialog.
const QString kSetupSection = QStringLiteral("csIedSetup");

bool isMeterKind(const QString &kind)
{
    return kind == QLatin1String("PM1") || kind == QLatin1String("PM2") || kind == QLatin1String("PM3");
}

} // namespace

// Without a language manager the file name is empty: section() then gives no rows, and refused()
// finds nothing to refuse.
GSettingRanges::GSettingRanges()
    : m_file(gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf) : QString())
{
}

GSettingRanges::GSettingRanges(const QString &file)
    : m_file(file)
{
}

int GSettingRanges::reads()
{
    return definitionReads;
}

QString GSettingRanges::Refusal::text() const
{
    return tr("\"%1\" cannot take %2 (%3)").arg(setting, isolated(value), isolated(takes()));
}

QString GSettingRanges::Refusal::takes() const
{
    // A bare list such as "0 (2400), 1 (4800)" gets a lead-in, while the rule of the other kinds
    // is already a message in words.
    return kind == Options ? tr("its options: %1").arg(rule) : rule;
}

QString GSettingRanges::Refusal::verdict() const
{
    switch (kind) {
    case Options:
        return tr("which is none of its options (%1)").arg(isolated(rule));
    case Rule:
        return tr("which its rule does not take (%1)").arg(isolated(rule));
    case Range:
        break;
    }
    return tr("which is out of its range (%1)").arg(isolated(rule));
}

// The exact section names are tested first, then the endings that the three meter kinds share; the
// CPU card and a meter's main section fall through to the last line.
QString GSettingRanges::Refusal::page(int slot) const
{
    if (section == kAciSection || section == kAcvSection) {
        // The slot counts from 0 and is shown from 1, so slot 0 reads "Slot #1". A negative slot
        // means that it is not known, and the plain page name is given.
        if (slot < 0)
            return tr("Configuration");
        return tr("%1 Card at Slot #%2")
                .arg(section == kAciSection ? QStringLiteral("ACI") : QStringLiteral("ACV"))
                .arg(slot + 1);
    }
    if (section == kPanelSection)
        return tr("Property Editor");
    if (section == kSetupSection)
        return tr("Setup Configuartion");
    if (section.endsWith(QLatin1String("_Display")))
        return tr("Display Configuration");
    if (section.endsWith(QLatin1String("_Setpoints")))
        return tr("Setpoints Configuration");
    return tr("Configuration");
}

// Only the card sections and the meter pages at the end use the slot, through page(), so that both
// texts name a page alike.
QString GSettingRanges::Refusal::where(int slot) const
{
    if (section == kCpuSection)
        return tr("the \"Configuration\" page of the CPU card's dialog (right-click the card on the rack, "
                  "\"Configuration\")");
    if (section == kPanelSection)
        return tr("the \"%1\" row of the Property Editor (select the device in the project's diagram)").arg(setting);
    if (section == kSetupSection)
        return tr("the \"Setup Configuartion\" page of the device's dialog (right-click the device in the project's "
                  "diagram, \"Configuration\")");
    if (section == kAciSection || section == kAcvSection)
        return tr("the \"%1\" page of the card's dialog (right-click the card on the rack, \"Configuration\")")
                .arg(page(slot));
    // A PM3 keeps its display settings without a page: its dialog carries
    // them over as they are.
    if (section == QLatin1String("csPM3DeviceConfig_Display"))
        return tr("the meter's display settings, which the dialog of a PM3 meter keeps without a page of their own "
                  "(place the meter again from the library to give it the library model's settings)");
    return tr("the \"%1\" page of the power meter's dialog (right-click the meter in the project's diagram, "
              "\"Configuration\")")
            .arg(page(slot));
}

// Gives the rows of a section, or an empty section for a name that was not found. The map is
// filled once, before the first reference is handed out, so the references stay good while this
// object lives.
const GProtocolSection &GSettingRanges::section(const QString &name) const
{
    if (!m_read) {
        // Set before the reading, so a file that is missing or gives nothing is not tried again by
        // this object.
        m_read = true;
        // All twelve sections are fetched in one call, three for the cards and three for each
        // meter kind, so that checking many devices costs one read. A section that sectionsOf()
        // newly names must be added here too, or its values pass unchecked.
        QStringList names{kCpuSection, kAciSection, kAcvSection};
        for (const QString &kind : {QStringLiteral("PM1"), QStringLiteral("PM2"), QStringLiteral("PM3")}) {
            names << QStringLiteral("cs%1DeviceConfig").arg(kind) << QStringLiteral("cs%1DeviceConfig_Display").arg(kind)
                  << QStringLiteral("cs%1DeviceConfig_Setpoints").arg(kind);
        }
        QHash<QString, QList<QStringList>> lines;
        if (!m_file.isEmpty()) {
            ++definitionReads;
            readConfSections(m_file, names, lines);
        }
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            m_sections.insert(it.key(), protocolSection(it.value()));
    }
    static const GProtocolSection none;
    const auto it = m_sections.constFind(name);
    return it == m_sections.cend() ? none : *it;
}

namespace {

// The sections of a device's three setting lists (ConfigParam2, 3 and 5);
// empty where it has none.
QStringList sectionsOf(const QString &category, const QString &kind)
{
    // Every return holds three entries, because refused() indexes them in step with its three
    // lists and rowOf() takes the first.
    if (category == QLatin1String("4"))
        return {kCpuSection, QString(), QString()};
    if (category == QLatin1String("6") && isMeterKind(kind))
        return {QStringLiteral("cs%1DeviceConfig").arg(kind), QStringLiteral("cs%1DeviceConfig_Display").arg(kind),
                QStringLiteral("cs%1DeviceConfig_Setpoints").arg(kind)};
    if (category == QLatin1String("2") && kind.startsWith(QLatin1String("ACI")))
        return {kAciSection, QString(), QString()};
    if (category == QLatin1String("2") && kind.startsWith(QLatin1String("ACV")))
        return {kAcvSection, QString(), QString()};
    return {QString(), QString(), QString()};
}

GSettingRanges::Refusal refusalOf(const GProtocolRowDef &row, int position, const QString &value,
                                  const QString &section)
{
    GSettingRanges::Refusal refusal;
    refusal.position = position;
    // The list test comes first: a list row is told by its options, a number row by its range, and
    // any other row by its rule.
    refusal.kind = row.isList() ? GSettingRanges::Refusal::Options
                   : row.isNumber() ? GSettingRanges::Refusal::Range
                                    : GSettingRanges::Refusal::Rule;
    refusal.setting = row.name;
    refusal.value = value;
    // For a value that the row takes, which rowOf() may pass, refusal() is empty; the row's own
    // message then stands in as the rule. A list row names its options either way.
    refusal.rule = row.isList() ? row.optionsText() : row.refusal(value);
    if (refusal.rule.isEmpty())
        refusal.rule = row.errorText;
    refusal.section = section;
    return refusal;
}

} // namespace

// Runs the lists in the order 2, 3, 5. For category "6" and kind "PM1" they are held to
// csPM1DeviceConfig, then to its _Display and its _Setpoints section. The position in the result
// counts within one list, so it means something only together with the section.
GSettingRanges::Refusal GSettingRanges::refused(const QString &category, const QString &kind,
                                                const QString &configParam2, const QString &configParam3,
                                                const QString &configParam5) const
{
    const QStringList sections = sectionsOf(category, kind);
    const QString *lists[3] = {&configParam2, &configParam3, &configParam5};
    for (int l = 0; l < 3; ++l) {
        if (sections.at(l).isEmpty() || lists[l]->isEmpty())
            continue;
        const GProtocolSection &rows = section(sections.at(l));
        const int position = firstRefusedValue(rows, *lists[l]);
        // The position lies inside both the rows and the split list, as firstRefusedValue() stops
        // at the shorter of the two. The value is kept untrimmed.
        if (position >= 0)
            return refusalOf(rows.rows.at(position), position, lists[l]->split(QLatin1Char('@')).at(position),
                             sections.at(l));
    }
    return {};
}

// Describes a row of the first setting list (ConfigParam2) for a value, without asking whether the
// row refuses it. A device without such a list, or a position outside the rows, gives a default
// Refusal.
GSettingRanges::Refusal GSettingRanges::rowOf(const QString &category, const QString &kind, int position,
                                              const QString &value) const
{
    const QString name = sectionsOf(category, kind).constFirst();
    if (name.isEmpty())
        return {};
    const GProtocolSection &rows = section(name);
    if (position < 0 || position >= rows.rows.size())
        return {};
    return refusalOf(rows.rows.at(position), position, value, name);
}

GSettingRanges::Refusal GSettingRanges::addressRefused(const QString &category, const QString &configParam1)
{
    if (category != QLatin1String("1") && category != QLatin1String("6"))
        return {};
    // Counted from 0, so this is the fourth field: in "a@b@c@-1" it is "-1", which is refused. A
    // list with fewer fields reads as empty and passes.
    constexpr int kAddressField = 3;
    const QStringList fields = configParam1.split(QLatin1Char('@'));
    const QString value = fields.value(kAddressField);
    bool number = false;
    // Text that is no whole number, such as "12.5", or that overflows 64 bits leaves number false
    // and is refused, unlike in setupRowRefused(), where it reads as 0.
    const qint64 address = value.trimmed().toLongLong(&number, 10);
    // An empty field reads as 0, no address yet, as the record reads it.
    if (value.trimmed().isEmpty() || (number && address >= 0 && address <= kHighestAddress))
        return {};
    Refusal refusal;
    refusal.position = kAddressField;
    refusal.kind = Refusal::Range;
    refusal.setting = tr("Modbus Address");
    refusal.value = value;
    refusal.rule = tr("A number from 0 to %1; 0: not set yet").arg(kHighestAddress);
    refusal.section = kPanelSection;
    return refusal;
}

GSettingRanges::Refusal GSettingRanges::setupRowRefused(const QString &numbers)
{
    // A row is register, value, function and two fields that are not looked at here.
    constexpr int kFieldsPerRow = 5;
    const QStringList fields = numbers.split(QLatin1Char('@'));
    // A field that is no decimal number reads as 0, as the write table reads it.
    const auto number = [&fields](int index, QString *text) {
        *text = fields.value(index).trimmed();
        bool ok = false;
        const qint64 value = text->toLongLong(&ok, 10);
        return ok ? value : 0;
    };
    // Fields left over after the last whole row are not checked.
    for (int first = 0; first + kFieldsPerRow <= fields.size(); first += kFieldsPerRow) {
        QString text;
        const qint64 function = number(first + 2, &text);
        // Rows with any other function number are passed over, whatever their register and value
        // hold.
        if (function < 1 || function > 3)
            continue;
        for (int k = 0; k < 2; ++k) {
            // Overwrites text with the field now being checked, so that a refusal below shows this
            // value and not the function number.
            const qint64 value = number(first + k, &text);
            if (value >= 0 && value <= kHighestSetupNumber)
                continue;
            // Rows are told from 1, while the position counts single fields from 0: a bad value in
            // the second row has first 5 and k 1, which gives row 2 and position 6.
            const int row = first / kFieldsPerRow + 1;
            Refusal refusal;
            refusal.position = first + k;
            refusal.kind = Refusal::Range;
            refusal.setting = k == 0 ? tr("Register of setup row %1").arg(row) : tr("Value of setup row %1").arg(row);
            refusal.value = text;
            refusal.rule = tr("A number from 0 to %1, the 16 bits of its place in the write table")
                                   .arg(kHighestSetupNumber);
            refusal.section = kSetupSection;
            return refusal;
        }
    }
    return {};
}
