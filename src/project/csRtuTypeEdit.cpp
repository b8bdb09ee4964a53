#include "csRtuTypeEdit.h"

#include "glibraryicons.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget *checkList(QWidget *parent, const char *name)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setColumnCount(1);
    list->setRootIsDecorated(false);
    list->setMinimumHeight(150);
    return list;
}

} // namespace

CSRtuTypeEdit::CSRtuTypeEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSRtuTypeEdit"));
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);

    buttonGroup1 = new QGroupBox(this);
    buttonGroup1->setObjectName(QStringLiteral("buttonGroup1"));
    top->addWidget(buttonGroup1);
    top->addStretch(1);
    auto *layout = new QVBoxLayout(buttonGroup1);

    auto *lists = new QGridLayout;
    textLabel_DeviceTypes = new QLabel(buttonGroup1);
    listView_deviceType = checkList(buttonGroup1, "listView_deviceType");
    textLabel_ConnectionTypes = new QLabel(buttonGroup1);
    listView_commtype = checkList(buttonGroup1, "listView_commtype");
    lists->addWidget(textLabel_DeviceTypes, 0, 0);
    lists->addWidget(listView_deviceType, 1, 0);
    lists->addWidget(textLabel_ConnectionTypes, 0, 1);
    lists->addWidget(listView_commtype, 1, 1);
    layout->addLayout(lists);

    auto *grid = new QGridLayout;
    const struct { QLabel **label; QLineEdit **edit; const char *name; } rows[] = {
        {&textLabel_Name, &lineEdit_Name, "lineEdit_Name"},
        {&textLabel_Description, &lineEdit_Description, "lineEdit_Description"},
        {&textLabel_Manu, &lineEdit_Manu, "lineEdit_Manu"},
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
    layout->addLayout(grid);

    languageChange();
}

void CSRtuTypeEdit::languageChange()
{
    setWindowTitle(tr("GRtuTypeEdit"));
    buttonGroup1->setTitle(tr("Rtu Model Editor"));
    textLabel_DeviceTypes->setText(tr("Device Types"));
    textLabel_ConnectionTypes->setText(tr("Connection Types"));
    listView_deviceType->setHeaderLabels({tr("Column 1")});
    listView_commtype->setHeaderLabels({tr("Column 1")});
    textLabel_Name->setText(tr("Model Name:"));
    textLabel_Description->setText(tr("Model Desc:"));
    textLabel_Manu->setText(tr("Factory:"));
    textLabel_Picture->setText(tr("Picture:"));
    btn_image->setText(tr("Photo View"));
}

void CSRtuTypeEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
