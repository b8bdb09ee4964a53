// The configuration download and upload dialog driven like a user does,
// against the simulated RTU over TCP: build, download, upload, the import of
// the uploaded project and the questions the dialog asks.

#include "configimage.h"
#include "cscpurecord.h"
#include "csDeviceSolidifyDlg.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "ddm.h"
#include "gcommservices.h"
#include "gdevicesolidifydlg.h"
#include "gglobal.h"
#include "ginstallsettings.h"

#include "modalcloser.h"
#include "simrtu.h"
#include "simserver.h"
#include "testinstallation.h"

#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The same text goes into the built image and is expected back from the import after an upload, so
// a change made to it on the way would show as a failed comparison.
const QString kProjectText = QStringLiteral("Zandrel Database File\r\nuploaded project");

// The main window's part: a small project to build from, and a record of
// what the dialog asked of it.
class FakeServices : public GCommServices
{
public:
    FakeServices()
    {
        project.BuildDate = QStringLiteral("2026-01-02 03:04:05");
        cpu.DeviceId = 4;
    }

    // The source receives pointers to this object's own records, so this object has to outlive the
    // source and a DDM made from it. Without a CPU the call fails before it touches the source and
    // writes its reason through why; with one, why is never used, which is what lets storedImage()
    // pass null.
    bool gatherImageSource(DdmSource *source, QString *why) override
    {
        if (!withCpu) {
            *why = QStringLiteral("There is no Cpu Card In Your Project. Please add it and then Build Cfg.");
            return false;
        }
        source->project = &project;
        source->rack = &rack;
        DdmDiagramItem rackItem, cpuItem;
        rackItem.typeId = 7;
        cpuItem.typeId = 8;
        cpuItem.cpu = &cpu;
        source->items = {rackItem, cpuItem};
        source->projectText = kProjectText;
        return true;
    }
    // Hands out the fixed id 42 whatever the text. uploadAndImport() later expects
    // openImportedProject() to be called with that same id, which shows that the dialog passes the
    // id on.
    int importProjectText(const QString &text, int *newProjectId, QString *) override
    {
        imported << text;
        *newProjectId = 42;
        return importResult;
    }
    bool openImportedProject(int projectId) override
    {
        opened << projectId;
        return true;
    }
    void setDownloading(bool open) override { downloading = open; }

    CsProjectRecord project;
    CsRtuDeviceRecord rack;
    CsCpuDeviceRecord cpu;
    bool withCpu = true;
    int importResult = 0;
    bool downloading = false;
    QStringList imported;
    QList<int> opened;
};

// Looks for a label first and then for a button. A missing widget yields a string such as "<no
// pTxt1>", so a comparison fails with the widget's name in its output instead of crashing on a
// null pointer.
QString text(QWidget *dialog, const char *name)
{
    if (auto *label = dialog->findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(name)))
        return button->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

QString pane(QWidget *dialog)
{
    // Only for dialogs that own a textEdit_msg, as the result of the search is used directly.
    return dialog->findChild<QTextEdit *>(QStringLiteral("textEdit_msg"))->toPlainText();
}

} // namespace

class TestDeviceSolidifyDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void freshForm();
    void messagePaneToggles();
    void downloadWithoutProjectTakesOnlyAChosenFile();
    void buildWithoutCpuCard();
    void buildAndDownload();
    void uploadAndImport_data();
    void uploadAndImport();
    void uploadOfImageWithoutProject();
    void exitDuringUpload();
    void chooseAndBackUpFile();
    void chosenFileThatCannotBeSent();
    void holdsItsTextsInPersian();

private:
    QByteArray storedImage(const QString &projectText);

    // The order of these members matters: the server holds a plain pointer to the RTU, so it is
    // created after the RTU and destroyed before it. cleanup() resets them in the same reverse
    // order.
    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<SimRtu> m_rtu;
    std::unique_ptr<SimRtuServer> m_server;
    std::unique_ptr<FakeServices> m_services;
};

// Qt Test runs this before each test function, and before each data row, so every test begins with
// a new RTU, new services and a new gGlobal. Whatever a test changes in them, such as
// currentProjectId or withCpu, doesn't reach the next one.
void TestDeviceSolidifyDlg::init()
{
    m_installation = std::make_unique<TestInstallation>(false);
    m_rtu = std::make_unique<SimRtu>();
    m_server = std::make_unique<SimRtuServer>(m_rtu.get());
    m_services = std::make_unique<FakeServices>();
    GCommServices::install(m_services.get());
    gGlobal = new GGlobal;
    gGlobal->connectionType = QStringLiteral("Ethernet");
    gGlobal->ipAddress = QStringLiteral("127.0.0.1");
    // The port comes from listenTcp(), so the server must exist and be listening before the
    // connection settings are complete.
    gGlobal->portNo = QString::number(m_server->listenTcp());
    gGlobal->ethernetTimeout = QStringLiteral("300");
}

void TestDeviceSolidifyDlg::cleanup()
{
    delete gGlobal;
    gGlobal = nullptr;
    // The installed pointer is cleared before the object behind it is destroyed, so that
    // GCommServices isn't left pointing at freed memory.
    GCommServices::install(nullptr);
    m_services.reset();
    m_server.reset();
    m_rtu.reset();
    m_installation.reset();
}

// Makes an image for the simulated RTU or for a file by the same DDM build that the dialog's data
// comes from. Returns an empty array if the build fails. An empty project text produces an image
// marked as holding no project.
QByteArray TestDeviceSolidifyDlg::storedImage(const QString &projectText)
{
    DdmSource source;
    m_services->gatherImageSource(&source, nullptr);
    source.projectText = projectText;
    DDM ddm(source);
    if (!ddm.build())
        return QByteArray();
    QByteArray image = ddm.image();
    // Three bytes are replaced by three, so the image keeps its size and everything behind the
    // flag stays in place. This has to come before the stamp, which is given the checksum addend
    // and must work on the final bytes.
    if (projectText.isEmpty())
        image.replace(DDM::kProjectFlagAt, 3, QByteArray(3, 0));
    ConfigImage::stamp(image, QDateTime::currentDateTime(), quint8(GInstallSettings::imageChecksumAddend()));
    return image;
}

void TestDeviceSolidifyDlg::freshForm()
{
    // The plain form is tested without setParam(), so these are the texts it starts with, before a
    // direction or a connection has been set.
    CSDeviceSolidifyDlg form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Downloading Configuration"));
    QCOMPARE(text(&form, "pTxt1"), QStringLiteral("Sure you want to update the"));
    QCOMPARE(text(&form, "pTxt2"), QStringLiteral("Device: [unKnown]"));
    QCOMPARE(text(&form, "pTxt3"), QString());
    const char *const names[] = {"pBtnSelectCfg", "pBtnBackUpCfg", "pBtnVip", "pBtnOk", "pBtnCancel"};
    const char *const texts[] = {"Select Cfg", "Backup Cfg", "Advanced +", "Start Update", "Exit"};
    for (int i = 0; i < 5; ++i) {
        QVERIFY(button(&form, names[i])->isEnabled());
        QCOMPARE(text(&form, names[i]), QLatin1String(texts[i]));
    }
    auto *pane = form.findChild<QTextEdit *>(QStringLiteral("textEdit_msg"));
    QVERIFY(pane->isReadOnly());
    QVERIFY(pane->toPlainText().isEmpty());
    // Only the presence of these widgets is checked; the name is passed as the message so that a
    // failure tells which one is missing.
    for (const char *name : {"buttonGroup1", "line1", "line1_2", "line4", "pixmapLabel1", "pProgressBar"})
        QVERIFY2(form.findChild<QWidget *>(QLatin1String(name)), name);
}

void TestDeviceSolidifyDlg::messagePaneToggles()
{
    GDeviceSolidifyDlg dialog;
    // The parameter picks the direction: 1 opens the dialog for a download, 2 for an upload.
    dialog.setParam(1);
    QVERIFY(m_services->downloading);
    QCOMPARE(dialog.height(), 183);
    button(&dialog, "pBtnVip")->click();
    // Opening the message pane adds 210 to the height, from 183 to 393, and closing it must return
    // to exactly 183. click() runs the handler directly, so no waiting is needed.
    QCOMPARE(dialog.height(), 393);
    QCOMPARE(text(&dialog, "pBtnVip"), QStringLiteral("Advanced -"));
    button(&dialog, "pBtnVip")->click();
    QCOMPARE(dialog.height(), 183);
    QCOMPARE(text(&dialog, "pBtnVip"), QStringLiteral("Advanced +"));
    QCOMPARE(text(&dialog, "pTxt2"), QStringLiteral(" Device: IP Address 127.0.0.1"));
    // With no job running, reject() closes at once without a question, so this test needs no
    // ModalCloser.
    dialog.reject();
    QVERIFY(!m_services->downloading);
}

void TestDeviceSolidifyDlg::downloadWithoutProjectTakesOnlyAChosenFile()
{
    // currentProjectId is left as GGlobal creates it. Compare buildWithoutCpuCard(), where an id
    // of 3 turns the same button into "Build Cfg".
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Update Cfg"));
    QVERIFY(!button(&dialog, "pBtnOk")->isEnabled());
    QCOMPARE(text(&dialog, "pTxt1"), QStringLiteral("Please select your Configuration File"));
}

void TestDeviceSolidifyDlg::buildWithoutCpuCard()
{
    gGlobal->currentProjectId = 3;
    // Makes gatherImageSource() refuse. The message box then carries only the general failure
    // text, while the specific reason written through why appears in the message pane.
    m_services->withCpu = false;
    ModalCloser closer;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Build Cfg"));
    button(&dialog, "pBtnOk")->click();
    QTRY_COMPARE(closer.texts.size(), 1);
    QCOMPARE(closer.texts.first(), QStringLiteral("Generates the configuration file fails!"));
    QVERIFY(pane(&dialog).contains(QLatin1String("There is no Cpu Card In Your Project.")));
    // A failed build must not leave an image file behind.
    QVERIFY(!QFile::exists(QStringLiteral("tmp/RtuImage.cfg")));
}

void TestDeviceSolidifyDlg::buildAndDownload()
{
    gGlobal->currentProjectId = 3;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    // One button has two roles here: the first click builds and renames it to "Update Cfg", the
    // second starts the download.
    button(&dialog, "pBtnOk")->click();
    QTRY_COMPARE(text(&dialog, "pTxt1"), QStringLiteral("Build Success. Are you sure to update?"));
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Update Cfg"));
    // These bytes are kept for the last check, which shows that the download leaves the built file
    // unchanged. The image actually sent is found in tmp/DownloadedRtuImage.cfg, and that is the
    // file the RTU's content is compared with.
    const QByteArray built = m_installation->readFile(QStringLiteral("tmp/RtuImage.cfg"));
    QCOMPARE(built.size(), DDM::kImageSize);
    QVERIFY(pane(&dialog).contains(QLatin1String("Generate configuration files tmp/RtuImage.cfg Success!")));

    button(&dialog, "pBtnOk")->click();
    // The click returns while the job is still running. State 1 means busy; checking it first
    // ensures that the wait below ends because the job finished, not because it never started.
    // State 2 is the successful end, and exitDuringUpload() shows 0 after a cancelled job.
    QCOMPARE(dialog.busyState(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 60000);
    QCOMPARE(dialog.busyState(), 2);
    QCOMPARE(text(&dialog, "pTxt1"), QStringLiteral("Update is completed successfull."));
    QCOMPARE(gGlobal->jobStep, 168);
    QCOMPARE(m_rtu->image(), m_installation->readFile(QStringLiteral("tmp/DownloadedRtuImage.cfg")));
    QVERIFY(m_rtu->imageChecksumOk(quint8(GInstallSettings::imageChecksumAddend())));
    QCOMPARE(m_installation->readFile(QStringLiteral("tmp/RtuImage.cfg")), built);
}

// Each row names the button to press in the question after the import. The result is compared only
// in the row where the dialog closes.
void TestDeviceSolidifyDlg::uploadAndImport_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("cancel") << "Cancel" << int(QDialog::Rejected);
    QTest::newRow("open") << "Open Project" << int(QDialog::Accepted);
}

void TestDeviceSolidifyDlg::uploadAndImport()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    m_rtu->setImage(storedImage(kProjectText));
    // The answer must be ready before the job starts, because the question appears while the wait
    // below is running the event loop.
    ModalCloser closer({answer});
    GDeviceSolidifyDlg dialog;
    dialog.setParam(2);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Uploading Configuration"));
    // isHidden() is asked because the dialog isn't shown yet, and isVisible() would be false for
    // any of its children.
    QVERIFY(button(&dialog, "pBtnSelectCfg")->isHidden());
    // Shown so that isVisible() can later tell whether the dialog closed itself.
    dialog.show();
    button(&dialog, "pBtnOk")->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 60000);
    QCOMPARE(m_services->imported, QStringList{kProjectText});
    QCOMPARE(m_installation->readFile(QStringLiteral("tmp/UploadedRtuImage.cfg")), m_rtu->image());
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Tips")});
    QVERIFY(pane(&dialog).contains(QLatin1String("Upload and import project file successfull.")));
    // "Cancel" declines only the opening: the text has already been imported in both rows, as
    // checked above. The dialog then stays open and no project is opened.
    if (answer == QLatin1String("Cancel")) {
        QCOMPARE(text(&dialog, "pTxt1"), QStringLiteral("Upload DB is completed successfull."));
        QVERIFY(m_services->opened.isEmpty());
        QVERIFY(dialog.isVisible());
    } else {
        QCOMPARE(m_services->opened, QList<int>{42});
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }
}

void TestDeviceSolidifyDlg::uploadOfImageWithoutProject()
{
    // The transfer itself can complete, but the cleared project flag makes the job end as an
    // error, with nothing passed to importProjectText().
    m_rtu->setImage(storedImage(QString()));
    GDeviceSolidifyDlg dialog;
    dialog.setParam(2);
    button(&dialog, "pBtnOk")->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 60000);
    QVERIFY(pane(&dialog).contains(QLatin1String("The Configuration File dose not contain the Database of RTU.")));
    QCOMPARE(text(&dialog, "pTxt1"), QStringLiteral("Upload DB encountered to the Error!!"));
    QVERIFY(m_services->imported.isEmpty());
}

// "Exit" during a job asks first: "No" keeps the job running, "Yes" ends it.
void TestDeviceSolidifyDlg::exitDuringUpload()
{
    m_rtu->setImage(storedImage(kProjectText));
    // The answers are used in order: "No" for the first reject() and "Yes" for the second.
    ModalCloser closer({QStringLiteral("No"), QStringLiteral("Yes")});
    GDeviceSolidifyDlg dialog;
    dialog.setParam(2);
    dialog.show();
    button(&dialog, "pBtnOk")->click();
    // Lets the event loop run so that the upload is under way when Exit is asked for. The state of
    // 1 checked after the first refusal confirms that it hadn't finished meanwhile.
    QTest::qWait(300);
    dialog.reject();
    QCOMPARE(dialog.busyState(), 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(closer.texts.last(), QStringLiteral("You are uploading the Database. Do you want to quit and cancel job?"));
    dialog.reject();
    // A cancelled job ends in state 0, not in 2, and imports nothing.
    QCOMPARE(dialog.busyState(), 0);
    QVERIFY(!dialog.isVisible());
    QVERIFY(m_services->imported.isEmpty());
}

namespace {

// Answers the next file dialog with a file of the installation.
void answerFileDialog(ModalCloser &closer, const QString &relative)
{
    // Must be set before the click that opens the file dialog, since that click doesn't return
    // until the dialog is closed. The path is captured by value because the handler runs after
    // this function has returned.
    closer.dialogHandler = [relative](QDialog *d) {
        auto *files = qobject_cast<QFileDialog *>(d);
        QVERIFY(files);
        files->selectFile(QDir::current().absoluteFilePath(relative));
        // QFileDialog::accept() is protected, so it is called through QDialog, where it is public;
        // being virtual, the file dialog's own version still runs.
        static_cast<QDialog *>(files)->accept();
    };
}

} // namespace

// A chosen image is taken when it can be sent; a backup without an
// extension gets ".Cfg".
void TestDeviceSolidifyDlg::chooseAndBackUpFile()
{
    const QByteArray image = storedImage(kProjectText);
    QVERIFY(m_installation->writeFile(QStringLiteral("tmp/chosen.cfg"), image));
    ModalCloser closer;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    answerFileDialog(closer, QStringLiteral("tmp/chosen.cfg"));
    button(&dialog, "pBtnSelectCfg")->click();
    // No project is open, so the button was disabled until this file was accepted.
    QVERIFY(button(&dialog, "pBtnOk")->isEnabled());
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Update Cfg"));
    QVERIFY(text(&dialog, "pTxt3").endsWith(QLatin1String("tmp/chosen.cfg")));
    QVERIFY(pane(&dialog).contains(QLatin1String("File Size:41984Byte")));

    // Replaces the earlier handler, so the next dialog gets the backup name.
    answerFileDialog(closer, QStringLiteral("tmp/backup"));
    button(&dialog, "pBtnBackUpCfg")->click();
    QCOMPARE(m_installation->readFile(QStringLiteral("tmp/backup.Cfg")), image);
}

void TestDeviceSolidifyDlg::chosenFileThatCannotBeSent()
{
    // One byte less than the 41984 that chooseAndBackUpFile() sees accepted, so this tests the
    // nearest size below a full image.
    QVERIFY(m_installation->writeFile(QStringLiteral("tmp/short.cfg"), QByteArray(41983, 0)));
    ModalCloser closer;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    answerFileDialog(closer, QStringLiteral("tmp/short.cfg"));
    button(&dialog, "pBtnSelectCfg")->click();
    QTRY_COMPARE(closer.texts.size(), 1);
    QVERIFY(closer.texts.first().startsWith(QLatin1String("The file is not a configuration image that can be sent")));
    QVERIFY(!button(&dialog, "pBtnOk")->isEnabled());
}

QTEST_MAIN(TestDeviceSolidifyDlg)

// In Persian the expanded dialog, its texts grown by the build ("Update Cfg"
// and the file), widens to hold them: every widget inside its edges, every
// button as wide as its text, the file read left to right.
void TestDeviceSolidifyDlg::holdsItsTextsInPersian()
{
    // The translator and the layout direction belong to the whole application and aren't reset by
    // cleanup(), so this test puts both back itself. The dialog lives in an inner block so that it
    // is gone before that happens.
    QTranslator persian;
    QVERIFY(persian.load(QStringLiteral("qm/Zandrel_fa.qm")));
    QCoreApplication::installTranslator(&persian);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    gGlobal->currentProjectId = 3;
    {
        GDeviceSolidifyDlg dialog;
        dialog.setParam(1);
        dialog.show();
        button(&dialog, "pBtnVip")->click();
        button(&dialog, "pBtnOk")->click();
        QTRY_COMPARE(text(&dialog, "pBtnOk"), QCoreApplication::translate("GDeviceSolidifyDlg", "Update Cfg"));
        // translate() returns the source text when there is no translation, so the comparison
        // above would pass even with an untranslated button. This line rules that out.
        QVERIFY(text(&dialog, "pBtnOk") != QLatin1String("Update Cfg"));
        // U+202A and U+202C are the Unicode marks that begin and end a left-to-right embedding;
        // they keep the path in order within right-to-left text.
        QVERIFY(text(&dialog, "pTxt3").contains(QStringLiteral("\u202atmp/RtuImage.cfg\u202c")));
        // Waited for, because the widening may follow only after layout events have been handled.
        QTRY_VERIFY(dialog.width() >= dialog.minimumSizeHint().width());
        QVERIFY(dialog.height() >= 393);
        for (QWidget *widget : dialog.findChildren<QWidget *>()) {
            // geometry() is relative to the parent, so it can be compared with the dialog's
            // rectangle only for direct children, while findChildren() also returns deeper ones.
            if (!widget->isVisible() || widget->parentWidget() != &dialog)
                continue;
            QVERIFY2(dialog.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        }
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->isVisible())
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::removeTranslator(&persian);
}

#include "tst_devicesolidifydlg.moc"
