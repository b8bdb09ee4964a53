/*
 * Reads table column definitions from a section of a text file. sectionLines collects the
 * "define:" lines, lineFields cuts each at "@", and readColumnDefs fills one GColumnDef per line,
 * whose last field parseEditor splits at "!" into the editor kind and its settings. Those settings
 * later decide what accepts and checkInput let through and how formatValue shows a value.
 */
#include "gcolumndef.h"

#include "gconfigmessage.h"
#include "gconfreader.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Counts the kept lines of one call; further ones are read but dropped.
constexpr int kMaxDefineLines = 100;
constexpr int kMaxLineLength = 4095;

// A missing part reads as empty, so short lines and short editor specs need no length checks.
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

namespace GDefinitionFile {

// A file that cannot be opened gives an empty list, just like a missing section. If the section
// occurs more than once, the lines of all its occurrences are joined.
QStringList sectionLines(const QString &file, const QString &section)
{
    QStringList lines;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&in);
    stream.setEncoding(QStringConverter::Utf8);
    // The name goes into the pattern as it is (a section name is a word).
    const QRegularExpression opening(QStringLiteral("^(\\s+)?\\[") + section + QStringLiteral("\\]"));
    static const QRegularExpression anySection(QStringLiteral("^(\\s+)?\\["));
    static const QRegularExpression blank(QStringLiteral("^\\s+$"));
    static const QRegularExpression define(QStringLiteral("^(\\s+)?define"));
    static const QRegularExpression prefix(QStringLiteral("^(\\s+)?define:(\\s+)?"));
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));
    bool inSection = false;
    while (!stream.atEnd()) {
        // A longer line continues as the next piece, as the reader always did.
        QString line = stream.readLine();
        // A line of 5000 characters becomes pieces of 4095 and 905, each tested on its own. The
        // loop runs at least once, so an empty line gives one empty piece.
        QStringList pieces;
        do {
            pieces << line.left(kMaxLineLength);
            line = line.mid(kMaxLineLength);
        } while (!line.isEmpty());
        for (const QString &piece : std::as_const(pieces)) {
            if (!inSection) {
                inSection = opening.match(piece).hasMatch();
                continue;
            }
            if (anySection.match(piece).hasMatch()) {
                inSection = false;   // this line is not tested as an opening
                continue;
            }
            if (piece.isEmpty() || blank.match(piece).hasMatch() || !define.match(piece).hasMatch())
                continue;
            if (lines.size() < kMaxDefineLines) {
                QString kept = piece;
                // "  define: a @ b  " is kept as "a @ b".
                kept.remove(trailing);
                kept.remove(prefix);
                lines << kept;
            }
        }
    }
    return lines;
}

// Blanks around the separator go with it: "a @ b@c" gives "a", "b" and "c".
QStringList lineFields(const QString &line)
{
    static const QRegularExpression separator(QStringLiteral("(\\s+)?@(\\s+)?"));
    QString text = line;
    text.replace(separator, QStringLiteral("@"));
    return text.split(QLatin1Char('@'));
}

} // namespace GDefinitionFile

// The first word picks the kind and decides what the other parts mean: "spinbox!0!100" sets the
// range 0 to 100. An unknown word leaves the kind as it was.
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
        // With two or more parts after the word, the second is the input pattern and the third its
        // error text. With one, it is a number format: "%.2f" gives type 3, "%04d" gives type 1,
        // and anything else is dropped.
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
            fromTable = true;
            tableArg2 = part(parts, 2);
            tableArg3 = part(parts, 3);
            const QString type = part(parts, 4);
            // A type word other than these two, or none, counts as 0.
            valueType = type == QLatin1String("int") ? 1 : type == QLatin1String("list") ? 2 : 0;
            tableArg5 = part(parts, 5);
            tableArg6 = part(parts, 6);
        } else {
            fromTable = false;
            // "combo!Yes!No" offers Yes and No.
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

// The whole text must match, not just a part of it. An empty format takes any text, while an
// invalid pattern takes none.
bool GColumnDef::accepts(const QString &text) const
{
    if (format.isEmpty())
        return true;
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(format));
    return pattern.isValid() && pattern.match(text).hasMatch();
}

// Use this where the user has to be told; accepts makes the same test without a message.
bool GColumnDef::checkInput(const QString &text, QWidget *parent) const
{
    if (accepts(text))
        return true;
    GConfigMessage::show(parent, GConfigMessage::Information, QObject::tr("Tips"),
                         errorText.isEmpty() ? QObject::tr("Input Format Error!") : errorText);
    return false;
}

// "3.14159" with "%.2f" shows "3.14", and text that is no number is converted as 0. A doubled
// percent sign is no conversion: "%.1f%%" has three signs less two, which leaves one, and is used.
QString GColumnDef::formatValue(const QString &text) const
{
    if (kind != Text)
        return text;
    // One conversion and one argument: a format with any further conversion
    // would read past the argument, so it shows the text as it is.
    if (format.count(QLatin1Char('%')) - 2 * format.count(QLatin1String("%%")) != 1)
        return text;
    // The type set by parseEditor selects the argument, because asprintf needs a double for "f"
    // and an int for "d" or "x".
    if (valueType == 3)
        return QString::asprintf(format.toLatin1().constData(), text.toDouble());
    if (valueType == 1)
        return QString::asprintf(format.toLatin1().constData(), text.toInt());
    return text;
}

// The columns keep the order of the lines. Fields are taken by position: "id@Name@80@1@0" gives
// key id, label Name and width 80, editable but not shown.
QList<GColumnDef> readColumnDefs(const QString &file, const QString &section)
{
    QList<GColumnDef> columns;
    checkTableDefinitionFile(file);
    const QStringList lines = GDefinitionFile::sectionLines(file, section);
    for (QString line : lines) {
        if (!line.endsWith(QLatin1Char('@')))
            line += QLatin1Char('@');
        const QStringList fields = GDefinitionFile::lineFields(line);
        GColumnDef def;
        def.key = part(fields, 0);
        def.label = part(fields, 1);
        def.width = number(part(fields, 2));
        def.editable = number(part(fields, 3)) != 0;
        def.shown = number(part(fields, 4)) != 0;
        def.toolTip = part(fields, 5);
        def.editorSpec = part(fields, 6);
        // Needs editorSpec, so it comes after the fields are set.
        def.parseEditor();
        columns << def;
    }
    return columns;
}
