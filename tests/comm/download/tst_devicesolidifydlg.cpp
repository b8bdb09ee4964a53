// The configuration download and upload dialog driven like a user does,
// against the simulated RTU over TCP: build, download, upload, the import of
// the uploaded project and the questions the dialog asks.

#include "configimage.h"
#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "csDeviceSolidifyDlg.h"
#include "cspoint.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "ddm.h"
#include "gcommservices.h"
#include "gdevicesolidifydlg.h"
#include "gdbmanager.h"
#include "gglobal.h"
#include "ginstallsettings.h"

#include "filesizelimit.h"
#include "lateness.h"
#include "modalcloser.h"
#include "simrtu.h"
#include "simserver.h"
#include "testinstallation.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include <zlib.h>

namespace {

// The same text goes into the built images and is expected back from the import, line break
// included, so a conversion of CR LF on the way would fail the comparison.
const QString kProjectText = QStringLiteral("Zandrel Database File\r\nuploaded project");

// The main window's part: a small project to build from, and a record of
// what the dialog asked of it.
class FakeServices : public GCommServices
{
public:
    FakeServices()
    {
        // A fixed build date keeps the clock out of the project data that the builder reads.
        project.BuildDate = QStringLiteral("2026-01-02 03:04:05");
        cpu.DeviceId = 4;
    }

    bool gatherImageSource(DdmSource *source, QString *why) override
    {
        // The refusal writes through why without a test for null. storedImage() passes nullptr, so
        // it may be called only while withCpu is true.
        if (!withCpu) {
            *why = QStringLiteral("There is no Cpu Card In Your Project. Please add it and then Build Cfg.");
            return false;
        }
        // The source gets pointers to members of this object, not copies, so the services must
        // outlive every DdmSource filled here and the build made from it.
        source->project = &project;
        source->rack = &rack;
        DdmDiagramItem rackItem, cpuItem;
        rackItem.typeId = 7;
        cpuItem.typeId = 8;
        cpuItem.cpu = &cpu;
        source->items = {rackItem, cpuItem};
        source->projectText = kProjectText;
        // Without an IED the list stays as it is, and the image is built from the rack and the CPU
        // alone.
        if (ied)
            source->ieds = {ied.get()};
        return true;
    }
    int importProjectText(const QString &text, int *newProjectId, QString *) override
    {
        // The text is recorded before the result is given, so a test can tell "import never asked
        // for" (empty list) from an import that was asked for. With the default result 0 the
        // dialog reports success and goes on with importedId.
        imported << text;
        *newProjectId = importedId;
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
    std::unique_ptr<CsIedDeviceRecord> ied;   // placed first when set
    // Set to false, gatherImageSource() refuses before the builder has anything to work on.
    bool withCpu = true;
    int importResult = 0;
    int importedId = 42;
    bool downloading = false;
    QStringList imported;
    QList<int> opened;
};

QString text(QWidget *dialog, const char *name)
{
    // Labels are searched before buttons. A name that fits neither gives "<no name>" instead of a
    // null access, so the failed comparison shows which widget is absent.
    if (auto *label = dialog->findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(name)))
        return button->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QPushButton *button(QWidget *dialog, const char *name)
{
    // Gives null for an unknown name, and the callers use the result directly, so the name must be
    // that of a button in the form.
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

QString pane(QWidget *dialog)
{
    // Plain text is what a reader sees: a tag taken as markup would vanish from it, while a tag
    // kept as characters stays.
    return dialog->findChild<QTextEdit *>(QStringLiteral("textEdit_msg"))->toPlainText();
}

} // namespace

// QtTest calls init() before and cleanup() after each test function and each of its data rows, so
// every row starts with its own RTU, server, services and settings.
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
    void buildThatFailsTellsWhyFirst();
    void buildFailureShowsTheIedNameAsItIs();
    void buildOnFullDiskSaysWhy();
    void buildAndDownload();
    void uploadAndImport_data();
    void uploadAndImport();
    void uploadOfImageWithoutProject();
    void stepsThatOutlastTheirTickFollowAtOnce();
    void namesFromTheDeviceStayText();
    void importRefusesWhatItCannotTake_data();
    void importRefusesWhatItCannotTake();
    void exitDuringUpload();
    void silentDeviceKeepsTheWindowAnswering_data();
    void silentDeviceKeepsTheWindowAnswering();
    void questionHoldsTheDownload();
    void chooseAndBackUpFile();
    void backupOfABuiltImageImports();
    void chosenFileThatCannotBeSent();
    void holdsItsTextsInPersian();

private:
    QByteArray storedImage(const QString &projectText);

    // The members are declared in the order in which they depend on each other. The server is
    // built on a raw pointer to the RTU, so the RTU must go after it; cleanup() follows the same
    // reverse order.
    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<SimRtu> m_rtu;
    std::unique_ptr<SimRtuServer> m_server;
    std::unique_ptr<FakeServices> m_services;
};

void TestDeviceSolidifyDlg::init()
{
    m_installation = std::make_unique<TestInstallation>(false);
    m_rtu = std::make_unique<SimRtu>();
    m_server = std::make_unique<SimRtuServer>(m_rtu.get());
    m_services = std::make_unique<FakeServices>();
    // The dialogs reach the project through the installed services, so these have to be in place
    // before a test creates its dialog.
    GCommServices::install(m_services.get());
    gGlobal = new GGlobal;
    gGlobal->connectionType = QStringLiteral("Ethernet");
    gGlobal->ipAddress = QStringLiteral("127.0.0.1");
    // The server says which port it listens on and the settings take it from there, so the tests
    // depend on no fixed port being free.
    gGlobal->portNo = QString::number(m_server->listenTcp());
    gGlobal->ethernetTimeout = QStringLiteral("300");
}

void TestDeviceSolidifyDlg::cleanup()
{
    // The dialogs are locals of the test functions and are gone by now, so none of them can still
    // read the settings. The pointer is cleared as well, until init() makes a new object.
    delete gGlobal;
    gGlobal = nullptr;
    // Uninstalled before the object is destroyed on the next line; otherwise the installed pointer
    // would dangle.
    GCommServices::install(nullptr);
    m_services.reset();
    m_server.reset();
    m_rtu.reset();
    m_installation.reset();
}

// Makes an image as an RTU would hold it: built from the fake project with the given text, then
// stamped with date and check byte. An empty text gives an image without a project. A failed build
// gives an empty array.
QByteArray TestDeviceSolidifyDlg::storedImage(const QString &projectText)
{
    DdmSource source;
    m_services->gatherImageSource(&source, nullptr);
    source.projectText = projectText;
    DDM ddm(source);
    if (!ddm.build())
        return QByteArray();
    QByteArray image = ddm.image();
    // Three bytes from the project flag on are cleared, which marks the image as holding no
    // project. This must come before the stamp, whose check byte has to fit the final contents.
    if (projectText.isEmpty())
        image.replace(DDM::kProjectFlagAt, 3, QByteArray(3, 0));
    ConfigImage::stamp(image, QDateTime::currentDateTime(), quint8(GInstallSettings::imageChecksumAddend()));
    return image;
}

void TestDeviceSolidifyDlg::freshForm()
{
    // The plain form, without the logic of GDeviceSolidifyDlg: all five buttons are enabled and
    // the texts are the form's own, before setParam() picks a mode.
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
    // Looked up as plain widgets, since only their presence under these names matters; the name is
    // the failure message, so the absent one is told.
    for (const char *name : {"buttonGroup1", "line1", "line1_2", "line4", "pixmapLabel1", "pProgressBar"})
        QVERIFY2(form.findChild<QWidget *>(QLatin1String(name)), name);
}

void TestDeviceSolidifyDlg::messagePaneToggles()
{
    GDeviceSolidifyDlg dialog;
    // Mode 1 is the download, mode 2 the upload. Setting the mode also tells the services that the
    // window is open, and reject() takes that back.
    dialog.setParam(1);
    QVERIFY(m_services->downloading);
    QCOMPARE(dialog.height(), 183);
    button(&dialog, "pBtnVip")->click();
    // The message pane adds 210 pixels, 183 to 393, and closing it must give back exactly the same
    // height.
    QCOMPARE(dialog.height(), 393);
    QCOMPARE(text(&dialog, "pBtnVip"), QStringLiteral("Advanced -"));
    button(&dialog, "pBtnVip")->click();
    QCOMPARE(dialog.height(), 183);
    QCOMPARE(text(&dialog, "pBtnVip"), QStringLiteral("Advanced +"));
    QCOMPARE(text(&dialog, "pTxt2"), QStringLiteral(" Device: IP Address 127.0.0.1"));
    dialog.reject();
    QVERIFY(!m_services->downloading);
}

void TestDeviceSolidifyDlg::downloadWithoutProjectTakesOnlyAChosenFile()
{
    GDeviceSolidifyDlg dialog;
    // init() leaves the settings without a project, so there is nothing to build. The button then
    // stands for sending and stays disabled until a file is chosen; with a project it reads "Build
    // Cfg" instead.
    dialog.setParam(1);
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Update Cfg"));
    QVERIFY(!button(&dialog, "pBtnOk")->isEnabled());
    QCOMPARE(text(&dialog, "pTxt1"), QStringLiteral("Please select your Configuration File"));
}

void TestDeviceSolidifyDlg::buildWithoutCpuCard()
{
    gGlobal->currentProjectId = 3;
    m_services->withCpu = false;
    ModalCloser closer;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Build Cfg"));
    button(&dialog, "pBtnOk")->click();
    // Exactly one box: the services' reason goes to the pane only. When the builder itself fails,
    // the tests below expect two boxes, with the reason in the first.
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 30000);
    QCOMPARE(closer.texts.first(), QStringLiteral("Generates the configuration file fails!"));
    QVERIFY(pane(&dialog).contains(QLatin1String("There is no Cpu Card In Your Project.")));
    QVERIFY(!QFile::exists(QStringLiteral("tmp/RtuImage.cfg")));
}

// A build the project cannot make says why, and only then that it failed:
// one question at a time, the reason first.
void TestDeviceSolidifyDlg::buildThatFailsTellsWhyFirst()
{
    gGlobal->currentProjectId = 3;
    m_services->ied = std::make_unique<CsIedDeviceRecord>(QStringLiteral("IED"));
    QStringList fields;
    // Each register is five fields in a list joined with '@': register 1 gives 2@1@2@0@0, and the
    // 43 registers make 215 fields.
    for (int i = 0; i < 43; ++i)   // more setup registers than the image has room for
        fields << QString::number(2 * i) << QString::number(i) << QStringLiteral("2") << QStringLiteral("0")
               << QStringLiteral("0");
    m_services->ied->ConfigChsParam4 = fields.join(QLatin1Char('@'));
    ModalCloser closer;
    // Each box stands for 200 ms before it is answered, which gives a second box the time to
    // appear beside it if the dialog did not wait.
    closer.answerAfterMs = 200;
    int mostBoxes = 0;
    // Runs while a box is still open and counts the visible message boxes. The highest count is
    // kept, so a single moment with two of them is enough to fail the test.
    closer.beforeAnswer = [&mostBoxes](const QString &) {
        int shown = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            shown += qobject_cast<QMessageBox *>(w) && w->isVisible() ? 1 : 0;
        mostBoxes = qMax(mostBoxes, shown);
    };
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    button(&dialog, "pBtnOk")->click();
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 2, 30000);
    QVERIFY2(closer.texts.first().startsWith(QLatin1String("The Setup Configuration Registers")),
             qPrintable(closer.texts.first()));
    QCOMPARE(closer.texts.last(), QStringLiteral("Generates the configuration file fails!"));
    QCOMPARE(mostBoxes, 1);
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Build Cfg"));
}

// The builder's reason quotes the IED's name as the project holds it, and a
// project may come from a device: a name written as markup shows as its
// characters and loads no picture.
void TestDeviceSolidifyDlg::buildFailureShowsTheIedNameAsItIs()
{
    // The name holds a bold tag and a picture, so a box that guessed its text format would render
    // both rather than show them.
    const QString name = QStringLiteral("<b>x</b><img src=\"/tmp/zandrel-test-picture.png\">");
    gGlobal->currentProjectId = 3;
    m_services->ied = std::make_unique<CsIedDeviceRecord>(QStringLiteral("IED"));
    m_services->ied->Name = name;
    // With the 64 entries that the message names, the loop makes registers 1 to 65. Each has its
    // own number, so each needs an entry of its own.
    for (int reg = 1; reg <= DDM::kMapEntries + 1; ++reg) {   // one register more than its map holds
        auto *point = new CsPointAiRecord;
        point->SeqId = reg;
        point->IedRegNum = reg;
        m_services->ied->aiPoints << point;
    }
    ModalCloser closer;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    button(&dialog, "pBtnOk")->click();
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 2, 30000);
    QCOMPARE(closer.texts.first(), QStringLiteral("The IED \"%1\" at position 1 reads 65 registers; its register map "
                                                  "holds 64.\r\nPlease remove registers from its scan lists and try again.")
                                           .arg(name));
    // Both boxes must be set to plain text explicitly. The automatic format of QMessageBox
    // switches to rich text when the text looks like markup.
    QCOMPARE(closer.formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));
}

// An image that cannot be written (the disk fills up) is told with the
// reason the system gives, as the PDF and the workbook tell theirs, and no
// part of it is left.
void TestDeviceSolidifyDlg::buildOnFullDiskSaysWhy()
{
    gGlobal->currentProjectId = 3;
    ModalCloser closer;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    {
        // The image needs 41984 bytes, so a limit of 1024 stops the write partway. The limit
        // object lives only for this block, so the image has to be written within the click.
        FileSizeLimit limit(1024);
        QVERIFY(limit.isSet());
        button(&dialog, "pBtnOk")->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 2, 30000);
    const QString path = QFileInfo(QStringLiteral("tmp/RtuImage.cfg")).absoluteFilePath();
    // "too large" comes from the system's own error text for a file over the limit; the full path
    // has to be in the message too.
    QVERIFY2(closer.texts.first().contains(path) && closer.texts.first().contains(QLatin1String("too large")),
             qPrintable(closer.texts.first()));
    QCOMPARE(closer.texts.last(), QStringLiteral("Generates the configuration file fails!"));
    QVERIFY(pane(&dialog).contains(closer.texts.first()));
    // No file at all may remain in tmp, neither a cut image nor a temporary one.
    QCOMPARE(QDir(QStringLiteral("tmp")).entryList(QDir::Files), QStringList());
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Build Cfg"));
}

void TestDeviceSolidifyDlg::buildAndDownload()
{
    gGlobal->currentProjectId = 3;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    // The same button serves two steps: the first click builds and turns it into "Update Cfg", the
    // second starts the sending.
    button(&dialog, "pBtnOk")->click();
    QTRY_COMPARE_WITH_TIMEOUT(text(&dialog, "pTxt1"), QStringLiteral("Build Success. Are you sure to update?"), 30000);
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Update Cfg"));
    const QByteArray built = m_installation->readFile(QStringLiteral("tmp/RtuImage.cfg"));
    QCOMPARE(built.size(), DDM::kImageSize);
    QVERIFY(pane(&dialog).contains(QLatin1String("Generate configuration files tmp/RtuImage.cfg Success!")));

    button(&dialog, "pBtnOk")->click();
    QCOMPARE(dialog.busyState(), 1);
    // busyState() is 1 while a job runs, 2 after success and 0 after an exit. Waiting for "not 1"
    // ends on a failure as well, and the next line then tells it from success.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 60000);
    QCOMPARE(dialog.busyState(), 2);
    QCOMPARE(text(&dialog, "pTxt1"), QStringLiteral("Update is completed successfull."));
    // The image is 164 sections of 256 bytes, 41984 in all; the job ends four steps beyond that
    // number.
    QCOMPARE(gGlobal->jobStep, 168);
    // What the RTU holds is compared with the downloaded copy, not with the built file: the copy
    // is what was sent, while RtuImage.cfg must stay as the build left it.
    QCOMPARE(m_rtu->image(), m_installation->readFile(QStringLiteral("tmp/DownloadedRtuImage.cfg")));
    QVERIFY(m_rtu->imageChecksumOk(quint8(GInstallSettings::imageChecksumAddend())));
    QCOMPARE(m_installation->readFile(QStringLiteral("tmp/RtuImage.cfg")), built);
}

void TestDeviceSolidifyDlg::uploadAndImport_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    // The answer is the caption of the button to press in the one question after the import. It
    // decides only whether the project is opened; the import itself has happened in both rows.
    QTest::newRow("cancel") << "Cancel" << int(QDialog::Rejected);
    QTest::newRow("open") << "Open Project" << int(QDialog::Accepted);
}

void TestDeviceSolidifyDlg::uploadAndImport()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    // The RTU gets its image before the dialog connects, so the upload reads a complete and
    // correctly stamped configuration.
    m_rtu->setImage(storedImage(kProjectText));
    ModalCloser closer({answer});
    GDeviceSolidifyDlg dialog;
    dialog.setParam(2);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Uploading Configuration"));
    QVERIFY(button(&dialog, "pBtnSelectCfg")->isHidden());
    dialog.show();
    button(&dialog, "pBtnOk")->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 60000);
    auto *progress = dialog.findChild<QProgressBar *>(QStringLiteral("pProgressBar"));
    QCOMPARE(progress->value(), progress->maximum());
    QCOMPARE(m_services->imported, QStringList{kProjectText});
    // The file kept from the upload must equal the RTU's image byte for byte, stamp and check byte
    // included.
    QCOMPARE(m_installation->readFile(QStringLiteral("tmp/UploadedRtuImage.cfg")), m_rtu->image());
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Tips")});
    QVERIFY(pane(&dialog).contains(QLatin1String("Upload and import project file successfull.")));
    if (answer == QLatin1String("Cancel")) {
        QCOMPARE(text(&dialog, "pTxt1"), QStringLiteral("Upload DB is completed successfull."));
        QVERIFY(m_services->opened.isEmpty());
        QVERIFY(dialog.isVisible());
    } else {
        // The id given by importProjectText() has to reach openImportedProject() unchanged, and
        // only then does the dialog close as accepted.
        QCOMPARE(m_services->opened, QList<int>{42});
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }
}

void TestDeviceSolidifyDlg::uploadOfImageWithoutProject()
{
    // The image is whole and its check byte fits, so the transfer succeeds and only the absent
    // project is left to be refused.
    m_rtu->setImage(storedImage(QString()));
    GDeviceSolidifyDlg dialog;
    dialog.setParam(2);
    button(&dialog, "pBtnOk")->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 60000);
    QVERIFY(pane(&dialog).contains(QLatin1String("The Configuration File dose not contain the Database of RTU.")));
    QCOMPARE(text(&dialog, "pTxt1"), QStringLiteral("Upload DB encountered to the Error!!"));
    QVERIFY(m_services->imported.isEmpty());
}

// The dialog as it runs, telling whether a step of its job was started from
// one of its ticks or from the end of the step before.
class TickWatchedDlg : public GDeviceSolidifyDlg
{
public:
    bool inTick = false;

protected:
    void timerEvent(QTimerEvent *event) override
    {
        // The flag spans the whole call of the base handler, so a step started directly from a
        // tick sees true, and one started by a later event sees false.
        inTick = true;
        GDeviceSolidifyDlg::timerEvent(event);
        inTick = false;
    }
};

// A step that outlasts its 100 ms tick (a slow reply) is followed by the
// next one at once, as it ends, not at the dialog's next tick. Judged by the
// order of the events, so that a slow machine cannot make it pass or fail:
// each step following a late one starts outside the dialog's ticks.
void TestDeviceSolidifyDlg::stepsThatOutlastTheirTickFollowAtOnce()
{
    constexpr int kLate = 15;
    m_rtu->setImage(storedImage(kProjectText));
    // 150 ms is longer than the dialog's 100 ms tick, yet only half of the timeout set in init(),
    // so the replies come late but are not lost.
    m_rtu->setLateDelay(150);
    // Replies to command 43, the reading of a section, are late for the first 15 sections; the
    // rest are answered normally.
    m_rtu->setFault(43, SimRtu::LateReply, kLate);
    ModalCloser closer({QStringLiteral("Cancel")});
    TickWatchedDlg dialog;
    dialog.setParam(2);
    dialog.show();
    // A step begins where the dialog shows its progress: the sections read
    // before it, and whether a tick started it.
    QList<QPair<int, bool>> starts;
    // Connected before the click so that the first step is recorded too. Each entry pairs the
    // number of section reads received so far with the tick flag.
    connect(dialog.findChild<QProgressBar *>(), &QProgressBar::valueChanged, &dialog,
            [&] { starts.append({m_rtu->received(43), dialog.inTick}); });
    button(&dialog, "pBtnOk")->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 120000);
    QCOMPARE(dialog.busyState(), 2);
    QStringList fromTick;
    int followers = 0;
    for (const auto &start : std::as_const(starts)) {
        // Only steps that follow a late section count: 0 reads means nothing was late yet, and
        // beyond 15 the replies are on time, when waiting for the tick is allowed.
        if (start.first < 1 || start.first > kLate)
            continue;
        ++followers;
        if (start.second)
            fromTick << QString::number(start.first);
    }
    // Without this check an empty list would pass the next one; at least one follower for each
    // late section must have been seen.
    QVERIFY2(followers >= kLate, qPrintable(QString::number(followers)));
    QVERIFY2(fromTick.isEmpty(), qPrintable(QStringLiteral("waited for a tick after late section(s) ") + fromTick.join(QLatin1Char(' '))));
}

// A project and group named with markup come back from a device: the pane
// shows the names as they are and loads nothing that they name.
void TestDeviceSolidifyDlg::namesFromTheDeviceStayText()
{
    m_installation.reset();   // back to where the test started, then one with a database
    m_installation = std::make_unique<TestInstallation>();
    m_installation->connectionTo(gGlobal);
    QVERIFY(gGlobal->connectDatabase());
    const QString picture = QFileInfo(QStringLiteral("images/system/project.png")).absoluteFilePath();
    // The picture must really exist, so that a pane which took the name as markup would have
    // something to load.
    QVERIFY(QFile::exists(picture));
    const QString project = QStringLiteral("<img src=\"%1\"> Bay").arg(picture);
    // The entity must come back as the five characters "&amp;", not decoded to a single "&".
    const QString group = QStringLiteral("<b>Grid</b> &amp;");
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.exec(QStringLiteral("insert into CsProjectGroup (Id, Name) values (7001, '%1')").arg(group)));
    // The name contains a file path, and an apostrophe in it would end the SQL string, so each one
    // is doubled.
    QVERIFY(query.exec(QStringLiteral("insert into CsProject (Id, Name, ProjectGroupId) values (7002, '%1', 7001)")
                               .arg(QString(project).replace(QLatin1String("'"), QLatin1String("''")))));
    // The fake import reports this id, which leads the dialog to the rows just inserted instead of
    // to the default 42.
    m_services->importedId = 7002;
    m_rtu->setImage(storedImage(kProjectText));

    ModalCloser closer({QStringLiteral("Cancel")});
    GDeviceSolidifyDlg dialog;
    dialog.setParam(2);
    dialog.show();
    button(&dialog, "pBtnOk")->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 60000);
    auto *edit = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit_msg"));
    QVERIFY2(pane(&dialog).contains(QStringLiteral("Project Name:") + project), qPrintable(pane(&dialog)));
    QVERIFY(pane(&dialog).contains(QStringLiteral("Project Group Name:") + group));
    // toHtml() writes a literal "<" as an entity, so "<img" in its output would mean that a real
    // picture element had been made from the name.
    QVERIFY(!edit->toHtml().contains(QLatin1String("<img")));
    QVERIFY(!edit->toHtml().contains(QLatin1String("<b>")));

    delete gGlobal->query;
    gGlobal->query = nullptr;
    delete gGlobal->dbManager;
    gGlobal->dbManager = nullptr;
    QSqlDatabase::removeDatabase(m_installation->database().name);
}

void TestDeviceSolidifyDlg::importRefusesWhatItCannotTake_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    // A whole image has 41984 bytes; 41983 and 41985 must both be refused, and with the same
    // message.
    QTest::newRow("one byte short") << "short" << "The Configuration File and size are not valid and supported to import.";
    QTest::newRow("one byte long") << "long" << "The Configuration File and size are not valid and supported to import.";
    QTest::newRow("check byte") << "check" << "The Configuration File Checksum is invalid.";
    QTest::newRow("no project") << "flag 0" << "The Configuration File dose not contain the Database of RTU.";
    QTest::newRow("not a stream") << "garbage" << "Uncompress-1 databse of RTU failed.!";
    // Flag 1 stands for a project packed once, flag 2 for one packed twice. Here the first
    // unpacking works and gives the plain text, which the second cannot unpack.
    QTest::newRow("twice, packed once") << "flag 2, once" << "Uncompress-2 databse of RTU failed.!";
}

// An uploaded image that is not whole, or whose project does not unpack, is
// refused with the reason, and nothing is imported.
void TestDeviceSolidifyDlg::importRefusesWhatItCannotTake()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    const quint8 addend = quint8(GInstallSettings::imageChecksumAddend());
    QByteArray image = storedImage(kProjectText);
    if (damage == QLatin1String("short")) {
        image.chop(1);
    } else if (damage == QLatin1String("long")) {
        image.append(char(0));
    } else if (damage == QLatin1String("check")) {
        // Flipping one bit of the check byte leaves size and contents as they were, so only the
        // checksum can be the reason for the refusal.
        image[ConfigImage::kChecksumAt] = char(image.at(ConfigImage::kChecksumAt) ^ 1);
    } else {
        // These 17 bytes also stay in place for the "flag 0" row, where the flag must settle the
        // matter before the data is looked at.
        QByteArray data = "not a zlib stream";
        int flag = 1;
        if (damage == QLatin1String("flag 0")) {
            flag = 0;
        } else if (damage == QLatin1String("flag 2, once")) {
            const QByteArray text = kProjectText.toUtf8();
            // The length is used both ways: it goes in as the size of the buffer and comes back as
            // the packed length, to which the data is then cut.
            uLongf length = compressBound(uLong(text.size()));
            QByteArray once(int(length), 0);
            QCOMPARE(compress2(reinterpret_cast<Bytef *>(once.data()), &length,
                               reinterpret_cast<const Bytef *>(text.constData()), uLong(text.size()), 9), Z_OK);
            data = once.left(int(length));
            flag = 2;
        }
        // As many bytes are replaced as are put in, so the image keeps its size and passes the
        // size check.
        image.replace(DDM::kProjectDataAt, data.size(), data);
        image[DDM::kProjectFlagAt] = char(flag);
        // The length is stored in two bytes, low byte first: 17 gives 11 00, and 300 would give 2C
        // 01.
        image[DDM::kProjectLengthAt] = char(data.size() & 0xFF);
        image[DDM::kProjectLengthAt + 1] = char(data.size() >> 8);
        // Stamped again after the damage, or the checksum would refuse the image before the flag
        // or the unpacking is reached.
        ConfigImage::stamp(image, QDateTime::currentDateTime(), addend);
    }
    QVERIFY(m_installation->writeFile(QStringLiteral("tmp/UploadedRtuImage.cfg"), image));
    GDeviceSolidifyDlg dialog;
    dialog.setParam(2);
    // The import is called directly on the file, so no device takes part; 0 is the answer for a
    // refused image.
    QCOMPARE(dialog.importUploaded(QStringLiteral("tmp/UploadedRtuImage.cfg")), 0);
    QCOMPARE(pane(&dialog).split(QLatin1Char('\n')).last(), message);
    QVERIFY(m_services->imported.isEmpty());
}

// "Exit" during a job asks first: "No" keeps the job running, "Yes" ends it
// and says what the RTU holds.
void TestDeviceSolidifyDlg::exitDuringUpload()
{
    m_rtu->setImage(storedImage(kProjectText));
    // Answers in the order of the boxes: "No" to the first exit, "Yes" to the second, "Ok" to the
    // closing message on what the RTU holds.
    ModalCloser closer({QStringLiteral("No"), QStringLiteral("Yes"), QStringLiteral("Ok")});
    GDeviceSolidifyDlg dialog;
    dialog.setParam(2);
    dialog.show();
    button(&dialog, "pBtnOk")->click();
    // Lets the upload get under way; reject() must meet a running job, since only then does it
    // ask.
    QTest::qWait(300);
    dialog.reject();
    // After "No" the job is still running and the window is open, so the second reject() below has
    // to ask again.
    QCOMPARE(dialog.busyState(), 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(closer.texts.last(), QStringLiteral("You are uploading the Database. Do you want to quit and cancel job?"));
    dialog.reject();
    QCOMPARE(dialog.busyState(), 0);
    QVERIFY(!dialog.isVisible());
    QVERIFY(m_services->imported.isEmpty());
    QCOMPARE(closer.texts.size(), 3);
    QVERIFY2(closer.texts.last().endsWith(QLatin1String("Nothing is written to the RTU by an upload: it keeps its configuration.")),
             qPrintable(closer.texts.last()));
}

void TestDeviceSolidifyDlg::silentDeviceKeepsTheWindowAnswering_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("silentCommand");
    QTest::addColumn<QString>("state");
    // The download falls silent at command 27, before any section has gone out with command 28.
    // The upload falls silent at command 43, the first section read, hence "section 0 of 164".
    QTest::newRow("download") << 1 << 27 << "No section of the configuration had been written: the RTU keeps its configuration.";
    QTest::newRow("upload") << 2 << 43 << "The upload was ended after section 0 of 164. Nothing is written to the RTU by an "
                                          "upload: it keeps its configuration.";
}

// A device that takes the connection and never answers: the window keeps
// answering during every wait, and Exit ends the job within a second with the
// connection closed.
void TestDeviceSolidifyDlg::silentDeviceKeepsTheWindowAnswering()
{
    QFETCH(int, mode);
    QFETCH(int, silentCommand);
    QFETCH(QString, state);
    // The count of -1 keeps the device silent for good, so no repeated request can bring the job
    // forward.
    m_rtu->setFault(quint8(silentCommand), SimRtu::Silence, -1);
    // Ten times the value from init(), so the wait for the reply does not simply run out while the
    // test measures.
    gGlobal->ethernetTimeout = QStringLiteral("3000");
    gGlobal->currentProjectId = 3;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(mode);
    dialog.show();
    // The download needs an image first, so its first click builds; the click after this block
    // starts the job in both modes.
    if (mode == 1) {
        button(&dialog, "pBtnOk")->click();
        QTRY_COMPARE_WITH_TIMEOUT(text(&dialog, "pTxt1"), QStringLiteral("Build Success. Are you sure to update?"), 30000);
    }
    button(&dialog, "pBtnOk")->click();
    // Once the silent command has arrived, the dialog is in the wait that the test is about.
    QTRY_COMPARE_WITH_TIMEOUT(m_rtu->received(quint8(silentCommand)), 1, 30000);

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    QTest::qWait(1200);
    // A free event loop gives about 60 ticks of 20 ms in 1200 ms. A third of that is enough, which
    // leaves room for a slow machine but not for a wait that blocks the window.
    QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));

    // Created only now, since both answers are meant for the exit: "Yes" to the question and "Ok"
    // to the message after it.
    ModalCloser closer({QStringLiteral("Yes"), QStringLiteral("Ok")});
    QElapsedTimer exit;
    Lateness late(20);
    exit.start();
    dialog.reject();
    const qint64 closed = exit.elapsed();
    late.stop();
    // The second that is allowed grows by the time the machine itself ran late, so a loaded
    // machine does not fail the test while a blocking wait still does.
    QVERIFY2(closed < 1000 + late.totalMs(),
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(closed).arg(late.totalMs())));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(closer.texts.last(), state);
    // Hiding the window is not enough: the server must see the connection closed from the dialog's
    // side.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->tcpConnectionsClosedByPeer(), 1, 30000);
}

// While the question stands no section goes out; "Yes" tells at which
// section the RTU was left and what to do.
void TestDeviceSolidifyDlg::questionHoldsTheDownload()
{
    gGlobal->currentProjectId = 3;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    dialog.show();
    button(&dialog, "pBtnOk")->click();
    QTRY_COMPARE_WITH_TIMEOUT(text(&dialog, "pTxt1"), QStringLiteral("Build Success. Are you sure to update?"), 30000);
    button(&dialog, "pBtnOk")->click();
    // At least three sections are written before the exit, so the RTU really holds a part of the
    // new configuration.
    QTRY_VERIFY_WITH_TIMEOUT(m_rtu->received(28) >= 3, 30000);

    ModalCloser closer({QStringLiteral("Yes"), QStringLiteral("Ok")});
    // The question stands for 1500 ms. The count is taken at 300 ms, when a command already on its
    // way has arrived, and again at the answer: 1200 ms in which nothing may be sent.
    closer.answerAfterMs = 1500;
    int before = -1;
    int after = -1;
    QTimer::singleShot(300, [&] { before = int(m_rtu->commandsReceived().size()); });
    closer.beforeAnswer = [&](const QString &text) {
        // Only the first box is the question; the closing message comes through here too and must
        // not overwrite the count.
        if (after < 0)
            after = int(m_rtu->commandsReceived().size());
        Q_UNUSED(text);
    };
    dialog.reject();
    // Still -1 if the timer never fired while the question was open, in which case the comparison
    // below would prove nothing.
    QVERIFY(before >= 0);
    QCOMPARE(after, before);
    // Command 28 carries one section each time, so its count is the section number that the
    // message must name.
    const int written = m_rtu->received(28);
    QCOMPARE(closer.texts.last(),
             QStringLiteral("The download was interrupted after section %1 of 164: the RTU holds an incomplete "
                            "configuration. Download the configuration again before the RTU is put back to work.")
                     .arg(written));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->tcpConnectionsClosedByPeer(), 1, 30000);
}

namespace {

// Answers the next file dialog with a file of the installation.
void answerFileDialog(ModalCloser &closer, const QString &relative)
{
    closer.dialogHandler = [relative](QDialog *d) {
        // The cast succeeds only for Qt's own file dialog. A failed check leaves this handler
        // alone, not the test function that set it.
        auto *files = qobject_cast<QFileDialog *>(d);
        QVERIFY(files);
        files->selectFile(QDir::current().absoluteFilePath(relative));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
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
    // No project is open, so the button was disabled until this file was taken.
    QVERIFY(button(&dialog, "pBtnOk")->isEnabled());
    QCOMPARE(text(&dialog, "pBtnOk"), QStringLiteral("Update Cfg"));
    QVERIFY(text(&dialog, "pTxt3").endsWith(QLatin1String("tmp/chosen.cfg")));
    QVERIFY(pane(&dialog).contains(QLatin1String("File Size:41984Byte")));

    answerFileDialog(closer, QStringLiteral("tmp/backup"));
    button(&dialog, "pBtnBackUpCfg")->click();
    // The chosen image was stamped already, and the backup must be the same bytes under the name
    // with the added extension.
    QCOMPARE(m_installation->readFile(QStringLiteral("tmp/backup.Cfg")), image);
}

// The backup of an image just built carries its date and check byte: the
// import takes it.
void TestDeviceSolidifyDlg::backupOfABuiltImageImports()
{
    gGlobal->currentProjectId = 3;
    ModalCloser closer;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    button(&dialog, "pBtnOk")->click();
    QTRY_COMPARE_WITH_TIMEOUT(text(&dialog, "pTxt1"), QStringLiteral("Build Success. Are you sure to update?"), 30000);
    answerFileDialog(closer, QStringLiteral("tmp/built-backup.cfg"));
    button(&dialog, "pBtnBackUpCfg")->click();
    const QByteArray backup = m_installation->readFile(QStringLiteral("tmp/built-backup.cfg"));
    QString project;
    // The backup goes through the extraction check itself, which takes it only if size, check byte
    // and packed project all fit.
    QCOMPARE(ConfigImage::extractProject(backup, quint8(GInstallSettings::imageChecksumAddend()), &project),
             ConfigImage::Extracted);
    QCOMPARE(project, kProjectText);
    // The built image itself is left as the builder wrote it.
    const QByteArray built = m_installation->readFile(QStringLiteral("tmp/RtuImage.cfg"));
    // The built file still has the filler in the 16 bytes of its date, so the stamp was made on a
    // copy.
    QCOMPARE(built.mid(ConfigImage::kStampAt, 16), QByteArray(DDM::kUnstampedDate, 16));
    // Compared only up to the stamp, because from there on the date and the check byte differ by
    // design.
    QCOMPARE(backup.left(ConfigImage::kStampAt), built.left(ConfigImage::kStampAt));
}

void TestDeviceSolidifyDlg::chosenFileThatCannotBeSent()
{
    // One byte less than the 41984 of an image, the closest size that is too short.
    QVERIFY(m_installation->writeFile(QStringLiteral("tmp/short.cfg"), QByteArray(41983, 0)));
    ModalCloser closer;
    GDeviceSolidifyDlg dialog;
    dialog.setParam(1);
    answerFileDialog(closer, QStringLiteral("tmp/short.cfg"));
    button(&dialog, "pBtnSelectCfg")->click();
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 30000);
    QVERIFY(closer.texts.first().startsWith(QLatin1String("The file is not a configuration image that can be sent")));
    // A refused file must not enable sending; the button stays as it was before the choice.
    QVERIFY(!button(&dialog, "pBtnOk")->isEnabled());
}

// Widgets need a QApplication, which this main function creates before the tests run.
QTEST_MAIN(TestDeviceSolidifyDlg)

// In Persian the expanded dialog, its texts grown by the build ("Update Cfg"
// and the file), widens to hold them: every widget inside its edges, every
// button as wide as its text, the file read left to right.
void TestDeviceSolidifyDlg::holdsItsTextsInPersian()
{
    QTranslator persian;
    QVERIFY(persian.load(QStringLiteral("qm/Zandrel_fa.qm")));
    // Installed before the dialog exists, so the texts it sets while it is being built are
    // translated as well.
    QCoreApplication::installTranslator(&persian);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    gGlobal->currentProjectId = 3;
    {
        GDeviceSolidifyDlg dialog;
        dialog.setParam(1);
        dialog.show();
        button(&dialog, "pBtnVip")->click();
        button(&dialog, "pBtnOk")->click();
        QTRY_COMPARE_WITH_TIMEOUT(text(&dialog, "pBtnOk"), QCoreApplication::translate("GDeviceSolidifyDlg", "Update Cfg"), 30000);
        // translate() gives back the source text when there is no translation, so the wait above
        // could also end on English. This line rules that out.
        QVERIFY(text(&dialog, "pBtnOk") != QLatin1String("Update Cfg"));
        // The path stands between a left-to-right embedding mark and its closing mark; without
        // them its parts could change places within right-to-left text.
        QVERIFY(text(&dialog, "pTxt3").contains(QStringLiteral("\u202atmp/RtuImage.cfg\u202c")));
        // The layout reacts to the new texts through later events, so the width is waited for
        // rather than read at once.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.width() >= dialog.minimumSizeHint().width(), 30000);
        QVERIFY(dialog.height() >= 393);
        for (QWidget *widget : dialog.findChildren<QWidget *>()) {
            // Only direct children are checked, since geometry() is relative to the parent; a
            // deeper widget's position would be compared with the wrong rectangle.
            if (!widget->isVisible() || widget->parentWidget() != &dialog)
                continue;
            QVERIFY2(dialog.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        }
        // The buttons take their new texts' widths once the layout has run.
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->isVisible())
                QTRY_VERIFY2_WITH_TIMEOUT(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()), 30000);
    }
    // Direction and translator belong to the whole application. They are set back after the block
    // has destroyed the dialog, so that tests run afterwards meet English texts again.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::removeTranslator(&persian);
}

#include "tst_devicesolidifydlg.moc"
