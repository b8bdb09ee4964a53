/*
 * Derives the scale factors of a power meter's points from its configuration values and writes
 * them to point objects or database rows. Building a Rule reads the meter kind's definitions,
 * turns the configuration into Inputs and keeps the unit columns of both point tables. After that
 * a point's ValueType becomes its unit text, and the static factorText maps this text and the
 * Inputs to a factor. An empty factor text means that the point is left alone.
 */
#include "gpmscale.h"

#include "cspoint.h"
#include "gdbutil.h"
#include "glanguagemanager.h"
#include "gpointaccess.h"
#include "gprotocolrows.h"
#include "gvaluehelpers.h"

#include <QSqlQuery>
#include <QVariant>

const GPmScale::Rows *GPmScale::rows(const QString &kind)
{
    // The numbers follow the member order of Rows. For PM3 row 1 serves twice, as the current
    // divisor and as the current code. The tables are static, so the returned pointers stay valid.
    static const Rows pm1 = {5, -1, 4, -1, 1, 6, 8};
    static const Rows pm2 = {4, -1, 3, -1, 0, -1, -1};
    static const Rows pm3 = {0, 1, 2, 3, 1, -1, -1};
    if (kind == QLatin1String("PM1"))
        return &pm1;
    if (kind == QLatin1String("PM2"))
        return &pm2;
    if (kind == QLatin1String("PM3"))
        return &pm3;
    return nullptr;
}

bool GPmScale::inputs(const QString &kind, const QStringList &values, const QList<const GProtocolRowDef *> &defs,
                      Inputs *in)
{
    const Rows *r = rows(kind);
    if (!r)
        return false;
    // A value that is present but empty does not fall back to the default and so reads as 0; the
    // default serves only rows past the end of values.
    const auto value = [&](int row) {
        if (row < 0)
            return QString();
        if (row < values.size())
            return values.at(row);
        return row < defs.size() ? defs.at(row)->defaultValue : QString();
    };
    const auto real = [&](int row) { return row < 0 ? 0.0 : value(row).toDouble(); };
    const auto integer = [&](int row) { return row < 0 ? 0 : value(row).toInt(); };
    // The current code is the place of the rated current among the options
    // of its row, the lowest current first: PM1 lists codes (0 1 A, 1 5 A,
    // 2 10 A), PM2 the amperes it sends to the meter (1 A, 5 A), and both give
    // 0 for 1 A and 1 for 5 A. A row without options gives its value.
    const auto optionPlace = [&](int row) {
        if (row < 0)
            return 0;
        const QString v = value(row);
        if (row < defs.size()) {
            const GProtocolRowDef *def = defs.at(row);
            for (int i = 0; def->comboKind == 2 && i < def->options.size(); ++i)
                if (def->options.at(i).first == v)
                    return i;
        }
        return v.toInt();
    };
    in->current = real(r->current);
    // A divisor that is 0 or no whole number leaves the current undivided, while a voltage divisor
    // of 0 makes the ratio 1. PM3 with the values 100, 5, 10000, 100 gives current 20 and voltage
    // 100.
    if (r->currentDivisor >= 0 && integer(r->currentDivisor) != 0)
        in->current /= integer(r->currentDivisor);
    in->voltage = real(r->voltage);
    if (r->voltageDivisor >= 0)
        in->voltage = real(r->voltageDivisor) == 0 ? 1 : in->voltage / real(r->voltageDivisor);
    in->currentCode = optionPlace(r->currentCode);
    in->powerCode = integer(r->powerCode);
    in->separate = real(r->separate);
    return true;
}

QString GPmScale::factorText(const QString &kind, const QString &unit, const Inputs &in)
{
    QString name = unit.toLower().trimmed();
    // The last pair of brackets counts, so a local name may hold brackets of its own.
    const int open = name.lastIndexOf(QLatin1Char('('));
    const int close = name.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open)
        name = name.mid(open + 1, close - open - 1).trimmed();
    const bool pm1 = kind == QLatin1String("PM1");
    const bool pm2 = kind == QLatin1String("PM2");
    const bool pm3 = kind == QLatin1String("PM3");
    if (!pm1 && !pm2 && !pm3)
        return QString();
    const double I = in.current;
    const double V = in.voltage;
    const int R = in.currentCode;
    const int W = in.powerCode;
    double factor = 1;
    if (name == QLatin1String("voltage")) {
        factor = V * 0.01;
    } else if (name == QLatin1String("current")) {
        if (pm3)
            factor = I * 0.001;
        else if (pm1)
            factor = (R == 1 ? 0.0001 : R == 2 ? 0.0002 : 0.00002) * I;
        else
            factor = (R == 1 ? 0.0002 : 0.00002) * I;
    } else if (name == QLatin1String("frequency")) {
        factor = pm3 ? 0.01 : 0.002;
    } else if (name == QLatin1String("power factor")) {
        factor = pm3 ? 0.001 : 0.0001;
    } else if (name == QLatin1String("active power") || name == QLatin1String("reactive power")
               || name == QLatin1String("apparent power")) {
        if (pm3) {
            factor = I * V * 0.1;
        } else if (pm1) {
            const bool low = R == 1 || R == 2;
            // For current codes 1 and 2 the constant is five times that of the other codes; a
            // power code other than 1 or 2 takes the last pair. R 1, W 1, I 20 and V 100 give 0.04
            // * 20 * 100 = 80.
            const double kP = W == 1 ? (low ? 0.04 : 0.008) : W == 2 ? (low ? 0.01 : 0.002) : (low ? 0.2 : 0.04);
            factor = kP * I * V;
        } else {
            factor = (R == 1 ? 0.2 : 0.04) * I * V;
        }
    } else if (name == QLatin1String("energy")) {
        factor = pm3 ? 0.1 : I * V;
    } else if (name == QLatin1String("amperehour")) {
        factor = I;
    } else if (name == QLatin1String("angle")) {
        factor = 0.1;
    } else if (name == QLatin1String("percent%")) {
        factor = pm3 ? 0.001 : 0.1;
    } else if (name == QLatin1String("separatevolt")) {
        // Only PM1 has a row for the separate voltage; the other kinds hold 0 there, so they take
        // factor 1 and not a product of 0.
        factor = pm1 ? in.separate * 0.01 : 1;
    }
    return realText(factor);
}

// Every early return leaves m_applies false; factorText then answers empty, apply changes nothing
// and store succeeds without touching the database.
GPmScale::Rule::Rule(const QString &kind, const QString &configuration, bool model)
    : m_model(model), m_kind(kind)
{
    if (!rows(kind) || !gLanguageManager)
        return;
    const GProtocolSection section = readProtocolSection(
            gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf),
            QStringLiteral("cs%1DeviceConfig").arg(kind));
    QList<const GProtocolRowDef *> defs;
    for (const GProtocolRowDef &def : section.rows)
        defs << &def;
    // split keeps empty parts, so the place of a value still equals its row number. defs points
    // into section.rows, which must outlive this call.
    if (defs.isEmpty() || !inputs(kind, configuration.split(QLatin1Char('@')), defs, &m_inputs))
        return;
    const QString table = gLanguageManager->getConfFile(GLanguageManager::TableConf);
    const QString suffix = model ? QStringLiteral("Model") : QString();
    const QString sections[2] = {QStringLiteral("csIedAi") + suffix, QStringLiteral("csIedAcc") + suffix};
    for (int i = 0; i < 2; ++i) {
        const QList<GColumnDef> columns = readColumnDefs(table, sections[i]);
        bool found = false;
        for (const GColumnDef &column : columns) {
            if (column.key == QLatin1String("ValueType")) {
                m_units[i] = column;
                found = true;
            }
        }
        // Without its unit column no point's quantity is known.
        if (!found)
            return;
    }
    m_applies = true;
}

QString GPmScale::Rule::factorText(bool acc, int valueType) const
{
    if (!m_applies)
        return QString();
    return GPmScale::factorText(m_kind, m_units[acc ? 1 : 0].cellText(valueType), m_inputs);
}

void GPmScale::Rule::apply(const QList<CsPoint *> &ai, const QList<CsPoint *> &acc) const
{
    const QList<CsPoint *> *points[2] = {&ai, &acc};
    for (int i = 0; i < 2; ++i) {
        for (CsPoint *point : *points[i]) {
            const QString factor = factorText(i == 1, getPointValue(point, "ValueType").toInt());
            if (factor.isEmpty())
                continue;
            setPointValue(point, "EngFactor", factor);
            setPointValue(point, "EngOffset", QStringLiteral("0"));
        }
    }
}

bool GPmScale::Rule::store(QSqlQuery &query, const QString &owner, int *changed) const
{
    if (changed)
        *changed = 0;
    if (!m_applies)
        return true;
    const QString suffix = m_model ? QStringLiteral("Model") : QString();
    const QString tables[2] = {QStringLiteral("CsPointAi") + suffix, QStringLiteral("CsPointAcc") + suffix};
    const QStringList columns{QStringLiteral("Id"), QStringLiteral("EngFactor"), QStringLiteral("EngOffset")};
    for (int i = 0; i < 2; ++i) {
        // owner becomes the where clause as it stands, so it must be a complete SQL condition.
        if (!GDB_EXEC(query, QStringLiteral("select Id, ValueType, EngFactor, EngOffset from %1 where %2")
                                     .arg(tables[i], owner)))
            return false;
        // Collected first because the updates below reuse query, which would discard the result
        // still being read.
        QList<QPair<int, double>> factors;
        while (query.next()) {
            const QString text = factorText(i == 1, query.value(1).toInt());
            if (text.isEmpty())
                continue;
            // Adding 1.0 to both sides keeps qFuzzyCompare usable when a factor is 0, where its
            // relative tolerance would shrink to nothing.
            const double factor = text.toDouble();
            // Points that hold their factor already are not written again.
            if (!qFuzzyCompare(1.0 + query.value(2).toDouble(), 1.0 + factor) || query.value(3).toDouble() != 0.0)
                factors.append({query.value(0).toInt(), factor});
        }
        query.finish();
        for (const auto &f : factors) {
            // The extra parentheses keep the commas of the list from splitting the macro's
            // arguments.
            if (!GDB_UPDATE_ROW(query, tables[i], columns, (QVariantList{f.first, f.second, 0.0})))
                return false;
        }
        // Counted once a table's updates have succeeded; after a failure in the ACC table changed
        // still holds the AI count, and updates already made are not undone here.
        if (changed)
            *changed += int(factors.size());
    }
    return true;
}
