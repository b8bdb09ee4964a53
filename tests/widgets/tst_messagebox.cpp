// The program's message box: every form shows its texts as plain text, a box
// that asks for markup gets it, and the static forms answer as QMessageBox's.
#include "gmessagebox.h"
#include "modalcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// A name as a project or a device may hold it.
const QString kMarkupName = QStringLiteral("<b>x</b><img src=\"/tmp/zandrel-test-picture.png\">");

// Travels through the test tables as an int, because the data columns are declared that way.
enum Form { Information, Question, Warning, Critical, About, Inform, Confirm, Constructed };

// Blocks until the box is closed, so a ModalCloser has to exist before the call.
void showForm(int form, const QString &text)
{
    switch (form) {
    case Information: GMessageBox::information(nullptr, QStringLiteral("Caption"), text); break;
    case Question: GMessageBox::question(nullptr, QStringLiteral("Caption"), text); break;
    case Warning: GMessageBox::warning(nullptr, QStringLiteral("Caption"), text); break;
    case Critical: GMessageBox::critical(nullptr, QStringLiteral("Caption"), text); break;
    case About: GMessageBox::about(nullptr, QStringLiteral("Caption"), text); break;
    case Inform: GMessageBox::inform(nullptr, QStringLiteral("Caption"), text); break;
    case Confirm: GMessageBox::confirm(nullptr, QStringLiteral("Caption"), text); break;
    // Constructed lands here: the box is built by hand and run with exec(), which covers the
    // constructor as well as the static calls.
    default: {
        GMessageBox box(GMessageBox::Warning, QStringLiteral("Caption"), text);
        box.addButton(QStringLiteral("Ok"), GMessageBox::AcceptRole);
        box.exec();
    }
    }
}

// The static forms take the text wrapped by markup(), while the constructed box gets the bare
// string and is switched to rich text by setTextFormat(). About, Inform and Confirm have no case
// of their own and would show the constructed box, so the table for this function leaves them out.
void showMarkup(int form, const QString &text)
{
    const GMessageBox::Markup markup = GMessageBox::markup(text);
    switch (form) {
    case Information: GMessageBox::information(nullptr, QStringLiteral("Caption"), markup); break;
    case Question: GMessageBox::question(nullptr, QStringLiteral("Caption"), markup); break;
    case Warning: GMessageBox::warning(nullptr, QStringLiteral("Caption"), markup); break;
    case Critical: GMessageBox::critical(nullptr, QStringLiteral("Caption"), markup); break;
    default: {
        GMessageBox box(GMessageBox::Warning, QStringLiteral("Caption"), text);
        box.setTextFormat(Qt::RichText);
        box.addButton(QStringLiteral("Ok"), GMessageBox::AcceptRole);
        box.exec();
    }
    }
}

// What the user meets in a box: its buttons, the default one, and the answer.
struct Met {
    QStringList buttons;
    QString defaultButton;
    // Holds -2 until the static call returns.
    int answer = -2;
};

// Runs the same static call on either class, so that GMessageBox can be compared with QMessageBox
// itself. The buttons and the default are noted while the box is open; the answer is known only
// after it closes. Critical is handled by the default case.
template <class Box>
Met meet(int form, int buttons, int defaultButton, const QString &answer)
{
    Met met;
    ModalCloser closer({answer});
    closer.beforeAnswer = [&met](const QString &) {
        // The cast to QMessageBox serves both classes, so this part needs no knowledge of Box.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        for (QAbstractButton *button : box->buttons())
            met.buttons << button->text();
        met.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
    };
    // The table carries plain ints, which are turned back into Qt's flag and enum types here.
    const auto standard = QMessageBox::StandardButtons(buttons);
    const auto chosen = QMessageBox::StandardButton(defaultButton);
    const QString caption = QStringLiteral("Caption");
    const QString text = QStringLiteral("Text");
    switch (form) {
    case Information: met.answer = Box::information(nullptr, caption, text, standard, chosen); break;
    case Question: met.answer = Box::question(nullptr, caption, text, standard, chosen); break;
    case Warning: met.answer = Box::warning(nullptr, caption, text, standard, chosen); break;
    default: met.answer = Box::critical(nullptr, caption, text, standard, chosen); break;
    }
    return met;
}

} // namespace

// Qt Test runs each test slot once for every row that the slot of the same name ending in _data
// adds.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void textIsPlain_data();
    void textIsPlain();
    void markupWhenAsked_data();
    void markupWhenAsked();
    void informativeTextFollowsTheBox_data();
    void informativeTextFollowsTheBox();
    void answersAsQMessageBox_data();
    void answersAsQMessageBox();
};

void TestMessageBox::textIsPlain_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("information") << int(Information);
    QTest::newRow("question") << int(Question);
    QTest::newRow("warning") << int(Warning);
    QTest::newRow("critical") << int(Critical);
    QTest::newRow("about") << int(About);
    QTest::newRow("inform") << int(Inform);
    QTest::newRow("confirm") << int(Confirm);
    QTest::newRow("constructed") << int(Constructed);
}

void TestMessageBox::textIsPlain()
{
    QFETCH(int, form);
    ModalCloser closer;
    QString shown;
    // Starts as a format the test doesn't expect, so the last comparison fails if the callback
    // never ran.
    Qt::TextFormat labelFormat = Qt::AutoText;
    closer.beforeAnswer = [&](const QString &) {
        // Qt gives the label of the main text this object name. Reading the label checks what is
        // really displayed, beyond what the box reports about itself.
        auto *label = QApplication::activeModalWidget()->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        shown = label->text();
        labelFormat = label->textFormat();
    };
    showForm(form, kMarkupName);
    // With automatic detection the tags in this name would be taken for rich text; here they have
    // to come through as literal characters.
    QCOMPARE(closer.texts, QStringList{kMarkupName});
    QCOMPARE(closer.formats, QList<Qt::TextFormat>{Qt::PlainText});
    QCOMPARE(shown, kMarkupName);
    QCOMPARE(labelFormat, Qt::PlainText);
}

void TestMessageBox::markupWhenAsked_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("information") << int(Information);
    QTest::newRow("question") << int(Question);
    QTest::newRow("warning") << int(Warning);
    QTest::newRow("critical") << int(Critical);
    QTest::newRow("constructed") << int(Constructed);
}

void TestMessageBox::markupWhenAsked()
{
    QFETCH(int, form);
    ModalCloser closer;
    showMarkup(form, QStringLiteral("Bold <b>text</b>"));
    // The text must arrive unaltered, tags included; the format alone makes it render as bold.
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Bold <b>text</b>")});
    QCOMPARE(closer.formats, QList<Qt::TextFormat>{Qt::RichText});
}

void TestMessageBox::informativeTextFollowsTheBox_data()
{
    QTest::addColumn<Qt::TextFormat>("format");
    QTest::newRow("plain") << Qt::PlainText;
    QTest::newRow("markup") << Qt::RichText;
}

void TestMessageBox::informativeTextFollowsTheBox()
{
    QFETCH(Qt::TextFormat, format);
    ModalCloser closer;
    // Neither row uses AutoText, so a callback that didn't run can't pass for a match.
    Qt::TextFormat shown = Qt::AutoText;
    closer.beforeAnswer = [&shown](const QString &) {
        shown = QApplication::activeModalWidget()
                        ->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))
                        ->textFormat();
    };
    GMessageBox box(GMessageBox::Warning, QStringLiteral("Caption"), QStringLiteral("Text"));
    // The plain row leaves the box untouched and so checks its default. The markup row sets the
    // format before the informative text is added, and the second label has to take it over.
    if (format == Qt::RichText)
        box.setTextFormat(Qt::RichText);
    box.setInformativeText(kMarkupName);
    box.exec();
    QCOMPARE(shown, format);
}

void TestMessageBox::answersAsQMessageBox_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("information") << int(Information) << int(QMessageBox::Ok) << int(QMessageBox::NoButton) << "OK"
                                 << int(QMessageBox::Ok);
    // Answers match the button's raw text, mnemonic included, hence "&No". No default is passed,
    // so both classes must pick the same one themselves.
    QTest::newRow("question, the first that accepts is the default")
            << int(Question) << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::NoButton) << "&No"
            << int(QMessageBox::No);
    // Without a Cancel button, Escape counts as the single button with the No role, so the result
    // is No.
    QTest::newRow("question escaped") << int(Question) << int(QMessageBox::Yes | QMessageBox::No)
                                      << int(QMessageBox::NoButton) << "<Escape>" << int(QMessageBox::No);
    // The default is No but Cancel is pressed, which shows that the result follows the button and
    // not the default.
    QTest::newRow("warning with a default") << int(Warning) << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                            << int(QMessageBox::No) << "Cancel" << int(QMessageBox::Cancel);
    // Escape gives Cancel although Save is the default.
    QTest::newRow("critical escaped") << int(Critical) << int(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)
                                      << int(QMessageBox::Save) << "<Escape>" << int(QMessageBox::Cancel);
}

void TestMessageBox::answersAsQMessageBox()
{
    QFETCH(int, form);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QString, answer);
    QFETCH(int, result);
    const Met own = meet<GMessageBox>(form, buttons, defaultButton, answer);
    const Met qt = meet<QMessageBox>(form, buttons, defaultButton, answer);
    // Two empty lists would compare equal, so this makes sure that buttons were really recorded.
    QVERIFY(!own.buttons.isEmpty());
    QCOMPARE(own.buttons, qt.buttons);
    QCOMPARE(own.defaultButton, qt.defaultButton);
    QCOMPARE(own.answer, qt.answer);
    // Agreement between the classes isn't enough: the fixed value from the table also catches both
    // returning the same unexpected answer.
    QCOMPARE(own.answer, result);
}

// Supplies a main() with a QApplication, which widgets need before they can be created.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
