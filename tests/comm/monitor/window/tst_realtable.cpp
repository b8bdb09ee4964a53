// The real-time point tables: rows from the used pool points, the source
// references in both forms, the copied source columns, the colours and the
// live values.

#include "gcommservices.h"
#include "gdomanualcommanddlg.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "grealtable.h"

#include "cspoint.h"
#include "csieddevicerecord.h"
#include "csprojectrecord.h"

#include "globalsession.h"
#include "modalcloser.h"

#include <QtTest>

#include <memory>

namespace {

// The rack's IEDs as the main window would give them.
class IedServices : public GCommServices
{
public:
    // A reference counts this list from 1, so "2i7" means the seventh point of the second entry.
    // An entry may be null.
    QList<CsIedDeviceRecord *> ieds;
    QList<CsIedDeviceRecord *> rackIeds() override { return ieds; }
};

} // namespace

// The project and the services are built once and shared by the tests. init() empties the AI, DI
// and ACC references, so a test sets just those it needs; anything else it changes in the project
// it has to put back itself.
class TestRealTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void rowsFromUsedPoints();
    void references_data();
    void references();
    void sourceSwitchAndMissing();
    void values();
    void manualCommandOfOutput_data();
    void manualCommandOfOutput();

private:
    // The index counts the pool from 0 while the reference text counts channels from 1:
    // setReference(0, "5") makes point 0 take its data from freeAiPoints[4].
    void setReference(int aiIndex, const QString &reference);

    std::unique_ptr<GlobalSession> m_session;
    // Installed by address, so it has to be uninstalled before this object goes away.
    IedServices m_services;
    CsIedDeviceRecord *m_ied = nullptr;
};

void TestRealTable::initTestCase()
{
    m_session = std::make_unique<GlobalSession>();
    QVERIFY(m_session->isValid());
    auto *project = new CsProjectRecord;
    // 128 points of each kind give the tests room on both sides of the 64 limit that the ACC table
    // applies.
    for (int i = 0; i < 128; ++i) {
        auto *ai = new CsPointAiRecord;
        ai->SeqId = i;
        ai->ChannelName = QStringLiteral("AI %1").arg(i + 1);
        ai->EngFactor = 0.5;
        // The offset equals the pool index, so a copied offset tells which point it was copied
        // from. The gain is the same everywhere and cannot tell that.
        ai->EngOffset = i;
        project->freeAiPoints << ai;
        auto *di = new CsPointDiRecord;
        di->SeqId = i;
        di->ChannelName = QStringLiteral("DI %1").arg(i + 1);
        project->freeDiPoints << di;
        auto *acc = new CsPointAccRecord;
        acc->SeqId = i;
        acc->ChannelName = QStringLiteral("ACC %1").arg(i + 1);
        acc->EngFactor = 2;
        project->freeAccPoints << acc;
        auto *d = new CsPointDoRecord;
        d->SeqId = i;
        d->ChannelName = QStringLiteral("DO %1").arg(i + 1);
        project->freeDoPoints << d;
    }
    gGlobal->currentProject = project;
    m_ied = new CsIedDeviceRecord;
    for (int i = 0; i < 7; ++i) {
        auto *di = new CsPointDiRecord;
        // Point 6, counted from 1, has no name. The reference "2i6" relies on this gap.
        di->ChannelName = i == 5 ? QString() : QStringLiteral("IED DI %1").arg(i + 1);
        m_ied->diPoints << di;
    }
    // The null takes the first place, which makes m_ied number 2 and leaves number 3 without an
    // entry.
    m_services.ieds = {nullptr, m_ied};
    GCommServices::install(&m_services);
}

void TestRealTable::cleanupTestCase()
{
    // Uninstalled first, while both the services and the session still exist.
    GCommServices::install(nullptr);
    m_session.reset();
}

// A point with a reference becomes a row, so one left over from an earlier test would change the
// row counts. DO points are not cleared here; the test that uses one clears it.
void TestRealTable::init()
{
    for (CsPointAiRecord *ai : gGlobal->currentProject->freeAiPoints)
        ai->ProvPoint.clear();
    for (CsPointDiRecord *di : gGlobal->currentProject->freeDiPoints)
        di->ProvPoint.clear();
    for (CsPointAccRecord *acc : gGlobal->currentProject->freeAccPoints)
        acc->ProvPoint.clear();
}

void TestRealTable::setReference(int aiIndex, const QString &reference)
{
    gGlobal->currentProject->freeAiPoints[aiIndex]->ProvPoint = reference;
}

void TestRealTable::rowsFromUsedPoints()
{
    setReference(0, QStringLiteral("1"));
    setReference(3, QStringLiteral("2"));
    setReference(7, QStringLiteral("3"));
    GRealTable table(nullptr, "table_ai");
    table.loadTable(QStringLiteral("realAi_DNP"), 0);
    // The used points are packed together: pool indices 0, 3 and 7 become rows 0, 1 and 2. Column
    // 0 keeps the number counted from 0, hence "3" in row 1.
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.text(1, 0), QStringLiteral("3"));
    QCOMPARE(table.horizontalHeaderItem(2)->text(), QStringLiteral("Channel Name"));
    // An ACC table scans the first 64 pool points only.
    for (int i = 60; i < 70; ++i)
        gGlobal->currentProject->freeAccPoints[i]->ProvPoint = QStringLiteral("1");
    GRealTable acc(nullptr, "table_acc");
    acc.loadTable(QStringLiteral("realAcc_DNP"), 0);
    // References stand at indices 60 to 69, of which 60, 61, 62 and 63 lie within the first 64:
    // four rows.
    QCOMPARE(acc.rowCount(), 4);
}

// A plain number names a channel of the table's own pool, and two numbers joined by "i" name an
// IED and one of its points. An empty expected name means that the reference does not resolve.
void TestRealTable::references_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("name");   // column 2 after loading; empty: cleared
    QTest::newRow("channel 5") << "table_ai" << "5" << "AI 5";
    QTest::newRow("zero") << "table_ai" << "0" << "";
    QTest::newRow("word") << "table_ai" << "abc" << "";
    QTest::newRow("three parts") << "table_ai" << "1i2i3" << "";
    // The pool holds 128 points, so 129 is the first number past its end.
    QTest::newRow("129 in ai") << "table_ai" << "129" << "";
    QTest::newRow("ied 2 point 7") << "table_di" << "2i7" << "IED DI 7";
    QTest::newRow("ied point without name") << "table_di" << "2i6" << "";
    // The IED has seven points, so 8 is one too many.
    QTest::newRow("ied point beyond") << "table_di" << "2i8" << "";
    QTest::newRow("no such ied") << "table_di" << "3i1" << "";
    QTest::newRow("65 in acc") << "table_acc" << "65" << "ACC 65";
}

void TestRealTable::references()
{
    QFETCH(QString, table);
    QFETCH(QString, reference);
    QFETCH(QString, name);
    const QString section = table == QLatin1String("table_ai") ? QStringLiteral("realAi_DNP")
                            : table == QLatin1String("table_di") ? QStringLiteral("realDi_DNP")
                                                                 : QStringLiteral("realAcc_DNP");
    CsProjectRecord *project = gGlobal->currentProject;
    // The casts give the three branches one common type. The dynamic casts below then write the
    // reference through the record's real type, and the two that do not match do nothing.
    CsPoint *point = table == QLatin1String("table_ai") ? static_cast<CsPoint *>(project->freeAiPoints[0])
                     : table == QLatin1String("table_di") ? static_cast<CsPoint *>(project->freeDiPoints[0])
                                                          : static_cast<CsPoint *>(project->freeAccPoints[0]);
    if (auto *ai = dynamic_cast<CsPointAiRecord *>(point)) ai->ProvPoint = reference;
    if (auto *di = dynamic_cast<CsPointDiRecord *>(point)) di->ProvPoint = reference;
    if (auto *acc = dynamic_cast<CsPointAccRecord *>(point)) acc->ProvPoint = reference;
    GRealTable t(nullptr, table.toLatin1().constData());
    t.loadTable(section, 0);
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(t.text(0, 0), QStringLiteral("0"));
    QCOMPARE(t.text(0, 2), name);
    // A reference that does not resolve is blanked in column 1 as well, but its row stays: the
    // count above is still 1.
    QCOMPARE(t.text(0, 1), name.isEmpty() ? QString() : reference);
    if (table == QLatin1String("table_acc")) {
        // 65 resolves (limit 128) but lies beyond the colour test (64).
        QCOMPARE(t.referenceIndex(reference), -1);
        // Blue goes with the -1 from referenceIndex. A source without a name gives -2 and is drawn
        // black, as sourceSwitchAndMissing() checks.
        QCOMPARE(t.item(0, 2)->foreground().color(), QColor(Qt::blue));
    }
}

void TestRealTable::sourceSwitchAndMissing()
{
    CsProjectRecord *project = gGlobal->currentProject;
    setReference(0, QStringLiteral("5"));
    // The reference still resolves, but its source now has no name. For a pool point that shows as
    // "Missing", whereas an IED point without a name leaves the cell empty.
    project->freeAiPoints[4]->ChannelName.clear();
    GRealTable table(nullptr, "table_ai");
    table.loadTable(QStringLiteral("realAi_DNP"), 0);
    QCOMPARE(table.text(0, 2), QStringLiteral("Missing"));
    QCOMPARE(table.referenceIndex(QStringLiteral("5")), -2);
    QCOMPARE(table.item(0, 2)->foreground().color(), QColor(Qt::black));
    // Gain and offset come from the source point.
    QCOMPARE(table.text(0, 8), QStringLiteral("0.5"));
    // Channel 5 is index 4, whose offset is 4. The row's own point 0 would have given 0.
    QCOMPARE(table.text(0, 9), QStringLiteral("4"));
    // init() does not restore names, and the "channel 5" case expects this one.
    project->freeAiPoints[4]->ChannelName = QStringLiteral("AI 5");
}

void TestRealTable::values()
{
    setReference(0, QStringLiteral("1"));
    setReference(1, QStringLiteral("2"));
    setReference(2, QStringLiteral("3"));
    GRealTable ai(nullptr, "table_ai");
    ai.loadTable(QStringLiteral("realAi_DNP"), 0);
    // One string carries the whole column, its values separated by the character 0x07 and given
    // out in row order. Two values for three rows leave the last row "Unknown".
    ai.setColumnValues(3, QStringLiteral("1.5") + QChar(0x07) + QStringLiteral("2"));
    QCOMPARE(ai.text(0, 3), QStringLiteral("1.5"));
    QCOMPARE(ai.text(1, 3), QStringLiteral("2"));
    QCOMPARE(ai.text(2, 3), QStringLiteral("Unknown"));

    CsProjectRecord *project = gGlobal->currentProject;
    for (int i = 0; i < 5; ++i)
        project->freeDiPoints[i]->ProvPoint = QString::number(i + 1);
    GRealTable di(nullptr, "table_di");
    di.loadTable(QStringLiteral("realDi_DNP"), 0);
    // The DI table shows the state as an icon: "A" red, "B" green, and grey for rows that got no
    // value, such as row 4 here.
    di.setColumnValues(3, QStringLiteral("A") + QChar(0x07) + QStringLiteral("B"));
    const QImage red = di.item(0, 3)->icon().pixmap(16, 16).toImage();
    const QImage green = di.item(1, 3)->icon().pixmap(16, 16).toImage();
    const QImage grey = di.item(4, 3)->icon().pixmap(16, 16).toImage();
    QCOMPARE(QColor(red.pixel(8, 8)), QColor(0xff, 0, 0));
    QCOMPARE(QColor(green.pixel(8, 8)), QColor(0, 0xff, 0));
    QCOMPARE(QColor(grey.pixel(8, 8)), QColor(0x82, 0x82, 0x82));
    // The corner lies outside the coloured mark and shows the white background, while pixel (8, 8)
    // lies in the middle of it.
    QCOMPARE(QColor(grey.pixel(0, 0)), QColor(Qt::white));
}

// A double click on an output opens the manual command with what the CPU
// card's table set for it: "On" alone for a single output, the pulse times
// only for a variable pulse.
void TestRealTable::manualCommandOfOutput_data()
{
    // The attribute decides whether Off is offered (0 is a single output), and the type decides
    // the pulse: 0 fixed, 1 variable, 2 latch.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("offOffered");
    QTest::addColumn<bool>("timesOffered");
    QTest::newRow("single, fixed pulse") << 0 << 0 << "Fixed Pulse" << false << false;
    QTest::newRow("pair, variable pulse") << 1 << 1 << "Variable Pulse" << true << true;
    // The attribute is 1 as for the pair, so Off is offered, but a latch has no pulse and
    // therefore no times.
    QTest::newRow("latch") << 2 << 1 << "Latch" << true << false;
}

void TestRealTable::manualCommandOfOutput()
{
    QFETCH(int, type);
    QFETCH(int, attribute);
    QFETCH(QString, shown);
    QFETCH(bool, offOffered);
    QFETCH(bool, timesOffered);
    CsPointDoRecord *point = gGlobal->currentProject->freeDoPoints[2];
    point->ProvPoint = QStringLiteral("3");
    point->Type = type;
    point->Attribute = attribute;
    GRealTable table(nullptr, "table_do");
    table.loadTable(QStringLiteral("realDo_DNP"), 0);
    // Cleared as soon as the row exists, because init() leaves DO points alone. The loaded table
    // keeps its row.
    point->ProvPoint.clear();
    QCOMPARE(table.numRows(), 1);
    QCOMPARE(table.text(0, 5), shown);
    GDoManualCommandDlg dialog(nullptr);
    table.setManualCommandDialog(&dialog);
    ModalCloser closer;
    bool off = false, times = false;
    // Set before the double click, since the dialog is modal and is answered from inside the
    // signal below. The handler notes what is offered and then rejects the dialog, which lets the
    // signal return.
    closer.dialogHandler = [&](QDialog *opened) {
        off = !dialog.radioButton_setOff->isHidden();
        times = !dialog.spin_OnTime->isHidden() && !dialog.text_OffTime->isHidden();
        opened->reject();
    };
    Q_EMIT table.cellDoubleClicked(0, 1);
    QCOMPARE(closer.dialogsSeen, 1);
    QCOMPARE(dialog.lineEdit_doChannel->text(), QStringLiteral("DO 3"));
    QCOMPARE(off, offOffered);
    QCOMPARE(times, timesOffered);
}

QTEST_MAIN(TestRealTable)
#include "tst_realtable.moc"
