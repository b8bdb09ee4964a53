#include "gconfreader.h"
#include "gdblock.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "glogindlg.h"
#include "glog.h"
#include "gmainwindow.h"
#include "gmodelframe.h"
#include "gmodelview.h"
#include "gmanucombobox.h"
#include "gprogrouplistview.h"
#include "gstartup.h"
#include "lateness.h"
#include "modalcloser.h"
#include "testinstallation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

class TstStartup : public QObject
{
    Q_OBJECT

private:
    // Adds count project devices to the installation's database, copies of
    // the power meters the build of def8637 wrote (its meters.sql, in the
    // layout that build stored), each of a name of its own; returns the names.
    static QStringList addEarlierMeters(int count)
    {
        QFile file(TestInstallation::sourceDir() + QStringLiteral("/tests/app/data/build-def8637/meters.sql"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList meters;
        QString project;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("INSERT INTO CsDevice "))
                meters << QString::fromUtf8(line);
            else if (line.startsWith("INSERT INTO CsProject "))
                project = QString::fromUtf8(line);
        }
        const QRegularExpression head(QStringLiteral("VALUES \\((\\d+), (\\d+), (\\d+), '([^']*)'"));
        QStringList names;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier meters"));
            db.setDatabaseName(QStringLiteral("database/zandrel.db"));
            QSqlQuery query(db);
            bool ok = db.open() && !meters.isEmpty() && db.transaction() && query.exec(project);
            for (int i = 0; ok && i < count; ++i) {
                QString statement = meters.at(i % meters.size());
                const QRegularExpressionMatch match = head.match(statement);
                const QString name = QStringLiteral("%1 %2").arg(match.captured(4)).arg(i, 4, 10, QLatin1Char('0'));
                statement.replace(match.capturedStart(), match.capturedLength(),
                                  QStringLiteral("VALUES (%1, %2, %3, '%4'")
                                          .arg(1000 + i)
                                          .arg(match.captured(2), match.captured(3), name));
                ok = match.hasMatch() && query.exec(statement);
                names << name;
            }
            ok = ok && db.commit();
            if (!ok) {
                qWarning() << query.lastError().text() << db.lastError().text();
                names.clear();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("earlier meters"));
        return names;
    }

    static void acceptLogin(QDialog *dialog)
    {
        if (auto *login = qobject_cast<GLoginDlg *>(dialog))
            login->pushButton_login->click();
        else
            dialog->reject();
    }

private Q_SLOTS:
    void cleanup()
    {
        delete gMainWindow;
        gMainWindow = nullptr;
        releaseInstanceGuard();
    }

    // The release text ends inside the splash picture, and the progress
    // message stays off the rack picture, in both languages.
    void splashTexts_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("English") << QByteArray("English");
        QTest::newRow("Persian") << QByteArray("Persian");
    }

    void splashTexts()
    {
        QFETCH(QByteArray, language);
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/language.ini", language));
        gLanguageManager = new GLanguageManager;
        GSplashScreen splash;
        const QImage logo(language == "Persian" ? "images/system/logo_fa.bmp" : "images/system/logo_en.bmp");
        const QImage drawn = splash.pixmap().toImage().convertToFormat(logo.format());
        QCOMPARE(drawn.size(), logo.size());
        const QRect releaseRow(0, 110, logo.width(), 20);
        int changedRight = -1;
        for (int y = releaseRow.top(); y <= releaseRow.bottom(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                if (drawn.pixel(x, y) != logo.pixel(x, y))
                    changedRight = qMax(changedRight, x);
        QVERIFY(changedRight > logo.width() / 2);   // the release text is there
        QVERIFY(changedRight < logo.width() - 4);   // and ends before the edge

        const QImage quiet = splash.grab().toImage();
        splash.showMessage(QStringLiteral("Create a database connection..."), Qt::AlignCenter, Qt::black);
        const QImage busy = splash.grab().toImage();
        QVERIFY(quiet != busy);
        const QRect rack(20, 60, 160, 120);   // the rack picture of the logo
        QCOMPARE(busy.copy(rack), quiet.copy(rack));
        delete gLanguageManager;
        gLanguageManager = nullptr;
    }

    void secondInstance()
    {
        TestInstallation inst;
        QLockFile first(instanceLockFile());
        QVERIFY(first.tryLock(0));
        ModalCloser closer;
        int code = -5;
        QVERIFY(!startZandrel(code));
        QCOMPARE(code, 0);
        QCOMPARE(closer.texts, QStringList{"Program is already running!"});
        QCOMPARE(closer.captions, QStringList{"Tips"});
        QCOMPARE(closer.dialogsSeen, 0);   // no login dialog
    }

    void refusedLogin()
    {
        TestInstallation inst;
        ModalCloser closer;   // rejects the login dialog
        int code = 0;
        QVERIFY(!startZandrel(code));
        QCOMPARE(code, -1);
        QCOMPARE(closer.dialogsSeen, 1);
        QVERIFY(gGlobal->comPort.isEmpty());   // the system parameters were not read
        QVERIFY(closer.texts.isEmpty());
    }

    // The tmp folder holds the lock file: a folder that is missing or no
    // folder is named, not taken for a running program.
    void lockFolderUnusable_data()
    {
        QTest::addColumn<bool>("fileInstead");
        QTest::newRow("missing") << false;
        QTest::newRow("a file") << true;
    }

    void lockFolderUnusable()
    {
        QFETCH(bool, fileInstead);
        TestInstallation inst;
        QVERIFY(QDir("tmp").removeRecursively());
        if (fileInstead)
            QVERIFY(inst.writeFile("tmp", "x"));
        ModalCloser closer;
        int code = 0;
        QVERIFY(!startZandrel(code));
        QCOMPARE(code, -1);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(!closer.texts.first().contains("already running"), qPrintable(closer.texts.first()));
        QVERIFY2(closer.texts.first().contains(QFileInfo("tmp").absoluteFilePath()), qPrintable(closer.texts.first()));
        QCOMPARE(closer.dialogsSeen, 0);
    }

    // Non-root users only: root writes into a read-only folder.
    void lockFolderReadOnly()
    {
        TestInstallation inst;
        QVERIFY(QFile::setPermissions("tmp", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe("tmp/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions("tmp", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("running as root: a read-only folder stays writable");
        }
        ModalCloser closer;
        int code = 0;
        QVERIFY(!startZandrel(code));
        QFile::setPermissions("tmp", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(code, -1);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts.first().contains("cannot be written"));
    }

    // A lock this computer cannot check (left on another computer, or
    // damaged) names the lock file and is taken over only when the user
    // agrees.
    void lockNotCheckable_data()
    {
        QTest::addColumn<QByteArray>("lock");   // "<dir>": a folder in its place
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("code");
        const QByteArray other = "4242\nzandrel\nsubstation-laptop-7\n";
        QTest::newRow("other computer, taken over") << other << "Yes" << true << 0;
        QTest::newRow("other computer, left alone") << other << "No" << false << 0;
        QTest::newRow("empty lock file, taken over") << QByteArray() << "Yes" << true << 0;
        QTest::newRow("folder in its place") << QByteArray("<dir>") << "Yes" << false << -1;
    }

    void lockNotCheckable()
    {
        QFETCH(QByteArray, lock);
        QFETCH(QString, answer);
        QFETCH(bool, started);
        QFETCH(int, code);
        TestInstallation inst;
        if (lock == "<dir>")
            QVERIFY(QDir().mkdir(instanceLockFile()));
        else
            QVERIFY(inst.writeFile(instanceLockFile(), lock));
        ModalCloser closer({answer});
        closer.dialogHandler = acceptLogin;
        int exitCode = -5;
        QCOMPARE(startZandrel(exitCode), started);
        QCOMPARE(exitCode, code);
        QVERIFY(!closer.texts.isEmpty());
        QVERIFY(closer.texts.first().contains(QFileInfo(instanceLockFile()).absoluteFilePath()));
        if (lock.contains("substation-laptop-7"))
            QVERIFY(closer.texts.first().contains("substation-laptop-7"));
        if (started) {
            QCOMPARE(closer.texts.size(), 1);
            QLockFile second(instanceLockFile());
            QVERIFY(!second.tryLock(0));   // ours now
            gMainWindow->close();
        } else {
            QCOMPARE(closer.dialogsSeen, 0);
            QCOMPARE(closer.texts.size(), code == 0 ? 1 : 2);   // declined quietly, or told it failed
            if (code == 0)
                QCOMPARE(inst.readFile(instanceLockFile()), lock);
        }
    }

    // A missing or unreadable system-parameter file ends the start with a
    // message and a log entry that name it.
    void missingSystemParameters_data()
    {
        QTest::addColumn<bool>("folderInstead");
        QTest::newRow("missing") << false;
        QTest::newRow("unreadable") << true;
    }

    void missingSystemParameters()
    {
        QFETCH(bool, folderInstead);
        TestInstallation inst;
        QVERIFY(QFile::remove("init/csSysParam.conf"));
        if (folderInstead)
            QVERIFY(QDir().mkdir("init/csSysParam.conf"));
        ModalCloser closer;
        closer.dialogHandler = acceptLogin;
        int code = 0;
        QVERIFY(!startZandrel(code));
        QCOMPARE(code, -1);
        const QString path = QFileInfo("init/csSysParam.conf").absoluteFilePath();
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().contains(path), qPrintable(closer.texts.first()));
        QVERIFY(inst.readFile("log/Zandrel.log").contains(path.toUtf8()));
    }

    // A log that cannot be written is told once, when the program starts.
    void unwritableLog()
    {
        TestInstallation inst;
        QVERIFY(QDir("log").removeRecursively());
        QVERIFY(inst.writeFile("log", "not a folder"));
        ModalCloser closer;
        closer.dialogHandler = acceptLogin;
        int code = -5;
        QVERIFY(startZandrel(code));
        writeLog("lost");
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 30000);
        QVERIFY2(closer.texts.first().contains(QFileInfo("log/Zandrel.log").absoluteFilePath()),
                 qPrintable(closer.texts.first()));
        writeLog("lost again");
        QTest::qWait(50);
        QCOMPARE(closer.texts.size(), 1);
        gMainWindow->close();
    }

    // The connection's failure is an error, told with the words why under
    // the program's message.
    void databaseFails_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        const QString why = QStringLiteral("database file not found: ./database/zandrel.db");
        QTest::newRow("English") << QByteArray("English") << "Connect to the database failed!\n" + why << "Error";
        QTest::newRow("Persian") << QByteArray("Persian")
                                 << QStringLiteral("اتصال به پایگاه داده ناموفق بود!\n\u2068%1\u2069").arg(why)
                                 << QStringLiteral("خطا");
    }

    void databaseFails()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        TestInstallation inst;
        QVERIFY(inst.writeFile("init/language.ini", language));
        QVERIFY(QFile::remove("database/zandrel.db"));
        const auto english = qScopeGuard([] {
            delete gLanguageManager;
            gLanguageManager = nullptr;
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        ModalCloser closer;
        closer.dialogHandler = acceptLogin;
        int code = 0;
        QVERIFY(!startZandrel(code));
        QCOMPARE(code, -1);
        QCOMPARE(closer.texts, QStringList{text});
        QCOMPARE(closer.captions, QStringList{caption});
        QCOMPARE(closer.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY(!QFile::exists("database/zandrel.db"));   // no empty database made
        QVERIFY(inst.readFile("log/Zandrel.log").contains("Connect to Database failed: Error="));
    }

    // Another program holds the database file locked when the program
    // starts (BEGIN EXCLUSIVE in a process of its own). A passing lock is
    // waited for, the window painting; one that outlasts the wait is told as
    // an error that names the other program, and the user tries again or
    // gives up. Never a damaged database.
    void databaseLockedByAnotherProgram_data()
    {
        QTest::addColumn<int>("lockMs");
        QTest::addColumn<QString>("answer");   // to the box, when it comes
        QTest::addColumn<bool>("started");
        QTest::newRow("lock shorter than the wait") << 4000 << QString() << true;
        QTest::newRow("15 s lock, Retry") << 15000 << QStringLiteral("Retry") << true;
        QTest::newRow("lock kept, Cancel") << 60000 << QStringLiteral("Cancel") << false;
    }

    void databaseLockedByAnotherProgram()
    {
        QFETCH(int, lockMs);
        QFETCH(QString, answer);
        QFETCH(bool, started);
        TestInstallation inst;
        QProcess other;
        other.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import sqlite3, sys, time\n"
                                    "c = sqlite3.connect('database/zandrel.db', isolation_level=None)\n"
                                    "c.execute('BEGIN EXCLUSIVE')\n"
                                    "print('locked', flush=True)\n"
                                    "time.sleep(%1)\n"
                                    "c.execute('ROLLBACK')\n").arg(lockMs / 1000.0)});
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readAll().trimmed(), QByteArray("locked"));
        QElapsedTimer clock;
        clock.start();
        const auto stopOther = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished();
        });

        // The longest time the window could not paint while the program
        // waited on the lock: from the database's opening to the lock's end.
        // The time the thread was ready to run but waited for a processor is
        // the machine's and is left out.
        qint64 longestGap = 0;
        qint64 lastTick = clock.elapsed();
        qint64 lastWaited = threadWaitedForCpuMs();
        QTimer ticks;
        ticks.setInterval(20);
        connect(&ticks, &QTimer::timeout, this, [&] {
            const qint64 now = clock.elapsed();
            const qint64 waited = threadWaitedForCpuMs();
            if (gGlobal && gGlobal->query && now < lockMs)
                longestGap = qMax(longestGap, now - lastTick - (waited - lastWaited));
            lastTick = now;
            lastWaited = waited;
        });
        ticks.start();

        ModalCloser closer(answer.isEmpty() ? QStringList() : QStringList{answer});
        closer.dialogHandler = acceptLogin;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        closer.beforeAnswer = [&](const QString &) {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                icon = box->icon();
                for (QAbstractButton *button : box->buttons())
                    if (box->buttonRole(button) != QMessageBox::ActionRole)   // not "Show Details..."
                        buttons << button->text();
            }
        };
        int code = -5;
        QCOMPARE(startZandrel(code), started);
        QCOMPARE(code, started ? 0 : -1);
        QVERIFY2(longestGap < 500, qPrintable(QString::number(longestGap)));
        if (answer.isEmpty()) {
            QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1String(" | "))));
        } else {
            // Told once the wait is over, as an error the user answers.
            QCOMPARE(closer.texts.size(), 1);
            QVERIFY2(closer.texts.first().contains(QLatin1String("Another program is using the database"))
                             && closer.texts.first().contains(QStringLiteral("zandrel.db")),
                     qPrintable(closer.texts.first()));
            QCOMPARE(closer.captions, QStringList{QStringLiteral("Error")});
            QCOMPARE(icon, QMessageBox::Critical);
            QCOMPARE(buttons, (QStringList{QStringLiteral("Retry"), QStringLiteral("Cancel")}));
        }
        if (started) {
            QVERIFY(clock.elapsed() >= lockMs);
            QVERIFY(gMainWindow && gMainWindow->isVisible());
            gMainWindow->close();
        }
    }

    // Another program takes the database file locked once the program has
    // opened it, just before the main window reads the component library
    // and the project manager its groups. Each read waits for the lock as
    // the start does, the window painting; a lock that outlasts the wait is
    // told as an error naming the other program, with Retry and Cancel; a
    // list given up is never shown as the database's content.
    void databaseLockedWhileRunning_data()
    {
        QTest::addColumn<int>("lockMs");
        QTest::addColumn<QString>("answer");   // to the boxes, when they come
        QTest::newRow("lock shorter than the wait") << 4000 << QString();
        QTest::newRow("15 s lock, Retry") << 15000 << QStringLiteral("Retry");
        QTest::newRow("lock kept, Cancel") << 60000 << QStringLiteral("Cancel");
    }

    void databaseLockedWhileRunning()
    {
        QFETCH(int, lockMs);
        QFETCH(QString, answer);
        TestInstallation inst;
        QProcess other;
        other.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import sqlite3, sys, time\n"
                                    "c = sqlite3.connect('database/zandrel.db', isolation_level=None)\n"
                                    "c.execute(\"insert into CsProjectGroup (Id, Name) values (1, 'Grid')\")\n"
                                    "print('ready', flush=True)\n"
                                    "sys.stdin.readline()\n"
                                    "c.execute('BEGIN EXCLUSIVE')\n"
                                    "print('locked', flush=True)\n"
                                    "time.sleep(%1)\n"
                                    "c.execute('ROLLBACK')\n").arg(lockMs / 1000.0)});
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readAll().trimmed(), QByteArray("ready"));
        const auto stopOther = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished();
        });

        // The lock is taken at the first turn of the event loop after the
        // database was opened and brought up to date: before the main window
        // is made. The window paints while a read waits for it.
        QElapsedTimer clock;
        qint64 longestGap = 0;
        qint64 lastTick = 0;
        bool waitedAtLastTick = false;
        bool sawWait = false;
        QTimer ticks;
        ticks.setInterval(20);
        connect(&ticks, &QTimer::timeout, this, [&] {
            if (!clock.isValid()) {
                if (gGlobal && gGlobal->query && !gMainWindow) {
                    other.write("\n");
                    if (other.waitForReadyRead(10000) && other.readAll().trimmed() == "locked")
                        clock.start();
                }
                return;
            }
            const qint64 now = clock.elapsed();
            const bool waited = GDbLock::waiting();
            if (waited && waitedAtLastTick)
                longestGap = qMax(longestGap, now - lastTick);
            waitedAtLastTick = waited;
            sawWait = sawWait || waited;
            lastTick = now;
        });
        ticks.start();

        ModalCloser closer(QStringList(3, answer));
        int groups = -1;
        QString groupsUnread;
        closer.dialogHandler = [&](QDialog *dialog) {
            if (auto *list = dialog->findChild<GProGroupListView *>()) {
                groups = list->topLevelItemCount();
                groupsUnread = list->unreadText();
            }
            acceptLogin(dialog);
        };
        int code = -5;
        QVERIFY(startZandrel(code));
        QVERIFY(clock.isValid());
        QVERIFY(sawWait);
        QVERIFY2(longestGap < 500, qPrintable(QString::number(longestGap)));
        auto *library = gMainWindow->findChild<GModelFrame *>(QStringLiteral("rtuframe"));
        QVERIFY(library);
        for (const QString &text : std::as_const(closer.texts)) {
            QVERIFY2(text.contains(QLatin1String("Another program is using the database"))
                             && text.contains(QStringLiteral("zandrel.db")),
                     qPrintable(text));
        }
        QVERIFY(closer.captions.count(QStringLiteral("Error")) == closer.captions.size());
        const QByteArray log = inst.readFile("log/Zandrel.log");
        if (answer != QLatin1String("Cancel")) {
            QCOMPARE(closer.texts.size(), answer.isEmpty() ? 0 : 1);
            QVERIFY(clock.elapsed() >= lockMs);
            QVERIFY(library->manuCombo->count() > 10);
            QVERIFY(!library->modelView->items().isEmpty());
            QCOMPARE(groups, 1);
            QVERIFY(!log.contains("Exec sql failed"));
        } else {
            // The library's reads gave up together, the groups' on their own.
            QCOMPARE(closer.texts.size(), 2);
            QCOMPARE(library->manuCombo->count(), 0);
            QVERIFY(library->modelView->databaseUnreachable());
            QVERIFY2(library->modelView->troubleText().startsWith(
                             QLatin1String("Another program is using the database and keeps it locked.")),
                     qPrintable(library->modelView->troubleText()));
            QCOMPARE(groups, 0);
            QVERIFY2(groupsUnread.contains(QLatin1String("Another program is using the database")),
                     qPrintable(groupsUnread));
            // Once the other program lets go, the library fills.
            other.kill();
            other.waitForFinished();
            QTRY_VERIFY_WITH_TIMEOUT(library->manuCombo->count() > 10 && !library->modelView->items().isEmpty(),
                                     GModelView::kRetryIntervalMax + 10000);
            QVERIFY(!library->modelView->databaseUnreachable());
        }
        gMainWindow->close();
    }

    // A definition file damaged in every line is told in a box that stays
    // on the screen: its count and first lines, all of them as details.
    void damagedDefinitionFileFitsTheScreen_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << QByteArray("English") << "init/csTable_en.conf";
        QTest::newRow("Persian") << QByteArray("Persian") << "init/csTable_fa.conf";
    }

    void damagedDefinitionFileFitsTheScreen()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, file);
        TestInstallation inst;
        QVERIFY(inst.writeFile("init/language.ini", language));
        QStringList lines = QString::fromUtf8(inst.readFile(file)).split(QLatin1Char('\n'));
        int damaged = 0;
        for (QString &line : lines) {
            if (!line.trimmed().startsWith(QLatin1String("define")))
                continue;
            line = line.section(QLatin1Char('@'), 0, 1);   // key and label only
            ++damaged;
        }
        QVERIFY(damaged > 100);
        QVERIFY(inst.writeFile(file, lines.join(QLatin1Char('\n')).toUtf8()));

        ModalCloser closer;
        closer.dialogHandler = acceptLogin;
        closer.answerAfterMs = 50;
        QSize boxSize;
        QString details;
        closer.beforeAnswer = [&](const QString &) {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxSize = box->frameGeometry().size();
                details = box->detailedText();
            }
        };
        int code = -5;
        QVERIFY(startZandrel(code));
        // What every reader of the file runs first (once a run).
        checkTableDefinitionFile(gLanguageManager->getConfFile(GLanguageManager::TableConf));
        QTRY_VERIFY_WITH_TIMEOUT(!closer.texts.isEmpty(), 30000);
        const QString text = closer.texts.first();
        QVERIFY2(text.contains(QString::number(damaged)), qPrintable(text));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(boxSize.height() <= screen.height() && boxSize.width() <= screen.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(boxSize.width()).arg(boxSize.height())));
        QCOMPARE(details.split(QLatin1Char('\n')).size(), damaged);
        gMainWindow->close();
    }

    // A start that brings many power meters of an earlier layout to today's
    // (the project devices def8637 wrote, copied to 758) names every one of
    // them in the log or the earlier log beside it: the log is never emptied
    // in the middle of the start's account.
    void everyMeterBroughtAtStartIsLogged()
    {
        TestInstallation inst;
        QByteArray earlier;
        while (earlier.size() < kLogSizeLimit - 4000)
            earlier += "Thu Dec 17 02:53:47 2026\r\nAn entry of an earlier run.\r\n\r\n";
        QVERIFY(inst.writeFile("log/Zandrel.log", earlier));
        const QStringList names = addEarlierMeters(758);
        QCOMPARE(names.size(), 758);

        ModalCloser closer;
        closer.dialogHandler = acceptLogin;
        int code = -5;
        QVERIFY(startZandrel(code));
        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1String(" | "))));
        writeLog(QStringLiteral("An entry after the start."));
        const QString logged = QString::fromUtf8(inst.readFile(earlierLogFileName()) + inst.readFile(logFileName()));
        QStringList missing;
        for (const QString &name : names)
            if (!logged.contains(name))
                missing << name;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 not logged, among them %2")
                                                       .arg(missing.size())
                                                       .arg(missing.mid(0, 5).join(QLatin1String(", ")))));
        QVERIFY(QFileInfo(logFileName()).size() <= kLogSizeLimit);
        gMainWindow->close();
    }

    void startsToMainWindow()
    {
        TestInstallation inst;
        ModalCloser closer;
        closer.dialogHandler = acceptLogin;
        int code = -5;
        QVERIFY(startZandrel(code));
        QCOMPARE(code, 0);
        QVERIFY(gMainWindow);
        QVERIFY(gMainWindow->isVisible());
        QVERIFY(gMainWindow->windowState() & Qt::WindowMaximized);
        QCOMPARE(gGlobal->comPort, QString("ttyS0"));
        QVERIFY(gGlobal->query);
        QVERIFY(gMainWindow->windowTitle().contains("20220822"));
        // The guard is held while the program runs.
        QLockFile second(instanceLockFile());
        QVERIFY(!second.tryLock(0));
        gMainWindow->close();
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
