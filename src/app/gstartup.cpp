#include "gstartup.h"

#include "gbuildinfo.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "glog.h"
#include "gmainwindow.h"
#include "gmessagebox.h"
#include "gnotice.h"
#include "gpmlayout.h"
#include "gproobject.h"
#include "gtextdirection.h"
#include "gtextdirectionstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QPainter>
#include <QPushButton>
#include <QPixmap>
#include <QSplashScreen>
#include <QStyleFactory>
#include <QSysInfo>

#include <memory>

namespace {

// Held from the guard's step to the end of the process, like the named mutex
// it stands in for.
std::unique_ptr<QLockFile> g_instanceLock;

// details, when given, stay behind the box's "Show Details..." button.
void inform(GMessageBox::Icon icon, const QString &caption, const QString &text, const QString &details = QString())
{
    GMessageBox box(icon, caption, text, GMessageBox::NoButton, nullptr);
    box.addButton(QObject::tr("Ok"), GMessageBox::AcceptRole);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

enum class TakeOver { NotOffered, Declined, Taken, Failed };

// A lock that this computer cannot check, because the program left it on
// another computer (an installation folder copied with its tmp folder, or a
// shared folder) or because the lock file is damaged, would block every start
// for ever: the user decides whether to take it over.
TakeOver offerTakeOver(QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString appName;
    const bool readable = lock.getLockInfo(&pid, &host, &appName);
    if (readable && (host.isEmpty() || host == QSysInfo::machineHostName()))
        return TakeOver::NotOffered;
    const QString text = readable
            ? QObject::tr("The lock file %1 was left by the program on the computer \"%2\" (process %3).\n"
                          "If the program no longer runs there on this installation folder, this start can "
                          "take the lock over.\nTake the lock over?")
                      .arg(shownPath(path), isolated(host))
                      .arg(isolated(pid))
            : QObject::tr("The lock file %1 cannot be read; a program that ended abnormally may have left it.\n"
                          "If the program is not running on this installation folder, this start can take the "
                          "lock over.\nTake the lock over?")
                      .arg(shownPath(path));
    GMessageBox box(GMessageBox::Question, QObject::tr("Tips"), text, GMessageBox::NoButton, nullptr);
    QAbstractButton *yes = box.addButton(QObject::tr("Yes"), GMessageBox::YesRole);
    box.addButton(QObject::tr("No"), GMessageBox::NoRole);
    box.exec();
    if (box.clickedButton() != yes)
        return TakeOver::Declined;
    lock.removeStaleLockFile();
    return lock.tryLock(0) ? TakeOver::Taken : TakeOver::Failed;
}

// The single-instance guard. Fails with exit code 0 when the program runs
// already (or the user leaves a lock alone), -1 when the tmp folder cannot
// hold the lock file.
bool takeInstanceGuard(int &exitCode)
{
    const QString path = QString::fromLatin1(instanceLockFile());
    const QFileInfo folder(QFileInfo(path).path());
    if (!folder.isDir()) {
        exitCode = -1;
        inform(GMessageBox::Critical, QObject::tr("Error"),
               (folder.exists() ? QObject::tr("%1 is no folder.") : QObject::tr("The folder %1 is missing."))
                               .arg(shownPath(folder.filePath()))
                       + QLatin1Char('\n')
                       + QObject::tr("The program keeps its lock file %1 there and cannot start without it.")
                                 .arg(shownPath(path)));
        return false;
    }
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);   // a lock left by a dead process on this computer is taken over
    if (!lock->tryLock(0) && lock->error() != QLockFile::LockFailedError) {
        exitCode = -1;
        inform(GMessageBox::Critical, QObject::tr("Error"),
               QObject::tr("The lock file %1 cannot be created: the folder %2 cannot be written.")
                       .arg(shownPath(path), shownPath(folder.filePath())));
        return false;
    }
    if (lock->isLocked()) {
        g_instanceLock = std::move(lock);
        return true;
    }
    switch (offerTakeOver(*lock, path)) {
    case TakeOver::Taken:
        g_instanceLock = std::move(lock);
        return true;
    case TakeOver::Declined:
        exitCode = 0;
        return false;
    case TakeOver::Failed:
        exitCode = -1;
        inform(GMessageBox::Critical, QObject::tr("Error"),
               QObject::tr("The lock file %1 cannot be replaced.").arg(shownPath(path)));
        return false;
    case TakeOver::NotOffered:
        break;
    }
    exitCode = 0;
    inform(GMessageBox::Information, QObject::tr("Tips"), QObject::tr("Program is already running!"));
    return false;
}

// What code below the main window tells the user. A failed step (the
// database connection) is shown at once: its caller goes on when the user has
// answered. Problems of the installation (a log that cannot be written, a
// damaged definition file) are shown once the current event is handled, not
// from inside the code that found them.
void showNotice(NoticeKind kind, const QString &text, const QString &details)
{
    if (kind == NoticeKind::Error || kind == NoticeKind::Critical) {
        inform(kind == NoticeKind::Critical ? GMessageBox::Critical : GMessageBox::Information, QObject::tr("Error"),
               text, details);
        return;
    }
    QMetaObject::invokeMethod(
            qApp, [text, details] { inform(GMessageBox::Warning, QObject::tr("Warning"), text, details); },
            Qt::QueuedConnection);
}

// A step that another program keeps from going on (the database held
// locked): an error, which the user may have tried again.
bool askRetry(const QString &text, const QString &details)
{
    GMessageBox box(GMessageBox::Critical, QObject::tr("Error"), text, GMessageBox::NoButton, nullptr);
    QAbstractButton *retry = box.addButton(QObject::tr("Retry"), GMessageBox::AcceptRole);
    box.addButton(QObject::tr("Cancel"), GMessageBox::RejectRole);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
    return box.clickedButton() == retry;
}

void showSplashMessage(QSplashScreen &splash, const QString &message)
{
    splash.showMessage(message, Qt::AlignCenter, Qt::black);
    QApplication::processEvents();
}

// The splash picture with the release text drawn where the logo leaves room:
// from x 310 on its baseline at y 126, moved left as far as the text needs to
// end inside the picture.
QPixmap splashPixmap()
{
    const bool persian = gLanguageManager && gLanguageManager->isPersian();
    QPixmap pixmap(persian ? QStringLiteral("./images/system/logo_fa.bmp")
                           : QStringLiteral("./images/system/logo_en.bmp"));
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Arial"), 8);
    font.setBold(true);
    font.setItalic(false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString release = QStringLiteral("Released: %1").arg(buildDate());
    const int margin = 8;
    const int x = qMin(310, pixmap.width() - margin - painter.fontMetrics().horizontalAdvance(release));
    painter.drawText(qMax(0, x), 126, release);
    return pixmap;
}

} // namespace

GSplashScreen::GSplashScreen()
    : QSplashScreen(splashPixmap())
{
}

// The logo's pictures fill its upper part down to about three quarters of its
// height, and its bottom strip holds a caption: the message goes in between.
void GSplashScreen::drawContents(QPainter *painter)
{
    const QRect area = rect();
    const QRect band(area.left() + 8, area.top() + area.height() * 185 / 252, area.width() - 16,
                     area.height() * 45 / 252);
    painter->setPen(Qt::black);
    painter->drawText(band, Qt::AlignCenter | Qt::TextWordWrap, message());
}

void releaseInstanceGuard()
{
    g_instanceLock.reset();
}

bool startZandrel(int &exitCode)
{
    exitCode = -1;
    gLanguageManager = new GLanguageManager;

    if (!takeInstanceGuard(exitCode))
        return false;
    setNoticeHandler(showNotice);
    setRetryHandler(askRetry);

    // Fusion, laying out numbers, paths and protocol cells left to right in
    // right-to-left screens too.
    QApplication::setStyle(new GTextDirectionStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QCoreApplication::addLibraryPath(QStringLiteral("plugins"));

    gGlobal = new GGlobal;
    gGlobal->propertyHub = new GProObject;
    if (!gGlobal->runLogin())
        return false;
    if (!gGlobal->loadSystemParam()) {
        const QString text = QObject::tr("The system parameter file %1 is missing or cannot be read. "
                                         "The program cannot start without it.")
                                     .arg(shownPath(gGlobal->systemParamFile()));
        writeLog(text);
        inform(GMessageBox::Critical, QObject::tr("Error"), text);
        return false;
    }
    checkLogFile();
    gGlobal->publishSettings();

    GSplashScreen splash;
    splash.show();
    showSplashMessage(splash, QObject::tr("Create a database connection..."));

    if (!gGlobal->connectDatabase())
        return false;

    // Power meters stored in an earlier layout are brought to today's, all as
    // one change; where that fails, the database stays as it was. The log
    // names every record brought in one file, however many there are.
    QString meterFailure;
    bool metersConverted = false;
    {
        const GLogAccount conversion;
        metersConverted = GPmLayout::convertDatabase(*gGlobal->query, &meterFailure);
    }
    if (!metersConverted) {
        writeLog(QStringLiteral("The power meters of an earlier layout were not brought up to date: ") + meterFailure);
        noticeError(QObject::tr("The power meters stored in an earlier layout could not be brought up to date; "
                                "the database is left as it was:\n%1")
                            .arg(isolated(meterFailure)));
    }

    showSplashMessage(splash, QObject::tr("Load Project Template..."));
    gMainWindow = new GMainWindow;
    showSplashMessage(splash, QObject::tr("Initialize the UDP communication..."));

    gMainWindow->showMaximized();
    splash.finish(gMainWindow);
    gMainWindow->dealProjectAction();
    exitCode = 0;
    return true;
}

int runZandrel(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int exitCode = 0;
    if (!startZandrel(exitCode))
        return exitCode;
    return app.exec();
}
