#include "csEthernetPropertyEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CSEthernetPropertyEdit::CSEthernetPropertyEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSEthernetPropertyEdit"));
    auto *grid = new QGridLayout(this);

    textLabel1 = new QLabel(this);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    textLabel2 = new QLabel(this);
    textLabel2->setObjectName(QStringLiteral("textLabel2"));
    textLabel3 = new QLabel(this);
    textLabel3->setObjectName(QStringLiteral("textLabel3"));
    edit_IpAddress = new QLineEdit(this);
    edit_IpAddress->setObjectName(QStringLiteral("edit_IpAddress"));
    edit_PortNo = new QLineEdit(this);
    edit_PortNo->setObjectName(QStringLiteral("edit_PortNo"));
    edit_Timeout = new QLineEdit(this);
    edit_Timeout->setObjectName(QStringLiteral("edit_Timeout"));
    btn_SelectAddress = new QPushButton(this);
    btn_SelectAddress->setObjectName(QStringLiteral("btn_SelectAddress"));

    grid->addWidget(textLabel1, 0, 0);
    grid->addWidget(edit_IpAddress, 0, 1);
    grid->addWidget(btn_SelectAddress, 0, 2);
    grid->addWidget(textLabel2, 1, 0);
    grid->addWidget(edit_PortNo, 1, 1);
    grid->addWidget(textLabel3, 2, 0);
    grid->addWidget(edit_Timeout, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    languageChange();
}

void CSEthernetPropertyEdit::languageChange()
{
    textLabel1->setText(tr("IP Address :"));
    textLabel2->setText(tr("IP Port No :"));
    textLabel3->setText(tr("Network Communication Timeout (ms):"));
    btn_SelectAddress->setText(tr("Select Address"));
}

void CSEthernetPropertyEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
