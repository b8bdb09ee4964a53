// The start-up update of the component library.
#include "dbcore_fixture.h"

#include <QtTest>

#include <memory>

namespace {
// Elements as "Id:ManuId:DeviceTypeId:ConnectionType:Name", in id order.
QStringList elements()
{
    // Ends a select that may still be active on the shared query before a second query reads
    // through the same connection.
    gGlobal->query->finish();
    QSqlQuery q(*gGlobal->database);
    q.exec(QStringLiteral("select Id, ManuId, DeviceTypeId, ConnectionType, Name from CsElement order by Id"));
    QStringList rows;
    while (q.next()) {
        rows << QStringLiteral("%1:%2:%3:%4:%5").arg(q.value(0).toInt()).arg(q.value(1).toInt())
                        .arg(q.value(2).toInt()).arg(q.value(3).toString(), q.value(4).toString());
    }
    return rows;
}

// Compared letter for letter with the text of the message box, so a change of wording in the
// program must be repeated here.
const QString kMessage = QStringLiteral("Database manupulation failed! See log file and contact to your provide");
} // namespace

// The update acts only if the manufacturer Kolbrin exists and has no PM3 element of device type 6.
// It then deletes that maker's RS485 elements of type 1 and inserts the element "Quillet" under
// the largest id plus one. The tests set up both tables, call the update and compare the elements
// as text.
class TestLibraryUpdate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbSession> m_db;
    void setUpLibrary(const QStringList &elementRows);

private slots:
    void init();
    void cleanup();

    void update_data();
    void update();
    void insertedRow();
    void runsAtConnect();
    void failedDeleteIsOnlyLogged();
    void failures_data();
    void failures();
};

void TestLibraryUpdate::init()
{
    m_db = std::make_unique<DbSession>();
    QVERIFY(m_db->isOpen());
}

void TestLibraryUpdate::cleanup()
{
    m_db.reset();
}

// Manufacturers 1 "Other" and 2 "Kolbrin" (when wanted); elements from
// "Id:ManuId:DeviceTypeId:ConnectionType:Name".
void TestLibraryUpdate::setUpLibrary(const QStringList &elementRows)
{
    // Connecting already runs the update, as runsAtConnect shows, so elements may be present by
    // now. They are removed to let the ids depend on the given rows alone.
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsElement")));
    for (const QString &row : elementRows) {
        // Each row needs all five fields. A name must contain no colon, which would split it, and
        // no single quote, which would end the SQL text.
        const QStringList f = row.split(QLatin1Char(':'));
        QVERIFY(DbSession::exec(QStringLiteral("insert into CsElement (Id, ManuId, DeviceTypeId, ConnectionType, Name) "
                                               "values (%1, %2, %3, '%4', '%5')")
                                        .arg(f[0], f[1], f[2], f[3], f[4])));
    }
}

void TestLibraryUpdate::update_data()
{
    QTest::addColumn<bool>("kolbrin");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    // Only rows 3 and 7 match in maker, type and connection. Row 5 differs in connection, 6 in
    // type and 9 in maker, so these three survive, and the largest id, 9, gives the new element id
    // 10.
    const QStringList mixed = {"3:2:1:RS485:a", "5:2:1:TCP:b", "6:2:2:RS485:c", "7:2:1:RS485:d", "9:1:1:RS485:e"};
    QTest::newRow("no Kolbrin") << false << mixed << mixed;
    QTest::newRow("RS485 IEDs replaced")
            << true << mixed << QStringList{"5:2:1:TCP:b", "6:2:2:RS485:c", "9:1:1:RS485:e", "10:2:6:PM3:Quillet"};
    // An existing PM3 element stops the delete as well as the insert: the RS485 row 3 stays.
    QTest::newRow("PM3 element present")
            << true << QStringList{"3:2:1:RS485:a", "4:2:6:PM3:x"} << QStringList{"3:2:1:RS485:a", "4:2:6:PM3:x"};
    // Type 1 does not count as the wanted element, so the update goes ahead. Row 4 itself is kept
    // because the delete takes RS485 rows only.
    QTest::newRow("PM3 of another type does not count")
            << true << QStringList{"3:2:1:RS485:a", "4:2:1:PM3:x"}
            << QStringList{"4:2:1:PM3:x", "5:2:6:PM3:Quillet"};
    QTest::newRow("PM3 of another maker does not count")
            << true << QStringList{"4:1:6:PM3:x"} << QStringList{"4:1:6:PM3:x", "5:2:6:PM3:Quillet"};
    QTest::newRow("empty element table") << true << QStringList() << QStringList{"1:2:6:PM3:Quillet"};
}

void TestLibraryUpdate::update()
{
    QFETCH(bool, kolbrin);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsManu")));
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsManu (Id, Name) values (1, 'Other')")));
    if (kolbrin)
        QVERIFY(DbSession::exec(QStringLiteral("insert into CsManu (Id, Name) values (2, 'Kolbrin')")));
    setUpLibrary(before);

    QVERIFY(gGlobal->updateComponentLibrary());
    QCOMPARE(elements(), after);
    // The element inserted by the first run now satisfies the check, so the second run neither
    // deletes nor inserts.
    QVERIFY(gGlobal->updateComponentLibrary());   // a second start changes nothing
    QCOMPARE(elements(), after);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestLibraryUpdate::insertedRow()
{
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsManu")));
    // Kolbrin has id 4 here and 2 in the other tests, which proves that ManuId comes from the
    // manufacturer's row and is not a fixed number.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsManu (Id, Name) values (4, 'Kolbrin')")));
    setUpLibrary({});
    QVERIFY(gGlobal->updateComponentLibrary());
    gGlobal->query->finish();
    QSqlQuery q(*gGlobal->database);
    QVERIFY(q.exec(QStringLiteral("select Id, Name, Description, ManuId, CommType, ImagePath, DeviceTypeId, "
                                  "ConnectionType, ProjectType, ProtocolList from CsElement")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toString(), QStringLiteral("Quillet"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("Brimel Enhanced IED, 8xDI, 2xDO, Power Measurement"));
    QCOMPARE(q.value(3).toInt(), 4);
    QCOMPARE(q.value(4).toInt(), 2);
    QCOMPARE(q.value(5).toString(), QStringLiteral("Quillet.png"));
    QCOMPARE(q.value(6).toInt(), 6);
    QCOMPARE(q.value(7).toString(), QStringLiteral("PM3"));
    QCOMPARE(q.value(8).toString(), QStringLiteral("1@"));
    QVERIFY(q.value(9).isNull());
    QVERIFY(!q.next());
}

void TestLibraryUpdate::runsAtConnect()
{
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsManu")));
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsManu (Id, Name) values (2, 'Kolbrin')")));
    setUpLibrary({"3:2:1:RS485:a", "6:1:1:RS485:b"});
    // No direct call to the update: opening the database again must run it. Row 6 belongs to
    // another maker and stays, so the new id is 7.
    QVERIFY(m_db->reopen());
    QCOMPARE(elements(), QStringList({"6:1:1:RS485:b", "7:2:6:PM3:Quillet"}));
}

// A refused delete does not stop the update. It is logged once, the old RS485 element stays beside
// the new one, and the result is still true.
void TestLibraryUpdate::failedDeleteIsOnlyLogged()
{
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsManu")));
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsManu (Id, Name) values (2, 'Kolbrin')")));
    setUpLibrary({"3:2:1:RS485:a"});
    QVERIFY(DbSession::exec(QStringLiteral("create trigger refuse before delete on CsElement "
                                           "begin select raise(abort, 'refused'); end")));
    QVERIFY(gGlobal->updateComponentLibrary());
    QCOMPARE(elements(), QStringList({"3:2:1:RS485:a", "4:2:6:PM3:Quillet"}));
    QCOMPARE(m_db->failureEntries(), 1);
}

// Each breakage stops another step: reading the manufacturers, reading the elements, or the
// insert. The expected log text tells a failed query from a failed insert.
void TestLibraryUpdate::failures_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("logged");
    QTest::newRow("manufacturers unreadable") << "drop table CsManu" << "query database : Exec sql failed!";
    QTest::newRow("elements unreadable") << "alter table CsElement rename to Gone" << "query database : Exec sql failed!";
    QTest::newRow("insert refused") << "create trigger refuse before insert on CsElement "
                                       "begin select raise(abort, 'refused'); end"
                                    << "insert database: Exec sql failed!";
}

void TestLibraryUpdate::failures()
{
    QFETCH(QString, breakage);
    QFETCH(QString, logged);
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsManu")));
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsManu (Id, Name) values (2, 'Kolbrin')")));
    setUpLibrary({"3:2:1:RS485:a"});
    QVERIFY(DbSession::exec(breakage));

    // Created before the update because the failure is reported in a message box during that call,
    // and the closer has to be there to collect its text.
    ModalCloser closer;
    QVERIFY(!gGlobal->updateComponentLibrary());
    QCOMPARE(closer.texts(), QStringList{kMessage});
    QVERIFY(QString::fromUtf8(m_db->log()).contains(logged));
    QCOMPARE(m_db->failureEntries(), 1);
    // In this case the delete has already run when the insert fails. Row 3 must be back, or the
    // library would lose its old elements without gaining the new one.
    if (breakage.startsWith(QLatin1String("create trigger")))
        QCOMPARE(elements(), QStringList{"3:2:1:RS485:a"});   // the delete is rolled back
}

QTEST_MAIN(TestLibraryUpdate)
#include "tst_libraryupdate.moc"
