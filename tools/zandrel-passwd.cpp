// Sets or clears the login password of an installation. Run in the
// installation folder: zandrel-passwd (reads the new password from standard
// input; an empty line clears it, so that the empty password is accepted).
#include "ginstallsettings.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    out << "New login password (empty to clear): " << Qt::flush;
    const QString password = in.readLine();
    if (!GInstallSettings::setLoginPassword(password)) {
        out << "Cannot write " << GInstallSettings::filePath() << Qt::endl;
        return 1;
    }
    out << (password.isEmpty() ? "Login password cleared." : "Login password set.") << Qt::endl;
    return 0;
}
