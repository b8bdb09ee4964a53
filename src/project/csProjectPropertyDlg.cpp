#include "csProjectPropertyDlg.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The preview's picture until a project is loaded: an empty frame crossed
// from corner to corner.
QPixmap placeholderPicture()
{
    QPixmap picture(100, 100);
    picture.fill(QColor(236, 236, 236));
    QPainter p(&picture);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(0, 0, 99, 99);
    p.drawLine(0, 0, 99, 99);
    p.drawLine(0, 99, 99, 0);
    return picture;
}

} // namespace

CSProjectPropertyDlg::CSProjectPropertyDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSProjectPropertyDlg"));
    setModal(modal);

    auto *top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("CSProjectPropertyDlgLayout"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("fieldsLayout"));
    top->addLayout(grid);

    lineEdit_ProjectName = addRow(grid, 0, &textLabel_ProjectName, "lineEdit_ProjectName", true);
    lineEdit_ProjectDescription = addRow(grid, 1, &textLabel_ProjectDescription, "lineEdit_ProjectDescription", true);
    lineEdit_EngineerName = addRow(grid, 2, &textLabel_EngineerName, "lineEdit_EngineerName", true);
    lineEdit_Company = addRow(grid, 3, &textLabel_Company, "lineEdit_Company", true);
    lineEdit_Department = addRow(grid, 4, &textLabel_Department, "lineEdit_Department", true);
    lineEdit_Project_Number = addRow(grid, 5, &textLabel_Project_Number, "lineEdit_Project_Number", true);
    lineEdit_Project_Version = addRow(grid, 6, &textLabel_Project_Version, "lineEdit_Project_Version", false);
    lineEdit_Build_Date = addRow(grid, 7, &textLabel_Build_Date, "lineEdit_Build_Date", false);
    lineEdit_Licensed_Point_Count =
            addRow(grid, 8, &textLabel_Licensed_Point_Count, "lineEdit_Licensed_Point_Count", false);
    lineEdit_Used_Point_Count = addRow(grid, 9, &textLabel_Used_Point_Count, "lineEdit_Used_Point_Count", false);
    lineEdit_Comment = addRow(grid, 10, &textLabel_Comment, "lineEdit_Comment", true);

    textLabel_Picture = new QLabel(this);
    textLabel_Picture->setObjectName(QStringLiteral("textLabel_Picture"));
    textLabel_Picture->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pixmapLabel1 = new QLabel(this);
    pixmapLabel1->setObjectName(QStringLiteral("pixmapLabel1"));
    pixmapLabel1->setFixedSize(100, 100);
    pixmapLabel1->setFrameShape(QFrame::Box);
    pixmapLabel1->setScaledContents(true);
    pixmapLabel1->setPixmap(placeholderPicture());
    btn_image = new QPushButton(this);
    btn_image->setObjectName(QStringLiteral("btn_image"));
    btn_image->setAutoDefault(false);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(pixmapLabel1);
    pictureRow->addWidget(btn_image, 0, Qt::AlignBottom);
    pictureRow->addStretch();
    grid->addWidget(textLabel_Picture, 11, 0);
    grid->addLayout(pictureRow, 11, 1);

    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    top->addWidget(line1);

    btn_ok = new QPushButton(this);
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_ok->setDefault(true);
    btn_cancel = new QPushButton(this);
    btn_cancel->setObjectName(QStringLiteral("btn_cancel"));
    btn_cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_ok);
    buttons->addWidget(btn_cancel);
    top->addLayout(buttons);

    languageChange();
    resize(QSize(419, 487).expandedTo(minimumSizeHint()));
}

QLineEdit *CSProjectPropertyDlg::addRow(QGridLayout *grid, int row, QLabel **label, const char *editName,
                                        bool editable)
{
    *label = new QLabel(this);
    (*label)->setObjectName(QLatin1String("textLabel_") + QString::fromLatin1(editName).mid(9));
    (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(editName));
    edit->setEnabled(editable);
    grid->addWidget(*label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

void CSProjectPropertyDlg::languageChange()
{
    setWindowTitle(tr("Project Properties"));
    textLabel_ProjectName->setText(tr("ProjectName:"));
    textLabel_ProjectDescription->setText(tr("ProjectDescription:"));
    textLabel_EngineerName->setText(tr("EngineerName:"));
    textLabel_Company->setText(tr("Company:"));
    textLabel_Department->setText(tr("Department:"));
    textLabel_Project_Number->setText(tr("Project Number:"));
    textLabel_Project_Version->setText(tr("Project Version:"));
    textLabel_Build_Date->setText(tr("Build Date:"));
    textLabel_Licensed_Point_Count->setText(tr("Licensed Point Count:"));
    textLabel_Used_Point_Count->setText(tr("Used Point Count:"));
    textLabel_Comment->setText(tr("Comment:"));
    textLabel_Picture->setText(tr("Picture:"));
    btn_image->setText(tr("Photo View"));
    btn_ok->setText(tr("Ok"));
    btn_cancel->setText(tr("Cancel"));
}

void CSProjectPropertyDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
