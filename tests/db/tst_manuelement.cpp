// The manufacturer and element records.
#include "cselementrecord.h"
#include "csmanurecord.h"
#include "dbcore_fixture.h"

#include <QtTest>

#include <memory>

// Each test runs on a database of its own, opened by init() and dropped by cleanup(). The records
// do their work through the shared query of gGlobal; the outcome is then checked by separate SQL
// through DbSession and by the number of failures logged, so a record class is not trusted to
// report on itself.
class TestManuElement : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbSession> m_db;
    // Dereferences gGlobal and its query on each call, so it is for use between init() and
    // cleanup().
    QSqlQuery &q() { return *gGlobal->query; }

private slots:
    void init();
    void cleanup();

    void defaults();
    void manuRoundTrip();
    void manuRemoveTakesDevices();
    void manuRemoveIsOneChange();
    void elementRoundTrip();
    void elementWithoutDeviceType();
    void elementRemove();
    void failures_data();
    void failures();
    void refusedInsert_data();
    void refusedInsert();
};

void TestManuElement::init()
{
    m_db = std::make_unique<DbSession>();
    QVERIFY(m_db->isOpen());
    // Emptied so that the first insert gets id 1 and the row counts are exact. CsDeviceType keeps
    // its rows, because elementRoundTrip() looks up the names of types 6 and 1.
    for (const char *table : {"CsManu", "CsElement", "CsModel", "CsDevice"})
        QVERIFY(DbSession::exec(QLatin1String("delete from ") + QLatin1String(table)));
}

void TestManuElement::cleanup()
{
    m_db.reset();
}

void TestManuElement::defaults()
{
    CsManuRecord manu;
    // Id 0 means not stored yet. A failed insert() returns the same 0, so real ids start at 1.
    QCOMPARE(manu.Id, 0);
    QCOMPARE(manu.Name, QStringLiteral("Unnamed"));
    QCOMPARE(manu.ImagePath, QStringLiteral("system/substation.png"));
    QVERIFY(manu.Description.isEmpty() && manu.User.isEmpty() && manu.Address.isEmpty());
    CsElementRecord element;
    QCOMPARE(element.Id, 0);
    QCOMPARE(element.Name, QStringLiteral("Unnamed"));
    QCOMPARE(element.CommType, 2);
    QCOMPARE(element.ImagePath, QStringLiteral("system/device.png"));
    QCOMPARE(element.ManuId, 0);
    QCOMPARE(element.DeviceTypeId, 0);
}

void TestManuElement::manuRoundTrip()
{
    CsManuRecord manu;
    // The apostrophe would end a quoted SQL literal early if the text were pasted in unescaped;
    // the line break in Address below tests the same path.
    manu.Name = QStringLiteral("D'Arcy & Sons, Ltd");
    manu.Description = QStringLiteral("desc");
    manu.User = QStringLiteral("user");
    manu.Tel = QStringLiteral("+98 21");
    manu.Mobile = QStringLiteral("0912");
    manu.Email = QStringLiteral("a@b.c");
    manu.Address = QStringLiteral("1 Main St.\nTehran");
    manu.ImagePath = QStringLiteral("m.png");
    // insert() returns the new id and also puts it in the record, which the next line checks.
    QCOMPARE(manu.insert(q()), 1);
    QCOMPARE(manu.Id, 1);

    // Flattens a record into a list, so that one QCOMPARE covers the stored fields and a failure
    // names the index that differs.
    const auto text = [](const CsManuRecord &m) {
        return QStringList{QString::number(m.Id), m.Name, m.Description, m.User, m.Tel, m.Mobile,
                           m.Email, m.Address, m.ImagePath};
    };
    CsManuRecord read;
    QVERIFY(read.load(1, q()));
    QCOMPARE(text(read), text(manu));

    read.Name = QStringLiteral("O'Brien");
    // clear() leaves a null QString, which Qt SQL binds as NULL. The count below finds the row
    // only if update() stored an empty text instead.
    read.Email.clear();
    QVERIFY(read.update(q()));
    CsManuRecord again;
    QVERIFY(again.load(1, q()));
    QCOMPARE(text(again), text(read));
    QCOMPARE(DbSession::count(QStringLiteral("CsManu where Email = ''")), 1);   // empty, not NULL
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestManuElement::manuRemoveTakesDevices()
{
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsManu (Id, Name) values (1, 'a'), (2, 'b')")));
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsElement (Id, ManuId) values (1, 1)")));
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsModel (Id, ManuId) values (1, 1)")));
    // Devices 1 and 2 belong to manufacturer 1 but to different projects, and device 3 to
    // manufacturer 2. Removing manufacturer 1 must take the first two, whatever their project, and
    // leave the third.
    QVERIFY(DbSession::exec(QStringLiteral(
            "insert into CsDevice (Id, ProjectId, ManuId) values (1, 1, 1), (2, 2, 1), (3, 1, 2)")));
    CsManuRecord manu;
    QVERIFY(manu.remove(q(), 1));
    QCOMPARE(DbSession::count(QStringLiteral("CsManu")), 1);
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice where ManuId = 1")), 0);
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice where ManuId = 2")), 1);
    // The element and the model of the removed manufacturer stay, still carrying ManuId 1.
    QCOMPARE(DbSession::count(QStringLiteral("CsElement")), 1);
    QCOMPARE(DbSession::count(QStringLiteral("CsModel")), 1);
}

void TestManuElement::manuRemoveIsOneChange()
{
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsManu (Id, Name) values (1, 'a')")));
    // Without this table the delete of the devices fails. The manufacturer must then still be
    // there, with a single failure logged for the whole removal.
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsDevice")));
    CsManuRecord manu;
    QVERIFY(!manu.remove(q(), 1));
    QCOMPARE(DbSession::count(QStringLiteral("CsManu")), 1);
    QCOMPARE(m_db->failureEntries(), 1);
}

void TestManuElement::elementRoundTrip()
{
    CsElementRecord element;
    element.Name = QStringLiteral("Relay's \"X\", 7");
    element.Description = QStringLiteral("d");
    element.ManuId = 4;
    element.ProtocolList = QStringLiteral("DNP3@MODBUS");
    element.CommType = 3;
    element.ImagePath = QStringLiteral("e.png");
    element.DeviceTypeId = 6;
    // Set to a text that must not come back: load() takes the name from CsDeviceType by
    // DeviceTypeId.
    element.DeviceTypeName = QStringLiteral("never written");
    element.ConnectionType = QStringLiteral("RS485");
    QCOMPARE(element.insert(q()), 1);

    CsElementRecord read;
    QVERIFY(read.load(1, q()));
    // DeviceTypeName is left out, since the written and the loaded record differ in it on purpose.
    const auto text = [](const CsElementRecord &e) {
        return QStringList{QString::number(e.Id), e.Name, e.Description, QString::number(e.ManuId),
                           e.ProtocolList, QString::number(e.CommType), e.ImagePath,
                           QString::number(e.DeviceTypeId), e.ConnectionType};
    };
    QCOMPARE(text(read), text(element));
    const QString typeName = DbSession::value(QStringLiteral("select Name from CsDeviceType where Id = 6")).toString();
    // Without this check, a missing type 6 would let two empty names compare equal below.
    QVERIFY(!typeName.isEmpty());
    QCOMPARE(read.DeviceTypeName, typeName);

    read.DeviceTypeId = 1;
    // update() must store the new DeviceTypeId but not this name. The reload then shows the name
    // of type 1, and CsDeviceType has no row with the changed text.
    read.DeviceTypeName = QStringLiteral("changed in memory");
    read.ConnectionType = QStringLiteral("PM3");
    QVERIFY(read.update(q()));
    CsElementRecord again;
    QVERIFY(again.load(1, q()));
    QCOMPARE(again.ConnectionType, QStringLiteral("PM3"));
    QCOMPARE(again.DeviceTypeName,
             DbSession::value(QStringLiteral("select Name from CsDeviceType where Id = 1")).toString());
    QCOMPARE(DbSession::count(QStringLiteral("CsDeviceType where Name = 'changed in memory'")), 0);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestManuElement::elementWithoutDeviceType()
{
    // Type 999 stands for a device type that does not exist. load() still returns true, as no
    // statement failed, but the record keeps its Id 0 and the name given before the call.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsElement (Id, Name, DeviceTypeId) values (3, 'x', 999)")));
    CsElementRecord element;
    element.Name = QStringLiteral("kept");
    QVERIFY(element.load(3, q()));
    QCOMPARE(element.Id, 0);
    QCOMPARE(element.Name, QStringLiteral("kept"));
}

void TestManuElement::elementRemove()
{
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsElement (Id, ManuId) values (1, 1), (2, 1)")));
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsDevice (Id, DeviceId, ManuId) values (1, 1, 1)")));
    CsElementRecord element;
    QVERIFY(element.remove(q(), 1));
    // No element has id 99. Deleting nothing counts as success; false is kept for a statement that
    // fails.
    QVERIFY(element.remove(q(), 99));
    QCOMPARE(DbSession::count(QStringLiteral("CsElement")), 1);
    // The device made from element 1 stays, unlike in the removal of a manufacturer.
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice")), 1);
}

void TestManuElement::failures_data()
{
    QTest::addColumn<bool>("element");
    QTest::newRow("manufacturer") << false;
    QTest::newRow("element") << true;
}

void TestManuElement::failures()
{
    QFETCH(bool, element);
    // With its table gone, each of the four calls below fails in the database. insert() tells it
    // by 0, the others by false.
    QVERIFY(DbSession::exec(element ? QStringLiteral("drop table CsElement") : QStringLiteral("drop table CsManu")));
    if (element) {
        CsElementRecord e;
        QCOMPARE(e.insert(q()), 0);
        QVERIFY(!e.load(1, q()));
        QVERIFY(!e.update(q()));
        QVERIFY(!e.remove(q(), 1));
    } else {
        CsManuRecord m;
        QCOMPARE(m.insert(q()), 0);
        QVERIFY(!m.load(1, q()));
        QVERIFY(!m.update(q()));
        QVERIFY(!m.remove(q(), 1));
    }
    // One log entry for each failed call, none doubled and none lost.
    QCOMPARE(m_db->failureEntries(), 4);
}

void TestManuElement::refusedInsert_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("manufacturer") << "CsManu";
    QTest::newRow("element") << "CsElement";
}

void TestManuElement::refusedInsert()
{
    QFETCH(QString, table);
    // The table exists here and the trigger aborts the insert, so the error carries a text the
    // test knows and can look for in the log.
    QVERIFY(DbSession::exec(QStringLiteral("create trigger refuse before insert on %1 "
                                           "begin select raise(abort, 'refused'); end").arg(table)));
    const int id = table == QLatin1String("CsManu") ? CsManuRecord().insert(q()) : CsElementRecord().insert(q());
    QCOMPARE(id, 0);
    QCOMPARE(m_db->failureEntries(), 1);
    const QString log = QString::fromUtf8(m_db->log());
    QVERIFY(log.contains(QLatin1String("refused")));
    // The element's entry also carries the statement as it was executed.
    const int statements = log.count(QLatin1String("insert into ") + table);
    QCOMPARE(statements, table == QLatin1String("CsElement") ? 2 : 1);
}

QTEST_MAIN(TestManuElement)
#include "tst_manuelement.moc"
