/*
 * Checks the settings file of an installation, the tool that sets the login password, and the
 * helpers that make file names and image paths fit to use. Settings tests write or damage
 * init/csInstall.conf in an installation of their own, call GInstallSettings, and then look at
 * both the answers and the bytes and permissions left on disk. The password tool is run as a child
 * process on a pseudo terminal and judged by what it prints and by the file it leaves. The name
 * and path helpers are compared with tables of expected results.
 */
#include "gconfreader.h"
#include "gfilenames.h"
#include "ginstallsettings.h"
#include "testinstallation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

class TstInstallSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passwordIsHashed()
    {
        TestInstallation inst(false);
        QVERIFY(!GInstallSettings::hasLoginPassword());
        // With no password set the empty one is accepted and any other text refused, so the check
        // is not simply skipped.
        QVERIFY(GInstallSettings::checkLoginPassword(""));
        QVERIFY(!GInstallSettings::checkLoginPassword("secret"));

        QVERIFY(GInstallSettings::setLoginPassword("s3cret-Pass"));
        QVERIFY(GInstallSettings::hasLoginPassword());
        QVERIFY(GInstallSettings::checkLoginPassword("s3cret-Pass"));
        QVERIFY(!GInstallSettings::checkLoginPassword(""));
        QVERIFY(!GInstallSettings::checkLoginPassword("s3cret-pass"));
        // Looks for the start of the password only, which would also catch a file holding just
        // part of it in clear.
        QVERIFY(!inst.readFile("init/csInstall.conf").contains("s3cret"));

        // Setting the empty password is how a password is removed.
        QVERIFY(GInstallSettings::setLoginPassword(""));
        QVERIFY(GInstallSettings::checkLoginPassword(""));
    }

    // Only a readable file that sets no password lets the empty password in.
    void loginFileState_data()
    {
        QTest::addColumn<QByteArray>("file");   // "<dir>": a folder in its place, "<none>": missing
        QTest::addColumn<int>("state");
        // Empty file text means that the installation's own file is left as it was laid out.
        QTest::newRow("shipped") << QByteArray() << int(GInstallSettings::NoPassword);
        QTest::newRow("empty hash") << QByteArray("; c\n[Login]\nPasswordHash=\n") << int(GInstallSettings::NoPassword);
        // The mark stands before the bracket of the first line, and the section must still be
        // recognised behind it.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Login]\r\n") << int(GInstallSettings::NoPassword);
        QTest::newRow("missing") << QByteArray("<none>") << int(GInstallSettings::Unusable);
        QTest::newRow("unreadable") << QByteArray("<dir>") << int(GInstallSettings::Unusable);
        QTest::newRow("empty") << QByteArray("\n \n") << int(GInstallSettings::Unusable);
        QTest::newRow("no login section") << QByteArray("[Maintenance]\nAccessWordA=ABCDEF\n")
                                          << int(GInstallSettings::Unusable);
        QTest::newRow("garbage line") << QByteArray("[Login]\n\x01\xff garbage\n") << int(GInstallSettings::Unusable);
        // A hash of the wrong length makes the file unusable; it is not taken as "no password
        // set".
        QTest::newRow("short hash") << QByteArray("[Login]\nPasswordHash=abcd\nPasswordSalt=00\n")
                                    << int(GInstallSettings::Unusable);
        // The hash has 64 characters here, so it is the absent salt that makes the file unusable.
        QTest::newRow("hash without salt") << QByteArray("[Login]\nPasswordHash=" + QByteArray(64, 'a') + "\n")
                                           << int(GInstallSettings::Unusable);
    }

    void loginFileState()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, state);
        TestInstallation inst(false);
        if (file == "<none>" || file == "<dir>") {
            // Removed for the folder case too, because mkdir fails while a file of that name is
            // there.
            QVERIFY(QFile::remove("init/csInstall.conf"));
            if (file == "<dir>")
                QVERIFY(QDir().mkdir("init/csInstall.conf"));
        } else if (!file.isEmpty()) {
            QVERIFY(inst.writeFile("init/csInstall.conf", file));
        }
        QString problem;
        QCOMPARE(int(GInstallSettings::loginState(&problem)), state);
        // A problem text is given for an unusable file and for no other state in the table.
        QCOMPARE(problem.isEmpty(), state != GInstallSettings::Unusable);
        // An unusable file refuses even the empty password, so damaging or deleting the file does
        // not open the login.
        QCOMPARE(GInstallSettings::checkLoginPassword(""), state == GInstallSettings::NoPassword);
        QVERIFY(!GInstallSettings::checkLoginPassword("secret"));
    }

    // Setting the password keeps every other line and comment, and the file
    // is left readable by its owner only.
    void passwordKeepsOtherLines()
    {
        TestInstallation inst(false);
        // Uses CRLF line ends, a comment inside the login section and sections on both sides of
        // it, so that a rewrite which normalises or reorders the file is noticed.
        const QByteArray before = "; my comment\r\n[Maintenance]\r\nAccessWordA=ABCDEF\r\n\r\n"
                                  "[Login]\r\n# why it is set\r\nPasswordHash=\r\n[Image]\r\nChecksumAddend=9\r\n";
        QVERIFY(inst.writeFile("init/csInstall.conf", before));
        // Opens the file to group and others first; otherwise the check after the password is set
        // could pass without any narrowing.
        QVERIFY(QFile::setPermissions("init/csInstall.conf", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ReadOther | QFileDevice::ReadGroup));
        QVERIFY(GInstallSettings::setLoginPassword("pw"));
        const QByteArray set = inst.readFile("init/csInstall.conf");
        for (const char *line : {"; my comment\r\n", "AccessWordA=ABCDEF\r\n", "# why it is set\r\n",
                                 "[Image]\r\nChecksumAddend=9\r\n"})
            QVERIFY2(set.contains(line), line);
        // The empty hash line is replaced, not joined by a second one.
        QCOMPARE(set.count("PasswordHash="), 1);
        // The mask keeps Qt's owner, group and other bits and leaves out the 0x0700 bits, which
        // repeat the rights of the current user. Owner read and write gives 0x6000.
        QCOMPARE(int(QFile::permissions("init/csInstall.conf") & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(GInstallSettings::accessWordA(), QByteArray("ABCDEF"));
        QCOMPARE(GInstallSettings::imageChecksumAddend(), 9);
        QVERIFY(GInstallSettings::checkLoginPassword("pw"));

        QVERIFY(GInstallSettings::setLoginPassword(""));
        const QByteArray cleared = inst.readFile("init/csInstall.conf");
        QVERIFY(!cleared.contains("PasswordHash") && !cleared.contains("PasswordSalt"));
        // The original has nine line ends, so eight must remain: the old hash line is gone, and so
        // is the salt line that setting the password may have added.
        QCOMPARE(cleared.count('\n'), before.count('\n') - 1);   // only the old hash line went
        QVERIFY(GInstallSettings::checkLoginPassword(""));

        // A file without the section gets one; a missing file is written anew.
        QVERIFY(inst.writeFile("init/csInstall.conf", "[Image]\nChecksumAddend=3\n"));
        QVERIFY(GInstallSettings::setLoginPassword("pw"));
        QVERIFY(GInstallSettings::checkLoginPassword("pw"));
        QCOMPARE(GInstallSettings::imageChecksumAddend(), 3);
        // A byte-order mark before the section line does not hide the section.
        QVERIFY(inst.writeFile("init/csInstall.conf", "\xEF\xBB\xBF[Login]\n"));
        QVERIFY(GInstallSettings::setLoginPassword("pw"));
        // A second login section would mean that the mark had hidden the first one from the
        // writer.
        QCOMPARE(inst.readFile("init/csInstall.conf").count("[Login]"), 1);
        QVERIFY(GInstallSettings::checkLoginPassword("pw"));
        QVERIFY(QFile::remove("init/csInstall.conf"));
        QVERIFY(GInstallSettings::setLoginPassword("pw"));
        QVERIFY(GInstallSettings::checkLoginPassword("pw"));
        // A file made from nothing must have the narrow permissions as well, not just one that is
        // rewritten.
        QCOMPARE(int(QFile::permissions("init/csInstall.conf") & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    // The tool reads the password without echo at a terminal, asks twice, and
    // keeps the file's comments.
    void passwdToolAtTerminal()
    {
        const QString tool = TestInstallation::builtInstallationDir() + QStringLiteral("/zandrel-passwd");
        if (!QFileInfo(tool).isExecutable())
            QSKIP("zandrel-passwd is not built");
        TestInstallation inst(false);
        // Both byte arrays are made before the fork, so the child has no strings to convert and
        // only changes folder and starts the tool.
        const QByteArray dir = QDir::currentPath().toLocal8Bit();
        const QByteArray program = tool.toLocal8Bit();
        int master = -1;
        // Gives the child a terminal of its own as standard input, output and error, while the
        // test holds the other end. A plain pipe would not show whether echo is turned off.
        const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
        QVERIFY(pid >= 0);
        if (pid == 0) {
            if (chdir(dir.constData()) == 0)
                execl(program.constData(), program.constData(), static_cast<char *>(nullptr));
            // Reached only if the folder change or the start failed. The child must end here,
            // without the parent's exit handlers, or it would run on as a second copy of the test.
            _exit(127);
        }
        // Keeps all output of the session, as the checks at the end look through the whole of it
        // for the password.
        QByteArray seen;
        // Reads what the terminal shows until the text appears (or it ends).
        const auto readUntil = [&](const QByteArray &text) {
            QElapsedTimer timer;
            timer.start();
            while (!seen.contains(text) && timer.elapsed() < 10000) {
                pollfd p {master, POLLIN, 0};
                // Waits at most 100 ms at a time, so a silent tool cannot keep the loop from
                // noticing its 10 second limit.
                if (poll(&p, 1, 100) <= 0)
                    continue;
                char buffer[256];
                const ssize_t n = read(master, buffer, sizeof buffer);
                // On Linux the read fails once the child has closed its end of the terminal, so an
                // error counts as the end of output.
                if (n <= 0)
                    break;
                seen.append(buffer, int(n));
            }
            return seen.contains(text);
        };
        QVERIFY(readUntil("New login password"));
        // Sent only once the prompt is seen, since a terminal echoes input that arrives while echo
        // is on. The 11 bytes are ten characters and the line end.
        QCOMPARE(write(master, "Tty-Secret\n", 11), ssize_t(11));
        QVERIFY(readUntil("Retype"));
        QCOMPARE(write(master, "Tty-Secret\n", 11), ssize_t(11));
        // The result is not checked here: a failing check would return before the child is waited
        // for and the terminal closed. The text is looked for again below.
        readUntil("Login password set.");
        int status = 0;
        waitpid(pid, &status, 0);
        close(master);
        QVERIFY2(seen.contains("Login password set."), seen.constData());
        // With echo left on, the typed password would be among the output.
        QVERIFY2(!seen.contains("Tty-Secret"), seen.constData());
        QVERIFY(GInstallSettings::checkLoginPassword("Tty-Secret"));
        QVERIFY(inst.readFile("init/csInstall.conf").contains("; Settings of this installation."));
    }

    // The secrets' files, the database connection with the server's password
    // in clear among them, are readable by their owner only as the build lays
    // them out, and the program narrows a connection file that others may
    // read when it reads it.
    void secretFilesOwnerOnly()
    {
        constexpr int kOwnerOnly = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        for (const char *name : {"csDbConn.conf", "csInstall.conf"}) {
            // Looks at the files in the build's own folder, not at a test installation, whose
            // copies could have other permissions.
            const QString built = TestInstallation::builtInstallationDir() + QStringLiteral("/init/") + QLatin1String(name);
            QVERIFY2(QFileInfo::exists(built), qPrintable(built));
            QCOMPARE(int(QFile::permissions(built) & 0x7077), kOwnerOnly);
        }
        TestInstallation inst(false);
        // Widens the permissions on purpose; the read below has to bring them back to the owner
        // alone.
        QVERIFY(QFile::setPermissions("init/csDbConn.conf", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                 | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                                 | QFileDevice::ReadOther));
        DbConnectionValues connection;
        QVERIFY(readDbConnectionFile("init/csDbConn.conf", connection));
        QCOMPARE(connection.driverType, QStringLiteral("SQLITE"));
        QCOMPARE(int(QFile::permissions("init/csDbConn.conf") & 0x7077), kOwnerOnly);
    }

    void words()
    {
        TestInstallation inst(false);
        QCOMPARE(GInstallSettings::accessWordA(), QByteArray("QK=MWZ"));
        QCOMPARE(GInstallSettings::accessWordB(), QByteArray("QWMRYD"));
        QCOMPARE(GInstallSettings::clearDatabaseWord().size(), 12);
        // The first word has six characters and is taken; the second has eleven and is passed
        // over, without spoiling the first.
        QVERIFY(inst.writeFile("init/csInstall.conf",
                               "[Maintenance]\nAccessWordA=ABCDEF\nAccessWordB=TOOLONGWORD\n"));
        QCOMPARE(GInstallSettings::accessWordA(), QByteArray("ABCDEF"));
        QCOMPARE(GInstallSettings::accessWordB(), QByteArray("QWMRYD"));   // wrong length: default
        QVERIFY(QFile::remove("init/csInstall.conf"));
        // With the file gone, the word is the same as with the file as laid out.
        QCOMPARE(GInstallSettings::accessWordA(), QByteArray("QK=MWZ"));
    }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "Substation 12" << "Substation 12";
        QTest::newRow("Persian") << QString::fromUtf8("پست شمالی") << QString::fromUtf8("پست شمالی");
        // The two dots and the slash become one underscore each, so "../../" gives six. A single
        // dot inside a name stays, as the row ending in .exe shows.
        QTest::newRow("parent folder") << "../../etc/passwd" << "______etc_passwd";
        QTest::newRow("absolute") << "/tmp/x" << "_tmp_x";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        QTest::newRow("dots only") << ".." << "__";
        // Control characters are dropped, where separators are replaced.
        QTest::newRow("control") << QString("a\nb\tc") << "abc";
        // The override would show the rest of the name backwards and disguise its ending, so it is
        // dropped.
        QTest::newRow("right-to-left override") << QString::fromUtf8("Bay\u202Excl.exe") << "Bayxcl.exe";
        QTest::newRow("isolates and marks")
                << QString::fromUtf8("\u2067A\u2069\u200F\u061CB\u2028") << "AB";
        // This invisible character belongs to Persian spelling, so it must survive although other
        // invisible ones are removed.
        QTest::newRow("Persian non-joiner kept")
                << QString::fromUtf8("می\u200Cخواهم") << QString::fromUtf8("می\u200Cخواهم");
    }

    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(::safeFileName(name), safe);
    }

    // Names with nothing left of them do not share one file.
    void namesOfNothing()
    {
        const QStringList names{QString(), QStringLiteral("   "), QStringLiteral("."), QStringLiteral("\u202E")};
        // Starts with the plain underscore, so that none of the names may turn into that either.
        QSet<QString> files{QStringLiteral("_")};
        for (const QString &name : names) {
            const QString file = ::safeFileName(name);
            QVERIFY2(file.startsWith(QLatin1String("_~")), qPrintable(file));
            files.insert(file);
        }
        // Four names and the underscore make five entries only if no two results are equal.
        QCOMPARE(files.size(), names.size() + 1);
    }

    // A long name is cut so that the file name with what surrounds it fits
    // the file system; the cut is the same every time, and names that
    // differ only after it stay apart.
    void longNamesFit_data()
    {
        QTest::addColumn<QString>("letter");
        // Bytes that the caller will add around the name, such as a folderless prefix or an
        // ending; they count against the limit.
        QTest::addColumn<int>("extra");
        QTest::newRow("Latin") << "a" << 0;
        QTest::newRow("Latin, daily log") << "a" << 23;
        QTest::newRow("Persian") << QString::fromUtf8("پ") << 12;
        // This letter takes four bytes in UTF-8 and two QChar units, so a careless cut could split
        // it in half.
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("\U0001D400") << 12;
    }

    void longNamesFit()
    {
        QFETCH(QString, letter);
        QFETCH(int, extra);
        const QString name = letter.repeated(300);
        const QString safe = ::safeFileName(name, extra);
        QVERIFY(safe.toUtf8().size() + extra <= kMaxFileNameBytes);
        // At most three bytes may go unused, because a letter of up to four bytes might not fit in
        // what is left.
        QVERIFY(safe.toUtf8().size() + extra > kMaxFileNameBytes - 4);
        // What stands before the ~ is an unchanged beginning of the name; the part after it tells
        // long names apart.
        QVERIFY(name.startsWith(safe.section(QLatin1Char('~'), 0, 0)));
        QCOMPARE(::safeFileName(name, extra), safe);
        // The added x lies beyond the cut, so only the part after the ~ can make the two results
        // differ.
        QVERIFY(::safeFileName(name + QLatin1Char('x'), extra) != safe);
        // As many whole letters as the limit allows beside the extra bytes; a name that just fits
        // must come back unchanged.
        const QString fitting = letter.repeated((kMaxFileNameBytes - extra) / letter.toUtf8().size());
        QCOMPARE(::safeFileName(fitting, extra), fitting);

        // The file can be made under that name, with the extra bytes added.
        QTemporaryDir dir;
        QFile file(dir.filePath(safe + QString(extra, QLatin1Char('x'))));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    }

    void confinedImagePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("confined");
        QTest::newRow("inside") << "./images/system/logo_en.bmp" << "./images/system/logo_en.bmp";
        QTest::newRow("no dot") << "images/a.png" << "./images/a.png";
        QTest::newRow("backslashes") << ".\\images\\a.png" << "./images/a.png";
        // The path begins in images but climbs out of it, so looking at its beginning alone would
        // not do.
        QTest::newRow("escapes") << "./images/../init/csInstall.conf" << "";
        QTest::newRow("absolute elsewhere") << "/etc/passwd" << "";
        // Shares the letters of the images folder but names another one, so the comparison has to
        // include the slash.
        QTest::newRow("prefix trick") << "./images2/a.png" << "";
        QTest::newRow("empty") << "" << "";
    }

    void confinedImagePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, confined);
        TestInstallation inst(false);
        QCOMPARE(::confinedImagePath(path), confined);
    }
};

QTEST_MAIN(TstInstallSettings)
#include "tst_installsettings.moc"
