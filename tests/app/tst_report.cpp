// The "Report" command of the main window: the warning when there is
// nothing to document, a definition with an error, a data file or diagram
// picture that cannot be written, and a run that writes the data file and
// opens the print preview.
#include "../project/projectfixture.h"
#include "filesizelimit.h"
#include "gmainwindow.h"
#include "modalcloser.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QtTest>

#include <memory>

// One session and one project group serve the whole run, while each test and data row gets its own
// main window. Whatever a test changes in the installation's files therefore has to be put back
// for the tests after it.
class TestReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Cleanup closes windows between tests; by default the closing of the last one would ask
        // the application to quit.
        qApp->setQuitOnLastWindowClosed(false);
        m_session = std::make_unique<ProjectSession>();
        QVERIFY(m_session->isOpen());
        QVERIFY(gGlobal->loadSystemParam());
        m_group = Sample::createGroup(QStringLiteral("Reports"));
    }

    void init()
    {
        m_window = new GMainWindow;
        gMainWindow = m_window;
        m_window->show();
        // With the old data file gone, a file found later was written by this test.
        QFile::remove(QStringLiteral("tmp/csReport1_resource_en.txt"));
    }

    void cleanup()
    {
        // A preview is a top-level window of its own, so it is closed before the main window is
        // deleted.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(widget))
                widget->close();
        // Objects given to deleteLater wait for an event loop to return. Sending these events now
        // deletes them while the main window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_window;
        m_window = nullptr;
        gMainWindow = nullptr;
    }

    void cleanupTestCase() { m_session.reset(); }

    void nothingToDocument_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<bool>("withCpu");
        // Without a project window nothing is opened, so withCpu has no effect in this row.
        QTest::newRow("no project window") << false << false;
        QTest::newRow("rack without CPU card") << true << false;
    }

    void nothingToDocument()
    {
        QFETCH(bool, withProject);
        QFETCH(bool, withCpu);
        if (withProject)
            openProject(withCpu);
        ModalCloser closer;
        // Called directly because trigger() does nothing on a disabled action, and the warning is
        // wanted whatever the action's state.
        m_window->dealReportAction();
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Sorry! You do not have any RTU or CPU Protocol definition yet.")});
        QCOMPARE(closer.captions, QStringList{QStringLiteral("Warning")});
        // The command has to stop before it writes a data file, not just warn.
        QVERIFY(!QFile::exists(QStringLiteral("tmp/csReport1_resource_en.txt")));
        QVERIFY(m_window->reportAction->isEnabled());
    }

    void brokenDefinition()
    {
        // Kept so that the good definition can be put back, since the installation is shared by
        // the tests.
        const QByteArray good = m_session->installation().readFile(QStringLiteral("init/csProfile_en.conf"));
        // The report element is left open and the page size is B9. The message has to name B9, so
        // the size itself must be reported.
        QVERIFY(m_session->installation().writeFile(QStringLiteral("init/csProfile_en.conf"), "<report><page size=\"B9\"/>"));
        openProject(true);
        ModalCloser closer;
        m_window->reportAction->trigger();
        // Restored before the checks: a failing one returns at once and would leave the broken
        // file to later tests.
        m_session->installation().writeFile(QStringLiteral("init/csProfile_en.conf"), good);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts.at(0).startsWith(QLatin1String("Sorry! Your definition file has an error.<br>")));
        QVERIFY(closer.texts.at(0).contains(QLatin1String("B9")));
        QVERIFY(m_window->reportAction->isEnabled());
    }

    // An old data file must not be shown as if it were this run's.
    void dataFileNotWritable()
    {
        // A folder in the file's place cannot be opened for writing, whatever the user's rights.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/csReport1_resource_en.txt")));
        openProject(true);
        ModalCloser closer;
        m_window->reportAction->trigger();
        // Taken away before the checks that may return early. The QFile::remove in init does not
        // delete a folder, so it would block the tests that follow.
        QVERIFY(QDir().rmdir(QStringLiteral("tmp/csReport1_resource_en.txt")));
        QCOMPARE(closer.captions, QStringList{QStringLiteral("Error")});
        QVERIFY(closer.texts.at(0).contains(QLatin1String("tmp/csReport1_resource_en.txt")));
        QVERIFY(!previewOpen());
        QVERIFY(m_window->reportAction->isEnabled());
    }

    // On a full disk the diagram picture cannot be written: the box names the
    // picture and why, no picture is left behind and nothing more is made.
    void diagramPictureOnFullDisk_data()
    {
        QTest::addColumn<QString>("action");
        // A name or wildcard looked for in tmp after the failure; it must match nothing.
        QTest::addColumn<QString>("made");   // what the command makes after the picture
        QTest::newRow("Report") << "reportAction" << "csReport1_resource_en.txt";
        QTest::newRow("ExcelReport") << "excelAction" << "*.xlsx*";
    }

    void diagramPictureOnFullDisk()
    {
        QFETCH(QString, action);
        QFETCH(QString, made);
        openProject(true);
        QFile::remove(QStringLiteral("tmp/ostrale.png"));
        auto *command = m_window->findChild<QAction *>(action);
        QVERIFY(command);
        // trigger() is ignored on a disabled action, and then no box would come up at all.
        command->setEnabled(true);
        ModalCloser closer;
        {
            // The limit is held for the command alone, so the checks and the test's own output run
            // without it.
            FileSizeLimit limit(1024);
            QVERIFY(limit.isSet());
            command->trigger();
        }
        const QString picture = QFileInfo(QStringLiteral("tmp/ostrale.png")).absoluteFilePath();
        QCOMPARE(closer.captions, QStringList{QStringLiteral("Error")});
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Sorry! The diagram picture [%1] could not be written: "
                                                          "File too large.").arg(picture)});
        // The wildcard also finds a part-written or temporary picture whose name starts the same
        // way.
        QCOMPARE(QDir(QStringLiteral("tmp")).entryList({QStringLiteral("ostrale*"), made}, QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(!previewOpen());
        QVERIFY(command->isEnabled());
    }

    void preview()
    {
        openProject(true);
        // The ampersand has to reach the data file escaped, as checked below. It is set after
        // openProject, which makes the project current.
        gGlobal->currentProject->Company = QStringLiteral("Brimel & Sons");
        ModalCloser closer;
        m_window->reportAction->trigger();
        QVERIFY(closer.texts.isEmpty());
        // The preview may come up after trigger() has returned, so it is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(previewOpen(), 30000);
        const QString text = QString::fromUtf8(m_session->installation().readFile(QStringLiteral("tmp/csReport1_resource_en.txt")));
        QVERIFY(text.contains(QLatin1String("Brimel &amp; Sons")));
        QVERIFY(text.endsWith(QLatin1String("</body>\r\n<break>\r\n")));
        // The diagram picture fits the printable width of the definition.
        QVERIFY(text.contains(QStringLiteral("<img width=%1 ").arg(qRound(180 * 96 / 25.4) - 20)));
        QVERIFY(m_window->reportAction->isEnabled());

        // The engine's run drove the main window's progress dialog: one step
        // per sheet, each page on one sheet.
        QProgressDialog *progress = progressDialog();
        QVERIFY(progress);
        // Each page in the data file ends with one break mark, so counting the marks gives the
        // number of sheets expected.
        QCOMPARE(progress->maximum(), text.count(QLatin1String("\r\n<break>\r\n")));
        QCOMPARE(progress->labelText().trimmed(), QStringLiteral("Creating Report...                                                                                 .").trimmed());
    }

    // Printing from the preview runs the report again: its progress dialog,
    // modal, closes when that run ends.
    void printFromPreview()
    {
        openProject(true);
        ModalCloser closer;
        m_window->reportAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(previewOpen(), 30000);
        QProgressDialog *progress = progressDialog();
        QVERIFY(progress);
        // By default QProgressDialog stays hidden for a short run. Then the check that it is no
        // longer visible would pass without proving that it had closed.
        progress->setMinimumDuration(0);   // shown from the first step
        QPrintPreviewDialog *preview = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QPrintPreviewDialog *>(widget))
                preview = dialog;
        QVERIFY(preview);
        QPrinter printer(QPrinter::HighResolution);
        // Output goes to a PDF file, so the test needs no printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("tmp/printed.pdf"));
        // The preview sends this signal when it wants its pages drawn; sending it with another
        // printer runs the report onto that one. The checks below follow at once, so the run has
        // to finish within this call.
        Q_EMIT preview->paintRequested(&printer);
        QVERIFY(QFileInfo(QStringLiteral("tmp/printed.pdf")).size() > 0);
        QVERIFY(!progress->isVisible());
        QCOMPARE(progress->value(), -1);   // reset
        // A modal dialog left open would keep the user out of the main window.
        QVERIFY(m_window->isEnabled() && !QApplication::activeModalWidget());
    }

private:
    // Finds the dialog by its object name among the top-level widgets, and gives null when there
    // is none.
    static QProgressDialog *progressDialog()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("report_progress"))
                return qobject_cast<QProgressDialog *>(widget);
        return nullptr;
    }

    // A closed preview can stay in the widget list until it is deleted, so being there is not
    // enough: it must be visible.
    bool previewOpen() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(widget) && widget->isVisible())
                return true;
        return false;
    }

    // Makes and opens a new project, then shows its diagram as the active window. A failed check
    // returns from this helper alone, and the calling test goes on.
    void openProject(bool withCpu)
    {
        // The counter is never reset, so the names differ within the shared group: "Report 1",
        // "Report 2" and so on.
        const int id = Sample::createProject(m_group, QStringLiteral("Report %1").arg(++m_projects));
        QVERIFY(id > 0);
        GOpenProject::open(id);
        Sample::Layout layout;
        layout.cpu = withCpu;
        GGraphView *view = Sample::buildDiagram(layout);
        // The diagram becomes part of the main window's workspace and goes with it when cleanup
        // deletes the window.
        QMdiSubWindow *window = m_window->workspace()->addSubWindow(view);
        window->show();
        m_window->workspace()->setActiveSubWindow(window);
    }

    std::unique_ptr<ProjectSession> m_session;
    GMainWindow *m_window = nullptr;
    int m_group = 0;
    int m_projects = 0;
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
