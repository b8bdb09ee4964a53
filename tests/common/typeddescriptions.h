#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Texts a user may type into a description, each with the code of the
// character it is refused for (always character 4), and last one with line
// breaks, which is taken (empty code).
inline QList<QPair<QString, QString>> typedDescriptionCases(const QString &head, const QString &tail)
{
    return {
            {head + QChar(0x202E) + tail, QStringLiteral("202E")},
            {head + QChar(0x2066) + tail, QStringLiteral("2066")},
            {head + QChar(0) + tail, QStringLiteral("0000")},
            {head + QStringLiteral("\x1b[2J"), QStringLiteral("001B")},
            {head + QChar(0x0085) + tail, QStringLiteral("0085")},
            {head + QChar(0x2028) + tail, QStringLiteral("2028")},
            {head + QStringLiteral("\n") + tail + QStringLiteral("\r\nyard"), QString()},
    };
}
