#include "gtextdirection.h"

#include <QGuiApplication>

namespace {

const QChar kLeftToRightEmbedding(0x202A);
const QChar kPopDirectionalFormatting(0x202C);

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

bool readsLeftToRight(const QString &text)
{
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return false;
        default:
            break;
        }
    }
    return true;
}
