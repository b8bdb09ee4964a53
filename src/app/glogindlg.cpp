/*
 * Runs the login: the constructor loads the database connection settings into gGlobal, then each
 * click on the login button checks the password and either accepts the dialog or counts a failure.
 * The settings are loaded whether or not the login succeeds later.
 */
#include "glogindlg.h"

#include "gconfreader.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "ginstallsettings.h"
#include "glanguagemanager.h"
#include "gmessagebox.h"

#include <QLineEdit>
#include <QPushButton>

GLoginDlg::GLoginDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : CSLoginDlg(parent, name, modal, fl)
{
    lineEdit_password->setFocus();
    loadDbConnection();
    failCount = 0;
    setFixedSize(320, 211);
    connect(pushButton_login, &QPushButton::clicked, this, &GLoginDlg::onLogin);
    connect(pushButton_exit, &QPushButton::clicked, this, &GLoginDlg::slotBtnExit);
}

void GLoginDlg::onLogin()
{
    const QString password = lineEdit_password->text();
    // The count is tested before the password: after three failures, whatever their cause, the
    // next click closes the dialog as rejected without looking at the text.
    if (failCount >= 3) {
        reject();
        return;
    }
    // A settings file that cannot be trusted to say whether a password is set
    // lets nobody in, and the user learns which file to mend.
    QString problem;
    const bool usable = GInstallSettings::loginState(&problem) != GInstallSettings::Unusable;
    // The password is compared only when the settings file is usable; otherwise the box below
    // names the file and the problem.
    if (usable && GInstallSettings::checkLoginPassword(password)) {
        accept();
        return;
    }
    const QString text = usable
            ? tr("Password Error!")
            : tr("The login settings file %1 cannot be used: %2\nNo login is possible until the file is mended.")
                      .arg(shownPath(GInstallSettings::filePath()),
                           problem);
    GMessageBox box(usable ? GMessageBox::Information : GMessageBox::Critical, tr("Tips"), text,
                    GMessageBox::NoButton, nullptr);
    box.addButton(tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
    ++failCount;
}

void GLoginDlg::slotBtnExit()
{
    reject();
}

void GLoginDlg::loadDbConnection()
{
    if (!gGlobal)
        return;
    // Without a language manager the path falls back to one relative to the working directory.
    const QString path = gLanguageManager
            ? gLanguageManager->getConfFile(GLanguageManager::DbConnConf)
            : QStringLiteral("./init/csDbConn.conf");
    keepConnectionFilePrivate(path);
    // Read by position; a line the file does not have reads as empty.
    QStringList values;
    // Eleven values are asked for, which makes the indexes up to 10 below valid. When reading
    // fails, gGlobal keeps what it had.
    if (!readSettingValues(path, 11, values))
        return;

    gGlobal->dbName = values.at(1);
    gGlobal->dbDriverType = values.at(2);
    // An empty driver entry selects the Access ODBC driver.
    gGlobal->odbcDriver = values.at(3).isEmpty()
            ? QStringLiteral("Microsoft Access Driver (*.mdb)") : values.at(3);
    // A text that is not a number gives port 0.
    gGlobal->dbPort = values.at(4).toInt();
    gGlobal->dbHost = values.at(5);
    gGlobal->dbUser = values.at(6);
    gGlobal->dbPassword = values.at(7);
    gGlobal->useOldAccessWord = values.at(9) == QLatin1String("Old");
    gGlobal->showPmSetupTab = values.at(10) == QLatin1String("Hidden");
}
