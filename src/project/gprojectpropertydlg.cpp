#include "gprojectpropertydlg.h"

#include "csprojectrecord.h"
#include "gglobal.h"
#include "gmessagebox.h"
#include "gnamerule.h"
#include "gpicturechooser.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

GProjectPropertyDlg::GProjectPropertyDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : CSProjectPropertyDlg(parent, name, modal, fl)
{
    connect(btn_ok, &QPushButton::clicked, this, &GProjectPropertyDlg::dealOnBtnOk);
    connect(btn_cancel, &QPushButton::clicked, this, &GProjectPropertyDlg::dealOnBtnCancel);
    connect(btn_image, &QPushButton::clicked, this, &GProjectPropertyDlg::onDealBtnImage);
}

void GProjectPropertyDlg::setProject(int id)
{
    CsProjectRecord record;
    record.load(id, *gGlobal->query);
    lineEdit_ProjectName->setText(record.Name);
    storedName = record.Name;
    lineEdit_ProjectDescription->setText(record.Description);
    storedDescription = record.Description;
    lineEdit_EngineerName->setText(record.EngineerName);
    storedEngineerName = record.EngineerName;
    lineEdit_Company->setText(record.Company);
    lineEdit_Department->setText(record.Department);
    lineEdit_Project_Number->setText(record.ProjectNumber);
    lineEdit_Project_Version->setText(record.ProjectVersion);
    lineEdit_Build_Date->setText(record.BuildDate);
    lineEdit_Licensed_Point_Count->setText(record.LicensedPointCount);
    lineEdit_Used_Point_Count->setText(record.UsedPointCount);
    lineEdit_Comment->setText(record.Comment);
    imagePath = record.ImagePath;
    showPicture();
    projectId = id;
}

// The picture is looked up below the images folder only.
void GProjectPropertyDlg::showPicture()
{
    GPictureChooser::show(pixmapLabel1, imagePath);
}

void GProjectPropertyDlg::onDealBtnImage()
{
    QString path;
    if (GPictureChooser::choose(this, &path) != GPictureChooser::Chosen)
        return;
    imagePath = path;
    showPicture();
}

bool GProjectPropertyDlg::refuseName(QWidget *parent, const QString &name)
{
    const QString refusal = CsProjectRecord::nameRefusal(name);
    if (refusal.isEmpty())
        return false;
    GMessageBox box(GMessageBox::Information, tr("Tips"), refusal, GMessageBox::NoButton, parent);
    box.addButton(tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
    return true;
}

void GProjectPropertyDlg::dealOnBtnOk()
{
    // The rule is for a name the user types: a stored name left as it stands
    // (one an earlier import kept) does not keep the other fields from saving.
    if (lineEdit_ProjectName->text() != storedName && refuseName(this, lineEdit_ProjectName->text())) {
        lineEdit_ProjectName->setFocus();
        return;
    }
    // So are the description and the engineer's name, held to the rule of
    // descriptions.
    for (const auto &[edit, stored] : {std::pair{lineEdit_ProjectDescription, storedDescription},
                                       std::pair{lineEdit_EngineerName, storedEngineerName}}) {
        const QString refusal = edit->text() == stored ? QString() : GNameRule::descriptionRefusal(edit->text());
        if (!refusal.isEmpty()) {
            GMessageBox box(GMessageBox::Information, tr("Tips"), refusal, GMessageBox::NoButton, this);
            box.addButton(tr("Ok"), GMessageBox::AcceptRole);
            box.exec();
            edit->setFocus();
            return;
        }
    }
    CsProjectRecord record;
    record.load(projectId, *gGlobal->query);
    record.Name = lineEdit_ProjectName->text();
    record.Description = lineEdit_ProjectDescription->text();
    record.EngineerName = lineEdit_EngineerName->text();
    record.Company = lineEdit_Company->text();
    record.Department = lineEdit_Department->text();
    record.ProjectNumber = lineEdit_Project_Number->text();
    record.Comment = lineEdit_Comment->text();
    record.ImagePath = imagePath;
    // The open project's record follows the row's stamp, or its next save
    // would take this change for one of another copy of the program.
    if (record.update(*gGlobal->query) && projectId == gGlobal->currentProjectId && gGlobal->currentProject)
        gGlobal->currentProject->BuildDate = record.BuildDate;
    accept();
}

void GProjectPropertyDlg::dealOnBtnCancel()
{
    reject();
}
