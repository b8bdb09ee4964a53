/*
 * Decides which characters a name or a description may hold, and names or strips the others. Two
 * predicates over a single code point carry the rule, and the checks and cleaners hand one of them
 * to the shared helpers firstRefused() and without(). Text is turned into UCS-4 first, so a
 * character outside the basic plane counts as one, both in the test and in the place a message
 * gives. Nothing is kept between calls.
 */
#include "gnamerule.h"

#include "gtextdirection.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

bool isDirectionControl(uint code)
{
    // The embeddings, overrides and isolates turn the text around them, so a
    // text holding one can show reversed, and so can its neighbours.
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool refusedInName(uint code)
{
    // The direction controls have the category Other_Format, which also holds characters such as
    // the zero width joiner, so they are tested by code and the rest of that category passes. Tab,
    // NUL and U+0085 are Other_Control.
    const QChar::Category category = QChar::category(char32_t(code));
    return category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph || isDirectionControl(code);
}

// A description keeps its LF and CR (a CR LF pair is a line break too).
bool refusedInDescription(uint code)
{
    // LF and CR must be let through before the name rule, which refuses both as Other_Control.
    return code != '\n' && code != '\r' && refusedInName(code);
}

// The index of the first refused character among the code points, -1 when
// none is.
int firstRefused(const QList<uint> &codes, bool (*refused)(uint))
{
    for (int i = 0; i < codes.size(); ++i)
        if (refused(codes.at(i)))
            return i;
    return -1;
}

QString codeText(uint code)
{
    // At least four digits: a tab gives 0009, while a code above U+FFFF keeps its five or six, as
    // rightJustified() does not cut here.
    return QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString without(const QString &text, bool (*refused)(uint))
{
    QList<uint> codes = text.toUcs4();
    codes.removeIf(refused);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData()), codes.size());
}

} // namespace

QString GNameRule::refusal(const QString &name)
{
    const QList<uint> codes = name.toUcs4();
    const int i = firstRefused(codes, refusedInName);
    if (i < 0)
        return QString();
    // The place counts from 1 and in code points: for "ab" followed by a tab, i is 2 and the
    // message says U+0009 at character 3.
    return QCoreApplication::translate("GNameRule",
                                       "A name cannot hold control characters or line breaks; "
                                       "this one holds U+%1 at character %2.")
            .arg(isolated(codeText(codes.at(i))), isolated(i + 1));
}

bool GNameRule::holdsRefused(const QString &name)
{
    return firstRefused(name.toUcs4(), refusedInName) >= 0;
}

bool GNameRule::isNameKey(const QString &key)
{
    return key == QLatin1String("Name") || key == QLatin1String("ChannelName") || key == QLatin1String("PointName");
}

QString GNameRule::cleaned(const QString &name)
{
    return without(name, refusedInName);
}

QString GNameRule::descriptionRefusal(const QString &text)
{
    const QList<uint> codes = text.toUcs4();
    const int i = firstRefused(codes, refusedInDescription);
    if (i < 0)
        return QString();
    return QCoreApplication::translate("GNameRule",
                                       "A description cannot hold control characters other than line breaks, "
                                       "nor direction controls; this one holds U+%1 at character %2.")
            .arg(isolated(codeText(codes.at(i))), isolated(i + 1));
}

QString GNameRule::cleanedDescription(const QString &text)
{
    return without(text, refusedInDescription);
}

bool GNameRule::isDescriptionKey(const QString &key)
{
    return key == QLatin1String("Description");
}

bool GNameRule::changeOf(const QString &text, bool description, Change &change)
{
    bool (*refused)(uint) = description ? refusedInDescription : refusedInName;
    QStringList codes;
    for (const uint code : text.toUcs4()) {
        // A code that comes again is listed once, in the order of first appearance: "a", tab, "b",
        // tab gives the codes "U+0009" and the taken text "ab".
        const QString shown = QLatin1String("U+") + codeText(code);
        if (refused(code) && !codes.contains(shown))
            codes << shown;
    }
    // Returns before change is written, so the caller's struct keeps its contents on false.
    if (codes.isEmpty())
        return false;
    change.codes = codes.join(QLatin1String(", "));
    change.taken = without(text, refused);
    return true;
}

QString GNameRule::place(int line, const QString &table, const QString &column)
{
    return QCoreApplication::translate("GNameRule", "Line %1 (%2, column %3)")
            .arg(isolated(line), isolated(table), isolated(column));
}

QString GNameRule::changesText(const QList<Change> &changes, int shown)
{
    QStringList lines;
    for (int i = 0; i < changes.size() && i < shown; ++i) {
        const Change &change = changes.at(i);
        lines << QCoreApplication::translate("GNameRule", "%1 holds %2; it is taken as \"%3\".")
                         .arg(change.where, isolated(change.codes), isolated(change.taken));
    }
    // With 12 changes and shown at 10, ten lines are followed by one that counts 2 more.
    if (changes.size() > shown)
        lines << QCoreApplication::translate("GNameRule", "And %1 more, all named in the program log.")
                         .arg(isolated(changes.size() - shown));
    return lines.join(QLatin1Char('\n'));
}
