#include "csAboutDlg.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

void initCoreResources();

CSAboutDlg::CSAboutDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
    , image0((initCoreResources(), QStringLiteral(":/app/about_builtin.png")))
{
    setObjectName(QLatin1String(name ? name : "CSAboutDlg"));
    setModal(modal);

    textLabel_img = new QLabel(this);
    textLabel_img->setObjectName(QStringLiteral("textLabel_img"));
    textLabel_img->setGeometry(0, 0, 426, 272);
    textLabel_img->setPixmap(image0);
    textLabel_img->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    textRelease = new QLabel(this);
    textRelease->setObjectName(QStringLiteral("textRelease"));
    textRelease->setGeometry(297, 116, 120, 21);
    textRelease->setAutoFillBackground(true);
    QPalette pal = textRelease->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    textRelease->setPalette(pal);
    QFont bold = textRelease->font();
    bold.setWeight(QFont::Bold);
    textRelease->setFont(bold);

    line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("line2"));
    line2->setGeometry(1, 267, 426, 16);
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);

    btn_ok = new QPushButton(this);
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_ok->setGeometry(345, 281, 82, 26);

    languageChange();
    resize(minimumSizeHint().expandedTo(QSize(428, 307)));
}

void CSAboutDlg::languageChange()
{
    setWindowTitle(tr("About System"));
    textLabel_img->setText(QString());
    textLabel_img->setPixmap(image0);
    textRelease->setText(tr("Released: 20180101"));
    btn_ok->setText(tr("Ok"));
}

void CSAboutDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
