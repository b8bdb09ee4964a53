#include "gstartup.h"

#include "gbuildinfo.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "gmainwindow.h"
#include "gproobject.h"

#include <QApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>
#include <QStyleFactory>

#include <memory>

namespace {

// Held from the guard's step to the end of the process, like the named mutex
// it stands in for.
std::unique_ptr<QLockFile> g_instanceLock;

bool takeInstanceGuard()
{
    auto lock = std::make_unique<QLockFile>(QString::fromLatin1(instanceLockFile()));
    lock->setStaleLockTime(0);   // a lock left by a dead process is taken over
    if (!lock->tryLock(0))
        return false;
    g_instanceLock = std::move(lock);
    return true;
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

    if (!takeInstanceGuard()) {
        QMessageBox box(QMessageBox::Information, QObject::tr("Tips"),
                        QObject::tr("Program is already running!"), QMessageBox::NoButton, nullptr);
        box.addButton(QObject::tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
        exitCode = 0;
        return false;
    }

    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QCoreApplication::addLibraryPath(QStringLiteral("plugins"));

    gGlobal = new GGlobal;
    gGlobal->propertyHub = new GProObject;
    if (!gGlobal->runLogin())
        return false;
    if (!gGlobal->loadSystemParam())
        return false;
    gGlobal->publishSettings();

    GSplashScreen splash;
    splash.show();
    showSplashMessage(splash, QObject::tr("Create a database connection..."));

    if (!gGlobal->connectDatabase())
        return false;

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
