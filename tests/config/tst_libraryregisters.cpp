// The delivered library's IED and power-meter models in the register tables of
// their model form: every 32-bit register has its second register marked
// "Paired With" in the row holding the next number, and no register is used
// twice in one scan type.

#include "../model/modelfixture.h"

#include "gieddevicetable.h"
#include "gmodelviewitem.h"

#include <QSqlQuery>
#include <QTest>

class TestLibraryRegisters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One session serves all data rows because the checks only read the tables. If it fails here,
    // Qt Test runs none of the rows.
    void initTestCase()
    {
        m_session = std::make_unique<ModelSession>();
        QVERIFY(m_session->isValid());
    }
    void cleanupTestCase() { m_session.reset(); }

    void pairsAreMarked_data();
    void pairsAreMarked();

private:
    std::unique_ptr<ModelSession> m_session;
};

// Model, section and table of its model form; the 32-bit registers that
// table holds.
void TestLibraryRegisters::pairsAreMarked_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("wide");

    // The last two numbers are the 32-bit registers expected in the AI and ACC tables; for DI none
    // are expected. Model 30, for example, has 11 and 4.
    const struct { const char *name; int model; int ai; int acc; } models[] = {
        {"HR-300", 28, 0, 0}, {"AMX-20", 29, 0, 2}, {"Kolbrin PM1", 30, 11, 4},
        {"Kolbrin PM2", 31, 13, 4}, {"Quillet", 32, 13, 4},
    };
    QSqlQuery q(*gGlobal->database);
    QVERIFY(q.exec(QStringLiteral("select count(*) from CsModel, CsElement where CsModel.DeviceId = CsElement.Id "
                                  "and CsElement.DeviceTypeId in (1, 6)")) && q.next());
    // Ties the list to the library: a model of these device types added or removed there fails
    // here until the list follows.
    QCOMPARE(q.value(0).toInt(), int(std::size(models)));
    for (const auto &m : models) {
        QTest::addRow("%s AI", m.name) << m.model << "csIedAiModel" << "table_ai" << m.ai;
        QTest::addRow("%s DI", m.name) << m.model << "csIedDiModel" << "table_di" << 0;
        QTest::addRow("%s ACC", m.name) << m.model << "csIedAccModel" << "table_acc" << m.acc;
    }
}

void TestLibraryRegisters::pairsAreMarked()
{
    QFETCH(int, model);
    QFETCH(QString, section);
    QFETCH(QString, table);
    QFETCH(int, wide);

    QSqlQuery q(*gGlobal->database);
    QVERIFY(q.exec(QStringLiteral("select DeviceId from CsModel where Id = %1").arg(model)) && q.next());
    GModelViewItem tile(q.value(0).toInt(), model);
    QVERIFY(tile.iedRecord);
    GIedDeviceTable t(nullptr, table.toLatin1().constData());
    t.loadTable(&tile, section, 2000, 1, 0);
    QVERIFY(t.rowCount() > 0);

    const int last = t.columnCount() - 1;
    int wideRows = 0;
    int pairRows = 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        const QString type = t.cellText(r, 3);
        const QByteArray what = QStringLiteral("row %1 (%2)").arg(r + 1).arg(t.cellText(r, 1)).toUtf8();
        // Counted before rows without a name are skipped, so a marked row counts even when its
        // name is empty.
        if (type.contains(QLatin1String("Paired"))) {
            ++pairRows;
            QVERIFY2(t.isRowReadOnly(r), what);
        }
        if (t.cellText(r, 1).isEmpty())
            continue;
        // Inputs may share a register, so the search for duplicates leaves them out.
        if (table != QLatin1String("table_di")) {
            // Starting at r + 1 compares each two rows once. A clash needs a name in both, the
            // same number and the same last column, the scan type.
            for (int s = r + 1; s < t.rowCount(); ++s) {
                QVERIFY2(t.cellText(s, 1).isEmpty() || t.registerNumber(s) != t.registerNumber(r)
                             || t.cellText(s, last) != t.cellText(r, last),
                         what);
            }
        }
        if (!type.contains(QLatin1String("32 bit")))
            continue;
        ++wideRows;
        const int pair = t.pairOf(r);
        QVERIFY2(pair >= 0, what);
        // The mark has to name this very row, so two 32-bit registers cannot share one second
        // half.
        QCOMPARE(t.cellText(pair, 3), QStringLiteral("Paired With : %1").arg(r + 1));
        QCOMPARE(t.cellText(pair, last), t.cellText(r, last));
    }
    QCOMPARE(wideRows, wide);
    // With every 32-bit row owning its own mark, equal counts also prove that no mark is left over
    // without a first half.
    QCOMPARE(pairRows, wide);
}

QTEST_MAIN(TestLibraryRegisters)
#include "tst_libraryregisters.moc"
