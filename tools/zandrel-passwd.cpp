// Sets or clears the login password of an installation. Run in the
// installation folder: zandrel-passwd (reads the new password from standard
// input without echoing it, and asks for it twice at a terminal; an empty
// line clears it, so that the empty password is accepted). The other lines
// and comments of the settings file stay as they are.
#include "ginstallsettings.h"

#include <QCoreApplication>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

namespace {

// Turns the terminal's echo off for as long as it lives.
class EchoOff
{
public:
    EchoOff()
    {
        if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &m_saved) != 0)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        m_active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (m_active)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    termios m_saved {};
    bool m_active = false;
};

QString readPassword(QTextStream &in, QTextStream &out, const char *prompt)
{
    QString line;
    {
        // Echo goes off before the prompt shows, so that nothing typed after
        // it is echoed.
        EchoOff echoOff;
        out << prompt << Qt::flush;
        line = in.readLine();
    }
    if (isatty(STDIN_FILENO))
        out << Qt::endl;   // the Enter that was not echoed
    return line;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    const QString password = readPassword(in, out, "New login password (empty to clear): ");
    if (isatty(STDIN_FILENO) && !password.isEmpty()
        && readPassword(in, out, "Retype the new login password: ") != password) {
        out << "The passwords differ; nothing was changed." << Qt::endl;
        return 1;
    }
    if (!GInstallSettings::setLoginPassword(password)) {
        out << "Cannot write " << GInstallSettings::filePath() << Qt::endl;
        return 1;
    }
    out << (password.isEmpty() ? "Login password cleared." : "Login password set.") << Qt::endl;
    // The file keeps its other lines: a damage elsewhere in it still refuses
    // every login, so say so.
    QString problem;
    if (GInstallSettings::loginState(&problem) == GInstallSettings::Unusable) {
        out << "The file " << GInstallSettings::filePath() << " still refuses every login: " << problem << Qt::endl;
        return 1;
    }
    return 0;
}
