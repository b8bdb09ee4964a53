// The device objects of the diagram: values by key, writes that mark a device
// changed, menus, captions, card channels, IED points, saves to the database
// and "Save As Model".
#include "modalcloser.h"
#include "modelfixture.h"

#include "cspointmodel.h"
#include "cssetuprow.h"
#include "gproitem.h"
#include "gports.h"
#include "gpointaccess.h"
#include "gvaluehelpers.h"

#include <QMenu>
#include <QPainter>
#include <QtTest>

namespace {

// Tests the diagram's devices against a fresh ModelSession, which init sets up as gGlobal with a
// database copy, an open project and services that record requests. make() turns a word such as
// "cardAI4" into a device; the tests then write by key, activate menu entries, draw, or save
// through saveInDiagram. They judge the outcome by the device's changed flag, the recorded
// requests, pixels or database rows. A card's channels are points of the project's pool and not
// its own, so devices must be gone before cleanup ends the session.
QStringList menuOf(GMeta *item)
{
    QMenu menu;
    item->buildContextMenu(&menu);
    QStringList entries;
    for (QAction *a : menu.actions())
        entries << (a->isSeparator() ? QStringLiteral("|") : QStringLiteral("%1 %2").arg(a->data().toInt()).arg(a->text()));
    return entries;
}

// The white ground lets a test count dark pixels as ink. Drawing also sets the item's screenRect,
// and hitTests() needs a drawing before an item can be hit, so some callers ignore the image that
// is returned.
QImage drawn(GMeta *item, QSize size = QSize(700, 400))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    item->draw(&p, 0, 0);
    return image;
}

} // namespace

namespace {

// Saves devices through a diagram window's save, the program's one save
// path, for project 1; the caller keeps the devices.
bool saveInDiagram(const QList<GMeta *> &devices)
{
    GGraphView view(nullptr, "GGraphView");
    auto *graph = new GGraph;
    graph->setGraphView(&view);
    view.setGraph(graph);
    graph->items = devices;
    // The id is put back after the save, so a test that works under another project id is not
    // disturbed.
    const int previous = gGlobal->currentProjectId;
    gGlobal->currentProjectId = 1;
    const bool saved = view.saveProject();
    gGlobal->currentProjectId = previous;
    // The list is emptied whether the save worked or not, before the view goes out of scope, so
    // the graph no longer refers to devices that the caller will delete.
    graph->items.clear();
    return saved;
}

} // namespace

// Each data row gets its own init and cleanup, so a row may change the database, the pool or the
// services without any effect on the next one.
class TstDevices : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModelSession> m_session;
    // The diagram for CPU cards whose ports are tested: a card built with it enters its ports in
    // items, which cpuPorts() counts.
    GGraph m_graph;
    std::unique_ptr<GCpuDevice> m_portOwner;   // the card of a port made by make()
    std::unique_ptr<GMeta> make(const QString &what);

private Q_SLOTS:
    void init()
    {
        m_session = std::make_unique<ModelSession>();
        // isOpen() is true only when the database was connected and the row of project 1 was
        // inserted, so a session that is only half set up stops the test here.
        QVERIFY(m_session->isOpen());
    }
    void cleanup()
    {
        // This drops pointers and deletes nothing; the cards that the ports came from are gone by
        // now or go in the next step.
        m_graph.items.clear();
        m_portOwner.reset();
        // The session goes last because it takes gGlobal, the project and the pool points with it.
        m_session.reset();
    }

    // The expected conversions: blanks around a number are ignored, one letter makes the whole
    // text 0, and a double loses its fraction, so -3.9 gives -3 and not -4. Only an invalid value
    // gives a null string; an empty text gives an empty one.
    void valueHelpers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<QString>("asText");
        QTest::addColumn<bool>("textIsNull");
        QTest::newRow("int") << QVariant(-7) << -7 << "-7" << false;
        QTest::newRow("text with blanks") << QVariant(" 12 ") << 12 << " 12 " << false;
        QTest::newRow("text with a letter") << QVariant("12a") << 0 << "12a" << false;
        QTest::newRow("empty text") << QVariant("") << 0 << "" << false;
        QTest::newRow("double cut toward zero") << QVariant(-3.9) << -3 << "-3.9" << false;
        QTest::newRow("bool") << QVariant(true) << 1 << "true" << false;
        QTest::newRow("invalid") << QVariant() << 0 << "" << true;
    }

    void valueHelpers()
    {
        QFETCH(QVariant, value);
        // 99 and "old" appear in no row, so a helper that leaves its target alone when it cannot
        // convert would be noticed.
        int i = 99;
        QString s = QStringLiteral("old");
        variantToInt(&i, value);
        variantToString(&s, value);
        QTEST(i, "asInt");
        QTEST(s, "asText");
        QTEST(s.isNull(), "textIsNull");
        // Even a null string becomes a valid variant. An invalid one is what getProperty gives for
        // an unknown key, so the two must stay apart.
        QVERIFY(stringToVariant(QString()).isValid());
        QCOMPARE(intToVariant(-5).typeId(), int(QMetaType::Int));
    }

    // Reading and writing by key: the device, the key, the value written, the
    // result, and the value read back.
    void properties_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QVariant>("readBack");

        QTest::newRow("rack name") << "rack" << "Name" << QVariant("North") << true << QVariant("North");
        QTest::newRow("rack parameter from a spin box") << "rack" << "ChatterTime" << QVariant(12) << true << QVariant("12");
        // The rack keeps its parameters as text. The number 10 equals the stored "10", so nothing
        // is written and the device is not marked.
        QTest::newRow("rack parameter unchanged as int") << "rack" << "ChatterTime" << QVariant(10) << false << QVariant("10");
        QTest::newRow("rack model id from text") << "rack" << "ModelId" << QVariant("12") << true << QVariant(12);
        // Keys are compared with their letter case: "stationname" does not find StationName.
        QTest::newRow("rack key in other case") << "rack" << "stationname" << QVariant("X") << false << QVariant();
        QTest::newRow("card settings") << "card" << "ConfigParam2" << QVariant("1@2") << true << QVariant("1@2");
        QTest::newRow("card unknown key") << "card" << "ConnectionType" << QVariant("DO8") << false << QVariant();
        // An invalid variant is refused and does not clear the field; "DI8" is the name that
        // Make::card gave.
        QTest::newRow("card invalid value") << "card" << "Name" << QVariant() << false << QVariant("DI8");
        QTest::newRow("ied address") << "ied" << "Address" << QVariant(5) << true << QVariant(5);
        QTest::newRow("ied address from text") << "ied" << "Address" << QVariant(" 7 ") << true << QVariant(7);
        QTest::newRow("ied same value") << "ied" << "ComPort" << QVariant(2) << false << QVariant(2);
        // "abc" converts to 0, which the field already holds, so the write counts as no change and
        // not as an error.
        QTest::newRow("ied model id abc") << "ied" << "ModelId" << QVariant("abc") << false << QVariant(0);
        QTest::newRow("meter scan time") << "meter" << "ScanTime2" << QVariant(9) << true << QVariant(9);
        QTest::newRow("cpu parameter") << "cpu" << "MaxFrameSize" << QVariant(250) << true << QVariant("250");
        QTest::newRow("cpu key as stored") << "cpu" << "AutoFrozenTiem" << QVariant("3") << true << QVariant("3");
        QTest::newRow("cpu unknown key") << "cpu" << "Category" << QVariant("8") << false << QVariant();
        // The number is part of the key: socket 2 reads and writes S2PortNo in the record of its
        // card.
        QTest::newRow("socket writes the card") << "socket2" << "S2PortNo" << QVariant(2404) << true << QVariant("2404");
        QTest::newRow("power supply") << "ps" << "Description" << QVariant("24 V") << true << QVariant("24 V");
        QTest::newRow("charger model id") << "charger" << "ModelId" << QVariant("12") << true << QVariant(12);
        QTest::newRow("modem unknown key") << "modem" << "ConfigParam1" << QVariant(3) << false << QVariant();
    }

    // One body serves all kinds of device. setProperty reports whether something was really
    // changed, and the changed flag must say the same, since the next save goes by it.
    void properties()
    {
        QFETCH(QString, device);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, written);
        std::unique_ptr<GMeta> item = make(device);
        // A socket has no record of its own. Its write lands in the CPU card, so the card's flag
        // is the one to look at.
        GDevice *changedOwner = device.startsWith(QLatin1String("socket"))
                ? static_cast<GDevice *>(static_cast<GCpuPort *>(item.get())->cpu())
                : static_cast<GDevice *>(item.get());
        QCOMPARE(item->setProperty(key, value), written);
        QCOMPARE(changedOwner->changed, written);
        QTEST(item->getProperty(key), "readBack");
    }

    void cpuFields()
    {
        CsCpuDeviceRecord record;
        // A null record is allowed: reading gives an invalid variant and writing gives false.
        QVERIFY(!getCpuRecordField(nullptr, QStringLiteral("Name")).isValid());
        QVERIFY(!setCpuRecordField(nullptr, QStringLiteral("Name"), QStringLiteral("x")));
        QCOMPARE(getCpuRecordField(&record, QStringLiteral("S3PortNo")), QVariant(QStringLiteral("30003")));
        for (const QString &key : CsCpuParameters::parameterKeys()) {
            // The value is made from the key, so a key that is written to one field and read from
            // another does not pass.
            QVERIFY(setCpuRecordField(&record, key, key + QStringLiteral("!")));
            QCOMPARE(getCpuRecordField(&record, key).toString(), key + QStringLiteral("!"));
        }
        // Here true means that the key is known, even though the text is no number and is stored
        // as 0. This differs from a device's setProperty, which returns false when the value stays
        // the same.
        QVERIFY(setCpuRecordField(&record, QStringLiteral("ModelId"), QStringLiteral("x")));
        QCOMPARE(record.ModelId, 0);
        QVERIFY(!setCpuRecordField(&record, QStringLiteral("maxframesize"), 1));
    }

    // Entries are written as menuOf() builds them, the number and then the text, with "|" for a
    // separator. The numbers belong to the kind of device: 3 is "Save As Model" on a card but
    // "Print Structure" on a rack, and "Find Model" is 4 on most but 7 on a CPU. menuActivated()
    // takes these numbers, so they must agree with it.
    void menus_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("entries");
        const QStringList tail = {"|", "3 Save As Model", "|", "4 Find Model"};
        QTest::newRow("rack") << "rack" << QStringList{"2 Delete Device", "3 Print Structure", "|", "1 Save As Model", "|", "4 Find Model"};
        QTest::newRow("DI card") << "card" << QStringList{"1 Configuration", "2 Delete Card"} + tail;
        QTest::newRow("AI4 card") << "cardAI4" << QStringList{"1 Configuration", "2 Delete Card"} + tail;
        // An AC card differs from the other I/O cards by entry 5, the download, which stands
        // between the configuration and the deletion.
        QTest::newRow("AC card") << "cardACV8" << QStringList{"1 Configuration", "5 Download Configuration", "2 Delete Card"} + tail;
        QTest::newRow("ied") << "ied" << QStringList{"1 Configuration", "2 Delete Device"} + tail;
        QTest::newRow("meter") << "meter" << QStringList{"1 Configuration", "5 Download", "6 Sync With PC Time", "|", "2 Delete Device",
                                                          "3 Save As Model", "|", "4 Find Model"};
        QTest::newRow("cpu") << "cpu" << QStringList{"1 Configuration", "4 Download", "5 Download Function Table", "|", "2 Delete CPU",
                                                      "3 Save As Model", "|", "7 Find Model"};
        QTest::newRow("power supply") << "ps" << QStringList{"1 Configuration", "2 Delete Card"} + tail;
        QTest::newRow("modem") << "modem" << QStringList{"1 Configuration", "2 Delete Card"} + tail;
        // Ports add no entries of their own.
        QTest::newRow("com port") << "com" << QStringList{};
        QTest::newRow("socket") << "socket2" << QStringList{};
    }

    void menus()
    {
        QFETCH(QString, device);
        std::unique_ptr<GMeta> item = make(device);
        QTEST(menuOf(item.get()), "entries");
    }

    // Menu entries and openConfigDialog() end in calls of the recording services. They are all
    // appended to one list, so the comparison at the end checks the order and also that nothing
    // else was asked for.
    void menuServices()
    {
        RecordingServices &services = m_session->services;
        std::unique_ptr<GMeta> cpu = make(QStringLiteral("cpu"));
        cpu->menuActivated(4);
        cpu->menuActivated(5);
        cpu->menuActivated(7);
        // The CPU was built without any ids, so the search is asked for with three zeros.
        QCOMPARE(services.found, (QList<int>{0, 0, 0}));
        cpu->menuActivated(1);   // cancelled dialog: nothing changes
        QVERIFY(!static_cast<GDevice *>(cpu.get())->changed);
        QCOMPARE(services.modifiedCalls, 0);
        // From here on the dialogs count as accepted. Only then may the CPU be marked as changed
        // and the project as modified, which happens once for the second of the two "cpu" dialogs.
        services.acceptDialogs = true;
        cpu->openConfigDialog();
        QVERIFY(static_cast<GDevice *>(cpu.get())->changed);
        QCOMPARE(services.modifiedCalls, 1);

        std::unique_ptr<GMeta> meter = make(QStringLiteral("meter"));
        meter->menuActivated(5);
        meter->menuActivated(6);
        meter->openConfigDialog();
        std::unique_ptr<GMeta> ac = make(QStringLiteral("cardACV8"));
        ac->menuActivated(5);
        ac->openConfigDialog();
        std::unique_ptr<GMeta> di = make(QStringLiteral("card"));
        di->menuActivated(5);   // no download for an I/O card
        std::unique_ptr<GMeta> ps = make(QStringLiteral("ps"));
        // A power supply offers "Configuration" in its menu but opens no dialog, neither from the
        // menu nor directly. That is why nothing follows "card" in the list below.
        ps->menuActivated(1);
        ps->openConfigDialog();
        QCOMPARE(services.dialogs, (QStringList{"download", "functiontable1", "cpu", "cpu", "pmdownload", "pmsync", "meter",
                                                "acdownload", "card"}));
        QVERIFY(!static_cast<GDevice *>(ps.get())->changed);
    }

    // The speed is a code and not a number of bauds: "0" gives 300, "5" gives 9600 and "7" gives
    // 38400. An unknown code leaves the place empty. For the stop bits "0" gives 1, while "1" and
    // even "x" give 2.
    void comCaption_data()
    {
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("caption");
        QTest::newRow("9600, one stop bit") << "5" << "0" << "RS485 (9600,n,8,1)";
        QTest::newRow("unknown speed") << "9" << "0" << "RS485 (,n,8,1)";
        QTest::newRow("two stop bits") << "0" << "1" << "RS485 (300,n,8,2)";
        QTest::newRow("38400") << "7" << "x" << "RS485 (38400,n,8,2)";
    }

    void comCaption()
    {
        QFETCH(QString, baud);
        QFETCH(QString, stop);
        std::unique_ptr<GCpuDevice> cpu(Make::cpu(&m_graph));
        // The record is changed directly, without setProperty. The caption must follow all the
        // same, as it is put together from the record when asked for.
        cpu->getRecord()->IedBaudrate = baud;
        cpu->getRecord()->IedStopBit = stop;
        QTEST(cpu->comPort->lineCaption(), "caption");
    }

    void socketTexts()
    {
        std::unique_ptr<GCpuDevice> cpu(Make::cpu(&m_graph));
        QCOMPARE(cpu->sockets.size(), 4);
        // Sockets count from 0, and the index is the digit in the record's field names: the third
        // socket goes with S2Protocol and S2PortNo.
        GSocket *socket = cpu->sockets.at(2);
        QCOMPARE(socket->index, 2);
        cpu->getRecord()->S2Protocol = QStringLiteral("3");
        cpu->getRecord()->S2PortNo = QStringLiteral("2404");
        // A protocol code without a name, here "3", is shown as it is stored, while "2" becomes
        // "UDP".
        QCOMPARE(socket->protocolText(), QStringLiteral("3"));
        QCOMPARE(socket->portText(), QStringLiteral("2404"));
        cpu->getRecord()->S2Protocol = QStringLiteral("2");
        QCOMPARE(socket->protocolText(), QStringLiteral("UDP"));
        QCOMPARE(cpu->sockets.at(0)->protocolText(), QStringLiteral("TCP Server"));
        GProObject object;
        socket->setupProperties(&object);
        // The property list made for a socket has the card as its target, so an edit there reaches
        // the card's record and its changed flag.
        QCOMPARE(object.target(), cpu.get());
        QCOMPARE(object.getValue(QStringLiteral("S2PortNo")).toString(), QStringLiteral("2404"));
    }

    // The connection text decides the ports: with a LAN there are 6, without one there is only 1.
    // The match depends on letter case, so "1lan-2com" gives none. The category is looked at
    // separately: "4" is DNP3.0, and the rows with "8" and "9" are both treated as IEC.
    void cpuPorts_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("ports");
        QTest::addColumn<QString>("section");
        QTest::newRow("LAN and serial") << "1LAN-2Com" << "4" << 6 << "csCpuDeviceProperty_DNP";
        QTest::newRow("serial only") << "0LAN-2Com" << "4" << 1 << "csCpuDeviceProperty_DNP";
        QTest::newRow("letter case counts") << "1lan-2com" << "8" << 0 << "csCpuDeviceProperty_IEC";
        QTest::newRow("other category is IEC") << "1LAN-2Com" << "9" << 6 << "csCpuDeviceProperty_IEC";
    }

    void cpuPorts()
    {
        QFETCH(QString, connection);
        QFETCH(QString, category);
        std::unique_ptr<GCpuDevice> cpu(Make::cpu(&m_graph, category, connection));
        // The constructor itself enters the ports in the diagram it is given. The count is right
        // only because items is empty when a row starts.
        QTEST(int(m_graph.items.size()), "ports");
        QCOMPARE(cpu->portItems(), m_graph.items);
        if (!m_graph.items.isEmpty())
            QCOMPARE(m_graph.items.first()->typeId(), int(GMeta::PortType));
        GProObject object;
        cpu->setupProperties(&object);
        QVERIFY(object.count() > 0);
        QCOMPARE(cpu->tipText(), category == QLatin1String("4") ? QStringLiteral("This is a DNP3.0 CPU Card")
                                                                 : QStringLiteral("This is a IEC101/104 CPU Card"));
        // Built from id 0 and without a connection text, the card has no ports.
        std::unique_ptr<GCpuDevice> bare(new GCpuDevice(0));
        QVERIFY(bare->portItems().isEmpty());
    }

    // Slots count from 0 and captions from 1, so slot 2 reads "IO #3" and modem slot 0 reads
    // "MDM#1". A modem with slot -1 is in no numbered slot and shows its plain name.
    void captions_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("caption");
        QTest::newRow("card in slot 2") << "card" << "IO #3";
        QTest::newRow("modem in slot 0") << "modem0" << "MDM#1";
        QTest::newRow("modem in the modem box") << "modem-1" << "Modem";
        QTest::newRow("power supply") << "ps" << "Power Supply";
        QTest::newRow("charger") << "charger" << "Charger";
        QTest::newRow("cpu") << "cpu" << "CPU";
    }

    // The caption stands in the band that starts 264.6 below the top.
    void captions()
    {
        QFETCH(QString, device);
        QFETCH(QString, caption);
        std::unique_ptr<GMeta> item = make(device);
        auto *d = static_cast<GDevice *>(item.get());
        // The fraction tests the rounding: 10.7 must be cut to 10 and not rounded to 11.
        d->x = 10.7;
        d->y = 5;
        QImage withCaption = drawn(item.get());
        QCOMPARE(d->screenRect.left(), 10);
        QCOMPARE(d->screenRect.width(), int(d->w));
        // The reference holds nothing but the caption, drawn with the same function in the box
        // where it is expected: the top is int(5 + 264.6) = 269 and the height 36.
        QImage reference(withCaption.size(), QImage::Format_RGB32);
        reference.fill(Qt::white);
        QPainter p(&reference);
        GDevice::drawFittedText(&p, QRect(10, int(5 + 264.6), int(d->w), 36), Qt::AlignCenter | Qt::TextWordWrap,
                                caption);
        p.end();
        // Every dark pixel of the reference caption is dark in the drawing.
        int inked = 0;
        // The comparison goes one way only, because the device may also draw its picture and
        // border there. Dark in the reference means below 100, but the drawing has up to 200, so
        // that slight differences at the edges of letters do not count.
        for (int y = 270; y < 305; ++y)
            for (int x = 10; x < 10 + int(d->w); ++x)
                if (qGray(reference.pixel(x, y)) < 100) {
                    ++inked;
                    QVERIFY(qGray(withCaption.pixel(x, y)) < 200);
                }
        // Without some ink in the reference the loops would have compared nothing and passed.
        QVERIFY(inked > 10);
    }

    // A caption too wide for its box is drawn smaller, within the box.
    void fittedCaptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("fits") << "IO #3" << 49;
        QTest::newRow("one long word") << "MDM#12345" << 49;
        QTest::newRow("two words") << QString::fromUtf8("کنتور بیرونی") << 30;
        QTest::newRow("narrow box") << "Power Meter # 7" << 29;
    }

    void fittedCaptions()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        // The image is much larger than the box, so text that runs over lands on white pixels and
        // is found, and is not cut off by the edge of the image.
        QImage image(200, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(Qt::black);
        const QRect box(50, 10, width, 40);
        GDevice::drawFittedText(&p, box, Qt::AlignCenter | Qt::TextWordWrap, text);
        p.end();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) {
                    ++inked;
                    QVERIFY2(box.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
        // Text shrunk until it vanished would also stay within the box, so some ink is required.
        QVERIFY(inked > 10);
    }

    // A hit needs a point inside the drawn outline. With x = 100 and a width of 49 the border
    // columns are 100 and 148; both miss, and 101 hits. The last argument does not widen the
    // outline in these cases.
    void hitTests()
    {
        std::unique_ptr<GMeta> card = make(QStringLiteral("card"));
        QVERIFY(!card->hitTest(30, 30, 3.0));   // never drawn
        auto *d = static_cast<GDevice *>(card.get());
        d->x = 100;
        d->y = 0;
        drawn(card.get());
        QVERIFY(card->hitTest(101, 1, 3.0));
        QVERIFY(!card->hitTest(100, 10, 3.0));      // on the border
        QVERIFY(!card->hitTest(148, 10, 3.0));      // right border (100 + 49 - 1)

        // A meter can be hit in two places: in the rack, from rackX and rackY, and outside it,
        // from x and y. (150, 100) lies in the first and (420, 360) in the second.
        std::unique_ptr<GPMDevice> meter(Make::meter());
        meter->x = 400;
        meter->y = 340;
        meter->rackX = 100;
        meter->rackY = 0;
        drawn(meter.get());
        QVERIFY(meter->hitTest(150, 100, 3));
        QVERIFY(meter->hitTest(420, 360, 3));
        // isRackOnly takes away the outer place and isExternal the one in the rack. Both work at
        // once, without drawing the meter again.
        meter->isRackOnly = true;
        QVERIFY(!meter->hitTest(420, 360, 3));
        meter->isRackOnly = false;
        meter->isExternal = true;
        QVERIFY(!meter->hitTest(150, 100, 3));
        QVERIFY(meter->hitTest(420, 360, 3));
    }

    void meterProperties()
    {
        std::unique_ptr<GPMDevice> meter(Make::meter());
        GProObject object;
        meter->setupProperties(&object);
        const int all = object.count();
        // The list is emptied so that the second count holds only what the second call adds.
        object.clear();
        meter->isRackOnly = true;
        meter->setupProperties(&object);
        QCOMPARE(object.count(), all - 4);
        // The count alone could hide that other properties were dropped, so the four that must be
        // missing are looked for by name.
        for (int i = 0; i < object.count(); ++i)
            QVERIFY(!QStringList({"ScanTime1", "ScanTime2", "DeviceType", "ComPort"}).contains(object.at(i)->key()));
    }

    // The card's channels are the pool points of its kind and slot.
    void cardChannels_data()
    {
        // The first pool point is the slot times a step that depends on the kind: 4 for the AI and
        // AO kinds, 8 for DO and ACC. Slot 2 gives 2 * 4 = 8 for an ACI8, and slot 3 gives 3 * 8 =
        // 24 for an ACC8. The step does not follow the number of channels: a DO5 uses 5 of its 8
        // points, and an ACV12 in slot 13 runs from 52 to 63, over the points of the two slots
        // after it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("ACI8 in slot 2") << "ACI8" << 2 << 8 << 8;
        QTest::newRow("ACC8 in slot 3") << "ACC8" << 3 << 24 << 8;
        QTest::newRow("DO5 in slot 1") << "DO5" << 1 << 8 << 5;
        QTest::newRow("ACV12 in slot 13") << "ACV12" << 13 << 52 << 12;
        QTest::newRow("AO4 in slot 15") << "AO4" << 15 << 60 << 4;
        QTest::newRow("unknown kind") << "XY9" << 1 << 0 << 0;
    }

    void cardChannels()
    {
        QFETCH(QString, kind);
        QFETCH(int, slot);
        QFETCH(int, first);
        QFETCH(int, count);
        std::unique_ptr<GCardDevice> card(Make::card(kind, slot));
        const QList<CsPoint *> channels = card->channels();
        QCOMPARE(channels.size(), count);
        // ProvPoint counts from 1 in the test's pool, so channel i of a card shows first + i + 1.
        for (int i = 0; i < count; ++i)
            QCOMPARE(getPointValue(channels.at(i), "ProvPoint").toString().toInt(), first + i + 1);
        // collectPoints() puts the same pointers into the record and makes no copies, so the lists
        // compare equal by address.
        card->collectPoints();
        QCOMPARE(card->getRecord()->points, channels);
        QCOMPARE(card->cardType(), kind);
        QCOMPARE(card->updatePoints(), count > 0);
    }

    // A card placed from the delivered library gives its channels the
    // model's factors: none reads 0 on the monitor.
    void libraryCardFactors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<double>>("factors");
        QTest::newRow("AI4") << "AI4" << QList<double>{1.0, 1.0, 1.0, 1.0};
        QTest::newRow("ACI8") << "ACI8" << QList<double>{2e-05, 2e-05, 2e-05, 2e-05, 2e-05, 0.002, 0.1, 0.1};
        QTest::newRow("ACV4") << "ACV4" << QList<double>{0.01, 0.01, 0.01, 0.01};
        QTest::newRow("ACC8") << "ACC8" << QList<double>(8, 1.0);
    }

    // The model is read from the database copy, and building the card writes its factors into the
    // pool points of slot 2. They are read back through channels(), the same points a project
    // would use.
    void libraryCardFactors()
    {
        QFETCH(QString, kind);
        QFETCH(QList<double>, factors);
        QSqlQuery find(*gGlobal->dbManager->getDatabase());
        // next() has to succeed as well, as a query without any result still counts as executed.
        QVERIFY(find.exec(QStringLiteral("select Id from CsModel where Name = '%1'").arg(kind)) && find.next());
        CsCardModelRecord model(kind);
        model.Category = QStringLiteral("2");
        QVERIFY(model.load(find.value(0).toInt(), *gGlobal->query));
        GCardDevice card(model, 2);
        QList<double> placed;
        for (CsPoint *point : card.channels())
            placed << getPointValue(point, "EngFactor").toDouble();
        QCOMPARE(placed, factors);
    }

    void cardFromModelAndDelete()
    {
        CsCardModelRecord model(QStringLiteral("AI4"));
        // Names are separated by "@", and an empty one keeps its place: the second channel has no
        // name and "Uc" stays third. The other text gives a factor and an offset for each channel,
        // so "4,-2" means factor 4 and offset -2 for the fourth.
        model.decodeConfigParam1(QStringLiteral("Ua@@Uc@Ud"));
        model.decodeConfigChsParam1(QStringLiteral("2,0.5@1,0@3,1@4,-2"));
        model.Id = 8;
        GCardDevice card(model, 1);
        QCOMPARE(card.getRecord()->ModelId, 8);
        // An AI4 in slot 1 covers the pool points 4 to 7, so ai[4] is its first channel and ai[7]
        // its last.
        QList<CsPointAiRecord *> &ai = m_session->project->freeAiPoints;
        QCOMPARE(ai[4]->ChannelName, QStringLiteral("Ua"));
        QCOMPARE(ai[5]->ChannelName, QString());
        QCOMPARE(ai[7]->EngOffset, -2.0);

        // Taking and putting back the slot data gives the channels unchanged.
        const QString data = card.takeSlotData();
        // The text holds the character 0x07 twelve times, three for each of the four channels.
        // Taking the data also resets the points, which the next lines check before it is put
        // back.
        QCOMPARE(data.count(QChar(0x07)), 12);
        QCOMPARE(ai[4]->ChannelName, QString());
        QCOMPARE(ai[4]->EngFactor, 1.0);
        card.putSlotData(data);
        QCOMPARE(ai[4]->ChannelName, QStringLiteral("Ua"));
        QCOMPARE(ai[4]->EngFactor, 2.0);
        QCOMPARE(ai[6]->EngOffset, 1.0);

        ai[4]->PointName = QStringLiteral("P");
        // Clearing covers the point's own name as well as what came from the model, and sets the
        // factor back to 1 and not to 0.
        card.clearSlotPoints();
        QCOMPARE(ai[4]->ChannelName, QString());
        QCOMPARE(ai[4]->PointName, QString());
        QCOMPARE(ai[4]->EngFactor, 1.0);
        QCOMPARE(ai[4]->EngOffset, 0.0);
        QCOMPARE(ai[8]->EngFactor, CsPointAiRecord().EngFactor);   // next slot untouched
    }

    // Building a device copies the model: the settings, the points as device records with their
    // SeqId, and the setup rows. The model's id becomes ModelId, and the device's own id stays 0
    // until a save gives it a row.
    void iedFromModel()
    {
        CsIedModelRecord model(QStringLiteral("PM3"));
        model.Id = 4;
        model.Name = QStringLiteral("Meter");
        model.Address = 12;
        model.ComPort = 4;
        model.ConfigParam2 = QStringLiteral("1@2");
        for (int i = 0; i < 3; ++i) {
            auto *point = new CsPointAiModelRecord;
            point->ChannelName = QStringLiteral("V%1").arg(i);
            point->SeqId = i + 1;
            model.aiPoints << point;
        }
        model.setupRows << new CsIedSetupModelRecord;
        GPMDevice meter(model);
        CsIedDeviceRecord *r = meter.getRecord();
        QCOMPARE(r->ModelId, 4);
        QCOMPARE(r->Address, 12);
        QCOMPARE(r->ComPort, 2);   // a device starts on port 2
        QCOMPARE(r->ConfigParam2, QStringLiteral("1@2"));
        QCOMPARE(r->aiPoints.size(), 3);
        QCOMPARE(static_cast<CsPointAiRecord *>(r->aiPoints.at(2))->ChannelName, QStringLiteral("V2"));
        QCOMPARE(static_cast<CsPointAiRecord *>(r->aiPoints.at(2))->SeqId, 3);
        QCOMPARE(r->setupRows.size(), 1);
        QCOMPARE(meter.rackX, 20.0);
        QCOMPARE(meter.deviceId(), 0);

        QList<CsPoint *> none;
        // The last argument decides whether anything is copied: with 1099 the list stays empty
        // although the model has three points.
        GIedDevice::copyModelPoints(&none, model.aiPoints, 1099);
        QVERIFY(none.isEmpty());
    }

    // A device made from a model is inserted at the next save, a loaded one
    // is written only when changed; the row loads back into a new object.
    void saveAndLoad()
    {
        QSqlQuery &query = *gGlobal->query;
        // Rows are counted against this number, so the test does not depend on what the copied
        // database already holds.
        const int before = DbRows(QStringLiteral("CsDevice"));
        std::unique_ptr<GCardDevice> card(Make::card(QStringLiteral("DO8"), 4));
        card->getRecord()->DeviceId = 11;
        card->setProperty(QStringLiteral("Name"), QStringLiteral("Breakers"));
        QVERIFY(saveInDiagram({card.get()}));
        QVERIFY(card->getRecord()->Id > 0);
        QVERIFY(!card->changed);
        // The constructor with an id reads the row back. A separate object is used so that the
        // values can only come from the database.
        GCardDevice loaded(card->getRecord()->Id);
        QCOMPARE(loaded.getRecord()->Name, QStringLiteral("Breakers"));
        QCOMPARE(loaded.slot(), 4);

        std::unique_ptr<GIedDevice> ied(Make::ied());
        // The point goes straight into the record without setting a flag; it is saved along with
        // the device.
        ied->getRecord()->aiPoints << new CsPointAiRecord;
        ied->setProperty(QStringLiteral("Address"), 3);
        QVERIFY(saveInDiagram({ied.get()}));
        GIedDevice iedLoaded(ied->deviceId());
        QCOMPARE(iedLoaded.getRecord()->Address, 3);
        QCOMPARE(iedLoaded.getRecord()->aiPoints.size(), 1);

        std::unique_ptr<GModemDevice> modem(Make::modem(6));
        // Nothing was set on the modem, yet it must be inserted, because a device without a row is
        // saved whatever its changed flag says.
        QVERIFY(saveInDiagram({modem.get()}));
        GModemDevice modemLoaded(modem->getRecord()->Id);
        QCOMPARE(modemLoaded.slot(), 6);

        std::unique_ptr<GCpuDevice> cpu(Make::cpu(nullptr));
        cpu->setProperty(QStringLiteral("SourceIpAddress"), QStringLiteral("10.0.0.2"));
        QVERIFY(saveInDiagram({cpu.get()}));
        GCpuDevice cpuLoaded(cpu->getRecord()->Id);
        QCOMPARE(cpuLoaded.getRecord()->SourceIpAddress, QStringLiteral("10.0.0.2"));
        QCOMPARE(DbRows(QStringLiteral("CsDevice")), before + 4);

        // Unchanged: no write; changed: one update.
        QVERIFY(saveInDiagram({&loaded}));
        QCOMPARE(DbRows(QStringLiteral("CsDevice")), before + 4);
        // setProperty marks the loaded card, which is what makes the following save write it.
        QVERIFY(loaded.setProperty(QStringLiteral("Description"), QStringLiteral("feeder")));
        QVERIFY(saveInDiagram({&loaded}));
        GCardDevice again(loaded.getRecord()->Id);
        QCOMPARE(again.getRecord()->Description, QStringLiteral("feeder"));
        Q_UNUSED(query);
    }

    // The picture of the device type, confined to the images folder.
    void picture_data()
    {
        QTest::addColumn<QString>("imagePath");
        QTest::addColumn<QSize>("size");
        QTest::newRow("the element's picture") << "system/card_di.png" << QSize(98, 637);
        QTest::newRow("no picture: the generic one") << "" << QSize(64, 64);
        // properties of this row depend on the copy made in picture(): the file exists and can be
        // read, so an empty size can only mean that its path was refused.
        QTest::newRow("a picture out of the images folder") << "../tmp/outside.png" << QSize(0, 0);
        QTest::newRow("a missing file") << "system/nothing.png" << QSize(0, 0);
    }

    void picture()
    {
        QFETCH(QString, imagePath);
        QVERIFY(QFile::copy(QStringLiteral("images/system/card_do.png"), QStringLiteral("tmp/outside.png")));
        QSqlQuery q(*gGlobal->database);
        // The path is changed in row 10 of CsElement, and the card is tied to that row by its
        // DeviceId, so loadImage() has to find the picture through the database.
        q.prepare(QStringLiteral("update CsElement set ImagePath = :path where Id = 10"));
        q.bindValue(QStringLiteral(":path"), imagePath);
        QVERIFY(q.exec());
        std::unique_ptr<GCardDevice> card(Make::card(QStringLiteral("DI8")));
        card->getRecord()->DeviceId = 10;
        card->loadImage();
        QTEST(card->image.size(), "size");
    }

    void saveRack()
    {
        std::unique_ptr<GRtuDevice> rack(Make::rack(QStringLiteral("RKB5D")));
        // The save stamps the rack with this version in a shorter form: the first dot stays and
        // the later ones go, so "2.1.7" becomes "2.17".
        gGlobal->projectVersion = QStringLiteral("2.1.7");
        QVERIFY(saveInDiagram({rack.get()}));
        const int id = rack->getRecord()->Id;
        QVERIFY(id > 0);
        QCOMPARE(rack->getRecord()->Version, QStringLiteral("2.17"));
        GRtuDevice loaded(id);
        QCOMPARE(loaded.subrackCode(), QStringLiteral("RKB5D"));
        QCOMPARE(loaded.slotCount(), 5);
        QCOMPARE(loaded.w, 1151.5);
        QCOMPARE(loaded.getRecord()->Version, QStringLiteral("2.17"));
        GProObject object;
        // The property list shows the version that is set now, "1.00", although the loaded record
        // still holds "2.17" from the save.
        gGlobal->projectVersion = QStringLiteral("1.0.0");
        loaded.setupProperties(&object);
        QCOMPARE(object.getValue(QStringLiteral("Version")).toString(), QStringLiteral("1.00"));
        QCOMPARE(rackVersionOf(QStringLiteral("1.2.3")), QStringLiteral("1.23"));
    }

    // Follows a device into the recording services and back: they keep what was handed over and
    // return nextModelId, and the device takes that id as its ModelId.
    void saveAsModel()
    {
        RecordingServices &services = m_session->services;
        std::unique_ptr<GIedDevice> ied(Make::ied(QStringLiteral("Relay 7")));
        CsIedDeviceRecord *r = ied->getRecord();
        r->DeviceId = 30;
        for (int i = 0; i < 3; ++i)
            r->aiPoints << new CsPointAiRecord;
        static_cast<CsPointAiRecord *>(r->aiPoints.at(1))->ChannelName = QStringLiteral("Ib");
        // The blanks around "Mode" are cut off when the names are joined, and the row without a
        // name is left out of both texts.
        const char *names[] = {" Mode ", "Ratio", "Reset", ""};
        for (int i = 0; i < 4; ++i) {
            auto *row = new CsIedSetupRecord;
            row->RegName = QLatin1String(names[i]);
            row->IedRegNum = 100 + i;
            row->IedRegValue = i;
            row->IedFuncCode = 1;
            r->setupRows << row;
        }

        // No model could be made: the device says so and stays as it was.
        ModalCloser closer;
        ied->saveAsModel();
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Please select a model for this device")});
        QVERIFY(!ied->changed);

        services.nextModelId = 77;
        ied->saveAsModel();
        QCOMPARE(services.lastKind, QStringLiteral("ied"));
        QCOMPARE(services.lastElementId, 30);
        QCOMPARE(services.lastName, QStringLiteral("Relay 7"));
        QCOMPARE(services.lastSetupNames, QStringLiteral("Mode@Ratio@Reset"));
        // Five numbers for each named row: the register, the value, the function code and two
        // zeros. The second row gives 101@1@1@0@0. The fourth row, 103, is missing because it has
        // no name.
        QCOMPARE(services.lastSetupNumbers, QStringLiteral("100@0@1@0@0@101@1@1@0@0@102@2@1@0@0"));
        QCOMPARE(r->ModelId, 77);
        QVERIFY(ied->changed);
        // One call only: the failed attempt before did not mark the project.
        QCOMPARE(services.modifiedCalls, 1);
        QSqlQuery q(*gGlobal->database);
        // These rows are written by the callback that the device hands over with its content; the
        // services run it with the new id. SeqId is the place in the list, counted from 1, and
        // points without a channel name are kept.
        QVERIFY(q.exec(QStringLiteral("select SeqId, ChannelName from CsPointAiModel where ModelId = 77 order by SeqId")));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        QCOMPARE(rows, (QStringList{"1:", "2:Ib", "3:"}));

        std::unique_ptr<GCardDevice> card(Make::card(QStringLiteral("AI4"), 0));
        // The card is in slot 0, so pool point 1 is its second channel. Changing the pool is
        // enough, since the card reads its channels from there when the model is made.
        m_session->project->freeAiPoints[1]->ChannelName = QStringLiteral("Ub");
        m_session->project->freeAiPoints[1]->EngFactor = 2.5;
        card->saveAsModel();
        QCOMPARE(services.lastChannels, QStringLiteral("-@Ub@-@-"));   // the model's names were "-"
        // The second part between "@" belongs to that channel, and its first part before the comma
        // is the factor.
        QCOMPARE(services.lastFactors.section(QLatin1Char('@'), 1, 1).section(QLatin1Char(','), 0, 0), QStringLiteral("2.5"));

        std::unique_ptr<GRtuDevice> rack(Make::rack(QStringLiteral("RKB8")));
        rack->getRecord()->StationName = QStringLiteral("EAST");
        // On a rack, entry 1 is "Save As Model".
        rack->menuActivated(1);
        QCOMPARE(services.lastStation, QStringLiteral("EAST"));
        QCOMPARE(rack->getRecord()->ModelId, 77);
    }

    // A name holding "@" cannot be kept in a model's "@"-joined names: the
    // model is not made and the user is told which name.
    void saveAsModelRefusesAt_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("IED setup register") << "ied";
        QTest::newRow("card channel") << "card";
    }
    void saveAsModelRefusesAt()
    {
        QFETCH(QString, device);
        RecordingServices &services = m_session->services;
        // The services would give out 78, so a ModelId that stays 0 shows that the device stopped
        // by itself.
        services.nextModelId = 78;
        ModalCloser closer;
        if (device == QLatin1String("ied")) {
            std::unique_ptr<GIedDevice> ied(Make::ied());
            // The bad name stands between two good ones, so the check must go through all the
            // rows, and the message has to name the right one.
            for (const char *name : {"Mode", "Ratio@CT", "Baud"}) {
                auto *row = new CsIedSetupRecord;
                row->RegName = QLatin1String(name);
                row->IedFuncCode = 1;
                ied->getRecord()->setupRows << row;
            }
            ied->saveAsModel();
            QCOMPARE(ied->getRecord()->ModelId, 0);
            QVERIFY(!ied->changed);
        } else {
            std::unique_ptr<GCardDevice> card(Make::card(QStringLiteral("DI8"), 0));
            m_session->project->freeDiPoints[2]->ChannelName = QStringLiteral("Ratio@CT");
            card->saveAsModel();
            QCOMPARE(card->getRecord()->ModelId, 0);
        }
        // The refusal comes before the services are called at all, so no half-made model can be
        // left behind.
        QCOMPARE(services.lastKind, QString());
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().contains(QLatin1String("\"Ratio@CT\"")), qPrintable(closer.texts.first()));
    }

private:
    // A query that fails gives -1, which cannot be taken for an empty table. SQL does not let a
    // table name be bound as a value, so it is joined to the text; the callers pass fixed names.
    static int DbRows(const QString &table)
    {
        QSqlQuery q(*gGlobal->database);
        return q.exec(QStringLiteral("select count(*) from ") + table) && q.next() ? q.value(0).toInt() : -1;
    }
};

// Builds the device that a data row names. The exact words are tested before the prefixes: "card"
// is a DI8 in slot 2, while "cardAI4" takes the kind from the rest of the word, and "modem" means
// slot 2, while "modem0" and "modem-1" carry their slot. A word that is not known gives null.
std::unique_ptr<GMeta> TstDevices::make(const QString &what)
{
    if (what == QLatin1String("rack")) return std::unique_ptr<GMeta>(Make::rack(QStringLiteral("RKB8")));
    if (what == QLatin1String("card")) return std::unique_ptr<GMeta>(Make::card(QStringLiteral("DI8"), 2));
    if (what.startsWith(QLatin1String("card"))) return std::unique_ptr<GMeta>(Make::card(what.mid(4), 2));
    if (what == QLatin1String("ied")) return std::unique_ptr<GMeta>(Make::ied());
    if (what == QLatin1String("meter")) return std::unique_ptr<GMeta>(Make::meter());
    if (what == QLatin1String("cpu")) return std::unique_ptr<GMeta>(Make::cpu(nullptr));
    if (what == QLatin1String("ps")) return std::unique_ptr<GMeta>(Make::powerSupply());
    if (what == QLatin1String("charger")) return std::unique_ptr<GMeta>(Make::charger());
    if (what == QLatin1String("modem")) return std::unique_ptr<GMeta>(Make::modem(2));
    if (what.startsWith(QLatin1String("modem"))) return std::unique_ptr<GMeta>(Make::modem(what.mid(5).toInt()));
    if (what == QLatin1String("com") || what.startsWith(QLatin1String("socket"))) {
        // A port lives with its card: the card stays until the test ends, and
        // the port is handed over to the caller.
        GGraph diagram;
        // The card made by an earlier call is deleted here, so only the port from the latest call
        // still has its card.
        m_portOwner.reset(Make::cpu(&diagram));
        if (what == QLatin1String("com")) {
            GMeta *port = m_portOwner->comPort;
            // The card must forget the port, or it would be deleted twice, by the card and by the
            // caller.
            m_portOwner->comPort = nullptr;
            return std::unique_ptr<GMeta>(port);
        }
        // takeAt() removes the socket from the card's list for the same reason. "socket2" takes
        // the entry at index 2, and the later ones move up, but each socket keeps its own index.
        GSocket *socket = m_portOwner->sockets.takeAt(what.mid(6).toInt());
        return std::unique_ptr<GMeta>(socket);
    }
    return nullptr;
}

QTEST_MAIN(TstDevices)
#include "tst_devices.moc"
