/*
 * Builds the boxes by hand with added buttons, so that their texts come from the "GMessageBox"
 * translation context; both functions block in exec() until the box is closed.
 */
#include "gmessagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace GMessageBox {

void inform(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::NoButton, parent);
    box.addButton(QCoreApplication::translate("GMessageBox", "Ok"), QMessageBox::AcceptRole);
    box.exec();
}

bool confirm(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(QCoreApplication::translate("GMessageBox", "Ok"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("GMessageBox", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.exec();
    // Compares the button itself, since exec() returns no standard button code for added buttons.
    return box.clickedButton() == ok;
}

} // namespace GMessageBox
