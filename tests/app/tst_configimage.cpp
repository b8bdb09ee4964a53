// A project's configuration image from the main window down to the simulated
// RTU and back: built from the open project window and downloaded over TCP,
// uploaded over a pseudo-terminal, imported as a new project and opened.

#include "../project/projectfixture.h"

#include "configimage.h"
#include "ddm.h"
#include "gdevicesolidifydlg.h"
#include "gimagesource.h"
#include "ginstallsettings.h"
#include "gmainwindow.h"
#include "gprojectframe.h"
#include "gprojectview.h"
#include "gprojectviewitem.h"
#include "gsettingranges.h"
#include "modalcloser.h"
#include "simrtu.h"
#include "simserver.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

int rows(const char *table, int projectId)
{
    return gGlobal->selectCount(QLatin1String(table), QStringLiteral("ProjectId"), projectId);
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// The CPU card row of a project: its name and ConfigParam2.
QPair<QString, QString> cpuRow(int projectId)
{
    QSqlQuery query(*gGlobal->database);
    query.prepare(QStringLiteral("select Name, ConfigParam2 from CsDevice where ProjectId = :p and Category = '4'"));
    query.bindValue(QStringLiteral(":p"), projectId);
    if (!query.exec() || !query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toString()};
}

} // namespace

class TestConfigImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sourceOfTheOpenProject();
    void downloadUploadAndImport();
    void storedSettingOutOfRange();
    void storedNameUploadsAsItStands();
    void blankNameUploadIsRefused_data();
    void blankNameUploadIsRefused();

private:
    void writeImageOfStoredName(int group, const QString &stored, const QString &fileName);
    std::unique_ptr<ProjectSession> m_session;
    std::unique_ptr<SimRtu> m_rtu;
    std::unique_ptr<SimRtuServer> m_server;
    GMainWindow *m_window = nullptr;
    int m_projectId = 0;
};

void TestConfigImage::initTestCase()
{
    m_session = std::make_unique<ProjectSession>();
    QVERIFY(m_session->isOpen());
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(gGlobal->loadSystemParam());
    const int group = Sample::createGroup(QStringLiteral("Substations"));
    Sample::Layout layout;
    // A device of each of the library's IED and power-meter models.
    layout.ieds = 2;
    layout.meters = 3;
    m_projectId = Sample::buildProject(group, QStringLiteral("Roundtrip"), layout);
    QVERIFY(m_projectId != 0);
    m_window = new GMainWindow;
    gMainWindow = m_window;
    m_window->show();
    QVERIFY(m_window->openProject(m_projectId));
    QVERIFY(m_window->activeView());
    m_rtu = std::make_unique<SimRtu>();
    m_server = std::make_unique<SimRtuServer>(m_rtu.get());
}

void TestConfigImage::cleanupTestCase()
{
    delete m_window;
    gMainWindow = nullptr;
    m_server.reset();
    m_rtu.reset();
    m_session.reset();
}

// What the builder is handed comes from the window: the rack's records in
// diagram order, the IEDs by position and the project's exchange text.
void TestConfigImage::sourceOfTheOpenProject()
{
    DdmSource source;
    QString why;
    QVERIFY(gatherImageSource(m_window->activeView(), &source, &why));
    QCOMPARE(source.project, gGlobal->currentProject);
    QVERIFY(source.rack);
    QCOMPARE(source.items.first().typeId, 7);
    QCOMPARE(source.cardKinds.mid(0, 3), (QStringList{"DI8", "AI4", "DO8"}));
    QVERIFY(source.projectText.startsWith(QLatin1String("Zandrel Database File")));
    QVERIFY(gGlobal->exportedProjectText.isEmpty());

    DDM ddm(source);
    QVERIFY2(ddm.build(), qPrintable(ddm.errorText()));
    QVERIFY2(ddm.warnings().isEmpty(), qPrintable(ddm.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(quint8(ddm.image().at(2301)), quint8(source.rack->DeviceId));

    QVERIFY(!gatherImageSource(nullptr, &source, &why));
    QCOMPARE(why, QStringLiteral("There is no Cpu Card In Your Project. Please add it and then Build Cfg."));
}

void TestConfigImage::downloadUploadAndImport()
{
    const quint8 addend = quint8(GInstallSettings::imageChecksumAddend());
    gGlobal->connectionType = QStringLiteral("Ethernet");
    gGlobal->ipAddress = QStringLiteral("127.0.0.1");
    gGlobal->portNo = QString::number(m_server->listenTcp());
    gGlobal->ethernetTimeout = QStringLiteral("500");
    {
        GDeviceSolidifyDlg dialog(m_window);
        dialog.setParam(1);
        dialog.show();
        button(&dialog, "pBtnOk")->click();
        QTRY_COMPARE_WITH_TIMEOUT(button(&dialog, "pBtnOk")->text(), QStringLiteral("Update Cfg"), 30000);
        button(&dialog, "pBtnOk")->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 90000);
        QVERIFY2(dialog.busyState() == 2, qPrintable(dialog.findChild<QTextEdit *>("textEdit_msg")->toPlainText()));
        dialog.reject();
    }
    QVERIFY(m_rtu->imageChecksumOk(addend));
    QFile sent(QStringLiteral("tmp/DownloadedRtuImage.cfg"));
    QVERIFY(sent.open(QIODevice::ReadOnly));
    QCOMPARE(m_rtu->image(), sent.readAll());

    // Back over a serial line; the project comes back as a new project of
    // a new name beside the original, and is opened.
    gGlobal->connectionType = QStringLiteral("serial");
    gGlobal->comPort = m_server->openPty();
    gGlobal->baudrate = QStringLiteral("115200");
    gGlobal->timeout = QStringLiteral("500");
    gGlobal->retryCount = QStringLiteral("1");
    QVERIFY(!gGlobal->comPort.isEmpty());
    ModalCloser closer({QStringLiteral("Create New"), QStringLiteral("Open Project")});
    closer.dialogHandler = [](QDialog *) {};   // the project loader ends by itself
    GDeviceSolidifyDlg dialog(m_window);
    dialog.setParam(2);
    dialog.show();
    button(&dialog, "pBtnOk")->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.busyState() != 1, 120000);
    const QString pane = dialog.findChild<QTextEdit *>("textEdit_msg")->toPlainText();
    QVERIFY2(dialog.busyState() == 2, qPrintable(pane));
    QVERIFY2(pane.contains(QLatin1String("Upload and import project file successfull.")), qPrintable(pane));
    QVERIFY(pane.contains(QLatin1String("Project Group Name:Substations")));
    QVERIFY(pane.contains(QLatin1String("Project Name:UP: Roundtrip")));
    QCOMPARE(closer.captions, (QStringList{"Importing Project...", "Tips"}));
    QVERIFY(!dialog.isVisible());

    const int imported = gGlobal->currentProjectId;
    QVERIFY(imported != m_projectId);
    QCOMPARE(gGlobal->projectName, QStringLiteral("UP: Roundtrip"));
    for (const char *table : {"CsDevice", "CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"})
        QCOMPARE(rows(table, imported), rows(table, m_projectId));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->workspace()->subWindowList().size(), 1, 30000);
    QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("uploadParamAction"))->isEnabled());
}

// A project stored by an earlier program with a CPU setting beyond its range
// (its CPU dialog stored DNP3 Address 99999): the export writes what the
// database holds, a copy keeps it, and the image build refuses it, saying
// which card, setting and value, and where to change it.
void TestConfigImage::storedSettingOutOfRange()
{
    const int group = Sample::createGroup(QStringLiteral("Earlier"));
    const int project = Sample::buildProject(group, QStringLiteral("Legacy"), Sample::Layout());
    QVERIFY(project != 0);
    const auto [cpuName, settings] = cpuRow(project);
    QVERIFY(!settings.isEmpty());
    const QString stored = QStringLiteral("99999") + settings.mid(settings.indexOf(QLatin1Char('@')));
    QSqlQuery update(*gGlobal->database);
    update.prepare(QStringLiteral("update CsDevice set ConfigParam2 = :v where ProjectId = :p and Category = '4'"));
    update.bindValue(QStringLiteral(":v"), stored);
    update.bindValue(QStringLiteral(":p"), project);
    QVERIFY(update.exec());

    const int reads = GSettingRanges::reads();
    GProjectFrame frame;
    frame.slotDoubleClicked(group);
    frame.projectView->selectedTile = frame.projectView->tiles.first();
    const QString target = QDir::current().absoluteFilePath(QStringLiteral("tmp/legacy.db"));
    {
        ModalCloser closer;
        closer.dialogHandler = [&target](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            files->selectFile(target);
            static_cast<QDialog *>(files)->accept();
        };
        frame.onBtnExport();
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Export project success!")});
    }
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(QChar(0x07) + stored + QChar(0x07)));
    // Writing what the database holds takes no definitions.
    QCOMPARE(GSettingRanges::reads(), reads);

    frame.projectView->doMenu(GProjectView::CopyId);
    frame.projectView->doMenu(GProjectView::PasteId);
    QCOMPARE(frame.projectView->tiles.size(), 2);
    int copy = 0;
    for (GProjectViewItem *tile : std::as_const(frame.projectView->tiles))
        if (tile->name == QLatin1String("Copy Of Legacy"))
            copy = tile->projectId;
    QVERIFY(copy != 0);
    QCOMPARE(cpuRow(copy).second, stored);

    QVERIFY(m_window->openProject(project));
    QFile::remove(QStringLiteral("tmp/RtuImage.cfg"));
    {
        ModalCloser closer;
        GDeviceSolidifyDlg dialog(m_window);
        dialog.setParam(1);
        dialog.show();
        button(&dialog, "pBtnOk")->click();
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 20000);
        QCOMPARE(closer.captions.first(), DDM::errorCaption());
        const QString text = closer.texts.first();
        for (const QString &named : {QStringLiteral("\"DNP3 Address\""), QStringLiteral("\"%1\"").arg(cpuName),
                                     QStringLiteral(" 99999"), QStringLiteral("0 to 65519"),
                                     QStringLiteral("\"Configuration\" dialog")})
            QVERIFY2(text.contains(named), qPrintable(named + QLatin1String(" | ") + text));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/RtuImage.cfg")));
        // The build read the definitions once.
        QCOMPARE(GSettingRanges::reads(), reads + 1);
        dialog.reject();
    }

    // Brought back in, the exported file is refused with the setting, the
    // card, the dialog page to change it on and the word to export again.
    {
        ModalCloser closer;
        closer.dialogHandler = [&target](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            files->selectFile(target);
            static_cast<QDialog *>(files)->accept();
        };
        frame.onBtnImport();
        QCOMPARE(closer.captions, QStringList{QStringLiteral("Importing Project..")});
        const QString refusal = closer.texts.value(0);
        for (const QString &named : {QStringLiteral("\"DNP3 Address\""), QStringLiteral("\"%1\"").arg(cpuName),
                                     QStringLiteral(" 99999,"), QStringLiteral("0 to 65519"),
                                     QStringLiteral("the \"Configuration\" page of the CPU card's dialog"),
                                     QStringLiteral("export it again.")})
            QVERIFY2(refusal.contains(named), qPrintable(named + QLatin1String(" | ") + refusal));
        QVERIFY2(!refusal.contains(QLatin1String("damaged")), qPrintable(refusal));
        QCOMPARE(frame.projectView->tiles.size(), 2);
    }
}

// Builds a project of the group, stores its name as the database would hold
// it after an earlier import, and writes the image built from it, stamped
// with the installation's addend, to fileName as an upload leaves it.
void TestConfigImage::writeImageOfStoredName(int group, const QString &stored, const QString &fileName)
{
    const int project = Sample::buildProject(group, QStringLiteral("Bay"), Sample::Layout());
    QVERIFY(project != 0);
    QSqlQuery update(*gGlobal->database);
    QVERIFY(update.prepare(QStringLiteral("update CsProject set Name = :name where Id = :id")));
    update.bindValue(QStringLiteral(":name"), stored);
    update.bindValue(QStringLiteral(":id"), project);
    QVERIFY(update.exec());

    QVERIFY(m_window->openProject(project));
    DdmSource source;
    QString why;
    QVERIFY2(gatherImageSource(m_window->activeView(), &source, &why), qPrintable(why));
    DDM ddm(source);
    QVERIFY2(ddm.build(), qPrintable(ddm.errorText()));
    QByteArray image = ddm.image();
    ConfigImage::stamp(image, QDateTime::currentDateTime(), quint8(GInstallSettings::imageChecksumAddend()));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(image), qint64(image.size()));
    file.close();
}

// An earlier import stored a name with an escape sequence, which the project
// dialogs now refuse. The image built from that project comes back by Upload
// DB under the name the database holds, and the upload still finds the
// project of that name in its group and asks.
void TestConfigImage::storedNameUploadsAsItStands()
{
    const int group = Sample::createGroup(QStringLiteral("Stored names"));
    const QString stored = QStringLiteral("Bay \x1b[2J1");
    QFile file(QStringLiteral("tmp/UploadedRtuImage.cfg"));
    writeImageOfStoredName(group, stored, file.fileName());
    if (QTest::currentTestFailed())
        return;

    ModalCloser closer({QStringLiteral("Create New"), QStringLiteral("Cancel")});
    GDeviceSolidifyDlg dialog(m_window);
    dialog.setParam(2);
    const int imported = dialog.importUploaded(file.fileName());
    const QString pane = dialog.findChild<QTextEdit *>("textEdit_msg")->toPlainText();
    QVERIFY2(imported == 1, qPrintable(pane));
    QCOMPARE(closer.captions, (QStringList{"Importing Project...", "Tips"}));
    QVERIFY2(pane.contains(QLatin1String("Project Name:UP: ") + stored), qPrintable(pane));
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.prepare(QStringLiteral("select count(*) from CsProject where ProjectGroupId = :g and Name = :n")));
    query.bindValue(QStringLiteral(":g"), group);
    query.bindValue(QStringLiteral(":n"), QLatin1String("UP: ") + stored);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toInt(), 1);
}

// An image whose checksum uses the installation's addend, holding a project
// whose name is empty or blank, which no project of this program can hold:
// the upload refuses it in words and imports nothing.
void TestConfigImage::blankNameUploadIsRefused_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("   ");
}

void TestConfigImage::blankNameUploadIsRefused()
{
    QFETCH(QString, stored);
    const int group = Sample::createGroup(QStringLiteral("Blank ") + QLatin1String(QTest::currentDataTag()));
    QFile file(QStringLiteral("tmp/UploadedRtuImage.cfg"));
    writeImageOfStoredName(group, stored, file.fileName());
    if (QTest::currentTestFailed())
        return;

    const auto projects = [] {
        QSqlQuery count(*gGlobal->database);
        return count.exec(QStringLiteral("select count(*) from CsProject")) && count.next() ? count.value(0).toInt() : -1;
    };
    const int before = projects();
    ModalCloser closer;
    GDeviceSolidifyDlg dialog(m_window);
    dialog.setParam(2);
    QCOMPARE(dialog.importUploaded(file.fileName()), 0);
    const QString pane = dialog.findChild<QTextEdit *>("textEdit_msg")->toPlainText();
    QVERIFY2(pane.contains(QLatin1String("A project needs a name; a blank name is not taken.")), qPrintable(pane));
    QVERIFY(closer.captions.isEmpty());
    QCOMPARE(projects(), before);

    // Read from the device by Upload DB, the image's refusal is told where
    // the error is, not only in the message pane.
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_rtu->setImage(file.readAll());
    file.close();
    gGlobal->connectionType = QStringLiteral("Ethernet");
    gGlobal->ipAddress = QStringLiteral("127.0.0.1");
    gGlobal->portNo = QString::number(m_server->listenTcp());
    gGlobal->ethernetTimeout = QStringLiteral("500");
    GDeviceSolidifyDlg upload(m_window);
    upload.setParam(2);
    upload.show();
    button(&upload, "pBtnOk")->click();
    QTRY_VERIFY_WITH_TIMEOUT(upload.busyState() != 1, 120000);
    QCOMPARE(upload.findChild<QLabel *>("pTxt1")->text(), QStringLiteral("Upload DB encountered to the Error!!"));
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Tips")});
    QCOMPARE(closer.texts, QStringList{QStringLiteral("The uploaded project was not imported:\n"
                                                      "A project needs a name; a blank name is not taken.")});
    QCOMPARE(projects(), before);
}

QTEST_MAIN(TestConfigImage)
#include "tst_configimage.moc"
