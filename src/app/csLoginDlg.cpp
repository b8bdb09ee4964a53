#include "csLoginDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

void initCoreResources();

CSLoginDlg::CSLoginDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSLoginDlg"));
    setModal(modal);

    initCoreResources();
    pixmapLabel1 = new QLabel(this);
    pixmapLabel1->setObjectName(QStringLiteral("pixmapLabel1"));
    pixmapLabel1->setGeometry(0, 0, 320, 58);
    pixmapLabel1->setScaledContents(true);
    pixmapLabel1->setPixmap(QPixmap(QStringLiteral(":/app/login_banner.png")));

    textLabel1_3 = new QLabel(this);
    textLabel1_3->setObjectName(QStringLiteral("textLabel1_3"));
    textLabel1_3->setGeometry(12, 62, 296, 20);

    buttonGroup37 = new QGroupBox(this);
    buttonGroup37->setObjectName(QStringLiteral("buttonGroup37"));
    buttonGroup37->setGeometry(10, 84, 300, 76);

    textLabel1 = new QLabel(buttonGroup37);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    textLabel1->setGeometry(10, 10, 90, 24);

    comboBox_name = new QComboBox(buttonGroup37);
    comboBox_name->setObjectName(QStringLiteral("comboBox_name"));
    comboBox_name->setGeometry(106, 10, 184, 24);
    comboBox_name->setEditable(false);

    textLabel1_2 = new QLabel(buttonGroup37);
    textLabel1_2->setObjectName(QStringLiteral("textLabel1_2"));
    textLabel1_2->setGeometry(10, 42, 90, 24);

    lineEdit_password = new QLineEdit(buttonGroup37);
    lineEdit_password->setObjectName(QStringLiteral("lineEdit_password"));
    lineEdit_password->setGeometry(106, 42, 184, 24);
    lineEdit_password->setEchoMode(QLineEdit::Password);

    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setGeometry(10, 164, 300, 8);
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);

    pushButton_exit = new QPushButton(this);
    pushButton_exit->setObjectName(QStringLiteral("pushButton_exit"));
    pushButton_exit->setGeometry(130, 176, 84, 26);
    pushButton_exit->setAutoDefault(false);

    pushButton_login = new QPushButton(this);
    pushButton_login->setObjectName(QStringLiteral("pushButton_login"));
    pushButton_login->setGeometry(224, 176, 84, 26);
    pushButton_login->setDefault(true);

    setTabOrder(lineEdit_password, pushButton_login);
    languageChange();
}

void CSLoginDlg::languageChange()
{
    setWindowTitle(tr("Login"));
    textLabel1->setText(tr("UserName:"));
    textLabel1_2->setText(tr("Password:"));
    textLabel1_3->setText(tr("Please enter your password:"));
    pushButton_exit->setText(tr("Exit"));
    pushButton_login->setText(tr("Login"));
    comboBox_name->clear();
    comboBox_name->addItem(tr("admin"));
}

void CSLoginDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
