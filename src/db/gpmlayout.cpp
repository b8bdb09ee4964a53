#include "gpmlayout.h"

#include "cssetuprow.h"
#include "gconfreader.h"
#include "gdbutil.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "glog.h"
#include "gnotice.h"
#include "gpmscale.h"
#include "gprotocolrows.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace {

// Today's row r takes the earlier row from[r]; kAdded is a row the earlier
// order did not have, which takes the value given.
constexpr int kAdded = -1;

struct Earlier
{
    const char *kind;
    int count;          // values in the earlier order
    QList<int> from;    // per row of today's order
    const char *added;  // the value of an added row
    // A current input code the order kept of its own (0 for 1 A, 1 for 5 A)
    // beside the CT secondary current sent to the meter (in amperes).
    int codeRow = -1;
    int sentRow = -1;
};

// The orders earlier builds stored, each known by its count of values. Their
// rows that are not taken (the slave address, the clock, PM2's current input
// code) were never written to the meter by today's plan.
const Earlier kEarlier[] = {
    // The first order. Name, current input, baud rate, parity, PT ratio, CT
    // ratio, wiring, stop bits (new), PT secondary voltage and the rest as
    // they were.
    {"PM1", 14, {0, 1, 3, 7, 5, 4, 6, kAdded, 8, 9, 10, 11, 12, 13}, "1"},
    // The first order (name, slave address, baud rate, CT primary, PT
    // primary, parity, stop bits, wiring, CT secondary, ..., clock): CT
    // secondary, baud rate, parity, PT primary, CT primary, stop bits,
    // wiring, PT secondary ... backlight timeout, then the name.
    {"PM2", 22, {8, 2, 5, 4, 3, 6, 7, 9, 10, 11, 12, 13, 14, 15, 0}, ""},
    // The second order, with a current input code of its own in row 0 that
    // only the program kept: the CT secondary current sent to the meter
    // (row 7) takes its place.
    {"PM2", 16, {7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}, "", 0, 7},
    // The first order: CT primary and secondary, PT primary and secondary,
    // then the serial line, wiring and the rest as they were.
    {"PM3", 22, {5, 6, 7, 8, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15}, ""},
};

const Earlier *earlierOrder(const QString &kind, qsizetype count)
{
    for (const Earlier &earlier : kEarlier) {
        if (kind == QLatin1String(earlier.kind) && count == earlier.count)
            return &earlier;
    }
    return nullptr;
}

// The registers setup numbers write (five numbers a row, the register first).
QList<int> writtenRegisters(const QString &numbers)
{
    const QStringList fields = GDb::splitParams(numbers);
    QList<int> registers;
    for (qsizetype k = 0; k + CsSetupRows::kNumbersPerRow <= fields.size(); k += CsSetupRows::kNumbersPerRow)
        registers << fields.at(k).toInt();
    return registers;
}

// The limits the meter's dialog builds its setup registers with.
constexpr int kLine2Limit = 37;
constexpr int kLine4Limit = 23;

QString tr(const char *text)
{
    return QCoreApplication::translate("GPmLayout", text);
}

} // namespace

bool GPmLayout::isMeter(const QString &kind)
{
    return kind == QLatin1String("PM1") || kind == QLatin1String("PM2") || kind == QLatin1String("PM3");
}

QString GPmLayout::current(const QString &kind)
{
    return kind == QLatin1String("PM2") ? QStringLiteral("3") : QStringLiteral("2");
}

bool GPmLayout::inTodaysRows(const QString &kind, const QString &mark, const QString &values)
{
    return !isMeter(kind) || mark == current(kind) || values.isEmpty();
}

QString GPmLayout::configuration(const QString &kind, const QString &values, const QString &mark, bool *known)
{
    if (known)
        *known = true;
    if (inTodaysRows(kind, mark, values))
        return values;
    const QStringList old = values.split(QLatin1Char('@'));
    if (const Earlier *earlier = earlierOrder(kind, old.size())) {
        QStringList rows;
        for (int from : earlier->from)
            rows << (from >= 0 ? old.at(from) : QString::fromLatin1(earlier->added));
        return rows.join(QLatin1Char('@'));
    }
    if (known)
        *known = false;
    return values;
}

QString GPmLayout::todaysValues(const QString &kind, const QString &values, const QString &mark)
{
    bool known = true;
    const QString today = configuration(kind, values, mark, &known);
    return known ? today : QString();
}

int GPmLayout::setupTexts(const QString &kind, const QString &configuration, const QString &display,
                          const QString &setpoints, QString &names, QString &numbers)
{
    QMap<int, QVector<int>> plan;
    const int code = GGlobal::pmConfigPlan(kind, configuration, display, setpoints, kLine2Limit, kLine4Limit, plan);
    if (code != 0)
        return code;
    // The texts of the plans laid out already, by the settings: the check of
    // every meter at start and when it is read asks for the same few again
    // and again. A plan made again (the map was read again) is laid out again.
    struct Laid
    {
        QMap<int, QVector<int>> plan;
        QString names;
        QString numbers;
    };
    constexpr int kKept = 1024;
    static QMutex mutex;
    static QHash<QString, Laid> laid;
    const QString key = kind + QLatin1Char('|') + configuration + QLatin1Char('|') + display + QLatin1Char('|')
            + setpoints;
    {
        QMutexLocker lock(&mutex);
        const auto it = laid.constFind(key);
        if (it != laid.cend() && it->plan == plan) {   // the same plan shares its data: no comparison
            names = it->names;
            numbers = it->numbers;
            return 0;
        }
    }
    setupTexts(plan, names, numbers);
    QMutexLocker lock(&mutex);
    if (laid.size() >= kKept)
        laid.clear();
    laid.insert(key, {plan, names, numbers});
    return 0;
}

GPmLayout::PlanGap GPmLayout::planGap(const QString &kind, const QString &configuration, const QString &display,
                                      const QString &setpoints)
{
    PlanGap gap;
    QMap<int, QVector<int>> plan;
    GGlobal::PmSettingGap setting;
    gap.code = GGlobal::pmConfigPlan(kind, configuration, display, setpoints, kLine2Limit, kLine4Limit, plan, &setting);
    if (gap.code == 0 || setting.list < 0)
        return gap;
    static const char *const kSuffixes[] = {"", "_Display", "_Setpoints"};
    const QString *values[] = {&configuration, &display, &setpoints};
    gap.section = QStringLiteral("cs%1DeviceConfig%2").arg(kind, QLatin1String(kSuffixes[setting.list]));
    gap.position = setting.position;
    gap.value = GDb::paramAt(GDb::splitParams(*values[setting.list]), setting.position);
    QList<QStringList> lines;
    if (gLanguageManager)
        keptConfSection(gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf), gap.section, lines);
    const QList<GProtocolRowDef> rows = protocolSection(lines).rows;
    gap.setting = setting.position < rows.size() ? rows.at(setting.position).name
                                                 : QStringLiteral("%1").arg(setting.position + 1);
    return gap;
}

void GPmLayout::setupTexts(const QMap<int, QVector<int>> &plan, QString &names, QString &numbers)
{
    QStringList nameFields;
    QStringList numberFields;
    for (auto block = plan.cbegin(); block != plan.cend(); ++block) {
        for (int i = 0; i < block.value().size() && nameFields.size() < CsSetupRows::kRowCount; ++i) {
            nameFields << QStringLiteral("R%1").arg(nameFields.size() + 1);
            numberFields << QString::number(block.key() + i) << QString::number(block.value().at(i))
                         << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("1");
        }
    }
    names = GDb::joinParams(nameFields);
    numbers = GDb::joinParams(numberFields);
}

GPmLayout::Conversion GPmLayout::convert(const QString &kind, const QString &mark, const QString &configuration,
                                         const QString &display, const QString &setpoints, const QString &setupNames,
                                         const QString &setupNumbers)
{
    if (!isMeter(kind) || configuration.isEmpty())
        return {};
    Conversion c;
    c.configuration = configuration;
    if (mark != current(kind)) {
        bool known = false;
        c.configuration = GPmLayout::configuration(kind, configuration, mark, &known);
        if (!known) {
            c.outcome = Conversion::Unknown;
            return c;
        }
        c.valuesMoved = true;
        const QStringList old = configuration.split(QLatin1Char('@'));
        const Earlier *earlier = earlierOrder(kind, old.size());
        if (earlier && earlier->codeRow >= 0) {
            const QString code = old.at(earlier->codeRow).trimmed();
            const QString coded = code == QLatin1String("0") ? QStringLiteral("1")
                                  : code == QLatin1String("1") ? QStringLiteral("5")
                                                               : code;
            const QString sent = old.at(earlier->sentRow).trimmed();
            if (coded != sent) {
                c.droppedCurrent = coded + QStringLiteral(" A");
                c.keptCurrent = sent + QStringLiteral(" A");
            }
        }
    }
    c.code = setupTexts(kind, c.configuration, display, setpoints, c.setupNames, c.setupNumbers);
    if (c.code != 0) {
        // Values in today's rows that give no plan keep what they have, as
        // the dialog's Save keeps it; their setup registers are of no values
        // the record holds, and the image refuses the meter.
        c.outcome = c.valuesMoved ? Conversion::NoMap : Conversion::Incomplete;
        return c;
    }
    c.setupRemade = c.setupNames != setupNames || c.setupNumbers != setupNumbers;
    c.setupWasEmpty = setupNames.isEmpty() && setupNumbers.isEmpty();
    if (!c.valuesMoved && !c.setupRemade)
        return {};
    const QList<int> today = writtenRegisters(c.setupNumbers);
    for (int reg : writtenRegisters(setupNumbers)) {
        if (!today.contains(reg) && !c.noLongerWritten.contains(reg))
            c.noLongerWritten << reg;
    }
    std::sort(c.noLongerWritten.begin(), c.noLongerWritten.end());
    c.mark = current(kind);
    c.outcome = Conversion::Converted;
    return c;
}

QString GPmLayout::changes(const Conversion &c, int points)
{
    QStringList parts;
    if (c.valuesMoved)
        parts << QStringLiteral("its configuration values moved to today's rows");
    if (c.setupRemade) {
        QString setup = c.setupWasEmpty
                ? QStringLiteral("its setup registers, which it did not have, made from its configuration values")
                : QStringLiteral("its setup registers made again from its configuration values");
        if (!c.noLongerWritten.isEmpty()) {
            QStringList registers;
            for (int reg : c.noLongerWritten)
                registers << QString::number(reg);
            setup += QStringLiteral(" (registers no longer written: %1)").arg(registers.join(QStringLiteral(", ")));
        }
        parts << setup;
    }
    if (points < 0)
        parts << QStringLiteral("the scale factors of its points set again from its configuration values");
    else if (points > 0)
        parts << QStringLiteral("the scale factors of %1 of its points set again from its configuration values")
                         .arg(points);
    if (!c.keptCurrent.isEmpty())
        parts << QStringLiteral("its Current Input (%1) and its CT Secondary Current (%2) disagreed: the CT "
                                "Secondary Current the meter was sent, %2, is kept, and the scale factors of its "
                                "current and power points changed with it")
                         .arg(c.droppedCurrent, c.keptCurrent);
    return parts.join(QStringLiteral("; "));
}

void GPmLayout::tellBrought(const Conversion &conversion, const QString &what, const QString &name, int id)
{
    static QSet<QString> logged;
    const QString key = QStringLiteral("%1 %2").arg(what).arg(id);
    if (logged.contains(key))
        return;
    logged.insert(key);
    const QString text = conversion.setupWasEmpty && !conversion.valuesMoved
            ? QStringLiteral("The power meter %1 \"%2\" (id %3) had no setup registers when it was read: %4.")
            : QStringLiteral("The power meter %1 \"%2\" (id %3) was brought to today's layout when it was read: %4.");
    writeLog(text.arg(what, name).arg(id).arg(changes(conversion, -1)));
}

void GPmLayout::tellIncomplete(const QString &kind, const QString &what, const QString &name, int id,
                               const QString &configuration, const QString &display, const QString &setpoints)
{
    // Once for each record as it stands: a record given other values that
    // still give no plan is told again.
    static QSet<QString> logged;
    const QString key = QStringLiteral("%1 %2 %3|%4|%5").arg(what).arg(id).arg(configuration, display, setpoints);
    if (logged.contains(key))
        return;
    logged.insert(key);
    const PlanGap gap = planGap(kind, configuration, display, setpoints);
    const QString why = gap.position < 0
            ? QStringLiteral("its settings do not fit the register map (code %1)").arg(gap.code)
            : gap.value.isEmpty() ? QStringLiteral("its setting \"%1\" has no value").arg(gap.setting)
                                  : QStringLiteral("its setting \"%1\" holds \"%2\", which is no number")
                                            .arg(gap.setting, gap.value);
    writeLog(QStringLiteral("The power meter %1 \"%2\" (id %3) has an incomplete configuration: %4. Its setup "
                            "registers are not made from it, and no configuration image is built with the meter "
                            "until its Configuration dialog gives it its values and is saved.")
                     .arg(what, name)
                     .arg(id)
                     .arg(why));
}

void GPmLayout::tellLeftAsIs(const Conversion &conversion, const QString &what, const QString &name, int id,
                             const QString &values)
{
    const int count = int(values.split(QLatin1Char('@')).size());
    const QString reason = conversion.outcome == Conversion::Unknown
            ? QStringLiteral("%1 configuration values fit no layout of the kind").arg(count)
            : QStringLiteral("its settings do not fit the register map (code %1)").arg(conversion.code);
    // Told once a run, at start or at the first reading, whichever comes
    // first.
    static QSet<QString> logged;
    const QString key = QStringLiteral("meter layout %1 %2").arg(what).arg(id);
    if (!logged.contains(key)) {
        logged.insert(key);
        writeLog(QStringLiteral("The power meter %1 \"%2\" (id %3) keeps the values of an earlier layout: %4. "
                                "They are left as they are and not used.")
                         .arg(what, name)
                         .arg(id)
                         .arg(reason));
    }
    const QString text = conversion.outcome == Conversion::Unknown
            ? tr("The power meter \"%1\" keeps %2 configuration values, which fit no layout this program "
                 "knows. They are left as they are and are not used: the meter is not configured or built "
                 "into an image with them.\n"
                 "Open the meter's Configuration dialog, set its values and press Save.")
                      .arg(isolated(name), isolated(count))
            : tr("The power meter \"%1\" keeps configuration values of an earlier layout that do not fit its "
                 "register map (code %2). They are left as they are and are not used.\n"
                 "Open the meter's Configuration dialog, set its values and press Save.")
                      .arg(isolated(name), isolated(conversion.code));
    noticeInstallationProblem(key, text);
}

namespace {

struct StoredMeter
{
    const char *table;
    const char *what;
    int id;
    int projectId;   // a device's; 0 for a model
    QString projectName;
    QString name;
    QString kind;
    QString values[3];
    QString mark;
    QString setupNames;
    QString setupNumbers;
};

// The statement's columns: id, name, kind, the three setting texts, mark,
// setup names and numbers, project id and name.
bool readMeters(QSqlQuery &query, const QString &statement, const char *table, const char *what,
                QList<StoredMeter> &meters)
{
    if (!GDB_EXEC(query, statement))
        return false;
    while (query.next()) {
        StoredMeter m{table,
                      what,
                      query.value(0).toInt(),
                      query.value(9).toInt(),
                      query.value(10).toString(),
                      query.value(1).toString(),
                      query.value(2).toString().trimmed(),
                      {query.value(3).toString(), query.value(4).toString(), query.value(5).toString()},
                      query.value(6).toString(),
                      query.value(7).toString(),
                      query.value(8).toString()};
        meters << m;
    }
    query.finish();
    return true;
}

} // namespace

bool GPmLayout::convertDatabase(QSqlQuery &query, QString *reason)
{
    const QString meterKinds = QStringLiteral("('PM1', 'PM2', 'PM3')");
    QList<StoredMeter> meters;
    // A model's kind is its element's.
    if (!readMeters(query,
                    QStringLiteral("select CsModel.Id, CsModel.Name, CsElement.ConnectionType, CsModel.ConfigParam2, "
                                   "CsModel.ConfigParam3, CsModel.ConfigParam5, CsModel.ConfigChsParam2, "
                                   "CsModel.ConfigParam4, CsModel.ConfigChsParam4, 0, '' "
                                   "from CsModel, CsElement where CsModel.DeviceId = CsElement.Id "
                                   "and CsElement.ConnectionType in %1")
                            .arg(meterKinds),
                    "CsModel", "library model", meters)
        || !readMeters(query,
                       QStringLiteral("select CsDevice.Id, CsDevice.Name, CsDevice.ConnectionType, "
                                      "CsDevice.ConfigParam2, CsDevice.ConfigParam3, CsDevice.ConfigParam5, "
                                      "CsDevice.ConfigChsParam2, CsDevice.ConfigParam4, CsDevice.ConfigChsParam4, "
                                      "CsDevice.ProjectId, CsProject.Name from CsDevice left join CsProject "
                                      "on CsProject.Id = CsDevice.ProjectId where CsDevice.ConnectionType in %1")
                               .arg(meterKinds),
                       "CsDevice", "project device", meters)) {
        if (reason)
            *reason = query.lastError().text();
        return false;
    }

    QList<QPair<const StoredMeter *, Conversion>> converted;
    for (const StoredMeter &m : meters) {
        const Conversion c =
                convert(m.kind, m.mark, m.values[0], m.values[1], m.values[2], m.setupNames, m.setupNumbers);
        if (c.outcome == Conversion::Converted)
            converted.append({&m, c});
        else if (c.outcome == Conversion::Incomplete)
            tellIncomplete(m.kind, QLatin1String(m.what), m.name, m.id, m.values[0], m.values[1], m.values[2]);
        else if (c.outcome != Conversion::Unchanged)
            tellLeftAsIs(c, QLatin1String(m.what), m.name, m.id, m.values[0]);
    }
    if (converted.isEmpty())
        return true;

    const QStringList updated{QStringLiteral("Id"), QStringLiteral("ConfigParam2"), QStringLiteral("ConfigParam4"),
                              QStringLiteral("ConfigChsParam4"), QStringLiteral("ConfigChsParam2")};
    QStringList told;
    int earlier = 0;   // of an earlier layout; the others had no setup registers
    bool ok = GGlobal::beginTransaction(query);
    for (int i = 0; ok && i < converted.size(); ++i) {
        const StoredMeter &m = *converted.at(i).first;
        const Conversion &c = converted.at(i).second;
        ok = GDB_UPDATE_ROW(query, QLatin1String(m.table), updated,
                            (QVariantList{m.id, c.configuration, c.setupNames, c.setupNumbers, c.mark}));
        // The points' scale factors follow from the values in today's rows.
        const bool model = QLatin1String(m.table) == QLatin1String("CsModel");
        const QString owner = model ? QStringLiteral("ModelId = %1").arg(m.id)
                                    : QStringLiteral("ProjectId = %1 and DeviceId = %2").arg(m.projectId).arg(m.id);
        int points = 0;
        ok = ok && GPmScale::Rule(m.kind, c.configuration, model).store(query, owner, &points);
        const QString record = model ? QStringLiteral("library model \"%1\" (id %2)").arg(m.name).arg(m.id)
                                     : QStringLiteral("project device \"%1\" (id %2) of the project \"%3\" (id %4)")
                                               .arg(m.name)
                                               .arg(m.id)
                                               .arg(m.projectName)
                                               .arg(m.projectId);
        const bool given = c.setupWasEmpty && !c.valuesMoved;
        earlier += given ? 0 : 1;
        told << (given ? QStringLiteral("The power meter %1 had no setup registers: %2.")
                       : QStringLiteral("The power meter %1 was brought to today's layout: %2."))
                        .arg(record, changes(c, points));
    }
    const QString failure = ok ? QString() : query.lastError().text();
    if (!GGlobal::endTransaction(query, ok) || !ok) {
        if (reason)
            *reason = failure.isEmpty() ? query.lastError().text() : failure;
        return false;
    }
    for (const QString &line : std::as_const(told))
        writeLog(line);
    if (earlier > 0)
        writeLog(QStringLiteral("%1 power meters of an earlier layout were brought to today's layout.").arg(earlier));
    if (converted.size() > earlier)
        writeLog(QStringLiteral("%1 power meters without setup registers were given those of their configuration "
                                "values.")
                         .arg(converted.size() - earlier));
    return true;
}
