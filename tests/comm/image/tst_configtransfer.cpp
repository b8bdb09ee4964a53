// The configuration download and upload job against the simulated RTU, over
// TCP and over a pseudo-terminal opened as a serial port: what the device
// stores, what comes back, and how each device fault ends the job.

#include "configimage.h"
#include "configtransfer.h"
#include "ddm.h"

#include "simrtu.h"
#include "simserver.h"
#include "testinstallation.h"

#include <QFile>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// Goes into the checksum on both sides: job() hands it to the transfer, and the tests pass it to
// stamp() and imageChecksumOk(). The values must agree, or a good image would be taken for a
// damaged one.
constexpr quint8 kAddend = 7;

// A file that can't be opened gives an empty array, not a failure at this point. The image is the
// one tst_ddm compares in its "cards" case, so rewriting the golden files changes the input of
// these tests too.
QByteArray goldenImage()
{
    QFile file(QStringLiteral(ZANDREL_SOURCE_DIR "/tests/comm/image/data/image_cards.bin"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestConfigTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    // Qt Test calls the function with the _data suffix first and then runs the test once for each
    // row it added, with init() and cleanup() around each run.
    void downloadAndUpload_data();
    void downloadAndUpload();
    void unfitFileIsRefusedBeforeDiagnostics_data();
    void unfitFileIsRefusedBeforeDiagnostics();
    void deviceFaults_data();
    void deviceFaults();
    void connectionRefused();
    void noSerialPort();

private:
    std::unique_ptr<ConfigTransfer> job(ConfigTransfer::Mode mode, const QString &link);
    // Steps the job to its end; the number of steps that failed without
    // ending it.
    int run(ConfigTransfer &transfer);

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<SimRtu> m_rtu;
    std::unique_ptr<SimRtuServer> m_server;
    // Filled by the callback given to each transfer, in the order of the calls, so last() is the
    // closing message of the latest job.
    QStringList m_messages;
    // Empty until the first serial job of a test opens the pty; a later job reuses the path and so
    // reaches the same device.
    QString m_ptyPath;
    quint16 m_tcpPort = 0;
};

void TestConfigTransfer::init()
{
    m_installation = std::make_unique<TestInstallation>(false);
    m_rtu = std::make_unique<SimRtu>();
    m_server = std::make_unique<SimRtuServer>(m_rtu.get());
    m_messages.clear();
    m_ptyPath.clear();
    m_tcpPort = 0;
    // The download reads this file unless a test sets another name. If the QVERIFY fails, Qt Test
    // skips the test function.
    QVERIFY(m_installation->writeFile(QStringLiteral("tmp/RtuImage.cfg"), goldenImage()));
}

// The server was given a raw pointer to the simulated RTU, so it has to go before the RTU does.
void TestConfigTransfer::cleanup()
{
    m_server.reset();
    m_rtu.reset();
    m_installation.reset();
}

// "serial" picks the pty and any other text TCP. The server's end is opened before the transfer is
// made, because the settings need the path or port it returns.
std::unique_ptr<ConfigTransfer> TestConfigTransfer::job(ConfigTransfer::Mode mode, const QString &link)
{
    ConfigTransferSettings settings;
    if (link == QLatin1String("serial")) {
        if (m_ptyPath.isEmpty())
            m_ptyPath = m_server->openPty();
        settings.serial = true;
        settings.comPort = m_ptyPath;
        settings.baudrate = QStringLiteral("19200");
    } else {
        // Listening starts once per test: the upload that follows a download connects to the same
        // port.
        if (!m_tcpPort)
            m_tcpPort = m_server->listenTcp();
        settings.ipAddress = QStringLiteral("127.0.0.1");
        settings.portNo = QString::number(m_tcpPort);
    }
    // The callback keeps a pointer to this test object, and the messages of successive jobs land
    // in one list unless the test clears it in between.
    auto transfer = std::make_unique<ConfigTransfer>(mode, settings,
                                                      [this](const QString &text) { m_messages << text; });
    MaintenanceLinkSettings linkSettings;
    // A pty has no line timing: a fast line keeps the serial pacing short.
    linkSettings.baudrate = 1000000;
    linkSettings.serialTimeout = 300;
    linkSettings.retryCount = 1;
    linkSettings.ethernetTimeout = 200;
    linkSettings.accessWordA = "QK=MWZ";
    linkSettings.accessWordB = "QWMRYD";
    transfer->setLinkSettings(linkSettings);
    transfer->setChecksumAddend(kAddend);
    return transfer;
}

// A step that returns false without failing the job is one the job will try again. The guard of
// 400 lies well above the 168 steps of a full download; a job that hangs leaves the loop neither
// done nor failed, which is why callers check those states afterwards.
int TestConfigTransfer::run(ConfigTransfer &transfer)
{
    int repeated = 0;
    for (int guard = 0; guard < 400 && !transfer.done() && !transfer.failed(); ++guard)
        if (!transfer.step() && !transfer.failed())
            ++repeated;
    return repeated;
}

void TestConfigTransfer::downloadAndUpload_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("tcp") << QStringLiteral("tcp");
    QTest::newRow("serial") << QStringLiteral("serial");
}

void TestConfigTransfer::downloadAndUpload()
{
    QFETCH(QString, link);
    const QByteArray built = goldenImage();
    auto download = job(ConfigTransfer::Download, link);
    run(*download);
    QVERIFY2(download->done(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QCOMPARE(download->jobStep(), 168);
    QCOMPARE(download->progressTotal(), 168);
    QCOMPARE(m_messages.last(), QStringLiteral("Writing Configuration File Completed With No Error."));
    QCOMPARE(m_rtu->received(44), link == QLatin1String("serial") ? 1 : 0);
    // The image has 41984 bytes, so 164 commands work out to 256 bytes each. The other 4 of the
    // 168 steps are not section writes.
    QCOMPARE(m_rtu->received(28), 164);

    // The device holds the stamped copy; the chosen file is left as it was.
    const QByteArray stamped = m_installation->readFile(QStringLiteral("tmp/DownloadedRtuImage.cfg"));
    QCOMPARE(m_rtu->image(), stamped);
    QVERIFY(m_rtu->imageChecksumOk(kAddend));
    // Stamping may touch nothing before the date, so this part must equal the built file byte for
    // byte; the next check shows that the placeholder date was replaced.
    QCOMPARE(stamped.left(DDM::kDateAt), built.left(DDM::kDateAt));
    QVERIFY(stamped.mid(DDM::kDateAt, 16) != QByteArray(DDM::kUnstampedDate));
    QCOMPARE(m_installation->readFile(QStringLiteral("tmp/RtuImage.cfg")), built);

    // Without this, last() could still show the download's closing message if the upload said
    // nothing.
    m_messages.clear();
    auto upload = job(ConfigTransfer::Upload, link);
    run(*upload);
    QVERIFY2(upload->done(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QCOMPARE(m_messages.last(), QStringLiteral("Uploading Configuration File Completed With No Error."));
    QCOMPARE(m_installation->readFile(QStringLiteral("tmp/UploadedRtuImage.cfg")), stamped);
    QCOMPARE(upload->image(), stamped);
    QCOMPARE(m_rtu->received(27), 1);   // the upload leaves the device at its work
}

void TestConfigTransfer::unfitFileIsRefusedBeforeDiagnostics_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QByteArray bad = goldenImage();
    bad[100] = char(bad.at(100) ^ 1);
    // The stamp makes the checksum fit the image with the flipped bit at byte 100. The flip at
    // byte 200 comes after it, so the checksum no longer fits; stamping later would turn this into
    // a valid file.
    ConfigImage::stamp(bad, QDateTime::currentDateTime(), kAddend);
    bad[200] = char(bad.at(200) ^ 1);
    QTest::newRow("short") << goldenImage().left(41983) << "The Configuration File is 41983 bytes long";
    QTest::newRow("long") << goldenImage() + "x" << "The Configuration File is 41985 bytes long";
    QTest::newRow("checksum") << bad << "The Configuration File Checksum is invalid.";
}

void TestConfigTransfer::unfitFileIsRefusedBeforeDiagnostics()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QVERIFY(m_installation->writeFile(QStringLiteral("tmp/chosen.cfg"), file));
    auto download = job(ConfigTransfer::Download, QStringLiteral("tcp"));
    download->setFileName(QStringLiteral("tmp/chosen.cfg"));
    run(*download);
    QVERIFY(download->failed());
    QVERIFY2(m_messages.last().startsWith(message), qPrintable(m_messages.last()));
    // No command 27 reached the device, so the file was judged before the device was disturbed.
    QCOMPARE(m_rtu->received(27), 0);
    QCOMPARE(m_installation->readFile(QStringLiteral("tmp/chosen.cfg")), file);
}

void TestConfigTransfer::deviceFaults_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("message");
    // The modes travel as int because the column is int; deviceFaults() casts them back.
    const int down = ConfigTransfer::Download, up = ConfigTransfer::Upload;
    // A count of -1 keeps the fault on for good. Command 27 is asked again after a refusal, so one
    // refusal still ends well, while a single refusal of 36 or 28 ends the job.
    QTest::newRow("27 refused") << down << 27 << int(SimRtu::Refuse) << -1 << false
                                << "Host or Master must disconnect from device to update database.!";
    QTest::newRow("27 refused once") << down << 27 << int(SimRtu::Refuse) << 1 << true
                                     << "Writing Configuration File Completed With No Error.";
    QTest::newRow("36 refused") << down << 36 << int(SimRtu::Refuse) << 1 << false
                                << "Please contact with customer service center";
    QTest::newRow("28 refused") << down << 28 << int(SimRtu::Refuse) << 1 << false
                                << "Error in Writing Section #1.  Command Error";
    QTest::newRow("28 bad checksum") << down << 28 << int(SimRtu::BadChecksum) << 1 << false
                                     << "Error in Writing Section #1.  Error=E07: Framing error.";
    QTest::newRow("28 dropped") << down << 28 << int(SimRtu::DropConnection) << 1 << false
                                << "The link to the device was lost.";
    // A failed read of a section is repeated: two refusals are survived, and the fifth failure in
    // the lasting case ends the upload.
    QTest::newRow("43 refused twice") << up << 43 << int(SimRtu::Refuse) << 2 << true
                                      << "Uploading Configuration File Completed With No Error.";
    QTest::newRow("43 short payload once") << up << 43 << int(SimRtu::ShortPayload) << 1 << true
                                           << "Uploading Configuration File Completed With No Error.";
    QTest::newRow("43 short payload always") << up << 43 << int(SimRtu::ShortPayload) << -1 << false
                                             << "Reading Section #1 failed 5 times; the upload has been ended.";
    QTest::newRow("43 dropped") << up << 43 << int(SimRtu::DropConnection) << 1 << false
                                << "The link to the device was lost while reading Section #1.";
}

void TestConfigTransfer::deviceFaults()
{
    QFETCH(int, mode);
    QFETCH(int, command);
    QFETCH(int, fault);
    QFETCH(int, times);
    QFETCH(bool, done);
    QFETCH(QString, message);
    QByteArray stored = goldenImage();
    // The device starts with a stamped image so that the upload rows have something valid to read
    // back.
    ConfigImage::stamp(stored, QDateTime::currentDateTime(), kAddend);
    m_rtu->setImage(stored);
    m_rtu->setFault(quint8(command), SimRtu::Fault(fault), times);
    auto transfer = job(ConfigTransfer::Mode(mode), QStringLiteral("tcp"));
    run(*transfer);
    // Both states are compared, so a job that only ran into the guard of run() fails here as well.
    QCOMPARE(transfer->done(), done);
    QCOMPARE(transfer->failed(), !done);
    QVERIFY2(m_messages.last().startsWith(message), qPrintable(m_messages.join(QLatin1Char('\n'))));
    // After repeated reads the file must still hold each section once and in its place.
    if (mode == ConfigTransfer::Upload && done)
        QCOMPARE(m_installation->readFile(QStringLiteral("tmp/UploadedRtuImage.cfg")), stored);
}

void TestConfigTransfer::connectionRefused()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    // The system picks a free port for the probe. The number is read before close(), since
    // serverPort() gives 0 once the server no longer listens; after that nothing answers there.
    const quint16 closedPort = probe.serverPort();
    probe.close();
    ConfigTransferSettings settings;
    settings.ipAddress = QStringLiteral("127.0.0.1");
    settings.portNo = QString::number(closedPort);
    // Shortens the pause before each new attempt. The job is built by hand here because job()
    // would start a listening server.
    settings.refusedRetryDelayMs = 10;
    ConfigTransfer transfer(ConfigTransfer::Download, settings, [this](const QString &t) { m_messages << t; });
    run(transfer);
    QVERIFY(transfer.failed());
    QVERIFY(m_messages.contains(QStringLiteral("Connection refused. Try again. Connecting ...")));
    QVERIFY(m_messages.last().startsWith(QLatin1String("Connection Failed. Please check your Connection Setting")));
}

void TestConfigTransfer::noSerialPort()
{
    // comPort stays empty, and the job must end with a message of its own.
    ConfigTransferSettings settings;
    settings.serial = true;
    ConfigTransfer transfer(ConfigTransfer::Upload, settings, [this](const QString &t) { m_messages << t; });
    run(transfer);
    QVERIFY(transfer.failed());
    QCOMPARE(m_messages.last(),
             QStringLiteral("Communication port is not specified. Please check your Connection Setting and try again."));
}

// The job needs an event loop but no windows, so a QCoreApplication will do.
QTEST_GUILESS_MAIN(TestConfigTransfer)
#include "tst_configtransfer.moc"
