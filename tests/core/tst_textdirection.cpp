// Texts that read left to right inside right-to-left screens: the embedding
// of a number or a path placed into a sentence, the isolate of any insert,
// and the texts a right-to-left widget shows.
#include "gtextdirection.h"
#include "shownorder.h"

#include <QGuiApplication>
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

    void isolated_data()
    {
        leftToRight_data();
        QTest::newRow("name in brackets") << QStringLiteral("<RTU 5> -1");
    }

    // An insert into a right-to-left sentence keeps its order and leaves the
    // sentence's; in a left-to-right screen it is left as it is. The marks
    // come out again for the log.
    void isolated()
    {
        QFETCH(QString, text);
        const QString sentence = QStringLiteral("مقدار %1 است");
        QVERIFY(!readsInOrder(sentence.arg(text), text, Qt::RightToLeft));
        QCOMPARE(::isolated(text), text);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QString shown = ::isolated(text);
        QCOMPARE(shown, QStringLiteral("\u2068%1\u2069").arg(text));
        QCOMPARE(::isolated(shown), shown);
        QVERIFY(readsInOrder(sentence.arg(shown), text, Qt::RightToLeft));
        QCOMPARE(withoutDirectionMarks(sentence.arg(shown) + ::leftToRight(text)), sentence.arg(text) + text);
    }

    // A name stored with a direction control shows set apart in either
    // direction: the sentence after it is not turned around.
    void isolatedDirectionControl_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }

    void isolatedDirectionControl()
    {
        QFETCH(int, direction);
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        const QString name = QStringLiteral("Sub\u202Estation");
        const QString sentence = QStringLiteral("The group %1 holds 3 projects.");
        const QString tail = QStringLiteral(" holds 3 projects");
        QVERIFY(!readsInOrder(sentence.arg(name), tail, Qt::LayoutDirection(direction)));
        const QString shown = ::isolated(name);
        QCOMPARE(shown, QStringLiteral("\u2068%1\u2069").arg(name));
        QVERIFY(readsInOrder(sentence.arg(shown), tail, Qt::LayoutDirection(direction)));
        QCOMPARE(::isolated(QStringLiteral("Substation")), direction == Qt::LeftToRight
                         ? QStringLiteral("Substation") : QStringLiteral("\u2068Substation\u2069"));
    }

    void isolatedNumber()
    {
        QCOMPARE(::isolated(-12), QStringLiteral("-12"));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(::isolated(-12), QStringLiteral("\u2068-12\u2069"));
        QCOMPARE(::isolated(QString()), QString());
    }

    void shownRightToLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("leftToRightPart");   // empty: shown as it is
        QTest::newRow("joined values") << QStringLiteral("304@305@306@0") << QStringLiteral("304@305@306@0");
        QTest::newRow("date and time") << QStringLiteral("2026-12-17 19:46:50") << QStringLiteral("2026-12-17 19:46:50");
        QTest::newRow("slot and card") << QStringLiteral("6 : ACI4") << QStringLiteral("6 : ACI4");
        QTest::newRow("reserve slot") << QStringLiteral("1 : 2,10 - 3,10 (رزرو)") << QStringLiteral("1 : 2,10 - 3,10");
        QTest::newRow("Persian") << QStringLiteral("ورودی آنالوگ 16 بیتی") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    // A right-to-left widget shows a left-to-right text, or the left-to-right
    // part a text begins with, in its order; the rest as it is.
    void shownRightToLeft()
    {
        QFETCH(QString, text);
        QFETCH(QString, leftToRightPart);
        const QString shown = ::shownRightToLeft(text);
        if (leftToRightPart.isEmpty()) {
            QCOMPARE(shown, text);
            return;
        }
        QVERIFY(!readsInOrder(text, leftToRightPart, Qt::RightToLeft));
        QCOMPARE(shown, kEmbedded.arg(leftToRightPart) + text.mid(leftToRightPart.size()));
        QVERIFY(readsInOrder(shown, leftToRightPart, Qt::RightToLeft));
    }

    // Left-to-right parts inside a right-to-left text, as the definitions
    // and the file dialogs' filters hold them: each reads on screen as
    // written, its signs and brackets at their own ends; the text itself
    // stays as it is.
    void shownRightToLeftReadsAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shownWrong");   // a stretch the bidi rules alone show otherwise, if any
        QTest::newRow("scan type") << QStringLiteral("Holding Register (03)، پویش سریع") << QString();
        QTest::newRow("project filter") << QStringLiteral("فایل‌های پروژه (*.db)") << QStringLiteral("(*.db)");
        QTest::newRow("firmware filter") << QStringLiteral("پرونده‌های سفت‌افزار (*.K*)") << QStringLiteral("(*.K*)");
        QTest::newRow("picture filter") << QStringLiteral("فایل‌های تصویری (*.bmp *.jpg *.png)")
                                        << QStringLiteral("(*.bmp *.jpg *.png)");
        QTest::newRow("all files") << QStringLiteral("همه فایل‌ها (*.*)") << QString();
        QTest::newRow("unit in brackets") << QStringLiteral("درصد (percent%)") << QStringLiteral("(percent%)");
        QTest::newRow("register format") << QStringLiteral("16 bit علامت‌دار (2)") << QStringLiteral("16 bit");
        QTest::newRow("words inside") << QStringLiteral("خطاهای IED 1") << QString();
        QTest::newRow("type code") << QStringLiteral("نقطهٔ تکی (M_SP_NA)") << QString();
        QTest::newRow("phase and quantity") << QStringLiteral("ولتاژ خط AB (voltage)") << QString();
    }

    void shownRightToLeftReadsAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, shownWrong);
        const QStringList wrong = latinShownOutOfOrder(text, Qt::RightToLeft);
        if (!shownWrong.isEmpty())
            QVERIFY2(wrong.contains(shownWrong), qPrintable(wrong.join(QLatin1Char('|'))));
        const QString shown = ::shownRightToLeft(text);
        QCOMPARE(withoutDirectionMarks(shown), text);
        QVERIFY2(latinShownOutOfOrder(shown, Qt::RightToLeft).isEmpty(),
                 qPrintable(latinShownOutOfOrder(shown, Qt::RightToLeft).join(QLatin1Char('|'))));
        QCOMPARE(::shownRightToLeft(shown), shown);   // once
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
};

QTEST_MAIN(TestTextDirection)
#include "tst_textdirection.moc"
