/*
 * Wraps the generated form of the configuration download and upload dialog, held through a pointer
 * and deleted with it, and retranslates it on a language change.
 */
#include "csDeviceSolidifyDlg.h"

#include "ui_csDeviceSolidifyDlg.h"

#include <QEvent>
#include <QPixmap>

CSDeviceSolidifyDlg::CSDeviceSolidifyDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl), ui(new Ui::CSDeviceSolidifyDlg)
{
    setObjectName(QLatin1String(name ? name : "CSDeviceSolidifyDlg"));
    ui->setupUi(this);
    setModal(modal);
    // The picture is read from disk relative to the working directory, not from built-in
    // resources.
    ui->pixmapLabel1->setPixmap(QPixmap(QStringLiteral("./images/system/downparam.png")));
    languageChange();
    resize(size().expandedTo(minimumSizeHint()));
}

CSDeviceSolidifyDlg::~CSDeviceSolidifyDlg()
{
    delete ui;
}

void CSDeviceSolidifyDlg::languageChange()
{
    ui->retranslateUi(this);
}

void CSDeviceSolidifyDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
