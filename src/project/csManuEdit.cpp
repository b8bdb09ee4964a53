#include "csManuEdit.h"

#include "glibraryicons.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CSManuEdit::CSManuEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSManuEdit"));
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);

    buttonGroup1 = new QGroupBox(this);
    buttonGroup1->setObjectName(QStringLiteral("buttonGroup1"));
    top->addWidget(buttonGroup1);
    top->addStretch(1);

    auto *grid = new QGridLayout(buttonGroup1);
    grid->setObjectName(QStringLiteral("buttonGroup1Layout"));
    const struct { QLabel **label; QLineEdit **edit; const char *name; } rows[] = {
        {&textLabel_Name, &lineEdit_Name, "lineEdit_Name"},
        {&textLabel_Description, &lineEdit_Description, "lineEdit_Description"},
        {&textLabel_User, &lineEdit_User, "lineEdit_User"},
        {&textLabel_Tel, &lineEdit_Tel, "lineEdit_Tel"},
        {&textLabel_Mobile, &lineEdit_Mobile, "lineEdit_Mobile"},
        {&textLabel_Email, &lineEdit_Email, "lineEdit_Email"},
        {&textLabel_Address, &lineEdit_Address, "lineEdit_Address"},
    };
    int row = 0;
    for (const auto &r : rows) {
        *r.label = new QLabel(buttonGroup1);
        *r.edit = new QLineEdit(buttonGroup1);
        (*r.edit)->setObjectName(QLatin1String(r.name));
        (*r.label)->setBuddy(*r.edit);
        grid->addWidget(*r.label, row, 0);
        grid->addWidget(*r.edit, row, 1);
        ++row;
    }

    textLabel_Picture = new QLabel(buttonGroup1);
    textLabel_Picture->setObjectName(QStringLiteral("textLabel_Picture"));
    textLabel_Picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pixmapLabel1 = new QLabel(buttonGroup1);
    pixmapLabel1->setObjectName(QStringLiteral("pixmapLabel1"));
    pixmapLabel1->setFixedSize(100, 100);
    pixmapLabel1->setFrameShape(QFrame::Box);
    pixmapLabel1->setScaledContents(true);
    pixmapLabel1->setPixmap(GLibraryIcons::placeholderPicture());
    btn_image = new QPushButton(buttonGroup1);
    btn_image->setObjectName(QStringLiteral("btn_image"));
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(pixmapLabel1, 0, Qt::AlignTop);
    pictureRow->addWidget(btn_image, 0, Qt::AlignBottom);
    pictureRow->addStretch(1);
    grid->addWidget(textLabel_Picture, row, 0);
    grid->addLayout(pictureRow, row, 1);

    languageChange();
}

void CSManuEdit::languageChange()
{
    setWindowTitle(tr("manuedit"));
    buttonGroup1->setTitle(tr("Factory Edit"));
    textLabel_Name->setText(tr("Factory Name:"));
    textLabel_Description->setText(tr("Factory Desc:"));
    textLabel_User->setText(tr("Contact:"));
    textLabel_Tel->setText(tr("Phone:"));
    textLabel_Mobile->setText(tr("Mobile:"));
    textLabel_Email->setText(tr("Email:"));
    textLabel_Address->setText(tr("Address:"));
    textLabel_Picture->setText(tr("Picture:"));
    btn_image->setText(tr("Photo View"));
}

void CSManuEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
