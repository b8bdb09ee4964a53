/*
 * Builds the program's message boxes on QMessageBox, with plain text set in both constructors. The
 * static question and notice forms all pass through showStandard, differing in icon and text
 * format, and return the standard button clicked. The other static forms build their box directly.
 * Whichever way a box is made, showEvent passes its final text format on to the informative text
 * just before it appears.
 */
#include "gmessagebox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

GMessageBox::GMessageBox(QWidget *parent) : QMessageBox(parent)
{
    setTextFormat(Qt::PlainText);
}

GMessageBox::GMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                         QWidget *parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
    setTextFormat(Qt::PlainText);
}

// The label is looked up at show time because it exists only once an informative text has been
// set, which happens after construction. Taking textFormat() here also honours a setTextFormat
// call made in between. The base call must stay: it adds an Ok button to a box that has none,
// which about relies on.
void GMessageBox::showEvent(QShowEvent *event)
{
    // QMessageBox leaves the informative text to guess its format.
    if (auto *informative = findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(textFormat());
    QMessageBox::showEvent(event);
}

// The buttons go in in the order of their values; the default is the one
// asked for, else the first that accepts.
GMessageBox::StandardButton GMessageBox::showStandard(QWidget *parent, Icon icon, const QString &title,
                                                      const QString &text, Qt::TextFormat format,
                                                      StandardButtons buttons, StandardButton defaultButton)
{
    // The box starts without buttons so that the loop can add them one by one and pick the default
    // on the way.
    GMessageBox box(icon, title, text, NoButton, parent);
    box.setTextFormat(format);
    auto *buttonBox = box.findChild<QDialogButtonBox *>();
    // Each standard button is one bit, so shifting the mask visits them in turn. For Ok | Cancel,
    // Ok (0x400) comes before Cancel (0x400000) and, having AcceptRole, becomes the default when
    // none was asked for. For Yes | No no default is set here, since Yes has YesRole.
    for (uint mask = FirstButton; mask <= LastButton; mask <<= 1) {
        if (!(buttons & StandardButton(mask)))
            continue;
        QPushButton *button = box.addButton(StandardButton(mask));
        // Once a default is set, later buttons are added without being considered for it.
        if (box.defaultButton())
            continue;
        if (defaultButton == NoButton ? buttonBox && buttonBox->buttonRole(button) == QDialogButtonBox::AcceptRole
                                      : mask == uint(defaultButton))
            box.setDefaultButton(button);
    }
    if (box.exec() == -1)
        return Cancel;
    return box.standardButton(box.clickedButton());
}

GMessageBox::StandardButton GMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                                                     StandardButtons buttons, StandardButton defaultButton)
{
    return showStandard(parent, Information, title, text, Qt::PlainText, buttons, defaultButton);
}

// A QString does not turn into a Markup by itself, so a caller gets rich text only by wrapping the
// text at the call.
GMessageBox::StandardButton GMessageBox::information(QWidget *parent, const QString &title, const Markup &text,
                                                     StandardButtons buttons, StandardButton defaultButton)
{
    return showStandard(parent, Information, title, text.text, Qt::RichText, buttons, defaultButton);
}

GMessageBox::StandardButton GMessageBox::question(QWidget *parent, const QString &title, const QString &text,
                                                  StandardButtons buttons, StandardButton defaultButton)
{
    return showStandard(parent, Question, title, text, Qt::PlainText, buttons, defaultButton);
}

GMessageBox::StandardButton GMessageBox::question(QWidget *parent, const QString &title, const Markup &text,
                                                  StandardButtons buttons, StandardButton defaultButton)
{
    return showStandard(parent, Question, title, text.text, Qt::RichText, buttons, defaultButton);
}

GMessageBox::StandardButton GMessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                                                 StandardButtons buttons, StandardButton defaultButton)
{
    return showStandard(parent, Warning, title, text, Qt::PlainText, buttons, defaultButton);
}

GMessageBox::StandardButton GMessageBox::warning(QWidget *parent, const QString &title, const Markup &text,
                                                 StandardButtons buttons, StandardButton defaultButton)
{
    return showStandard(parent, Warning, title, text.text, Qt::RichText, buttons, defaultButton);
}

GMessageBox::StandardButton GMessageBox::critical(QWidget *parent, const QString &title, const QString &text,
                                                  StandardButtons buttons, StandardButton defaultButton)
{
    return showStandard(parent, Critical, title, text, Qt::PlainText, buttons, defaultButton);
}

GMessageBox::StandardButton GMessageBox::critical(QWidget *parent, const QString &title, const Markup &text,
                                                  StandardButtons buttons, StandardButton defaultButton)
{
    return showStandard(parent, Critical, title, text.text, Qt::RichText, buttons, defaultButton);
}

void GMessageBox::about(QWidget *parent, const QString &title, const QString &text)
{
    GMessageBox box(Information, title, text, NoButton, parent);
    // The box's window icon takes the place of the Information symbol. actualSize may give less
    // than 64 by 64 but not more, so a small icon is not enlarged.
    const QIcon icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    box.exec();
}

void GMessageBox::inform(QWidget *parent, const QString &caption, const QString &text)
{
    GMessageBox box(Information, caption, text, NoButton, parent);
    // A button added by text and role carries the program's own translation instead of Qt's. As
    // the only button it also answers Escape.
    box.addButton(QCoreApplication::translate("GMessageBox", "Ok"), AcceptRole);
    box.exec();
}

bool GMessageBox::confirm(QWidget *parent, const QString &caption, const QString &text)
{
    GMessageBox box(Information, caption, text, NoButton, parent);
    QPushButton *ok = box.addButton(QCoreApplication::translate("GMessageBox", "Ok"), AcceptRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("GMessageBox", "Cancel"), RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.exec();
    // Buttons added by text have no standard value to compare, so the clicked button itself is
    // checked. Escape and closing the window count as Cancel and give false.
    return box.clickedButton() == ok;
}
