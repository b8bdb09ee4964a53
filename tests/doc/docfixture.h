#pragma once

// A test's own sections of a definition file, written into its installation
// in place of the shipped sections of the same names. Only for what the
// shipped files cannot hold; the documents are otherwise tested on them.

#include "testinstallation.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace DocFixture {

// Replaces the sections of the same names in the installation's file and
// appends the fixture's.
inline bool install(TestInstallation &installation, const QString &file, const QString &sections)
{
    static const QRegularExpression header(QStringLiteral("^\\s*\\[([^\\]]+)\\]"), QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = header.globalMatch(sections); it.hasNext();)
        names << it.next().captured(1);
    QStringList kept;
    bool skipping = false;
    for (const QString &line : QString::fromUtf8(installation.readFile(file)).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = header.match(line);
        if (match.hasMatch())
            skipping = names.contains(match.captured(1));
        if (!skipping)
            kept << line;
    }
    return installation.writeFile(file, (kept.join(QLatin1Char('\n')) + sections).toUtf8());
}

} // namespace DocFixture
