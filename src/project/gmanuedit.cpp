/*
 * Copies a manufacturer item's record into the seven line edits and the picture, and copies them
 * back on request. Between loadFromItem and saveToItem nothing here touches the record, so loading
 * another item without saving first drops what the page held.
 */
#include "gmanuedit.h"

#include "csmanurecord.h"
#include "gmanudlg.h"
#include "gpicturechooser.h"

#include <QLineEdit>
#include <QPushButton>

GManuEdit::GManuEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : CSManuEdit(parent, name ? name : "manuedit", fl)
{
    connect(btn_image, &QPushButton::clicked, this, &GManuEdit::onDealBtnImage);
}

void GManuEdit::loadFromItem(GManuItem *item)
{
    if (!item)
        return;
    const CsManuRecord &r = *item->record;
    lineEdit_Name->setText(r.Name);
    lineEdit_Description->setText(r.Description);
    lineEdit_User->setText(r.User);
    lineEdit_Tel->setText(r.Tel);
    lineEdit_Mobile->setText(r.Mobile);
    lineEdit_Email->setText(r.Email);
    lineEdit_Address->setText(r.Address);
    // setText leaves the cursor at the end, so a text longer than its field would show its tail;
    // home(false) brings the beginning into view without selecting anything.
    for (QLineEdit *edit : {lineEdit_Name, lineEdit_Description, lineEdit_User, lineEdit_Tel, lineEdit_Mobile,
                            lineEdit_Email, lineEdit_Address})
        edit->home(false);
    imagePath = r.ImagePath;
    GPictureChooser::show(pixmapLabel1, imagePath);
}

void GManuEdit::saveToItem(GManuItem *item)
{
    if (!item)
        return;
    CsManuRecord &r = *item->record;
    r.Name = lineEdit_Name->text();
    r.Description = lineEdit_Description->text();
    r.User = lineEdit_User->text();
    r.Tel = lineEdit_Tel->text();
    r.Mobile = lineEdit_Mobile->text();
    r.Email = lineEdit_Email->text();
    r.Address = lineEdit_Address->text();
    // The path has no edit field: the member holds what the load or the last accepted choice left
    // in it.
    r.ImagePath = imagePath;
}

void GManuEdit::setEditable(bool editable)
{
    for (QLineEdit *edit : {lineEdit_Name, lineEdit_Description, lineEdit_User, lineEdit_Tel, lineEdit_Mobile,
                            lineEdit_Email, lineEdit_Address})
        edit->setEnabled(editable);
    btn_image->setEnabled(editable);
}

void GManuEdit::onDealBtnImage()
{
    QString path;
    // With any result but Chosen, both the path and the shown picture stay as they were.
    if (GPictureChooser::choose(this, &path) != GPictureChooser::Chosen)
        return;
    imagePath = path;
    GPictureChooser::show(pixmapLabel1, imagePath);
}
