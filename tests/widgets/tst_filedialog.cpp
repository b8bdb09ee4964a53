// The program's file dialogs start in their own folder and show at once,
// whatever folder the user's Qt settings name as the one visited last: a
// folder such as /proc, whose files can block a read, or one that is gone.
#include "gfiledialog.h"
#include "modalcloser.h"
#include "testinstallation.h"

#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QSettings>
#include <QtTest>

class TestFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_installation = std::make_unique<TestInstallation>(false);
        QVERIFY(m_installation->isValid());
    }

    void startsInItsOwnFolder_data()
    {
        QTest::addColumn<QString>("lastVisited");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("shown");
        QTest::newRow("/proc, open") << "/proc" << "./tmp" << "tmp";
        QTest::newRow("/proc, save as a file") << "/proc" << "./tmp/export.db" << "tmp";
        QTest::newRow("/proc, dialog of its own") << "/proc" << "./images" << "images";
        QTest::newRow("folder gone") << "/tmp/zandrel-no-such-folder" << "./tmp" << "tmp";
    }

    void startsInItsOwnFolder()
    {
        QFETCH(QString, lastVisited);
        QFETCH(QString, start);
        QFETCH(QString, shown);
        {
            // The user's settings, as another program may have left them.
            QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
            QVERIFY2(!settings.fileName().startsWith(QDir::homePath() + QStringLiteral("/.config/")),
                     qPrintable(settings.fileName()));
            settings.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(lastVisited));
            settings.setValue(QStringLiteral("FileDialog/history"), QStringList{QUrl::fromLocalFile(lastVisited).toString()});
        }
        ModalCloser closer;
        QString folder;
        closer.dialogHandler = [&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            folder = files->directory().absolutePath();
            // The listing comes in while the dialog shows: a folder that
            // blocks stalls here.
            auto *model = files->findChild<QFileSystemModel *>();
            QVERIFY(model);
            QTest::qWait(300);
            files->reject();
        };
        QElapsedTimer elapsed;
        elapsed.start();
        if (start == QLatin1String("./images")) {
            GFileDialog::startIn(start);
            QFileDialog dialog(nullptr, QStringLiteral("Open"), start);
            dialog.exec();
        } else if (start.endsWith(QLatin1String(".db"))) {
            GFileDialog::getSaveFileName(nullptr, QStringLiteral("Save"), start, QStringLiteral("Files (*.db)"));
        } else {
            GFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"), start, QStringLiteral("Files (*.db)"));
        }
        QCOMPARE(closer.dialogsSeen, 1);
        QCOMPARE(folder, QDir::current().absoluteFilePath(shown));
        QVERIFY2(elapsed.elapsed() < 20000, qPrintable(QString::number(elapsed.elapsed())));
    }

private:
    std::unique_ptr<TestInstallation> m_installation;
};

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
