// The function-table download and the firmware flash against the simulated
// RTU, over TCP and over a pseudo-terminal opened as a serial port, step by
// step as the dialogs' timers drive them.

#include "gcpudownloadjob.h"
#include "maintenancelink.h"

#include "simrtu.h"
#include "simserver.h"

#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

QByteArray firmwareFile(int size)
{
    QByteArray file(size, 0);
    for (int i = 0; i < size; ++i)
        file[i] = char((i * 13 + 5) & 0xFF);
    // Both texts are exactly as long as the ranges they replace, 12 and 10 bytes, so the file
    // keeps its size. In a 65536-byte file they start at 65483 and 65496, with one pattern byte
    // between them.
    file.replace(size - 53, 12, QByteArray("ZRXA7M3T.K07"));
    file.replace(size - 40, 10, QByteArray("2024-01-02"));
    return file;
}

} // namespace

// Each test builds a job with makeJob(), optionally plants a fault in the simulated device, and
// calls run(). It then compares what the job reported (flags, step, log lines) with what the
// device recorded (commands, sections, table). The device, server and job are new for every data
// row, so faults and transcripts do not carry over.
class TestCpuDownloadJob : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void functionTable_data();
    void functionTable();
    void firmware();
    void diagnosticsFallback_data();
    void diagnosticsFallback();
    void faults_data();
    void faults();
    void linkFailures_data();
    void linkFailures();

private:
    void addLinks();
    void makeJob(GCpuDownloadJob::Kind kind, const QString &link);
    // Runs steps as the dialog's ticks do until the job is done or failed.
    void run();

    std::unique_ptr<SimRtu> m_rtu;
    std::unique_ptr<SimRtuServer> m_server;
    std::unique_ptr<GCpuDownloadJob> m_job;
    // The job is given a pointer to this, so it has to outlive the job.
    MaintenanceLinkSettings m_linkSettings;
    QStringList m_lines;
    // The job reports through this and the two flags below: no test code writes them, run() and
    // the checks only read them.
    int m_step = 0;
    bool m_done = false;
    bool m_failed = false;
    int m_progressTotal = 0;
};

void TestCpuDownloadJob::init()
{
    m_rtu = std::make_unique<SimRtu>();
    m_server = std::make_unique<SimRtuServer>(m_rtu.get());
    m_linkSettings = MaintenanceLinkSettings();
    // One set of link settings serves both serial and TCP. The short timeouts keep the rows with a
    // silent device quick.
    m_linkSettings.baudrate = 115200;
    m_linkSettings.serialTimeout = 200;
    m_linkSettings.retryCount = 1;
    m_linkSettings.ethernetTimeout = 200;
    m_linkSettings.accessWordA = "QK=MWZ";
    m_linkSettings.accessWordB = "QWMRYD";
    m_lines.clear();
    m_progressTotal = 0;
}

void TestCpuDownloadJob::cleanup()
{
    // Goes from user to used: the job talks to the server, and the server holds a plain pointer to
    // the device, so the device must go last.
    m_job.reset();
    m_server.reset();
    m_rtu.reset();
}

void TestCpuDownloadJob::addLinks()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("serial") << QStringLiteral("serial");
    QTest::newRow("tcp") << QStringLiteral("tcp");
}

// Leaves a job ready for start(), connected to nothing yet. The server opens only the endpoint the
// link needs, and its name or port number goes into the settings, so no port is fixed in advance.
// Faults can be planted between this call and run().
void TestCpuDownloadJob::makeJob(GCpuDownloadJob::Kind kind, const QString &link)
{
    m_job = std::make_unique<GCpuDownloadJob>(kind, GJobFlags{m_step, m_done, m_failed},
                                              [this](const QString &line) { m_lines << line; });
    GSettingsSnapshot settings;
    settings.baudrate = QStringLiteral("115200");
    settings.parity = QStringLiteral("NONE");
    settings.stopbit = QStringLiteral("1");
    if (link == QLatin1String("serial")) {
        settings.connectionType = QStringLiteral("Serial");
        // The path of the pseudo-terminal's end that the job opens like a real port; empty means
        // none could be opened.
        settings.comPort = m_server->openPty();
        QVERIFY(!settings.comPort.isEmpty());
    } else {
        settings.connectionType = QStringLiteral("TCP");
        settings.ipAddress = QStringLiteral("127.0.0.1");
        settings.portNo = QString::number(m_server->listenTcp());
    }
    m_job->setSettings(settings);
    m_job->setLinkSettings(&m_linkSettings);
    m_job->progressTotalChanged = [this](int total) { m_progressTotal = total; };
}

void TestCpuDownloadJob::run()
{
    // start() has to clear the flags itself: on a second run m_done is still true from the first,
    // and the loop below would otherwise not take a single step.
    m_job->start();
    // The limit turns a job that never finishes into a failed check instead of a hang. The longest
    // job here, the flash, ends at step 164, well below it.
    for (int ticks = 0; ticks < 1000 && !m_done && !m_failed; ++ticks)
        m_job->runStep();
}

void TestCpuDownloadJob::functionTable_data() { addLinks(); }

void TestCpuDownloadJob::functionTable()
{
    QFETCH(QString, link);
    makeJob(GCpuDownloadJob::FunctionTable, link);
    run();
    QVERIFY2(m_done && !m_failed, qPrintable(m_lines.join('\n')));
    // Compares the content the device put together from the section frames, not merely that the
    // frames arrived.
    QCOMPARE(m_rtu->functionTable(), GFunctionTable::table());
    // On TCP the establishment sends nothing.
    QList<quint8> expected{27, 36, 48, 48, 48, 48, 48};
    // Over serial the list becomes 44, 27, 36 and five times 48.
    if (link == QLatin1String("serial"))
        expected.prepend(44);
    QCOMPARE(m_rtu->commandsReceived(), expected);
    // Here 27 is a length in bytes, not the command 27 above; the order just checked makes this
    // the fifth section frame.
    QCOMPARE(m_rtu->transcript().last().payload.size(), 27);
    // The same on both links, although serial sends one frame more.
    QCOMPARE(m_step, 9);
    QVERIFY(m_lines.contains(QStringLiteral("Setting Device to Diagnostics Mode2: OK")));
    QVERIFY(m_lines.contains(QStringLiteral("Writing Section #5: OK")));
    QCOMPARE(m_lines.last(), QStringLiteral("Writing Function Table Completed With No Error."));
    QCOMPARE(m_lines.contains(QStringLiteral("Connection Establishment2: OK")), link == QLatin1String("serial"));

    // A second start opens the link again and writes everything again.
    m_rtu->clearTranscript();
    // The transcript was cleared, so the five section frames counted below belong to this run
    // alone.
    run();
    QVERIFY(m_done);
    QCOMPARE(m_rtu->received(48), 5);
}

// The flash over TCP: its pacing keeps 160 sections quick.
void TestCpuDownloadJob::firmware()
{
    makeJob(GCpuDownloadJob::Firmware, QStringLiteral("tcp"));
    GFirmwareImage image;
    QCOMPARE(int(image.load(firmwareFile(65537))), int(GFirmwareImage::Accepted));
    m_job->setFirmware(image);
    run();
    QVERIFY2(m_done && !m_failed, qPrintable(m_lines.join('\n')));
    QCOMPARE(m_progressTotal, 163);
    const QMap<int, QByteArray> sections = m_rtu->firmwareSections();
    QCOMPARE(sections.size(), 160);
    QByteArray flashed;
    // QMap iterates in ascending key order, so the sections are joined by number, whatever order
    // they arrived in.
    for (const QByteArray &section : sections)
        flashed += section;
    QCOMPARE(flashed, image.image());
    QCOMPARE(m_step, 4 + 160);
    QVERIFY(m_lines.contains(QStringLiteral("Setting Device to Diagnostics Mode: OK")));
    QVERIFY(m_lines.contains(QStringLiteral("Flashing Section #160: OK")));
    QCOMPARE(m_lines.at(m_lines.size() - 3), QStringLiteral("Flashing new firmware Completed With No Error."));
}

void TestCpuDownloadJob::diagnosticsFallback_data() { addLinks(); }

// A device that refuses the word of sub-code 242 but takes that of 241.
void TestCpuDownloadJob::diagnosticsFallback()
{
    QFETCH(QString, link);
    makeJob(GCpuDownloadJob::FunctionTable, link);
    // Only the first command 27 is refused. The job sends a second one, which is accepted and
    // logged as Mode1, where functionTable() sees Mode2 after a single frame.
    m_rtu->setFault(27, SimRtu::Refuse, 1);
    run();
    QVERIFY2(m_done, qPrintable(m_lines.join('\n')));
    QVERIFY(m_lines.contains(QStringLiteral("Setting Device to Diagnostics Mode1: OK")));
    QCOMPARE(m_rtu->received(27), 2);
}

void TestCpuDownloadJob::faults_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("lines");   // the last lines written
    QTest::addColumn<int>("sectionWrites");   // section frames the device received

    // Held as int because a row's values must have exactly the type of their column; the
    // enumerators themselves would not match addColumn<int>.
    const int table = GCpuDownloadJob::FunctionTable;
    const int flash = GCpuDownloadJob::Firmware;
    for (const QString &link : {QStringLiteral("serial"), QStringLiteral("tcp")}) {
        const QByteArray l = link.toLatin1();
        QTest::addRow("%s table section refused", l.data())
                << link << table << 48 << int(SimRtu::Refuse) << 1
                << QStringList{"Command Error reply in Writing Section #1"} << 1;
        QTest::addRow("%s table section silent", l.data())
                << link << table << 48 << int(SimRtu::Silence) << 1
                << QStringList{"Error in Writing Section #1.  Error=E04: Port timeout."} << 1;
        QTest::addRow("%s firmware section refused", l.data())
                << link << flash << 47 << int(SimRtu::Refuse) << 1
                << QStringList{"Command Error reply in Flashing Section #1"} << 1;
        QTest::addRow("%s firmware bad checksum", l.data())
                << link << flash << 47 << int(SimRtu::BadChecksum) << 1
                << QStringList{"Error in Flashing Section #1.  Reply Error=E07: Framing error."} << 1;
        QTest::addRow("%s firmware wrong command", l.data())
                << link << flash << 47 << int(SimRtu::WrongCommand) << 1
                << QStringList{"Error in Flashing Section #1.  Reply Error=E13: Read failed."} << 1;
        // Two refusals are needed, since after one the job succeeds with its other sub-code, as
        // diagnosticsFallback() shows. No section may be written afterwards.
        QTest::addRow("%s diagnostics refused", l.data())
                << link << table << 27 << int(SimRtu::Refuse) << 2
                << QStringList{"Setting Device to Diagnostics Mode1 returned unsuccessfull.",
                               "Your device may be polling from Host",
                               "Host or Master must disconnect from device to update database.!"} << 0;
        QTest::addRow("%s diagnostics silent", l.data())
                << link << table << 27 << int(SimRtu::Silence) << 2
                << QStringList{"Error in setting Device to Diagnostics Mode!  Error=E04: Port timeout."} << 0;
        QTest::addRow("%s EEPROM refused", l.data())
                << link << flash << 36 << int(SimRtu::Refuse) << 1
                << QStringList{"Setting Device to EEPROM Mode returned unsuccessfull.",
                               "Please contact with customer service center"} << 0;
        // A reply cut short ends in the same timeout as no reply at all.
        QTest::addRow("%s EEPROM short reply", l.data())
                << link << table << 36 << int(SimRtu::ShortReply) << 1
                << QStringList{"Error in setting Device to EEPROM Mode!  Error=E04: Port timeout."} << 0;
    }
    // Serial only, as command 44 is not sent over TCP. The refusal is itself a reply that arrived,
    // hence the error code E00 in the line.
    QTest::newRow("serial establishment refused")
            << QStringLiteral("serial") << table << 44 << int(SimRtu::Refuse) << 2
            << QStringList{"Error in connection establishment!  Error=E00: No error."} << 0;
    // The second try finds the line gone: the error of the last exchange.
    QTest::newRow("serial establishment dropped")
            << QStringLiteral("serial") << table << 44 << int(SimRtu::DropConnection) << 1
            << QStringList{"Error in connection establishment!  Error=E14: Write failed."} << 0;
}

void TestCpuDownloadJob::faults()
{
    QFETCH(QString, link);
    QFETCH(int, kind);
    QFETCH(int, command);
    QFETCH(int, fault);
    QFETCH(int, times);
    QFETCH(QStringList, lines);
    QFETCH(int, sectionWrites);
    makeJob(GCpuDownloadJob::Kind(kind), link);
    GFirmwareImage image;
    QCOMPARE(int(image.load(firmwareFile(65536))), int(GFirmwareImage::Accepted));
    m_job->setFirmware(image);
    m_rtu->setFault(quint8(command), SimRtu::Fault(fault), times);
    run();
    QVERIFY(m_failed);
    QVERIFY(!m_done);
    // Only the end of the log is compared, so the lines of the steps that succeeded before the
    // fault need not be listed in each row.
    QCOMPARE(m_lines.mid(m_lines.size() - lines.size()), lines);
    // Command 48 writes table sections, 47 firmware sections. A count of 1 shows that the job
    // neither repeated the failed section nor went on to the next; 0 that it stopped before
    // writing.
    QCOMPARE(m_rtu->received(kind == GCpuDownloadJob::FunctionTable ? 48 : 47), sectionWrites);
}

void TestCpuDownloadJob::linkFailures_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no serial port") << "serial" << ""
            << QStringList{"communication port is not specified. Please check your Connection Setting and try again."};
    QTest::newRow("serial port missing") << "serial" << "/nonexistent/tty"
            << QStringList{"Could not open port. Please check your Connection Setting and try again."};
    // "closed" is a marker, not a port name: linkFailures() replaces it with the number of a port
    // nobody listens on.
    QTest::newRow("TCP refused") << "tcp" << "closed"
            << QStringList{"Connection refused. Try again. Connecting ...",
                           "Connection Failed. Please check your Connection Setting and try again. Error=Connection refused"};
}

void TestCpuDownloadJob::linkFailures()
{
    QFETCH(QString, link);
    QFETCH(QString, port);
    QFETCH(QStringList, lines);
    makeJob(GCpuDownloadJob::FunctionTable, link);
    GSettingsSnapshot settings;
    // Lower case here, "serial" or "tcp", where makeJob() passes "Serial" or "TCP"; the expected
    // lines require the job to take either.
    settings.connectionType = link;
    settings.comPort = port;
    settings.ipAddress = QStringLiteral("127.0.0.1");
    if (port == QLatin1String("closed")) {
        // A port that was free a moment ago: nobody listens on it.
        QTcpServer probe;
        // Without a port number the system picks a free one. The probe is destroyed at the end of
        // this block, which closes the port before the job tries it.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        settings.portNo = QString::number(probe.serverPort());
    }
    // Replaces the working settings from makeJob(), whose server is still open; the empty command
    // list at the end shows that the job did not reach it.
    m_job->setSettings(settings);
    // The job tries a refused connection again after a pause; a short one keeps this row quick.
    m_job->setRefusedRetryDelay(50);
    run();
    QVERIFY(m_failed);
    QCOMPARE(m_step, 0);
    QCOMPARE(m_lines.mid(m_lines.size() - lines.size()), lines);
    QVERIFY(m_rtu->commandsReceived().isEmpty());
}

// Needs no display: a QCoreApplication is enough for the sockets and the serial port.
QTEST_GUILESS_MAIN(TestCpuDownloadJob)
#include "tst_cpudownloadjob.moc"
