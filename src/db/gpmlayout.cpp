#include "gpmlayout.h"

#include "cssetuprow.h"
#include "gdbutil.h"
#include "gglobal.h"
#include "glog.h"
#include "gnotice.h"
#include "gpmscale.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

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
    {"PM2", 16, {7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}, ""},
    // The first order: CT primary and secondary, PT primary and secondary,
    // then the serial line, wiring and the rest as they were.
    {"PM3", 22, {5, 6, 7, 8, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15}, ""},
};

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
    for (const Earlier &earlier : kEarlier) {
        if (kind != QLatin1String(earlier.kind) || old.size() != earlier.count)
            continue;
        QStringList rows;
        for (int from : earlier.from)
            rows << (from >= 0 ? old.at(from) : QString::fromLatin1(earlier.added));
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
    setupTexts(plan, names, numbers);
    return 0;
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
                                         const QString &display, const QString &setpoints)
{
    Conversion c;
    if (inTodaysRows(kind, mark, configuration))
        return c;
    bool known = false;
    c.configuration = GPmLayout::configuration(kind, configuration, mark, &known);
    if (!known) {
        c.outcome = Conversion::Unknown;
        return c;
    }
    c.code = setupTexts(kind, c.configuration, display, setpoints, c.setupNames, c.setupNumbers);
    if (c.code != 0) {
        c.outcome = Conversion::NoMap;
        return c;
    }
    c.mark = current(kind);
    c.outcome = Conversion::Converted;
    return c;
}

void GPmLayout::tellLeftAsIs(const Conversion &conversion, const QString &what, const QString &name, int id,
                             const QString &values)
{
    const int count = int(values.split(QLatin1Char('@')).size());
    const QString reason = conversion.outcome == Conversion::Unknown
            ? QStringLiteral("%1 configuration values fit no layout of the kind").arg(count)
            : QStringLiteral("its settings do not fit the register map (code %1)").arg(conversion.code);
    writeLog(QStringLiteral("The power meter %1 \"%2\" (id %3) keeps the values of an earlier layout: %4. "
                            "They are left as they are and not used.")
                     .arg(what, name)
                     .arg(id)
                     .arg(reason));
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
    noticeInstallationProblem(QStringLiteral("meter layout %1 %2").arg(what).arg(id), text);
}

namespace {

struct StoredMeter
{
    const char *table;
    const char *what;
    int id;
    int projectId;   // a device's; 0 for a model
    QString name;
    QString kind;
    QString values[3];
    QString mark;
};

bool readMeters(QSqlQuery &query, const QString &statement, const char *table, const char *what,
                QList<StoredMeter> &meters)
{
    if (!GDB_EXEC(query, statement))
        return false;
    while (query.next()) {
        StoredMeter m{table, what, query.value(0).toInt(), query.value(7).toInt(), query.value(1).toString(),
                      query.value(2).toString(),
                      {query.value(3).toString(), query.value(4).toString(), query.value(5).toString()},
                      query.value(6).toString()};
        m.kind = m.kind.trimmed();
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
                                   "CsModel.ConfigParam3, CsModel.ConfigParam5, CsModel.ConfigChsParam2, 0 "
                                   "from CsModel, CsElement where CsModel.DeviceId = CsElement.Id "
                                   "and CsElement.ConnectionType in %1")
                            .arg(meterKinds),
                    "CsModel", "library model", meters)
        || !readMeters(query,
                       QStringLiteral("select Id, Name, ConnectionType, ConfigParam2, ConfigParam3, ConfigParam5, "
                                      "ConfigChsParam2, ProjectId from CsDevice where ConnectionType in %1")
                               .arg(meterKinds),
                       "CsDevice", "project device", meters)) {
        if (reason)
            *reason = query.lastError().text();
        return false;
    }

    QList<QPair<const StoredMeter *, Conversion>> converted;
    for (const StoredMeter &m : meters) {
        const Conversion c = convert(m.kind, m.mark, m.values[0], m.values[1], m.values[2]);
        if (c.outcome == Conversion::Converted)
            converted.append({&m, c});
        else if (c.outcome != Conversion::Unchanged)
            tellLeftAsIs(c, QLatin1String(m.what), m.name, m.id, m.values[0]);
    }
    if (converted.isEmpty())
        return true;

    const QStringList updated{QStringLiteral("Id"), QStringLiteral("ConfigParam2"), QStringLiteral("ConfigParam4"),
                              QStringLiteral("ConfigChsParam4"), QStringLiteral("ConfigChsParam2")};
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
        ok = ok && GPmScale::Rule(m.kind, c.configuration, model).store(query, owner);
    }
    const QString failure = ok ? QString() : query.lastError().text();
    if (!GGlobal::endTransaction(query, ok) || !ok) {
        if (reason)
            *reason = failure.isEmpty() ? query.lastError().text() : failure;
        return false;
    }
    writeLog(QStringLiteral("%1 power meters of an earlier layout were brought to today's layout.")
                     .arg(converted.size()));
    return true;
}
