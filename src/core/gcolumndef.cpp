/*
 * Turns the define lines of a table section into column definitions and gives the texts that cells
 * show for stored values. readColumnDefs takes over the fields of a line and has parseEditor
 * interpret the seventh, whose result decides how accepts and cellText behave. Missing or
 * malformed fields become empty texts, zeros and false flags instead of stopping the read.
 */
#include "gcolumndef.h"

#include "gconfreader.h"
#include "gvaluehelpers.h"

#include <QRegularExpression>

namespace {

QString part(const QStringList &parts, int i)
{
    return i < parts.size() ? parts.at(i) : QString();
}

int number(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

// The editor text is split at "!", so no argument can hold that character: "spinbox!0!100" gives
// the range 0 to 100. An unknown word leaves kind as it was, NoKind for a new definition.
void GColumnDef::parseEditor()
{
    const QStringList parts = editorSpec.split(QLatin1Char('!'));
    const QString word = part(parts, 0);
    if (word == QLatin1String("color")) {
        kind = Color;
    } else if (word == QLatin1String("spinbox")) {
        kind = SpinBox;
        minValue = number(part(parts, 1));
        maxValue = number(part(parts, 2));
    } else if (word == QLatin1String("checkbox")) {
        kind = CheckBox;
    } else if (word == QLatin1String("text")) {
        kind = Text;
        // With three or more parts, format is a pattern for the whole text; with two it is a
        // number format, such as "%.2f" for a real or "%04d" for an integer. valueType 0 keeps
        // cellText from printing through a pattern.
        if (parts.size() > 2) {
            format = part(parts, 2);
            errorText = part(parts, 3);
            valueType = 0;
        } else {
            static const QRegularExpression real(QStringLiteral("%[0-9]?(\\.)?[0-9]?f"));
            static const QRegularExpression integer(QStringLiteral("%[0]?[1-9]?[dxX]"));
            const QString candidate = part(parts, 1);
            if (real.match(candidate).hasMatch()) {
                valueType = 3;
                format = candidate;
            } else if (integer.match(candidate).hasMatch()) {
                valueType = 1;
                format = candidate;
            } else {
                valueType = 0;
                format.clear();
            }
            errorText.clear();
        }
    } else if (word == QLatin1String("combo")) {
        kind = Combo;
        if (part(parts, 1) == QLatin1String("table")) {
            // The options are not set here, so cellText gives an empty text until the list has
            // been filled from elsewhere.
            fromTable = true;
            tableArg2 = part(parts, 2);
            tableArg3 = part(parts, 3);
            const QString type = part(parts, 4);
            valueType = type == QLatin1String("int") ? 1 : type == QLatin1String("list") ? 2 : 0;
            tableArg5 = part(parts, 5);
            tableArg6 = part(parts, 6);
        } else {
            fromTable = false;
            options = parts.mid(1);
        }
    } else if (word == QLatin1String("image")) {
        kind = Image;
    } else if (word == QLatin1String("dlg")) {
        kind = Dlg;
    } else if (word == QLatin1String("checklist")) {
        kind = CheckList;
    }
}

bool GColumnDef::accepts(const QString &text) const
{
    if (format.isEmpty())
        return true;
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(format));
    // An invalid pattern refuses every text.
    return pattern.isValid() && pattern.match(text).hasMatch();
}

QString GColumnDef::cellText(const QVariant &value) const
{
    if (kind == Combo) {
        const int index = qMax(0, value.toInt());
        return index < options.size() ? options.at(index) : QString();
    }
    QString text;
    if (kind == Text && (valueType == 1 || valueType == 3))
        text = formattedNumber(format, valueType == 3, value);
    // Null means that no number text was made; an empty text that is not null is returned as it
    // is.
    if (!text.isNull())
        return text;
    // A stored real without a format of its own reads as every real does.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return realText(value.toDouble());
    return value.toString();
}

QList<GColumnDef> readColumnDefs(const QString &file, const QString &section)
{
    QList<GColumnDef> columns;
    QList<QStringList> lines;
    checkTableDefinitionFile(file);
    readConfSection(file, section, lines);
    for (const QStringList &fields : std::as_const(lines)) {
        GColumnDef def;
        def.key = part(fields, 0);
        def.label = part(fields, 1);
        def.width = number(part(fields, 2));
        def.editable = number(part(fields, 3)) != 0;
        def.shown = number(part(fields, 4)) != 0;
        def.toolTip = part(fields, 5);
        def.editorSpec = part(fields, 6);
        def.parseEditor();
        // Columns with shown false are listed too, so a column's index stays its place among the
        // section's lines.
        columns << def;
    }
    return columns;
}
