// Texts that read left to right inside right-to-left screens: the embedding
// of a number or a path placed into a sentence, and the style that lays out
// every cell, label and button text without right-to-left letters left to
// right in a right-to-left widget.
#include "gtextdirection.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTextLayout>
#include <QtTest>

namespace {

// Whether the characters of the text, laid out as one line of a paragraph
// of the given direction, stand left to right in their logical order.
bool readsInOrder(const QString &shown, const QString &original, Qt::LayoutDirection direction)
{
    QTextLayout layout(shown);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    // The places between its characters (those at its ends may stand on
    // either side of the neighbouring text) go from left to right.
    const int first = int(shown.indexOf(original));
    for (int i = first + 1; i < first + original.size() - 1; ++i)
        if (line.cursorToX(i + 1) <= line.cursorToX(i))
            return false;
    return true;
}

// Fusion, recording the texts it is asked to draw.
class RecordingStyle : public QProxyStyle
{
public:
    RecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ItemViewItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option))
                texts << item->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        texts << text;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

    mutable QStringList texts;
};

const QString kEmbedded = QStringLiteral("\u202a%1\u202c");

} // namespace

class TestTextDirection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void leftToRight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("negative number") << QStringLiteral("-2e-05");
        QTest::newRow("slot and terminals") << QStringLiteral("5 : 3,4");
        QTest::newRow("slot and card") << QStringLiteral("7 : ACI4");
        QTest::newRow("path") << QStringLiteral("./tmp/RtuImage.cfg");
        QTest::newRow("protocol cell") << QStringLiteral(": DIR=1, PRM=0");
    }

    // Placed into a right-to-left sentence, the text keeps its order; in a
    // left-to-right screen it is left as it is.
    void leftToRight()
    {
        QFETCH(QString, text);
        const QString sentence = QStringLiteral("مقدار %1 است");
        QVERIFY(!readsInOrder(sentence.arg(text), text, Qt::RightToLeft));   // what the bidi rules do to it
        QCOMPARE(::leftToRight(text), text);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QString shown = ::leftToRight(text);
        QCOMPARE(shown, kEmbedded.arg(text));
        QCOMPARE(::leftToRight(shown), shown);
        QVERIFY(readsInOrder(sentence.arg(shown), text, Qt::RightToLeft));
    }

    void readsLeftToRight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leftToRight");
        QTest::newRow("number") << QStringLiteral("-2e-05") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("Persian") << QStringLiteral("ورودی آنالوگ 16 بیتی") << false;
        QTest::newRow("slot with a Persian word") << QStringLiteral("1 : 1,2 (رزرو)") << false;
    }

    void readsLeftToRight()
    {
        QFETCH(QString, text);
        QFETCH(bool, leftToRight);
        QCOMPARE(::readsLeftToRight(text), leftToRight);
    }

    // The cells, labels and buttons of a right-to-left widget whose text has
    // no right-to-left letter are drawn as left-to-right text; Persian texts,
    // and every text of a left-to-right widget, are drawn as they are.
    void styleOfWidgets_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("right to left") << Qt::RightToLeft;
        QTest::newRow("left to right") << Qt::LeftToRight;
    }

    void styleOfWidgets()
    {
        QFETCH(Qt::LayoutDirection, direction);
        auto *recorder = new RecordingStyle;
        GTextDirectionStyle style(recorder);
        const QStringList ltr = {QStringLiteral("-2e-05"), QStringLiteral("5 : 3,4"), QStringLiteral(": Port# 1")};
        const QString persian = QStringLiteral("ورودی آنالوگ 16 بیتی");

        QTableWidget table(1, 4);
        table.setLayoutDirection(direction);
        table.setStyle(&style);
        for (int c = 0; c < 3; ++c)
            table.setItem(0, c, new QTableWidgetItem(ltr.at(c)));
        table.setItem(0, 3, new QTableWidgetItem(persian));
        table.resize(600, 200);
        QLabel label(QStringLiteral("./tmp/RtuImage.cfg"));
        label.setLayoutDirection(direction);
        label.setStyle(&style);
        QPushButton button(QStringLiteral("0x1F, 0x20"));
        button.setLayoutDirection(direction);
        button.setStyle(&style);
        table.grab();
        label.grab();
        button.grab();

        const bool rightToLeft = direction == Qt::RightToLeft;
        for (const QString &text : ltr + QStringList{QStringLiteral("./tmp/RtuImage.cfg"), QStringLiteral("0x1F, 0x20")}) {
            QVERIFY2(recorder->texts.contains(rightToLeft ? kEmbedded.arg(text) : text), qPrintable(text));
            if (rightToLeft)
                QVERIFY(!recorder->texts.contains(text));
        }
        QVERIFY(recorder->texts.contains(persian));
        table.setStyle(nullptr);
        label.setStyle(nullptr);
        button.setStyle(nullptr);
    }
};

QTEST_MAIN(TestTextDirection)
#include "tst_textdirection.moc"
