#include "gtextdirection.h"

#include <QGuiApplication>

#include <algorithm>
#include <iterator>

namespace {

const QChar kLeftToRightEmbedding(0x202A);
const QChar kPopDirectionalFormatting(0x202C);
const QChar kFirstStrongIsolate(0x2068);
const QChar kPopDirectionalIsolate(0x2069);

bool isRightToLeft(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        return false;
    }
}

// A letter of a left-to-right script or a digit.
bool isLeftToRightStrong(QChar c)
{
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

// The index after the bracket that closes the one at open, or -1.
qsizetype afterClosingBracket(const QString &text, qsizetype open)
{
    const QChar opening = text.at(open);
    const QChar closing = opening.mirroredChar();
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text.at(i) == opening)
            ++depth;
        else if (text.at(i) == closing && --depth == 0)
            return i + 1;
    }
    return -1;
}

bool isOpeningBracket(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

// A bracket that opens a group of left-to-right text ("(*.db)", "(03)",
// "(percent%)"): the index after the group, else -1.
qsizetype afterLeftToRightGroup(const QString &text, qsizetype open)
{
    if (!isOpeningBracket(text.at(open)))
        return -1;
    const qsizetype after = afterClosingBracket(text, open);
    if (after < 0)
        return -1;
    const auto first = text.cbegin() + open;
    const auto last = text.cbegin() + after;
    return std::none_of(first, last, isRightToLeft) && std::any_of(first, last, isLeftToRightStrong) ? after : -1;
}

// Where the next part of left-to-right text begins at or after from: a
// letter of a left-to-right script, a digit or a bracketed group of them.
qsizetype leftToRightPartFrom(const QString &text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i)
        if (isLeftToRightStrong(text.at(i)) || afterLeftToRightGroup(text, i) >= 0)
            return i;
    return text.size();
}

// Where the part that begins at start ends: after its last letter or digit,
// or after the bracket that closes a group it holds ("Holding Register (03)"
// of "Holding Register (03)، ..."). The signs and spaces before a
// right-to-left letter, and a bracket that opens right-to-left text, stay
// with the language's text.
qsizetype leftToRightPartEnd(const QString &text, qsizetype start)
{
    qsizetype end = start;
    for (qsizetype i = start; i < text.size();) {
        const QChar c = text.at(i);
        if (isRightToLeft(c))
            break;
        if (isOpeningBracket(c)) {
            const qsizetype after = afterLeftToRightGroup(text, i);
            if (after < 0)
                break;
            end = i = after;
            continue;
        }
        if (isLeftToRightStrong(c))
            end = i + 1;
        ++i;
    }
    return end;
}

} // namespace

QString leftToRight(const QString &text)
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? embeddedLeftToRight(text) : text;
}

QString embeddedLeftToRight(const QString &text)
{
    if (text.isEmpty() || (text.startsWith(kLeftToRightEmbedding) && text.endsWith(kPopDirectionalFormatting)))
        return text;
    return kLeftToRightEmbedding + text + kPopDirectionalFormatting;
}

QString isolated(const QString &text)
{
    if (text.isEmpty() || (text.startsWith(kFirstStrongIsolate) && text.endsWith(kPopDirectionalIsolate)))
        return text;
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft && !holdsDirectionControl(text))
        return text;
    return kFirstStrongIsolate + text + kPopDirectionalIsolate;
}

bool holdsDirectionControl(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QChar(0x202A) && c <= QChar(0x202E)) || (c >= QChar(0x2066) && c <= QChar(0x2069));
    });
}

QString withoutDirectionMarks(QString text)
{
    text.removeIf([](QChar c) { return (c >= QChar(0x202A) && c <= QChar(0x202E)) || (c >= QChar(0x2066) && c <= QChar(0x2069)); });
    return text;
}

bool readsLeftToRight(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), isRightToLeft);
}

QString shownRightToLeft(const QString &text)
{
    if (readsLeftToRight(text))
        return embeddedLeftToRight(text);
    // A text that sets its parts apart itself is shown as it is.
    if (withoutDirectionMarks(text).size() != text.size())
        return text;
    QString shown;
    qsizetype done = 0;
    qsizetype start = 0;
    while ((start = leftToRightPartFrom(text, start)) < text.size()) {
        const qsizetype end = leftToRightPartEnd(text, start);
        // Every part but a single word or number, which reads the same
        // either way.
        const bool leading = std::none_of(text.cbegin(), text.cbegin() + start, isRightToLeft);
        if (leading || !std::all_of(text.cbegin() + start, text.cbegin() + end, isLeftToRightStrong)) {
            const qsizetype from = leading ? 0 : start;
            shown += text.mid(done, from - done) + embeddedLeftToRight(text.mid(from, end - from));
            done = end;
        }
        start = end;
    }
    return done == 0 ? text : shown + text.mid(done);
}
