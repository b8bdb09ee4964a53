/*
 * Turns the define lines of a table section into typed rows, and lets each row show, translate and
 * check the values stored for it. protocolSection() builds the rows in file order: parseKind()
 * reads the kind field and registers the key of a count row, and the rows that follow are matched
 * against the registered keys, so a count row has to stand before its members. Afterwards a row
 * needs nothing but its own fields to judge a value, and firstRefusedValue() runs a whole stored
 * list through the rows by position.
 */
#include "gprotocolrows.h"

#include "gconfreader.h"
#include "gnamerule.h"
#include "gvaluehelpers.h"
#include "gvaluerule.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A define line may end early; the fields it lacks read as empty, so callers need no length check.
QString part(const QStringList &parts, int i)
{
    return i < parts.size() ? parts.at(i) : QString();
}

// Sorts a row by its printf format: "%.1f" gives 2, "%04d" gives 1 and "%s" gives 0. The patterns
// are searched for anywhere in the format, so text around the number, such as a unit, does not
// matter.
int valueTypeOf(const QString &format)
{
    static const QRegularExpression real(QStringLiteral("%[0-9]?(\\.)?[0-9]?f"));
    static const QRegularExpression integer(QStringLiteral("%[0]?[1-9]?[dxX]"));
    if (real.match(format).hasMatch())
        return 2;
    if (integer.match(format).hasMatch())
        return 1;
    return 0;
}

// Fills the row from its kind field. An unknown kind leaves kind at -1, and refusal() then takes
// any value for the row.
void parseKind(GProtocolRowDef &def, const QString &spec, GProtocolSection &section)
{
    const QStringList parts = spec.split(QLatin1Char('!'));
    // Tested before "text", which is a prefix of "textx" and would otherwise take the count rows
    // too.
    if (spec.startsWith(QLatin1String("textx"))) {
        def.kind = 2;
        def.isCount = true;
        def.groupKey = part(parts, 1);
        bool ok = false;
        const int base = part(parts, 2).trimmed().toInt(&ok, 10);
        def.format = part(parts, 3);
        def.pattern = part(parts, 4);
        def.errorText = part(parts, 5);
        def.valueType = valueTypeOf(def.format);
        section.groupSizes[def.groupKey] = 0;
        // The base is the number of the first repetition; one that is missing or no decimal number
        // counts as 0.
        section.groupBases[def.groupKey] = ok ? base : 0;
    } else if (spec.startsWith(QLatin1String("text"))) {
        def.kind = 0;
        def.format = part(parts, 1);
        def.pattern = part(parts, 2);
        def.errorText = part(parts, 3);
        def.valueType = valueTypeOf(def.format);
    } else if (spec.startsWith(QLatin1String("comboStr")) || spec.startsWith(QLatin1String("comboIntStr"))
               || spec.startsWith(QLatin1String("comboInt"))) {
        def.kind = 1;
        // "comboInt" is a prefix of "comboIntStr", so the longer word has to be tested first.
        def.comboKind = spec.startsWith(QLatin1String("comboStr"))      ? 0
                        : spec.startsWith(QLatin1String("comboIntStr")) ? 2
                                                                         : 1;
        // Cut at the first "!" only, unlike the parts above, so that a label may itself hold one.
        const int bang = spec.indexOf(QLatin1Char('!'));
        const QString list = bang >= 0 ? spec.mid(bang + 1) : QString();
        for (const QString &entry : list.split(QLatin1Char('$'), Qt::SkipEmptyParts)) {
            const int colon = entry.indexOf(QLatin1Char(':'));
            // The first colon parts key and label: "0:2400$1:4800" gives the options 0 with 2400
            // and 1 with 4800, and a later colon stays in the label. An entry without a key or
            // without a colon is dropped.
            if (colon > 0)
                def.options.append({entry.left(colon), entry.mid(colon + 1)});
        }
    }
}

} // namespace

QString GProtocolRowDef::labelOf(const QString &key) const
{
    for (const auto &option : options) {
        if (option.first == key)
            return option.second;
    }
    return key;
}

// The way back from labelOf(): where two options share a label the first one's key is given, and a
// text that is no label comes back unchanged.
QString GProtocolRowDef::keyOf(const QString &label) const
{
    for (const auto &option : options) {
        if (option.second == label)
            return option.first;
    }
    return label;
}

QString GProtocolRowDef::shownValue(const QString &value) const
{
    if (comboKind == 2 && !options.isEmpty())
        return labelOf(value);
    // A number row shows its number through the row's format ("200" in a
    // "%.1f" row reads "200.0"), typed or stored alike.
    if (kind == 0 && (valueType == 1 || valueType == 2)) {
        // Only text that parses as the row's type is formatted. "abc", or "12.5" in an integer
        // row, is shown as it was typed, so that a wrong value stays visible.
        bool number = false;
        const QString trimmed = value.trimmed();
        if (valueType == 2)
            trimmed.toDouble(&number);
        else
            trimmed.toInt(&number, 10);
        const QString text = number ? formattedNumber(format, valueType == 2, trimmed) : QString();
        if (!text.isNull())
            return text;
    }
    return value;
}

bool GProtocolRowDef::accepts(const QString &text) const
{
    return refusal(text).isEmpty();
}

QString GProtocolRowDef::refusal(const QString &text) const
{
    if (isList()) {
        // The stored key, as the plan reads it: "5" and " 5" are the key 5.
        const QString value = text.trimmed();
        bool isInteger = false;
        // Integer keys are compared as numbers, so "05" finds the key "5"; other keys must match
        // as text.
        const qint64 number = value.toLongLong(&isInteger, 10);
        for (const auto &option : options) {
            bool keyIsInteger = false;
            const qint64 key = option.first.trimmed().toLongLong(&keyIsInteger, 10);
            if (option.first == value || (isInteger && keyIsInteger && key == number))
                return QString();
        }
        return optionsText();
    }
    if (kind != 0 && kind != 2)
        return QString();
    // Tested before the pattern, so that the user reads the real reason: an "@" would split the
    // value in two when the stored list is read back.
    if (isFreeText() && text.contains(QLatin1Char('@')))
        return QCoreApplication::translate("QObject", "%1: the character \"@\" cannot be stored. Please enter "
                                                      "the text without it.")
                .arg(name.trimmed());
    GValueRule rule;
    rule.pattern = pattern;
    rule.errorText = errorText;
    rule.number = isNumber();
    if (!rule.accepts(text))
        return errorText.isEmpty() ? QCoreApplication::translate("GProtocolTable", "Input format error!") : errorText;
    // The row's own rule first: it says what the field can carry.
    return isFreeText() ? GNameRule::refusal(text) : QString();
}

QString GProtocolRowDef::optionsText() const
{
    QStringList texts;
    for (const auto &option : options)
        texts << (option.first == option.second ? option.first
                                                : QStringLiteral("%1 (%2)").arg(option.first, option.second));
    return texts.join(QLatin1String(", "));
}

int firstRefusedValue(const GProtocolSection &section, const QString &values)
{
    if (values.isEmpty())
        return -1;
    const QStringList list = values.split(QLatin1Char('@'));
    for (int i = 0; i < list.size() && i < section.rows.size(); ++i) {
        const GProtocolRowDef &row = section.rows.at(i);
        // Narrower than accepts(): a "%s" row without a pattern is passed over here, although
        // accepts() would still hold its text to the name rule.
        const bool held = row.isList() || ((row.kind == 0 || row.kind == 2) && !row.pattern.isEmpty());
        if (held && !list.at(i).isEmpty() && !row.accepts(list.at(i)))
            return i;
    }
    return -1;
}

GProtocolSection readProtocolSection(const QString &file, const QString &section)
{
    QList<QStringList> lines;
    readConfSection(file, section, lines);
    return protocolSection(lines);
}

GProtocolSection protocolSection(const QList<QStringList> &lines)
{
    GProtocolSection result;
    for (const QStringList &fields : lines) {
        GProtocolRowDef def;
        def.name = part(fields, 0);
        def.defaultValue = part(fields, 1);
        def.description = part(fields, 2);
        // A line without this field is shown, since only a leading "0" hides the row.
        def.shown = !part(fields, 4).startsWith(QLatin1Char('0'));
        parseKind(def, part(fields, 3), result);
        // A row whose name holds the key of a count row before it repeats
        // with that count.
        for (auto it = result.groupSizes.begin(); it != result.groupSizes.end(); ++it) {
            // The map runs in key order and the loop stops at the first hit, so a name that holds
            // several keys belongs to the one that sorts first. An empty key is skipped because
            // every name contains it.
            if (!it.key().isEmpty() && def.name.contains(it.key())) {
                def.inGroup = true;
                def.groupKey = it.key();
                // The count so far is the row's index: the first member gets 0 and leaves the size
                // at 1.
                def.groupIndex = it.value()++;
                break;
            }
        }
        result.rows << def;
    }
    return result;
}
