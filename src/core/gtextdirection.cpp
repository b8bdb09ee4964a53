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
    const auto firstRightToLeft = std::find_if(text.cbegin(), text.cend(), isRightToLeft);
    if (firstRightToLeft == text.cend())
        return embeddedLeftToRight(text);
    // The leading part up to its last letter or digit; the spaces and signs
    // before the first right-to-left letter stay with the language's text.
    const auto lastStrong = std::find_if(std::make_reverse_iterator(firstRightToLeft), text.crend(), isLeftToRightStrong);
    const qsizetype length = text.crend() - lastStrong;
    if (length == 0)
        return text;
    return embeddedLeftToRight(text.left(length)) + text.mid(length);
}
