// The program's style: in a right-to-left widget every cell, label and
// button text without right-to-left letters, and the left-to-right part a
// text begins with, is laid out left to right.
#include "gtextdirectionstyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QtTest>

namespace {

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
        if (element == CE_MenuItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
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

class TestTextDirectionStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        const QStringList ltr = {QStringLiteral("-2e-05"), QStringLiteral("5 : 3,4"), QStringLiteral(": Port# 1"),
                                 QStringLiteral("304@305@306@0")};
        const QString persian = QStringLiteral("ورودی آنالوگ 16 بیتی");
        const QString reserve = QStringLiteral(" (رزرو)");

        QTableWidget table(1, 6);
        table.setLayoutDirection(direction);
        table.setStyle(&style);
        for (int c = 0; c < 4; ++c)
            table.setItem(0, c, new QTableWidgetItem(ltr.at(c)));
        table.setItem(0, 4, new QTableWidgetItem(persian));
        table.setItem(0, 5, new QTableWidgetItem(QStringLiteral("6 : ACI4") + reserve));
        table.resize(900, 200);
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
        // A slot followed by a Persian word: the slot left to right.
        QVERIFY(recorder->texts.contains((rightToLeft ? kEmbedded.arg(QStringLiteral("6 : ACI4")) : QStringLiteral("6 : ACI4"))
                                         + reserve));
        table.setStyle(nullptr);
        label.setStyle(nullptr);
        button.setStyle(nullptr);
    }

    // The list a combo box drops down: an option without right-to-left
    // letters ("5 A" of a rated current) reads left to right there too, not
    // as "A 5".
    void comboListReadsLeftToRight()
    {
        auto *recorder = new RecordingStyle;
        GTextDirectionStyle style(recorder);
        // As the program lays out in Persian: the list is a window of its
        // own and takes the application's direction.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QComboBox combo;
        combo.setStyle(&style);
        combo.addItems({QStringLiteral("1 A"), QStringLiteral("5 A"), QStringLiteral("بدون توازن")});
        combo.setCurrentIndex(1);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.showPopup();
        QAbstractItemView *list = combo.view();
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 30000);
        recorder->texts.clear();
        list->viewport()->grab();
        combo.grab();
        combo.hidePopup();
        for (const QString &text : {QStringLiteral("1 A"), QStringLiteral("5 A")}) {
            QVERIFY2(recorder->texts.contains(kEmbedded.arg(text)), qPrintable(text));
            QVERIFY(!recorder->texts.contains(text));
        }
        QVERIFY(recorder->texts.contains(QStringLiteral("بدون توازن")));
        combo.setStyle(nullptr);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

QTEST_MAIN(TestTextDirectionStyle)
#include "tst_textdirectionstyle.moc"
