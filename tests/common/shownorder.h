#pragma once

#include "gtextdirection.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

// A text laid out as one line in a paragraph of the given direction, as it
// shows from left to right: each glyph of an ASCII character as the
// character it is drawn as (a mirrored bracket as the bracket drawn), each
// glyph of another script as a bullet; direction marks take no place.
inline QString shownFromLeft(const QString &text, Qt::LayoutDirection direction, const QFont &font = QFont())
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();

    QList<QPair<qreal, QChar>> glyphs;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (withoutDirectionMarks(QString(c)).isEmpty() || c == QChar(0x200C))
            continue;
        for (const QGlyphRun &run : layout.glyphRuns(i, 1)) {
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < indexes.size(); ++g) {
                QChar shown(0x2022);
                if (c.unicode() < 0x7f) {
                    // The ASCII character whose glyph this is.
                    for (ushort a = 0x20; a < 0x7f; ++a) {
                        const QList<quint32> index = run.rawFont().glyphIndexesForString(QString(QChar(a)));
                        if (!index.isEmpty() && index.first() == indexes.at(g)) {
                            shown = QChar(a);
                            break;
                        }
                    }
                }
                if (std::none_of(glyphs.cbegin(), glyphs.cend(), [&](const auto &glyph) {
                        return qFuzzyCompare(glyph.first + 1, positions.at(g).x() + 1) && glyph.second == shown;
                    }))
                    glyphs.append({positions.at(g).x(), shown});
            }
        }
    }
    std::stable_sort(glyphs.begin(), glyphs.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString shown;
    for (const auto &glyph : std::as_const(glyphs))
        shown += glyph.second;
    return shown;
}

// The left-to-right parts of a text that a reader does not see as they are
// written when the text is laid out in the given direction: its words of
// Latin letters and digits with the single spaces between them ("Holding
// Register", "16 bit") and its brackets that hold no right-to-left letter
// ("(*.db)", "(03)"). Empty when every one reads on screen as written.
inline QStringList latinShownOutOfOrder(const QString &text, Qt::LayoutDirection direction, const QFont &font = QFont())
{
    const QString written = withoutDirectionMarks(text);
    QStringList parts;
    static const QRegularExpression words(QStringLiteral("[A-Za-z0-9]+(?: [A-Za-z0-9]+)*"));
    static const QRegularExpression brackets(QStringLiteral("\\([\\x20-\\x7e]*\\)|\\[[\\x20-\\x7e]*\\]"));
    for (const QRegularExpression *pattern : {&words, &brackets})
        for (auto match = pattern->globalMatch(written); match.hasNext();)
            parts << match.next().captured();
    const QStringList stretches = shownFromLeft(text, direction, font).split(QChar(0x2022));
    QStringList wrong;
    for (const QString &part : std::as_const(parts))
        if (std::none_of(stretches.cbegin(), stretches.cend(), [&](const QString &s) { return s.contains(part); }))
            wrong << part;
    return wrong;
}
