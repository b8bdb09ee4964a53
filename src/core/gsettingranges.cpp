#include "gsettingranges.h"

#include "gconfreader.h"
#include "glanguagemanager.h"
#include "gtextdirection.h"

#include <QList>
#include <QPair>

namespace {

int definitionReads = 0;

const QString kCpuSection = QStringLiteral("csCpuDeviceConfig_DNP");
const QString kAciSection = QStringLiteral("csACICardConfig");
const QString kAcvSection = QStringLiteral("csACVCardConfig");

bool isMeterKind(const QString &kind)
{
    return kind == QLatin1String("PM1") || kind == QLatin1String("PM2") || kind == QLatin1String("PM3");
}

} // namespace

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
    return tr("\"%1\" cannot take %2 (%3)").arg(setting, isolated(value), isolated(rule));
}

QString GSettingRanges::Refusal::where() const
{
    if (section == kCpuSection)
        return tr("the \"Configuration\" page of the CPU card's dialog (right-click the card on the rack, "
                  "\"Configuration\")");
    if (section == kAciSection || section == kAcvSection)
        return tr("the \"%1 Card at Slot #\" page of the card's dialog (right-click the card on the rack, "
                  "\"Configuration\")")
                .arg(section == kAciSection ? QStringLiteral("ACI") : QStringLiteral("ACV"));
    const QString page = section.endsWith(QLatin1String("_Display"))     ? tr("Display Configuration")
                         : section.endsWith(QLatin1String("_Setpoints")) ? tr("Setpoints Configuration")
                                                                         : tr("Configuration");
    return tr("the \"%1\" page of the power meter's dialog (right-click the meter in the project's diagram, "
              "\"Configuration\")")
            .arg(page);
}

const GProtocolSection &GSettingRanges::section(const QString &name) const
{
    if (!m_read) {
        m_read = true;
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

GSettingRanges::Refusal GSettingRanges::refused(const QString &category, const QString &kind,
                                                const QString &configParam2, const QString &configParam3,
                                                const QString &configParam5) const
{
    QList<QPair<QString, const QString *>> lists;   // section, values
    if (category == QLatin1String("4")) {
        lists.append({kCpuSection, &configParam2});
    } else if (category == QLatin1String("6") && isMeterKind(kind)) {
        lists.append({QStringLiteral("cs%1DeviceConfig").arg(kind), &configParam2});
        lists.append({QStringLiteral("cs%1DeviceConfig_Display").arg(kind), &configParam3});
        lists.append({QStringLiteral("cs%1DeviceConfig_Setpoints").arg(kind), &configParam5});
    } else if (category == QLatin1String("2") && kind.startsWith(QLatin1String("ACI"))) {
        lists.append({kAciSection, &configParam2});
    } else if (category == QLatin1String("2") && kind.startsWith(QLatin1String("ACV"))) {
        lists.append({kAcvSection, &configParam2});
    }
    for (const auto &list : std::as_const(lists)) {
        if (list.second->isEmpty())
            continue;
        const GProtocolSection &rows = section(list.first);
        const int position = firstRefusedValue(rows, *list.second);
        if (position >= 0) {
            const GProtocolRowDef &row = rows.rows.at(position);
            return {position, row.name, list.second->split(QLatin1Char('@')).at(position), row.errorText,
                    list.first};
        }
    }
    return {};
}
