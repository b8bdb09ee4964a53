#include "gconfreader.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QRegularExpression &blockStart()
{
    static const QRegularExpression re(QStringLiteral("^\\s*\\["));
    return re;
}

const QRegularExpression &blankLine()
{
    static const QRegularExpression re(QStringLiteral("^\\s+$"));
    return re;
}

const QRegularExpression &defineLine()
{
    static const QRegularExpression re(QStringLiteral("^\\s*define"));
    return re;
}

} // namespace

QStringList splitDefineFields(const QString &definition)
{
    static const QRegularExpression prefix(QStringLiteral("^\\s*define\\s*:\\s*"));
    static const QRegularExpression separator(QStringLiteral("\\s*@\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));

    QString text = definition;
    text.remove(trailing);
    text.remove(prefix);
    text.replace(separator, QStringLiteral("@"));
    text += QLatin1Char('@');   // the end of the line is one more separator
    return text.split(QLatin1Char('@'));
}

bool readConfSection(const QString &path, const QString &section, QList<QStringList> &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    const QRegularExpression wanted(QStringLiteral("^\\s*\\[")
                                    + QRegularExpression::escape(section)
                                    + QStringLiteral("\\]"));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    QStringList kept;
    bool inBlock = false;
    while (!in.atEnd()) {
        QString line = in.readLine();
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (blockStart().match(line).hasMatch()) {
            inBlock = wanted.match(line).hasMatch();
            continue;
        }
        if (!inBlock || blankLine().match(line).hasMatch())
            continue;
        if (defineLine().match(line).hasMatch())
            kept << line;
    }
    file.close();

    if (kept.isEmpty())
        return false;
    for (const QString &line : std::as_const(kept))
        lines.append(splitDefineFields(line));
    return true;
}

QString settingValue(const QString &line)
{
    const QStringList pieces = line.trimmed().split(QLatin1Char('='));
    return pieces.size() > 1 ? pieces.at(1) : QString();
}
