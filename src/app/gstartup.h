#pragma once

#include <QSplashScreen>

// The program's start-up. runZandrel creates the application, runs
// startZandrel and then the event loop. startZandrel brings the program up to
// its main window; when a step fails it returns false with the exit code.
int runZandrel(int argc, char *argv[]);
bool startZandrel(int &exitCode);

// Lets go of the single-instance guard (the process end does it otherwise).
void releaseInstanceGuard();

// Name of the single-instance lock file in the installation's tmp folder.
inline const char *instanceLockFile() { return "tmp/RunOnlyOneInstanceZandrel.lock"; }

// The splash shown while the program comes up: the logo of the current
// language with the release text, and the progress messages in the free band
// under the logo's pictures, where they cover nothing.
class GSplashScreen : public QSplashScreen
{
public:
    GSplashScreen();

protected:
    void drawContents(QPainter *painter) override;
};
