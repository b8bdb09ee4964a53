// The colour combo box of colour properties.
#include "modalcloser.h"
#include "qtcolorcombobox.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QtTest>

// Checks the entries of QtColorComboBox by index: 139 named colours at 0 to 138, then custom
// colours in the order they were first selected, and "More..." last when it is enabled. User
// actions are imitated by emitting the signals of the QComboBox base, which the box answers with
// its own signals that carry a QColor. Where "More..." opens the modal colour dialog, a
// ModalCloser must already exist with its handler set, because the emit returns only after the
// dialog has closed.
class TstColorCombo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namedColours()
    {
        QtColorComboBox box;
        box.fillNamedColors();
        QCOMPARE(box.count(), 139);
        QCOMPARE(box.itemText(0), QStringLiteral("Light Pink"));
        QCOMPARE(box.colorAt(0), QColor(255, 182, 193));
        // The blank at the end belongs to the stored name.
        QCOMPARE(box.itemText(113), QStringLiteral("Light salmon meat "));
        QCOMPARE(box.colorAt(33), QColor(76, 196, 222));
        QCOMPARE(box.itemText(138), QStringLiteral("System"));
        QCOMPARE(box.colorAt(138), QColor(236, 233, 216));
        // An index past either end gives an invalid colour.
        QVERIFY(!box.colorAt(139).isValid());
        QVERIFY(!box.colorAt(-1).isValid());
        // The middle pixel of the icon is read, clear of its edge.
        QCOMPARE(box.itemIcon(5).pixmap(12, 12).toImage().pixelColor(6, 6), QColor(255, 105, 180));
    }

    void selectColor()
    {
        QtColorComboBox box;
        box.fillNamedColors();
        box.setMoreItemEnabled(true);
        // Enabling twice must add one "More..." entry only: 139 + 1 = 140.
        box.setMoreItemEnabled(true);
        QCOMPARE(box.count(), 140);
        box.selectColor(QColor(0, 0, 255));
        QCOMPARE(box.count(), 140);
        QCOMPARE(box.currentText(), QStringLiteral("Blue"));
        box.selectColor(QColor(1, 2, 3));
        box.selectColor(QColor(4, 5, 6));
        // This colour already has an entry, so it is selected at 139 and not added again: 140 + 2
        // = 142.
        box.selectColor(QColor(1, 2, 3));
        QCOMPARE(box.count(), 142);
        QCOMPARE(box.itemText(139), QStringLiteral("Custom color 1"));
        QCOMPARE(box.itemText(140), QStringLiteral("Custom color 2"));
        QCOMPARE(box.itemText(141), QStringLiteral("More..."));
        QCOMPARE(box.currentIndex(), 139);
        QCOMPARE(box.selectedColor(), QColor(1, 2, 3));
        // "More..." stands for no colour, both when asked by index and when it is the current
        // entry.
        QVERIFY(!box.colorAt(141).isValid());
        box.setCurrentIndex(141);
        QVERIFY(!box.selectedColor().isValid());
        box.setMoreItemEnabled(false);
        QCOMPARE(box.count(), 141);
    }

    void chooseEntries()
    {
        QtColorComboBox box;
        box.fillNamedColors();
        box.setMoreItemEnabled(true);
        box.selectColor(QColor(255, 0, 0));
        QSignalSpy activated(&box, qOverload<const QColor &>(&QtColorComboBox::activated));
        QSignalSpy highlighted(&box, qOverload<const QColor &>(&QtColorComboBox::highlighted));

        Q_EMIT box.QComboBox::highlighted(2);
        Q_EMIT box.QComboBox::highlighted(139);   // "More..." highlights no colour
        QCOMPARE(highlighted.count(), 1);
        QCOMPARE(highlighted.first().first().value<QColor>(), QColor(220, 20, 60));

        // Emitting the signal does not move the current index by itself. The box remembers blue as
        // the last colour chosen, and the cancelled dialog below must return to it and not to the
        // red selected earlier.
        Q_EMIT box.QComboBox::activated(26);
        QCOMPARE(activated.last().first().value<QColor>(), QColor(0, 0, 255));

        // "More..." cancelled: the last colour is shown and chosen again.
        {
            ModalCloser closer;
            closer.dialogHandler = [](QDialog *dialog) { dialog->reject(); };
            // A real click makes the entry current before it is activated, so the test does both
            // in that order.
            box.setCurrentIndex(139);
            Q_EMIT box.QComboBox::activated(139);
        }
        QCOMPARE(activated.last().first().value<QColor>(), QColor(0, 0, 255));
        QCOMPARE(box.currentText(), QStringLiteral("Blue"));
        QCOMPARE(box.count(), 140);

        // "More..." with a colour: a custom entry above "More...".
        {
            ModalCloser closer;
            closer.dialogHandler = [](QDialog *dialog) {
                // The cast relies on the colour dialog being the only dialog that opens in this
                // block.
                static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(10, 20, 30));
                dialog->accept();
            };
            box.setCurrentIndex(139);
            Q_EMIT box.QComboBox::activated(139);
        }
        QCOMPARE(activated.last().first().value<QColor>(), QColor(10, 20, 30));
        QCOMPARE(box.currentIndex(), 139);
        QCOMPARE(box.itemText(139), QStringLiteral("Custom color 1"));
        QCOMPARE(box.itemText(140), QStringLiteral("More..."));
    }

    void sizeHintHoldsTheLongestCustomName()
    {
        QtColorComboBox box;
        // The box has no entries here, so the width cannot come from them.
        QVERIFY(box.sizeHint().width() > box.fontMetrics().horizontalAdvance(QStringLiteral("User Color 99")));
    }
};

QTEST_MAIN(TstColorCombo)
#include "tst_colorcombo.moc"
