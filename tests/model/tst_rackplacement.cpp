// Where each kind of device may stand on the six subrack models, and how the
// rack places and moves cards and modems (carrying their channel points).
#include "modelfixture.h"

#include "cspoint.h"
#include "gpointaccess.h"

#include <QtTest>

#include <climits>
#include <limits>

namespace {

// A rack of the subrack model with devices standing on it, all owned here.
struct Rack
{
    // Occupants are comma-separated "kind:slot" entries, so "DI8:0,modem:3" stands a DI8 in slot 0
    // and a modem in slot 3. An empty string yields no entries, because empty parts are skipped,
    // and leaves the rack bare. Entries are placed in the order written.
    explicit Rack(const QString &model, const QString &occupants = QString())
        : rack(Make::rack(model))
    {
        for (const QString &entry : occupants.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString kind = entry.section(QLatin1Char(':'), 0, 0);
            // The slot may be negative: "modem:-1" parses to -1, the modem box of RKB16.
            const int slot = entry.section(QLatin1Char(':'), 1, 1).toInt();
            if (kind == QLatin1String("modem")) {
                GModemDevice *modem = Make::modem(slot);
                // Ownership is taken before the placement is attempted, so a device the rack turns
                // down is still deleted with this struct.
                owned.append(modem);
                QVERIFY(rack->setModemAt(modem, slot));
            } else {
                GCardDevice *card = Make::card(kind, slot);
                owned.append(card);
                // setCardAt checks the rack's bounds and the slot itself, not the neighbours'
                // rules that canPlaceCardAt applies. Rows can therefore build crowded racks such
                // as "ACI12:1,ACI4:3", where the second card stands in a slot the first one
                // covers.
                QVERIFY2(rack->setCardAt(card, slot), qPrintable(entry));
            }
        }
    }
    ~Rack()
    {
        // Each device is deleted here exactly once, whether it was placed, refused or detached.
        // The rack goes last and may still list the deleted devices at that point.
        qDeleteAll(owned);
        delete rack;
    }
    // Hands back the same pointer with its own type, so a device can be created, owned and passed
    // to the rack in a single expression, even when the rack is expected to refuse it.
    template<typename T>
    T *own(T *device)
    {
        owned.append(device);
        return device;
    }
    // Gives the rack coordinates of a slot, also for numbers outside the model such as -1 or one
    // past the last, which the refusal rows rely on.
    QPointF slot(int s) const { return Make::slotPoint(rack, s); }
    // Draws the rack as one word per slot, so a whole arrangement compares as a single string. A
    // slot that is merely covered by a wide AC card shows as "-", and two modems look alike.
    QString layout() const
    {
        QStringList cells;
        for (int s = 0; s < rack->slotCount(); ++s) {
            if (rack->cards.at(s))
                cells << rack->cards.at(s)->cardType();
            else if (rack->modems.at(s + 1))
                cells << QStringLiteral("modem");
            else
                cells << QStringLiteral("-");
        }
        // The modem box lies left of slot 0 and gets a mark of its own, giving for example "modem|
        // DI8 - -". Without a modem in the box nothing is added, so the first word is then slot 0.
        if (rack->modems.at(0))
            cells.prepend(QStringLiteral("modem|"));
        return cells.join(QLatin1Char(' '));
    }

    // Created by Make::rack in the constructor and deleted by the destructor after the devices.
    GRtuDevice *rack;
    QList<GMeta *> owned;
};

// Collects the names of count neighbouring pool entries from index first. The caller keeps first +
// count within the pool, since at() requires a valid index.
QStringList channelNames(const QList<CsPointDiRecord *> &pool, int first, int count)
{
    QStringList names;
    for (int i = first; i < first + count; ++i)
        names << pool.at(i)->ChannelName;
    return names;
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once per
// row. init and cleanup surround every such run, so no row sees racks, points or references left
// by another.
class TstRackPlacement : public QObject
{
    Q_OBJECT

private:
    // Holds the project whose point pools the card tests read and write. A test's local racks and
    // devices are destroyed when its function returns, which is before cleanup resets this
    // session.
    std::unique_ptr<ModelSession> m_session;

private Q_SLOTS:
    void init()
    {
        m_session = std::make_unique<ModelSession>(QStringLiteral("English"), false);
        QVERIFY(m_session->isValid());
    }
    void cleanup() { m_session.reset(); }

    void geometry_data()
    {
        // Column names must match the strings used in QFETCH and QTEST, and their types must match
        // the streamed values: a width written as 1176 instead of 1176.0 would be an int and not
        // fit the double column.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("slots");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("meterPositions");
        QTest::newRow("RKB3A") << "RKB3A" << 3 << 661.5 << 1;
        QTest::newRow("RKB5A") << "RKB5A" << 5 << 661.5 << 1;
        QTest::newRow("RKB5D") << "RKB5D" << 5 << 1151.5 << 4;
        QTest::newRow("RKB0G") << "RKB0G" << 0 << 1176.0 << 7;
        QTest::newRow("RKB8") << "RKB8" << 8 << 661.5 << 0;
        QTest::newRow("RKB16") << "RKB16" << 16 << 1176.0 << 0;
    }

    void geometry()
    {
        QFETCH(QString, model);
        Rack r(model);
        QTEST(r.rack->slotCount(), "slots");
        QTEST(r.rack->w, "width");
        QTEST(r.rack->geometry().powerMeterPositions, "meterPositions");
        // The lists keep the same length on every model, even RKB0G with no slots. Loops may
        // therefore index 16 card entries on any rack, but the list size says nothing about how
        // many slots are usable; slotCount does. The seventeenth modem entry is the box at slot
        // -1.
        QCOMPARE(r.rack->cards.size(), 16);
        QCOMPARE(r.rack->ieds.size(), 10);
        QCOMPARE(r.rack->modems.size(), 17);
        QVERIFY(r.rack->powerMeters.size() >= r.rack->geometry().powerMeterPositions);
    }

    // Card placement: model, cards already standing, the new card's kind and
    // slot, whether the rules let it stand there.
    void canPlaceCard_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("occupants");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("accepted");

        // Three kinds of rule are covered: where a wide AC card may start, which neighbours it
        // tolerates, and which slots it closes to others. The 12-channel cards span three slots
        // and the 8-channel ones two.
        QTest::newRow("AI4 in the first slot") << "RKB8" << "" << "AI4" << 0 << true;
        QTest::newRow("ACI12 never in slot 0") << "RKB16" << "" << "ACI12" << 0 << false;
        QTest::newRow("ACI8 never in slot 0") << "RKB16" << "" << "ACI8" << 0 << false;
        // Starting at 13 the card covers 13, 14 and 15, the last slots of RKB16. From 14 it would
        // need a slot 16, which is why the next rows are refused.
        QTest::newRow("ACI12 in slot 13") << "RKB16" << "" << "ACI12" << 13 << true;
        QTest::newRow("ACI12 not in slot 14") << "RKB16" << "" << "ACI12" << 14 << false;
        QTest::newRow("ACI12 not in slot 15") << "RKB16" << "" << "ACI12" << 15 << false;
        QTest::newRow("ACI8 in slot 14") << "RKB16" << "" << "ACI8" << 14 << true;
        QTest::newRow("ACI8 not in slot 15") << "RKB16" << "" << "ACI8" << 15 << false;
        // An ACI12 in slot 5 also covers 6 and 7, so an ACV4 in either one blocks it. An ACI8 in
        // slot 5 reaches only slot 6, and an ACV4 in slot 7 leaves it alone.
        QTest::newRow("ACV4 in the next slot blocks ACI12") << "RKB16" << "ACV4:6" << "ACI12" << 5 << false;
        QTest::newRow("ACV4 two slots on blocks ACI12") << "RKB16" << "ACV4:7" << "ACI12" << 5 << false;
        QTest::newRow("ACV4 in the next slot blocks ACI8") << "RKB16" << "ACV4:6" << "ACI8" << 5 << false;
        QTest::newRow("AI4 in the next slot blocks ACV8") << "RKB16" << "AI4:6" << "ACV8" << 5 << false;
        // The kind of neighbour matters, not just its presence: a DI8 and a DO8 may stand inside
        // the covered slots, whereas AI4 and ACV4 may not.
        QTest::newRow("DI8 in the next slot does not block") << "RKB16" << "DI8:6,DO8:7" << "ACI12" << 5 << true;
        QTest::newRow("ACV4 two slots on leaves ACI8") << "RKB16" << "ACV4:7" << "ACI8" << 5 << true;
        // The same rule seen from the other side. With an ACI12 in slot 2, slots 3 and 4 are
        // closed to AI4 and ACV4 and slot 5 is the first open one; an ACI8 there closes only slot
        // 3.
        QTest::newRow("slot covered by ACI12 (first)") << "RKB16" << "ACI12:2" << "AI4" << 3 << false;
        QTest::newRow("slot covered by ACI12 (second)") << "RKB16" << "ACI12:2" << "ACV4" << 4 << false;
        QTest::newRow("slot after ACI12's cover") << "RKB16" << "ACI12:2" << "AI4" << 5 << true;
        QTest::newRow("slot covered by ACI8") << "RKB16" << "ACI8:2" << "AI4" << 3 << false;
        QTest::newRow("slot after ACI8's cover") << "RKB16" << "ACI8:2" << "AI4" << 4 << true;
        // An AC card never reaches past the rack's last slot.
        QTest::newRow("ACI12 would overhang RKB8") << "RKB8" << "" << "ACI12" << 6 << false;
        // Slot 5 is the last start from which a three-slot card still ends on RKB8's final slot,
        // 7.
        QTest::newRow("ACI12 fits RKB8 last") << "RKB8" << "" << "ACV12" << 5 << true;
        QTest::newRow("ACI8 would overhang RKB8") << "RKB8" << "" << "ACI8" << 7 << false;
        QTest::newRow("ACI12 cannot fit RKB3A") << "RKB3A" << "" << "ACI12" << 1 << false;
        // Slots 1 and 2 are just enough for two-slot cards on this three-slot rack. An ACI12 has
        // no start at all here: slot 0 is barred to it and slot 1 would need a slot 3.
        QTest::newRow("ACI8 fits RKB3A") << "RKB3A" << "" << "ACI8" << 1 << true;
        QTest::newRow("ACI8 would overhang RKB3A") << "RKB3A" << "" << "ACI8" << 2 << false;
        QTest::newRow("beyond the last slot") << "RKB5A" << "" << "AI4" << 5 << false;
        QTest::newRow("RKB0G takes no card") << "RKB0G" << "" << "AI4" << 0 << false;
    }

    void canPlaceCard()
    {
        QFETCH(QString, model);
        QFETCH(QString, occupants);
        QFETCH(QString, kind);
        QFETCH(int, slot);
        QFETCH(bool, accepted);
        Rack r(model, occupants);
        // The rules are asked by coordinates, so this also checks that a point is turned into the
        // right slot before the neighbours are examined.
        const QPointF p = r.slot(slot);
        QCOMPARE(r.rack->canPlaceCardAt(p.x(), p.y(), kind), accepted);
        // What the rules accept, the rack places; what it cannot hold, it refuses.
        if (accepted) {
            QVERIFY(r.rack->isCardSlotFree(p.x(), p.y()));
            QVERIFY(r.rack->setCardAtPoint(p.x(), p.y(), r.own(Make::card(kind))));
            // The card was made without a slot, so a match shows that placing it wrote the slot
            // into the card as well as into the rack's list.
            QCOMPARE(r.rack->cards.at(slot)->slot(), slot);
        }
    }

    void cardSlotFree_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("occupants");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("free");
        QTest::newRow("empty slot") << "RKB8" << "" << 3 << true;
        QTest::newRow("card") << "RKB8" << "DI8:3" << 3 << false;
        QTest::newRow("modem") << "RKB8" << "modem:3" << 3 << false;
        // This question looks only at what stands in the slot itself. Cover by a neighbour is left
        // to canPlaceCardAt, which knows the kind of the new card; treating covered slots as taken
        // here would shut out DI cards.
        QTest::newRow("covered by an AC card is free for a DI card") << "RKB8" << "ACI12:1" << 2 << true;
        QTest::newRow("past the last slot") << "RKB3A" << "" << 3 << false;
        QTest::newRow("left of the first slot") << "RKB3A" << "" << -1 << false;
    }

    void cardSlotFree()
    {
        QFETCH(QString, model);
        QFETCH(QString, occupants);
        QFETCH(int, slot);
        Rack r(model, occupants);
        const QPointF p = r.slot(slot);
        QTEST(r.rack->isCardSlotFree(p.x(), p.y()), "free");
    }

    void lookups_data()
    {
        // One table serves ten different queries: the "test" column names the method, and yes/no
        // answers are written as 1 and 0 so they share the int column with indexes.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("test");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("expected");

        // The rack stands at (20, 20); RKB8's slot 0 starts at 216.
        QTest::newRow("slotAt first slot") << "RKB8" << "slotAt" << 216.0 << 0.0 << 0;
        QTest::newRow("slotAt end of slot 0") << "RKB8" << "slotAt" << 264.9 << 0.0 << 0;
        QTest::newRow("slotAt slot 1") << "RKB8" << "slotAt" << 265.0 << 0.0 << 1;
        QTest::newRow("slotAt just left") << "RKB8" << "slotAt" << 215.0 << 0.0 << -1;
        QTest::newRow("slotAt 48 left") << "RKB8" << "slotAt" << 168.0 << 0.0 << -1;
        // Left of slot 0 the steps are not a plain floor division: (167 - 216) / 49 is exactly -1,
        // yet -2 is expected. Slot -1 thus spans 168 to 215, one unit less than a real slot.
        QTest::newRow("slotAt 49 left") << "RKB8" << "slotAt" << 167.0 << 0.0 << -2;
        QTest::newRow("card area left edge") << "RKB8" << "isInCardArea" << 216.0 << 100.0 << 1;
        // Eight slots of 49 starting at 216 end at 608, which already lies outside.
        QTest::newRow("card area right edge excluded") << "RKB8" << "isInCardArea" << 608.0 << 100.0 << 0;
        QTest::newRow("card area last pixel") << "RKB8" << "isInCardArea" << 607.5 << 100.0 << 1;
        QTest::newRow("card area top excluded") << "RKB8" << "isInCardArea" << 300.0 << 20.0 << 0;
        // The rack's top at 20 and its bottom at 338.5 both count as outside, so only points
        // strictly between them are in the card area.
        QTest::newRow("card area bottom excluded") << "RKB8" << "isInCardArea" << 300.0 << 338.5 << 0;
        QTest::newRow("RKB16 card area starts at 338") << "RKB16" << "isInCardArea" << 337.0 << 100.0 << 0;
        QTest::newRow("RKB0G has no card area") << "RKB0G" << "isInCardArea" << 100.0 << 100.0 << 0;
        // On RKB8 the CPU box runs from 167 to 215, directly left of slot 0 at 216; the power
        // supply box ends at 166.
        QTest::newRow("CPU box") << "RKB8" << "isCpuPosition" << 167.0 << 0.0 << 1;
        QTest::newRow("CPU box right end") << "RKB8" << "isCpuPosition" << 215.0 << 0.0 << 1;
        QTest::newRow("slot 0 is no CPU position") << "RKB8" << "isCpuPosition" << 216.0 << 0.0 << 0;
        QTest::newRow("power supply is no CPU position") << "RKB8" << "isCpuPosition" << 166.0 << 0.0 << 0;
        QTest::newRow("RKB16 modem box takes a CPU") << "RKB16" << "isCpuPosition" << 300.0 << 0.0 << 1;
        QTest::newRow("RKB16 slot 0 no CPU") << "RKB16" << "isCpuPosition" << 338.0 << 0.0 << 0;
        QTest::newRow("RKB0G no CPU") << "RKB0G" << "isCpuPosition" << 100.0 << 0.0 << 0;
        QTest::newRow("power supply box") << "RKB8" << "isPsPosition" << 93.0 << 100.0 << 1;
        QTest::newRow("RKB16 blank box takes a PS") << "RKB16" << "isPsPosition" << 230.0 << 100.0 << 1;
        QTest::newRow("PS not in CPU box") << "RKB8" << "isPsPosition" << 170.0 << 100.0 << 0;
        QTest::newRow("charger box") << "RKB3A" << "isChargerPosition" << 400.0 << 100.0 << 1;
        QTest::newRow("RKB5A has no charger") << "RKB5A" << "isChargerPosition" << 400.0 << 100.0 << 0;
        QTest::newRow("modem in a slot") << "RKB3A" << "isModemPosition" << 216.0 << 0.0 << 1;
        // RKB3A's three slots end at 216 + 3 * 49 = 363, so this is the first x past them.
        QTest::newRow("modem past the slots") << "RKB3A" << "isModemPosition" << 363.0 << 0.0 << 0;
        QTest::newRow("RKB16 modem box") << "RKB16" << "isModemPosition" << 289.0 << 0.0 << 1;
        // Slot 15 of RKB16 begins at 338 + 15 * 49 = 1073. The modem range stops one short of it,
        // so a modem is offered slot 14 but not slot 15, although a card may stand in both.
        QTest::newRow("RKB16 slot 14 (modem range)") << "RKB16" << "isModemPosition" << 1072.0 << 0.0 << 1;
        QTest::newRow("RKB16 slot 15") << "RKB16" << "isModemPosition" << 1073.0 << 0.0 << 0;
        QTest::newRow("RKB0G no modem") << "RKB0G" << "isModemPosition" << 100.0 << 0.0 << 0;
        QTest::newRow("first IED") << "RKB8" << "iedIndexAt" << 328.0 << 0.0 << 0;
        QTest::newRow("left of the first IED") << "RKB8" << "iedIndexAt" << 327.0 << 0.0 << -1;
        // IED positions are 85 apart: 328 + 9 * 85 = 1093 is where the tenth begins. One step
        // further, at 1178, the index would be 10, past the end of the ten-entry list.
        QTest::newRow("tenth IED") << "RKB8" << "iedIndexAt" << 1093.0 << 0.0 << 9;
        QTest::newRow("RKB16 first IED") << "RKB16" << "iedIndexAt" << 401.0 << 0.0 << 0;
        QTest::newRow("IED area below the rack") << "RKB8" << "isInIedArea" << 400.0 << 400.0 << 1;
        QTest::newRow("IED area not on the rack") << "RKB8" << "isInIedArea" << 400.0 << 300.0 << 0;
        // The area starts under the rack at 338.5 and is 700 deep, so 1038.5 is the first y
        // outside it.
        QTest::newRow("IED area ends 700 below") << "RKB8" << "isInIedArea" << 400.0 << 1038.5 << 0;
        QTest::newRow("eleventh IED position is no slot") << "RKB8" << "isIedSlotFree" << 1178.0 << 450.0 << 0;
        QTest::newRow("meter box RKB3A") << "RKB3A" << "pmPositionAt" << 461.0 << 100.0 << 0;
        QTest::newRow("meter box RKB3A right end") << "RKB3A" << "pmPositionAt" << 607.0 << 100.0 << 0;
        QTest::newRow("charger is no meter box") << "RKB3A" << "pmPositionAt" << 460.0 << 100.0 << -1;
        // Meter boxes are 147 wide. RKB5D's first starts at 510, so 810 falls (810 - 510) / 147 =
        // 2.04 boxes along and gives index 2. Four boxes end at 510 + 588 = 1098, the x of the
        // next row.
        QTest::newRow("RKB5D 300 right of the first box") << "RKB5D" << "pmPositionAt" << 810.0 << 100.0 << 2;
        QTest::newRow("RKB5D past the fourth box") << "RKB5D" << "pmPositionAt" << 1098.0 << 100.0 << -1;
        QTest::newRow("RKB0G seventh box") << "RKB0G" << "pmPositionAt" << 93.0 + 6 * 147.0 << 100.0 << 6;
        QTest::newRow("meter box only on the rack") << "RKB5D" << "pmPositionAt" << 810.0 << 400.0 << -1;
        QTest::newRow("RKB8 no meter box") << "RKB8" << "pmPositionAt" << 461.0 << 100.0 << -1;
    }

    void lookups()
    {
        QFETCH(QString, model);
        QFETCH(QString, test);
        QFETCH(double, x);
        QFETCH(double, y);
        Rack r(model);
        const GRtuDevice *rack = r.rack;
        // A value no row expects: a misspelt method name in the table matches no branch and fails
        // the comparison instead of passing by accident.
        int result = -100;
        if (test == QLatin1String("slotAt")) result = rack->slotAt(x, y);
        else if (test == QLatin1String("isInCardArea")) result = rack->isInCardArea(x, y);
        else if (test == QLatin1String("isCpuPosition")) result = rack->isCpuPosition(x, y);
        else if (test == QLatin1String("isPsPosition")) result = rack->isPsPosition(x, y);
        else if (test == QLatin1String("isChargerPosition")) result = rack->isChargerPosition(x, y);
        else if (test == QLatin1String("isModemPosition")) result = rack->isModemPosition(x, y);
        else if (test == QLatin1String("iedIndexAt")) result = rack->iedIndexAt(x, y);
        else if (test == QLatin1String("isInIedArea")) result = rack->isInIedArea(x, y);
        else if (test == QLatin1String("isIedSlotFree")) result = rack->isIedSlotFree(x, y);
        else if (test == QLatin1String("pmPositionAt")) result = rack->pmPositionAt(x, y);
        QTEST(result, "expected");
    }

    // Stored slots and positions are checked before they are used.
    void boundsOfStoredPlaces()
    {
        // RKB3A has slots 0 to 2, so 3 and -1 lie just outside, and the two-slot ACI8 in slot 2
        // would overhang. setCardAt must check these itself, because a stored slot reaches it
        // without passing through canPlaceCardAt.
        Rack r3(QStringLiteral("RKB3A"));
        QVERIFY(!r3.rack->setCardAt(r3.own(Make::card(QStringLiteral("DI8"))), 3));
        QVERIFY(!r3.rack->setCardAt(r3.own(Make::card(QStringLiteral("DI8"))), -1));
        QVERIFY(!r3.rack->setCardAt(r3.own(Make::card(QStringLiteral("ACI8"))), 2));
        QVERIFY(r3.rack->setCardAt(r3.own(Make::card(QStringLiteral("DI8"))), 2));
        QVERIFY(!r3.rack->setCardAt(r3.own(Make::card(QStringLiteral("DO8"))), 2));
        // The DI8 placed above stands in slot 2, so cards and modems compete for the same slots
        // although the rack keeps them in separate lists.
        QVERIFY(!r3.rack->setModemAt(r3.own(Make::modem(0)), 2));
        // Slot -1 is a real place only on a model with a modem box. RKB16 accepts it further down.
        QVERIFY(!r3.rack->setModemAt(r3.own(Make::modem(0)), -1));
        QVERIFY(!r3.rack->setIedAt(r3.own(Make::ied()), 10));
        QVERIFY(!r3.rack->setIedAt(r3.own(Make::ied()), -1));
        QVERIFY(r3.rack->setIedAt(r3.own(Make::ied()), 9));
        QVERIFY(!r3.rack->setIedAt(r3.own(Make::ied()), 9));
        // The first argument is the IED position and the second the meter box, where -1 asks for
        // no box. A bad value in either one has to refuse the meter.
        QVERIFY(!r3.rack->setPowerMeterAt(0, 1, r3.own(Make::meter())));   // one meter box only
        QVERIFY(!r3.rack->setPowerMeterAt(10, -1, r3.own(Make::meter())));  // no IED position 10
        QVERIFY(!r3.rack->setPowerMeterAt(9, -1, r3.own(Make::meter())));   // IED position 9 taken
        QVERIFY(!r3.rack->setCardAt(nullptr, 0));
        // Stored values at the ends of the number range place nothing.
        for (int slot : {INT_MAX, INT_MAX - 1, INT_MIN}) {
            QVERIFY(!r3.rack->setCardAt(r3.own(Make::card(QStringLiteral("DI8"))), slot));
            QVERIFY(!r3.rack->setCardAt(r3.own(Make::card(QStringLiteral("ACI8"))), slot));
            QVERIFY(!r3.rack->setModemAt(r3.own(Make::modem(0)), slot));
            QVERIFY(!r3.rack->setIedAt(r3.own(Make::ied()), slot));
            QVERIFY(!r3.rack->setPowerMeterAt(slot, slot, r3.own(Make::meter())));
        }
        // Turning such a double into an int is undefined in C++, so the range must be tested while
        // it is still a double. NaN makes every ordered comparison false: a test for "too far left
        // or too far right" lets it through, while one for "inside" rejects it.
        for (double px : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
            QVERIFY(!r3.rack->canPlaceCardAt(px, 30, QStringLiteral("DI8")));
            QVERIFY(!r3.rack->isIedSlotFree(px, 500));
            QVERIFY(!r3.rack->canPlaceModemAt(px, 30));
        }

        // The card list has 16 entries on this model too, so only a check against slotCount, which
        // is 0, turns the cards away.
        Rack r0(QStringLiteral("RKB0G"));
        for (int slot = 0; slot < 16; ++slot)
            QVERIFY(!r0.rack->setCardAt(r0.own(Make::card(QStringLiteral("DI8"))), slot));
        // RKB0G has seven meter boxes, numbered 0 to 6.
        QVERIFY(!r0.rack->setPowerMeterAt(0, 7, r0.own(Make::meter())));

        Rack r16(QStringLiteral("RKB16"));
        // The modem box of RKB16 is slot -1 and is kept at list entry 0, at 269 from the rack's
        // left edge.
        QVERIFY(r16.rack->setModemAt(r16.own(Make::modem(-1)), -1));
        QCOMPARE(r16.rack->modems.at(0)->x, 20.0 + 269.0);
        QVERIFY(!r16.rack->setCardAt(r16.own(Make::card(QStringLiteral("DI8"))), 16));
        // IED position 0 is free on this rack; the refusal comes from the model having no meter
        // boxes.
        QVERIFY(!r16.rack->setPowerMeterAt(0, 0, r16.own(Make::meter())));
    }

    void placesAndPositions()
    {
        // Declared before the rack so that it outlives the rack and the CPU, whose ports it lists.
        GGraph graph;
        Rack r(QStringLiteral("RKB16"));
        GCpuDevice *cpu = r.own(Make::cpu(&graph));
        r.rack->addCpu(cpu);
        QCOMPARE(cpu->x, 240.0);
        // Adding the CPU must move its ports along with it. Their x is counted from the card's own
        // x and their y from the rack's top at 20.
        QCOMPARE(cpu->comPort->x, 240.0 + 39.5);
        QCOMPARE(cpu->comPort->y, 20.0 + 378.5);
        QCOMPARE(cpu->lanPort->y, 20.0 + 458.5);
        QCOMPARE(cpu->sockets.at(3)->x, 240.0 + 405 + 136);
        QCOMPARE(graph.items.size(), 6);
        GCardDevice *card = r.own(Make::card(QStringLiteral("DI8")));
        QVERIFY(r.rack->setCardAt(card, 0));
        // The sum 20 + 318.5 is cut to a whole number for cards. Devices outside the slots keep
        // the half: the IED stands at y 423.5 and the power supply at x 93.5.
        QCOMPARE(card->x, 338.0);   // slot 0 of RKB16 at posX + 318.5
        GIedDevice *ied = r.own(Make::ied());
        QVERIFY(r.rack->setIedAt(ied, 2));
        QCOMPARE(ied->x, 2 * 85.0 + 401);
        QCOMPARE(ied->y, 20.0 + 403.5);
        // The stored record must follow the list position, since the record is what carries the
        // place outside the rack's lists.
        QCOMPARE(ied->getRecord()->IedIndex, 2);
        GPSDevice *ps = r.own(Make::powerSupply());
        r.rack->addPowerSupply(ps);
        QCOMPARE(ps->x, 93.5);
        // The ports belong to their card.
        for (GMeta *port : graph.items)
            QVERIFY(cpu->portItems().contains(port));
        // The CPU is destroyed with the rack before the graph goes out of scope. Emptying the list
        // now keeps the graph from holding pointers to ports that no longer exist.
        graph.items.clear();
    }

    void powerMeters_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("withCpu");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("iedIndex");
        QTest::addColumn<bool>("external");
        QTest::addColumn<bool>("rackOnly");

        // A meter dropped on a box also takes the first free IED position. The test occupies
        // position 0 beforehand, so that is 1.
        QTest::newRow("RKB3A box and first free IED") << "RKB3A" << 470.0 << 100.0 << true << 0 << 1 << false << false;
        QTest::newRow("RKB5D third box") << "RKB5D" << 810.0 << 100.0 << false << 2 << 1 << false << false;
        // On RKB0G a meter gets its box only: the IED index stays -1, the result of a failed
        // search, and the meter is marked rack-only.
        QTest::newRow("RKB0G box only") << "RKB0G" << 100.0 << 100.0 << false << 0 << -1 << false << true;
        // An external meter goes to the IED position under the pointer, not the first free one. At
        // x 500 that is (500 - 328) / 85 = 2 on RKB8 and (500 - 401) / 85 = 1 on RKB16, both cut
        // to whole numbers.
        QTest::newRow("RKB8 external on a free IED") << "RKB8" << 500.0 << 450.0 << true << -10000 << 2 << true << false;
        QTest::newRow("RKB16 external on a free IED") << "RKB16" << 500.0 << 450.0 << true << -10000 << 1 << true << false;
    }

    void powerMeters()
    {
        QFETCH(QString, model);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, withCpu);
        QFETCH(int, position);
        QFETCH(int, iedIndex);
        QFETCH(bool, external);
        QFETCH(bool, rackOnly);
        GGraph graph;
        Rack r(model);
        if (withCpu)
            r.rack->addCpu(r.own(Make::cpu(nullptr)));
        QVERIFY(r.rack->setIedAt(r.own(Make::ied()), 0));   // IED position 0 is taken
        QCOMPARE(r.rack->pmPositionAt(x, y), position);
        GPMDevice *pm = r.own(Make::meter());
        // The flag is set before placing, and the check after placing shows that the rack leaves
        // it as it was. A negative position in the table stands for a meter without a box.
        pm->isExternal = position < 0;
        QVERIFY(r.rack->setPowerMeterAtPoint(x, y, pm));
        QCOMPARE(pm->isExternal, external);
        QCOMPARE(pm->isRackOnly, rackOnly);
        QCOMPARE(int(r.rack->ieds.indexOf(pm)), iedIndex);
        QCOMPARE(pm->getRecord()->PmIndex, position);
        if (position >= 0) {
            QCOMPARE(r.rack->powerMeters.at(position), pm);
            // The first box's x is cut to a whole number before the 147 steps are added. For
            // RKB5D's third box that gives 510 + 2 * 147 = 804.
            QCOMPARE(pm->rackX, int(20 + r.rack->geometry().firstPowerMeter) + position * 147.0);
            // The box is taken now.
            QVERIFY(!r.rack->isPmPositionFree(x, y));
            // A free IED position is passed on purpose, so the occupied box is the reason for the
            // refusal.
            QVERIFY(!r.rack->setPowerMeterAt(r.rack->firstFreeIedIndex(), position, r.own(Make::meter())));
        }
    }

    // Moving cards and modems: the rack before, what is dragged from which
    // slot to which, whether the rack changed and how it looks after.
    void moves_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("occupants");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("after");

        QTest::newRow("to a free slot") << "RKB5A" << "DI8:0" << 0 << 3 << true << "- - - DI8 -";
        // Dropping an item where it already stands reports false, so callers can tell that nothing
        // changed.
        QTest::newRow("onto the same slot") << "RKB5A" << "DI8:0" << 0 << 0 << false << "DI8 - - - -";
        QTest::newRow("outside the card area") << "RKB5A" << "DI8:0" << 0 << 5 << false << "DI8 - - - -";
        QTest::newRow("two cards trade places") << "RKB5A" << "DI8:0,DO8:2" << 0 << 2 << true << "DO8 - DI8 - -";
        // The distance decides. An ACI12 in slot 1 covers 2 and 3, so a card in slot 4 is the
        // nearest one clear of its cover. After the trade it covers 5 and 6 and the ACI4 stands in
        // slot 1.
        QTest::newRow("ACI12 trades with an AC card three away")
                << "RKB16" << "ACI12:1,ACI4:4" << 1 << 4 << true << "- ACI4 - - ACI12 - - - - - - - - - - -";
        QTest::newRow("ACI12 onto an AC card two away is refused")
                << "RKB16" << "ACI12:1,ACI4:3" << 1 << 3 << false << "- ACI12 - ACI4 - - - - - - - - - - - -";
        // The target slot 6 is inside the rack, but the card would also need 7 and 8, and RKB8
        // ends at 7.
        QTest::newRow("ACI12 cannot overhang") << "RKB8" << "ACI12:1" << 1 << 6 << false << "- ACI12 - - - - - -";
        QTest::newRow("card onto a modem: the modem takes its slot")
                << "RKB5A" << "DI8:0,modem:3" << 0 << 3 << true << "modem - - DI8 -";
        QTest::newRow("modem to a free slot") << "RKB5A" << "modem:0" << 0 << 4 << true << "- - - - modem";
        QTest::newRow("modem onto a card: they trade") << "RKB5A" << "modem:0,AO4:2" << 0 << 2 << true << "AO4 - modem - -";
        // Both modems print the same word, so the layout reads alike before and after. Only the
        // reported result and the slot checks at the end of moves() say anything about this trade.
        QTest::newRow("modems trade") << "RKB5A" << "modem:0,modem:2,DI8:1" << 0 << 2 << true << "modem DI8 modem - -";
        // A trade would send the card to slot -1, where only a modem can stand, so the move is
        // refused as a whole and neither item shifts.
        QTest::newRow("RKB16 modem box never trades with a card")
                << "RKB16" << "modem:-1,DI8:0" << -1 << 0 << false << "modem| DI8 - - - - - - - - - - - - - - -";
        QTest::newRow("RKB16 modem from its box to a free slot")
                << "RKB16" << "modem:-1" << -1 << 2 << true << "- - modem - - - - - - - - - - - - -";
    }

    void moves()
    {
        QFETCH(QString, model);
        QFETCH(QString, occupants);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, moved);
        Rack r(model, occupants);
        // The test for from >= 0 has to come first, since cards.at(-1) is out of range. Both
        // branches are cast to the common base because the conditional needs a single type.
        GMeta *item = from >= 0 && r.rack->cards.at(from) ? static_cast<GMeta *>(r.rack->cards.at(from))
                                                          : static_cast<GMeta *>(r.rack->modems.at(from + 1));
        QVERIFY(item);
        const QPointF p = r.slot(to);
        QCOMPARE(r.rack->moveItemTo(item, p.x(), p.y(), item->typeId()), moved);
        QTEST(r.layout(), "after");
        // Each item also remembers its own slot. After a move or a refusal that number must still
        // equal the list index, or later moves and point lookups would start from the wrong place.
        for (int s = 0; s < 16; ++s) {
            if (r.rack->cards.at(s))
                QCOMPARE(r.rack->cards.at(s)->slot(), s);
            if (r.rack->modems.at(s + 1))
                QCOMPARE(r.rack->modems.at(s + 1)->slot(), s);
        }
    }

    // The channel texts travel with the card; references to the channels are
    // renumbered for the new slot.
    void movesCarryPoints()
    {
        // A DI8 in slot s owns eight pool entries from index 8 * s: 8 to 15 for the card in slot 1
        // and 24 to 31 for the one in slot 3.
        Rack r(QStringLiteral("RKB5A"), QStringLiteral("DI8:1,DI8:3"));
        GCardDevice *a = r.rack->cards.at(1);
        GCardDevice *b = r.rack->cards.at(3);
        QList<CsPointDiRecord *> &di = m_session->project->freeDiPoints;
        for (int i = 0; i < 8; ++i) {
            di[8 + i]->ChannelName = QStringLiteral("A%1").arg(i);
            di[24 + i]->ChannelName = QStringLiteral("B%1").arg(i);
        }
        // References are numbered from 1, so "10" means index 9, channel A1. Entry 100 belongs to
        // neither card: its text stays put and only the number it refers to must change.
        di[100]->ProvPoint = QStringLiteral("10");   // a reference to A's second channel
        const QPointF p = r.slot(3);
        QVERIFY(r.rack->moveItemTo(a, p.x(), p.y(), GMeta::CardType));
        QCOMPARE(r.rack->cards.at(3), a);
        QCOMPARE(r.rack->cards.at(1), b);
        QCOMPARE(channelNames(di, 24, 8), (QStringList{"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7"}));
        QCOMPARE(channelNames(di, 8, 8), (QStringList{"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"}));
        // A1 moved from index 9 to 25, and 25 + 1 is 26.
        QCOMPARE(di[100]->ProvPoint, QStringLiteral("26"));
        QCOMPARE(di[8]->ProvPoint, QStringLiteral("25"));
        QCOMPARE(di[24]->ProvPoint, QStringLiteral("9"));
        QVERIFY(a->changed && b->changed);
        // During a trade, renumbered references carry a leading "j" so the other card's pass skips
        // them. Without it, A's pass would turn 10 into 26 and B's pass would turn it back into
        // 10. The marks must all be gone once the move is finished.
        for (const CsPointDiRecord *point : di)
            QVERIFY(!point->ProvPoint.contains(QLatin1Char('j')));
    }

    void slotReferences_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("poolIndex");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // AI4 cards have four numbers per slot: slot 1 holds 5 to 8 and slot 3 holds 13 to 16.
        // Second channel stays second channel, so 6 becomes 14. The next row shows the reverse:
        // references to the target slot move back to the old one.
        QTest::newRow("AI4 old channel") << "AI4" << 1 << 3 << 0 << "6" << "j14";
        QTest::newRow("AI4 new channel") << "AI4" << 1 << 3 << 0 << "14" << "j6";
        QTest::newRow("AI4 other channel") << "AI4" << 1 << 3 << 0 << "20" << "20";
        // Analog numbers advance four per slot, so twelve channels starting in slot 1 are 5 to 16,
        // and starting in slot 5 they are 21 to 32. The last one, 16, becomes 32.
        QTest::newRow("ACI12 spans three slots") << "ACI12" << 1 << 5 << 0 << "16" << "j32";
        // A DO slot has eight numbers even when the card has four channels, so number 8 still
        // belongs to slot 0 and moves by 2 * 8 to 24.
        QTest::newRow("DO4 numbers its whole slot") << "DO4" << 0 << 2 << 0 << "8" << "j24";
        QTest::newRow("marked reference untouched") << "DI8" << 0 << 1 << 0 << "j3" << "j3";
        // Slot 9 holds numbers 73 to 80 and slot 10 holds 81 to 88, so 75, the third, becomes 83.
        // The reference itself sits at pool index 90, so the search must cover the pool beyond its
        // first 64 entries.
        QTest::newRow("ACC8 reference past the first 64") << "ACC8" << 9 << 10 << 90 << "75" << "j83";
    }

    void slotReferences()
    {
        QFETCH(QString, kind);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, poolIndex);
        QFETCH(QString, before);
        // The card stands on no rack here: renumbering needs only the card's kind, its old slot
        // and the session's pools.
        std::unique_ptr<GCardDevice> card(Make::card(kind, from));
        CsPoint *point = nullptr;
        switch (CsCardKinds::pool(kind)) {
        case CsCardKinds::Pool::Ai: point = m_session->project->freeAiPoints[poolIndex]; break;
        case CsCardKinds::Pool::Di: point = m_session->project->freeDiPoints[poolIndex]; break;
        case CsCardKinds::Pool::Do: point = m_session->project->freeDoPoints[poolIndex]; break;
        case CsCardKinds::Pool::Acc: point = m_session->project->freeAccPoints[poolIndex]; break;
        default: QFAIL("kind");
        }
        // Every reference is first overwritten with text that is no number, so the one entry under
        // test is the only one that can match. Its own value must therefore be written after these
        // loops.
        for (auto *p : m_session->project->freeAiPoints) p->ProvPoint = QStringLiteral("x");
        for (auto *p : m_session->project->freeDiPoints) p->ProvPoint = QStringLiteral("x");
        for (auto *p : m_session->project->freeDoPoints) p->ProvPoint = QStringLiteral("x");
        for (auto *p : m_session->project->freeAccPoints) p->ProvPoint = QStringLiteral("x");
        setPointValue(point, "ProvPoint", before);
        card->moveSlotReferences(to);
        // moveSlotReferences also stores the new slot in the card, so the old slot is no longer
        // available from it afterwards.
        QCOMPARE(card->slot(), to);
        QTEST(getPointValue(point, "ProvPoint").toString(), "after");
    }

    void holdsDevices()
    {
        for (const char *what : {"ps", "charger", "modem", "meter", "cpu", "ied", "card"}) {
            // A new rack for each kind means the answer can come only from the single device added
            // below.
            Rack r(QStringLiteral("RKB3A"));
            QVERIFY(!r.rack->holdsDevices());
            if (qstrcmp(what, "ps") == 0) r.rack->addPowerSupply(r.own(Make::powerSupply()));
            if (qstrcmp(what, "charger") == 0) r.rack->addCharger(r.own(Make::charger()));
            if (qstrcmp(what, "modem") == 0) QVERIFY(r.rack->setModemAt(r.own(Make::modem(1)), 1));
            // The meter takes IED position 0 and meter box 0 together, so it stands in two places
            // on the rack at once.
            if (qstrcmp(what, "meter") == 0) QVERIFY(r.rack->setPowerMeterAt(0, 0, r.own(Make::meter())));
            if (qstrcmp(what, "cpu") == 0) r.rack->addCpu(r.own(Make::cpu(nullptr)));
            if (qstrcmp(what, "ied") == 0) QVERIFY(r.rack->setIedAt(r.own(Make::ied()), 4));
            if (qstrcmp(what, "card") == 0) QVERIFY(r.rack->setCardAt(r.own(Make::card(QStringLiteral("AO4"))), 0));
            QVERIFY2(r.rack->holdsDevices(), what);
            // Detaching only unlinks a device. It stays in the owned list and is deleted when the
            // rack goes out of scope at the end of the round, so a detach that also deleted it
            // would free it twice.
            for (GMeta *device : r.owned)
                r.rack->detach(device);
            QVERIFY2(!r.rack->holdsDevices(), what);
        }
    }
};

// Generates main, which runs every private slot of the class as a test. The moc output is included
// below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TstRackPlacement)
#include "tst_rackplacement.moc"
