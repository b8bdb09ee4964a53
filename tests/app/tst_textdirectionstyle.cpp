// The program's style: in a right-to-left widget every cell, label and
// button text without right-to-left letters, and the left-to-right part a
// text begins with, is laid out left to right; a progress bar's percentage
// reads wherever its filled part lies.
#include "csPMDownloadDlg.h"
#include "gtextdirectionstyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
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

    void percentageVisible_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("percent");
        for (int percent : {10, 28, 50, 90}) {
            QTest::addRow("right to left, %d%%", percent) << Qt::RightToLeft << percent;
            QTest::addRow("left to right, %d%%", percent) << Qt::LeftToRight << percent;
        }
    }

    // The percentage of a download form's progress bar reads at every stage
    // of a job, in either direction: nearly every pixel of its glyphs stands
    // off from what the bar draws under it, the groove or the filled part.
    void percentageVisible()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, percent);
        GTextDirectionStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        CSPMDownloadDlg form;
        form.setLayoutDirection(direction);
        QProgressBar *bar = form.pProgressBar;
        bar->setStyle(&style);
        bar->setRange(0, 100);
        bar->setValue(percent);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage drawn = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        bar->setTextVisible(false);
        const QImage under = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        bar->setTextVisible(true);

        // Where the glyphs are: the text drawn black on white, as the style
        // places it.
        QImage glyphs(drawn.size(), QImage::Format_RGB32);
        glyphs.fill(Qt::white);
        {
            QPainter painter(&glyphs);
            painter.setLayoutDirection(direction);
            painter.setFont(bar->font());
            painter.setPen(Qt::black);
            painter.drawText(QRectF(bar->rect()), bar->text(),
                             QTextOption(Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignVCenter));
        }
        const auto lightness = [](QRgb c) { return qGray(c) / 255.0; };
        int ink = 0;
        int seen = 0;
        for (int y = 0; y < glyphs.height(); ++y)
            for (int x = 0; x < glyphs.width(); ++x) {
                if (lightness(glyphs.pixel(x, y)) > 0.3)
                    continue;
                ++ink;
                if (qAbs(lightness(drawn.pixel(x, y)) - lightness(under.pixel(x, y))) >= 0.3)
                    ++seen;
            }
        QVERIFY(ink > 20);
        QVERIFY2(seen >= ink * 4 / 5, qPrintable(QStringLiteral("%1 of %2 glyph pixels seen").arg(seen).arg(ink)));
    }

    void wrappedStatusStaysInside_data()
    {
        QTest::addColumn<QString>("status");
        const QChar fsi(0x2068);
        const QChar pdi(0x2069);
        QTest::newRow("address") << QStringLiteral("چیزی فرستاده نشد: «نشانی مدباس» کنتور، %1257%2، بیرون از بازهٔ 1 تا "
                                                   "247 است.").arg(fsi, pdi);
        QTest::newRow("range") << QStringLiteral("چیزی فرستاده نشد: «نسبت PT» نمی‌تواند %16600.0%2 را بپذیرد (%1عددی از "
                                                 "0 تا 6553.5 با حداکثر یک رقم اعشار%2).").arg(fsi, pdi);
    }

    // A Persian status line of a download form wraps inside its label: drawn
    // as the label draws it, at the widths the label takes in either
    // language, not a pixel of it falls left or right of the label.
    void wrappedStatusStaysInside()
    {
        QFETCH(QString, status);
        GTextDirectionStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        CSPMDownloadDlg form;
        form.setLayoutDirection(Qt::RightToLeft);
        QLabel *label = form.pTxt1;
        QVERIFY(label->wordWrap());
        const int flags = int(QStyle::visualAlignment(Qt::RightToLeft, label->alignment())) | Qt::TextWordWrap;
        constexpr int kBeside = 40;
        constexpr int kHeight = 120;
        QStringList spilt;
        for (int width = 180; width <= 300; ++width) {
            QImage drawn(width + 2 * kBeside, kHeight, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            {
                QPainter painter(&drawn);
                painter.setLayoutDirection(Qt::RightToLeft);
                painter.setFont(label->font());
                style.drawItemText(&painter, QRect(kBeside, 0, width, kHeight), flags, label->palette(), true, status,
                                   QPalette::WindowText);
            }
            int inside = 0;
            int outside = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (qGray(drawn.pixel(x, y)) < 160)
                        ++(x >= kBeside && x < kBeside + width ? inside : outside);
            QVERIFY(inside > 100);
            if (outside > 0)
                spilt << QString::number(width);
        }
        QVERIFY2(spilt.isEmpty(), qPrintable(QStringLiteral("past the edge at widths ") + spilt.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestTextDirectionStyle)
#include "tst_textdirectionstyle.moc"
