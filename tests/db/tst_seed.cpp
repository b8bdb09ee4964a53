// The delivered database: device types, manufacturers, elements and models of
// every kind, each model readable by its record and written back unchanged.
#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csiedmodelrecord.h"
#include "cspointmodel.h"
#include "cspowerrecords.h"
#include "csrackrecord.h"
#include "dbcore_fixture.h"
#include "gdbutil.h"

#include <QSet>
#include <QTest>

namespace {

// One model as the database stores it, joined with what its element and device type say of it. The
// parameter texts are kept raw, so that a test can compare them with what a record encodes after
// loading the same model. models() fills the struct by position: the fields must stay in the order
// of its select list.
struct ModelRow
{
    int id;
    QString category;
    QString connectionType;
    QString configParam1;
    QString configParam2;
    QString configParam4;
    QString chsParam1;
    QString chsParam4;
};

// Every model with the category and connection type of its element.
QList<ModelRow> models()
{
    QList<ModelRow> rows;
    QSqlQuery q(*gGlobal->database);
    // The inner joins drop a model whose element or device type is missing. A failed statement
    // returns an empty list without a message, so callers check the number of rows they got.
    if (!q.exec(QStringLiteral(
                "select CsModel.Id, CsDeviceType.Category, CsElement.ConnectionType, CsModel.ConfigParam1, "
                "CsModel.ConfigParam2, CsModel.ConfigParam4, CsModel.ConfigChsParam1, CsModel.ConfigChsParam4 "
                "from CsModel, CsElement, CsDeviceType where CsModel.DeviceId = CsElement.Id "
                "and CsElement.DeviceTypeId = CsDeviceType.Id order by CsModel.Id")))
        return rows;
    while (q.next())
        rows << ModelRow{ q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                          q.value(7).toString() };
    return rows;
}

// The first column of the statement's rows as text, in the order the statement gives; NULL becomes
// an empty string. A statement that fails gives the same empty list as one that finds nothing, so
// a caller that expects no change must also check that there was something to compare.
QStringList column(const QString &statement)
{
    QStringList values;
    QSqlQuery q(*gGlobal->database);
    if (q.exec(statement)) {
        while (q.next())
            values << q.value(0).toString();
    }
    return values;
}

} // namespace

// One database session serves the whole class. Qt Test runs the slots in the order they are
// declared, so a later test sees what an earlier one did to the database, such as the
// updatePoints() calls in everyModelDecodes().
class TestSeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void deviceTypes();
    void manufacturers();
    void modelsPerCategory_data();
    void modelsPerCategory();
    void kindsAreComplete_data();
    void kindsAreComplete();
    void modelsReferToTheirElement();
    void everyModelDecodes();
    void iedAndMeterModelsHavePoints();
    void libraryIsUpToDate();

private:
    // Owned by the class: made in initTestCase() and deleted in cleanupTestCase().
    DbSession *m_db = nullptr;
};

void TestSeed::initTestCase()
{
    m_db = new DbSession;
    QVERIFY(m_db->isOpen());
}

void TestSeed::cleanupTestCase()
{
    // Asked after the last test, so that it covers the work of them all, and before the session
    // that holds the answer is deleted.
    QCOMPARE(m_db->failureEntries(), 0);
    delete m_db;
}

void TestSeed::deviceTypes()
{
    // Each row becomes one text of id and category, such as "4:4". The ids are pinned because
    // other statements here use them as literals: DeviceTypeId 1 for the IEDs and 6 for the power
    // meters.
    QCOMPARE(column("select Id || ':' || Category from CsDeviceType order by Id"),
             (QStringList{ "1:1", "2:2", "3:3", "4:4", "5:5", "6:6", "7:7", "8:8" }));
    QCOMPARE(DbSession::value("select Name from CsDeviceType where Id = 1").toString(), QStringLiteral("IED"));
    QCOMPARE(DbSession::value("select Name from CsDeviceType where Id = 4").toString(), QStringLiteral("CPU Card"));
    QCOMPARE(DbSession::value("select Name from CsDeviceType where Id = 6").toString(), QStringLiteral("Power Meter"));
}

void TestSeed::manufacturers()
{
    const QStringList names = column("select Name from CsManu order by Id");
    QVERIFY(names.contains(QStringLiteral("Ostrale")));
    QVERIFY(names.contains(QStringLiteral("Kolbrin")));
    QVERIFY(names.size() >= 3);
    // The IEDs come from third-party makers.
    QVERIFY(DbSession::count("CsElement, CsManu where CsElement.ManuId = CsManu.Id and DeviceTypeId = 1 "
                             "and CsManu.Name not in ('Ostrale', 'Kolbrin')") >= 2);
    // Every element and model names an existing manufacturer.
    QCOMPARE(DbSession::count("CsElement where ManuId not in (select Id from CsManu)"), 0);
    QCOMPARE(DbSession::count("CsModel where ManuId not in (select Id from CsManu)"), 0);
}

// The counts tie in with other tests: 2 + 13 + 6 + 2 + 2 + 3 + 3 + 1 = 32 models, as many as the
// elements libraryIsUpToDate() expects, and 2 IEDs + 3 meters are the 5 models
// iedAndMeterModelsHavePoints() checks. A model added to the delivered data changes these numbers
// together.
void TestSeed::modelsPerCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("models");
    QTest::newRow("1 IED") << "1" << 2;
    QTest::newRow("2 I/O and AC cards") << "2" << 13;
    QTest::newRow("3 racks") << "3" << 6;
    QTest::newRow("4 DNP3 CPU cards") << "4" << 2;
    QTest::newRow("5 power supply and charger") << "5" << 2;
    QTest::newRow("6 power meters") << "6" << 3;
    QTest::newRow("7 modems") << "7" << 3;
    QTest::newRow("8 IEC CPU card") << "8" << 1;
}

void TestSeed::modelsPerCategory()
{
    QFETCH(QString, category);
    QFETCH(int, models);
    QCOMPARE(DbSession::count("CsModel, CsElement, CsDeviceType where CsModel.DeviceId = CsElement.Id "
                              "and CsElement.DeviceTypeId = CsDeviceType.Id and CsDeviceType.Category = '"
                              + category + "'"),
             models);
}

// The lists must be in text order, since the statement sorts its result and the comparison
// includes the order: "ACI12" stands before "ACI4" because '1' sorts before '4'. A kind is listed
// once however many models it has; the two IED models share the single "RS485".
void TestSeed::kindsAreComplete_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("connectionTypes");
    QTest::newRow("racks") << "3" << QStringList{ "RKB0G", "RKB16", "RKB3A", "RKB5A", "RKB5D", "RKB8" };
    QTest::newRow("cards") << "2" << QStringList{ "ACC8", "ACI12", "ACI4", "ACI8", "ACV12", "ACV4", "ACV8", "AI4",
                                                  "AO4", "DI8", "DO4", "DO5", "DO8" };
    QTest::newRow("power supply and charger") << "5" << QStringList{ "CHARGER", "PS" };
    QTest::newRow("power meters") << "6" << QStringList{ "PM1", "PM2", "PM3" };
    QTest::newRow("IEDs") << "1" << QStringList{ "RS485" };
    QTest::newRow("modems") << "7" << QStringList{ "DATA", "GPRS", "VOICE" };
    QTest::newRow("DNP3 CPU cards") << "4" << QStringList{ "0LAN-2Com", "1LAN-2Com" };
    // This type also occurs under category 4, so a CPU card is told by its category and connection
    // type together.
    QTest::newRow("IEC CPU card") << "8" << QStringList{ "1LAN-2Com" };
}

void TestSeed::kindsAreComplete()
{
    QFETCH(QString, category);
    QFETCH(QStringList, connectionTypes);
    // Models of every kind, through their elements.
    QCOMPARE(column("select distinct CsElement.ConnectionType from CsModel, CsElement, CsDeviceType "
                    "where CsModel.DeviceId = CsElement.Id and CsElement.DeviceTypeId = CsDeviceType.Id "
                    "and CsDeviceType.Category = '" + category + "' order by 1"),
             connectionTypes);
}

void TestSeed::modelsReferToTheirElement()
{
    // models() and the per-category counts reach a category through these two links; a broken one
    // would make the model vanish from them.
    QCOMPARE(DbSession::count("CsModel where DeviceId not in (select Id from CsElement)"), 0);
    QCOMPARE(DbSession::count("CsElement where DeviceTypeId not in (select Id from CsDeviceType)"), 0);
    // The manufacturer is stored both in the model and in its element, and the two must agree.
    QCOMPARE(DbSession::count("CsModel, CsElement where CsModel.DeviceId = CsElement.Id "
                              "and CsModel.ManuId <> CsElement.ManuId"), 0);
    // Every element has a model.
    QCOMPARE(DbSession::count("CsElement where Id not in (select DeviceId from CsModel)"), 0);
}

// A round trip for each model: the category picks the record class, the record loads the model by
// its id, and where the record can encode a parameter text, the result must equal the stored text
// character for character.
void TestSeed::everyModelDecodes()
{
    const QList<ModelRow> rows = models();
    // Shows that the joins in models() lost no row and that its statement did not fail; otherwise
    // the loop would pass over models unnoticed.
    QCOMPARE(rows.size(), DbSession::count("CsModel"));
    // The records share this query. That does not disturb the loop, as models() has already read
    // its rows into a list through a query of its own.
    QSqlQuery &query = m_db->query();
    for (const ModelRow &row : rows) {
        // Put into each failure message, as the loop runs through all models within one test
        // function.
        const QByteArray what = QStringLiteral("model %1 (%2 %3)").arg(row.id).arg(row.category, row.connectionType)
                                        .toUtf8();
        if (row.category == QLatin1String("3")) {
            CsRtuModelRecord rack;
            rack.DeviceId = -1;
            QVERIFY2(rack.load(row.id, query), what);
            QVERIFY2(rack.encodeConfigParam1() == row.configParam1, what);
            QVERIFY2(rack.ConnectionType == row.connectionType, what);
            // The slot count the kind prescribes must be the one the loaded record has. The -1 is
            // replaced by slotCountOf(), and the comparison is made only if that call knows the
            // connection type.
            int slotCount = -1;
            QVERIFY2(CsRtuParameters::slotCountOf(row.connectionType, &slotCount) && rack.SlotCount == slotCount, what);
        } else if (row.category == QLatin1String("4") || row.category == QLatin1String("8")) {
            CsCpuModelRecord cpu(row.connectionType);
            // The constructor is given only the connection type, which categories 4 and 8 can
            // share, so the category is set before the model is loaded and encoded.
            cpu.Category = row.category;
            QVERIFY2(cpu.load(row.id, query), what);
            QVERIFY2(cpu.encodeConfigParam1() == row.configParam1, what);
            if (row.category == QLatin1String("8") && row.configParam2.isEmpty()) {
                // An IEC model stored without its second block keeps the
                // constructor's values for it.
                CsCpuModelRecord fresh(row.connectionType);
                // Same type and category as the loaded record, so that the two differ only in that
                // this one was never loaded.
                fresh.Category = row.category;
                QVERIFY2(cpu.encodeConfigParam2() == fresh.encodeConfigParam2(), what);
            } else {
                QVERIFY2(cpu.encodeConfigParam2() == row.configParam2, what);
            }
            QVERIFY2(!cpu.SourceIpAddress.isEmpty() && !cpu.MaxFrameSize.isEmpty(), what);
            if (row.category == QLatin1String("4"))
                QVERIFY2(!cpu.H2Class0Ai.isEmpty(), what);
        } else if (row.category == QLatin1String("2")) {
            CsCardModelRecord card(row.connectionType);
            // Checked before load(): the constructor alone must have laid out the channels of this
            // kind of card.
            QVERIFY2(card.channels.size() > 0, what);
            QVERIFY2(card.load(row.id, query), what);
            QVERIFY2(card.encodeConfigParam1() == row.configParam1, what);
            // The first parameter text has one part for each channel.
            QVERIFY2(GDb::splitParams(row.configParam1).size() == card.channels.size(), what);
            QVERIFY2(card.encodeConfigChsParam1() == row.chsParam1, what);
            // An AC card carries its kind's configuration list.
            QVERIFY2(card.ConfigParam2 == CsCardModelRecord(row.connectionType).ConfigParam2, what);
        } else if (row.category == QLatin1String("5")) {
            QVERIFY2(row.connectionType == QLatin1String("PS") || row.connectionType == QLatin1String("CHARGER"),
                     what);
            CsPSModelRecord supply(row.connectionType);
            // For supplies, chargers and modems the test ends with a successful load and the right
            // id; no text is encoded back.
            QVERIFY2(supply.load(row.id, query) && supply.Id == row.id, what);
        } else if (row.category == QLatin1String("7")) {
            CsModemModelRecord modem(row.connectionType);
            QVERIFY2(modem.load(row.id, query) && modem.Id == row.id, what);
        } else if (row.category == QLatin1String("1") || row.category == QLatin1String("6")) {
            CsIedModelRecord ied(row.connectionType);
            ied.Category = row.category;
            QVERIFY2(ied.load(row.id, query), what);
            QVERIFY2(ied.encodeConfigParam1() == row.configParam1, what);
            // IEDs and power meters share this record class; the flag is 1 for a meter and 0 for
            // an IED.
            QVERIFY2(ied.PmFlag == (row.category == QLatin1String("6") ? 1 : 0), what);
            QVERIFY2(ied.ScanTime1 > 0 && ied.ScanTime2 > 0, what);
            // The setup texts are in the layout that saving the model writes.
            QVERIFY2(ied.loadPoints(query), what);
            // loadPoints() must give 120 setup rows, whatever the model, before updatePoints() is
            // called.
            QVERIFY2(ied.setupRows.size() == 120, what);
            QVERIFY2(ied.updatePoints(query), what);
            // The row was read before updatePoints() ran, so the comparison is with the text as
            // delivered and not with one just saved.
            QVERIFY2(ied.ConfigParam4 == row.configParam4, what);
            QVERIFY2(ied.ConfigChsParam4 == row.chsParam4, what);
        } else {
            // A model of a category without a branch above fails the test instead of being
            // skipped.
            QFAIL(what + " has no record");
        }
    }
}

void TestSeed::iedAndMeterModelsHavePoints()
{
    const QList<ModelRow> rows = models();
    QSqlQuery &query = m_db->query();
    // Counts the models that got past the filter, so that an empty list from models() cannot pass
    // as success.
    int checked = 0;
    for (const ModelRow &row : rows) {
        if (row.category != QLatin1String("1") && row.category != QLatin1String("6"))
            continue;
        ++checked;
        const QByteArray what = QStringLiteral("model %1").arg(row.id).toUtf8();
        CsIedModelRecord ied(row.connectionType);
        QVERIFY2(ied.load(row.id, query) && ied.loadPoints(query), what);
        QVERIFY2(!ied.aiPoints.isEmpty() && !ied.diPoints.isEmpty() && !ied.doPoints.isEmpty()
                         && !ied.accPoints.isEmpty(), what);
        // SeqId from 1 in list order; every point named and addressed.
        // A meter's quantities carry their units, from which its dialog
        // derives their scale; only the second registers of 32-bit values
        // (IED type 0) have none.
        const bool meter = row.category == QLatin1String("6");
        for (int i = 0; i < ied.aiPoints.size(); ++i) {
            // The cast is not checked at run time; it relies on each list holding only points of
            // its own kind.
            auto *p = static_cast<CsPointAiModelRecord *>(ied.aiPoints.at(i));
            // The first point has SeqId 1, the second 2 and so on, so a gap, a duplicate or a
            // wrong order fails here.
            QVERIFY2(p->SeqId == i + 1 && !p->ChannelName.isEmpty() && p->IedRegNum > 0 && p->EngFactor > 0, what);
            // The rule holds both ways: a point with IedType 0 must have no unit, and a point with
            // another type must have one. ValueType 0 with IedType 1 fails, and so does ValueType
            // 2 with IedType 0.
            if (meter)
                QVERIFY2((p->ValueType > 0) == (p->IedType != 0), what + ' ' + p->ChannelName.toUtf8());
        }
        for (int i = 0; i < ied.diPoints.size(); ++i) {
            auto *p = static_cast<CsPointDiModelRecord *>(ied.diPoints.at(i));
            QVERIFY2(p->SeqId == i + 1 && !p->ChannelName.isEmpty() && p->IedRegNum > 0, what);
            // Six characters are the "0x" and four more, as in "0x0001".
            QVERIFY2(p->IedMask.startsWith(QLatin1String("0x")) && p->IedMask.size() == 6, what);
        }
        for (int i = 0; i < ied.doPoints.size(); ++i) {
            auto *p = static_cast<CsPointDoModelRecord *>(ied.doPoints.at(i));
            QVERIFY2(p->SeqId == i + 1 && !p->ChannelName.isEmpty(), what);
            // The start address is a text, unlike the register numbers above, so both an empty one
            // and "0" count as not set.
            QVERIFY2(!p->IedStartAddr.isEmpty() && p->IedStartAddr != QLatin1String("0"), what);
        }
        for (int i = 0; i < ied.accPoints.size(); ++i) {
            auto *p = static_cast<CsPointAccModelRecord *>(ied.accPoints.at(i));
            QVERIFY2(p->SeqId == i + 1 && !p->ChannelName.isEmpty() && p->IedRegNum > 0, what);
            if (meter)
                QVERIFY2((p->ValueType > 0) == (p->IedType != 0), what + ' ' + p->ChannelName.toUtf8());
        }
    }
    QCOMPARE(checked, 5);
    // No model point belongs to a model that is not an IED or power meter.
    for (const char *table : { "CsPointAiModel", "CsPointDiModel", "CsPointDoModel", "CsPointAccModel",
                               "CsPointAoModel" }) {
        // Device types 1 and 6 are the IEDs and power meters, as deviceTypes() pins them. The
        // analogue output table is included although no model above is required to have such
        // points.
        QCOMPARE(DbSession::count(QLatin1String(table)
                                  + QLatin1String(" where ModelId not in (select CsModel.Id from CsModel, CsElement "
                                                  "where CsModel.DeviceId = CsElement.Id "
                                                  "and CsElement.DeviceTypeId in (1, 6))")),
                 0);
    }
}

void TestSeed::libraryIsUpToDate()
{
    // The Kolbrin PM3 element the start-up update looks for is delivered, so
    // the update changes nothing.
    QCOMPARE(DbSession::count("CsElement, CsManu where CsElement.ManuId = CsManu.Id and CsManu.Name = 'Kolbrin' "
                              "and DeviceTypeId = 6 and ConnectionType = 'PM3' and CsElement.Name = 'Quillet'"),
             1);
    // Id, name and connection type of each element in id order: an element added, removed, renamed
    // or renumbered by the update would change the list.
    const QStringList before = column("select Id || ':' || Name || ':' || ConnectionType from CsElement order by Id");
    QVERIFY(gGlobal->updateComponentLibrary());
    QCOMPARE(column("select Id || ':' || Name || ':' || ConnectionType from CsElement order by Id"), before);
    // Two lists that were both empty because their statements failed would compare equal; the
    // fixed number rules that out.
    QCOMPARE(before.size(), 32);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestSeed)
#include "tst_seed.moc"
