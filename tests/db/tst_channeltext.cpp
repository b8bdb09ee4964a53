// Channel texts of project points: slot and terminals of the card a point is
// wired to, or the IED register it comes from.
#include "cscardrecord.h"
#include "cspoint.h"
#include "gchanneltext.h"

#include <QGuiApplication>
#include <QTest>

#include <climits>
#include <map>

namespace {

using Kind = GChannelText::PointKind;

// A rack whose cards are given as "slot:kind" pairs, "1:AI4 0:ACI12".
class FakeRack : public GRackPlaces
{
public:
    // An empty string gives a rack without cards. The slot count only limits what cardAt() hands
    // out and is not compared with the slots named in the text. Each entry needs its colon,
    // because both halves are read with at().
    explicit FakeRack(const QString &cards, int slotCount = 16) : m_slotCount(slotCount)
    {
        // Without SkipEmptyParts an empty text would yield one empty entry, and parts.at(1) would
        // be out of range.
        for (const QString &entry : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            m_cards[parts.at(0).toInt()].ConnectionType = parts.at(1);
        }
    }
    // An empty slot and a slot outside the rack both give nullptr. The pointer refers to a map
    // node, so it stays valid as long as the rack lives.
    const CsCardDeviceRecord *cardAt(int slot) const override
    {
        // Counted before the range check, so that a request for a negative slot would show up too.
        ++asked;
        if (slot < 0 || slot >= m_slotCount)
            return nullptr;
        auto it = m_cards.find(slot);
        return it == m_cards.end() ? nullptr : &it->second;
    }
    mutable int asked = 0;

private:
    int m_slotCount;
    std::map<int, CsCardDeviceRecord> m_cards;
};

} // namespace

// QTest keeps the values of a data column by their meta type, so the enum has to be declared as
// one. The macro specializes a Qt template and must stand at global scope.
Q_DECLARE_METATYPE(GChannelText::PointKind)

class TestChannelText : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void negativeSlotsNeverReachTheRack();
    void pointsUseTheActiveRack();
    void crossKindPointsShowTheirSource_data();
    void crossKindPointsShowTheirSource();
};

// The expected texts follow from ProvPoint - 1, divided by the channels per slot: 4 for AI and AO,
// 8 for DI, ACC and DO. The quotient is the slot, shown one higher, and the remainder picks the
// terminals. AI "6" gives 5 / 4 = 1 remainder 1, so slot 1 is shown as 2 with the second pair,
// 3,4. "(Reserve)" marks default terminals, used when no suitable card is found.
void TestChannelText::text_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("provPoint");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<bool>("hasRack");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QString>("expected");

    // AI
    QTest::newRow("AI no rack") << Kind::Ai << "6" << 0 << false << "" << "2 : 3,4 (Reserve)";
    QTest::newRow("AI empty rack") << Kind::Ai << "6" << 0 << true << "" << "2 : 3,4 (Reserve)";
    QTest::newRow("AI on AI4") << Kind::Ai << "6" << 0 << true << "1:AI4" << "2 : 3,4";
    QTest::newRow("AI on ACV8") << Kind::Ai << "6" << 0 << true << "1:ACV8" << "2 : ACV8";
    QTest::newRow("AI on ACI4") << Kind::Ai << "5" << 0 << true << "1:ACI4" << "2 : ACI4";
    QTest::newRow("AI on DI8 keeps default") << Kind::Ai << "7" << 0 << true << "1:DI8" << "2 : 6,7 (Reserve)";
    // ProvPoint 9 falls into slot 2. That slot and slot 1 are empty, and the ACI12 in slot 0
    // reaches over both, so the text names the card's own slot, shown as 1.
    QTest::newRow("AI covered by ACI12 two slots left") << Kind::Ai << "9" << 0 << true << "0:ACI12" << "1 : ACI12";
    QTest::newRow("AI covered by ACV12 one slot left") << Kind::Ai << "5" << 0 << true << "0:ACV12" << "1 : ACV12";
    QTest::newRow("AI covered by ACI8 one slot left") << Kind::Ai << "13" << 0 << true << "2:ACI8" << "3 : ACI8";
    QTest::newRow("AI beyond ACI8") << Kind::Ai << "9" << 0 << true << "0:ACI8" << "3 : 1,2 (Reserve)";
    // The AI4 in slot 1 ends the search to the left, so the ACI12 behind it is not considered.
    QTest::newRow("AI search stops at occupied slot") << Kind::Ai << "9" << 0 << true << "1:AI4 0:ACI12"
                                                        << "3 : 1,2 (Reserve)";
    QTest::newRow("AI left card ACI4 does not cover") << Kind::Ai << "5" << 0 << true << "0:ACI4"
                                                        << "2 : 1,2 (Reserve)";
    // Division truncates towards zero: -1 / 4 is slot 0 with remainder -1, which ends up at the
    // last pair, 8,9.
    QTest::newRow("AI ProvPoint 0") << Kind::Ai << "0" << 0 << true << "0:AI4" << "1 : 8,9";
    QTest::newRow("AI hex") << Kind::Ai << "0x10" << 0 << false << "" << "4 : 8,9 (Reserve)";
    // A leading zero means octal: "010" is 8, the last channel of slot 1. Read as decimal 10 it
    // would give "3 : 3,4".
    QTest::newRow("AI octal") << Kind::Ai << "010" << 0 << false << "" << "2 : 8,9 (Reserve)";
    QTest::newRow("AI slot beyond the rack") << Kind::Ai << "200" << 0 << true << "0:AI4" << "50 : 8,9 (Reserve)";
    QTest::newRow("AI in the second slot of an ACI8") << Kind::Ai << "5" << 0 << true << "0:ACI8" << "1 : ACI8";
    // AO
    QTest::newRow("AO no rack") << Kind::Ao << "3" << 0 << false << "" << "1 : 6,7 (Reserve)";
    QTest::newRow("AO on AO4") << Kind::Ao << "3" << 0 << true << "0:AO4" << "1 : 6,7";
    QTest::newRow("AO on AI4 keeps default") << Kind::Ao << "1" << 0 << true << "0:AI4" << "1 : 1,2 (Reserve)";
    QTest::newRow("AO ProvPoint 0") << Kind::Ao << "0" << 0 << false << "" << "1 : 8,9 (Reserve)";
    QTest::newRow("AO not covered by AC card") << Kind::Ao << "5" << 0 << true << "0:ACI12" << "2 : 1,2 (Reserve)";
    // DI and ACC
    QTest::newRow("DI no card") << Kind::Di << "12" << 0 << true << "" << "2 : 4,9 (Reserve)";
    // 11 / 8 is slot 1 with remainder 3, hence terminal 4 next to the fixed 9.
    QTest::newRow("DI on DI8") << Kind::Di << "12" << 0 << true << "1:DI8" << "2 : 4,9";
    QTest::newRow("DI on DO8 keeps default") << Kind::Di << "12" << 0 << true << "1:DO8" << "2 : 4,9 (Reserve)";
    QTest::newRow("DI ProvPoint 0") << Kind::Di << "0" << 0 << false << "" << "1 : 0,9 (Reserve)";
    QTest::newRow("ACC on ACC8") << Kind::Acc << "8" << 0 << true << "0:ACC8" << "1 : 8,9";
    QTest::newRow("ACC on DI8 keeps default") << Kind::Acc << "9" << 0 << true << "1:DI8" << "2 : 1,9 (Reserve)";
    // DO
    QTest::newRow("DO pair on DO4") << Kind::Do << "3" << 1 << true << "0:DO4" << "1 : 5,6 - 7,8";
    QTest::newRow("DO single on DO4") << Kind::Do << "3" << 0 << true << "0:DO4" << "1 : 5,6";
    // The card decides the terminals: ProvPoint 3 is 5,6 on a DO4 but 4,10 on a DO8. Attribute 1
    // adds the following channel.
    QTest::newRow("DO pair on DO8") << Kind::Do << "3" << 1 << true << "0:DO8" << "1 : 4,10 - 5,10";
    QTest::newRow("DO single on DO8") << Kind::Do << "3" << 0 << true << "0:DO8" << "1 : 4,10";
    // The DO row names count channels from 0, so ProvPoint 6 is channel 5, one past the last
    // channel of a DO5.
    QTest::newRow("DO ch 5 on DO5 keeps default") << Kind::Do << "6" << 0 << true << "0:DO5" << "1 : 7,10 (Reserve)";
    QTest::newRow("DO ch 4 on DO5") << Kind::Do << "5" << 0 << true << "0:DO5" << "1 : 9,10";
    QTest::newRow("DO ch 4 on DO4 keeps default") << Kind::Do << "5" << 1 << true << "0:DO4"
                                                   << "1 : 6,10 - 7,10 (Reserve)";
    QTest::newRow("DO attribute 2 is single") << Kind::Do << "1" << 2 << false << "" << "1 : 2,10 (Reserve)";
    QTest::newRow("DO second slot") << Kind::Do << "9" << 0 << true << "1:DO8" << "2 : 2,10";
    // IED form and texts that are no channel
    QTest::newRow("IED") << Kind::Ai << "2i17" << 0 << true << "0:AI4" << "IED# 2:17";
    QTest::newRow("IED register missing") << Kind::Di << "2i" << 0 << false << "" << "IED# 2:??";
    QTest::newRow("IED register not a number") << Kind::Do << "3ix" << 0 << false << "" << "IED# 3:??";
    QTest::newRow("IED not a number") << Kind::Ai << "xi17" << 0 << false << "" << "IED ?";
    QTest::newRow("IED missing") << Kind::Acc << "i17" << 0 << false << "" << "IED ?";
    QTest::newRow("three parts") << Kind::Ai << "2i3i4" << 0 << false << "" << "";
    QTest::newRow("empty") << Kind::Ai << "" << 0 << true << "0:AI4" << "";
    QTest::newRow("upper-case I is no IED") << Kind::Ai << "2I17" << 0 << false << "" << "";
    // A plain ProvPoint may be hexadecimal, but the number before the "i" is read as decimal only.
    QTest::newRow("IED hex is not decimal") << Kind::Ai << "0x2i17" << 0 << false << "" << "IED ?";
    // Numbers at the edges of the integer range
    QTest::newRow("negative") << Kind::Ai << "-5" << 0 << true << "0:ACI12" << "0 : 8,9 (Reserve)";
    // The result stays negative, so subtracting 1 from the smallest int must not wrap round to a
    // large positive number.
    QTest::newRow("smallest int") << Kind::Di << "-2147483648" << 0 << true << "" << "-268435455 : 0,9 (Reserve)";
    QTest::newRow("largest int") << Kind::Ai << "2147483647" << 0 << true << "0:AI4" << "536870912 : 6,7 (Reserve)";
    QTest::newRow("beyond int") << Kind::Ai << "2147483648" << 0 << true << "" << "";
}

void TestChannelText::text()
{
    QFETCH(Kind, kind);
    QFETCH(QString, provPoint);
    QFETCH(int, attribute);
    QFETCH(bool, hasRack);
    QFETCH(QString, cards);
    QFETCH(QString, expected);

    FakeRack rack(cards, 16);
    QCOMPARE(GChannelText::text(kind, provPoint, attribute, hasRack ? &rack : nullptr), expected);

    // A right-to-left screen gets the same text: its direction is the
    // display's.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QString shown = GChannelText::text(kind, provPoint, attribute, hasRack ? &rack : nullptr);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the direction reversed for the following rows.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(shown, expected);
}

// ProvPoint -100 leads to slot -25, which must be dropped before cardAt() is called. ProvPoint 1
// then asks for slot 0 once, so a total of 1 also shows that the counter works.
void TestChannelText::negativeSlotsNeverReachTheRack()
{
    FakeRack rack(QStringLiteral("0:AI4"));
    GChannelText::text(Kind::Ai, QStringLiteral("-100"), 0, &rack);
    GChannelText::text(Kind::Ai, QStringLiteral("1"), 0, &rack);
    QCOMPARE(rack.asked, 1);
}

void TestChannelText::pointsUseTheActiveRack()
{
    CsPointAiRecord ai;
    ai.ProvPoint = QStringLiteral("6");
    CsPointDoRecord pairedDo;
    pairedDo.ProvPoint = QStringLiteral("3");
    pairedDo.Attribute = 1;
    CsPointDiRecord di;
    di.ProvPoint = QStringLiteral("12");
    CsPointAoRecord ao;
    ao.ProvPoint = QStringLiteral("2");
    CsPointAccRecord acc;
    acc.ProvPoint = QStringLiteral("1i4");

    // No project window open.
    QCOMPARE(ai.channelText(), QStringLiteral("2 : 3,4 (Reserve)"));
    // A source that returns no rack must act like no source at all.
    GChannelText::setRackSource([] { return static_cast<const GRackPlaces *>(nullptr); });
    QCOMPARE(ai.channelText(), QStringLiteral("2 : 3,4 (Reserve)"));

    FakeRack rack(QStringLiteral("0:DO4 1:ACV8"));
    // The source is static state and refers to a local rack, so it is removed again before the
    // rack goes out of scope.
    GChannelText::setRackSource([&rack] { return &rack; });
    QCOMPARE(ai.channelText(), QStringLiteral("2 : ACV8"));
    QCOMPARE(pairedDo.channelText(), QStringLiteral("1 : 5,6 - 7,8"));
    QCOMPARE(di.channelText(), QStringLiteral("2 : 4,9 (Reserve)"));
    QCOMPARE(ao.channelText(), QStringLiteral("1 : 3,4 (Reserve)"));
    QCOMPARE(acc.channelText(), QStringLiteral("IED# 1:4"));

    GChannelText::setRackSource(nullptr);
    QCOMPARE(GChannelText::activeRack(), nullptr);
    // Without the DO4 the same pair falls back to the default terminals, 4,10 and 5,10 instead of
    // 5,6 and 7,8.
    QCOMPARE(pairedDo.channelText(), QStringLiteral("1 : 4,10 - 5,10 (Reserve)"));
}

// An AI point of a counter type takes its value from an accumulator channel,
// an ACC point of an analogue type from an analogue one: the terminals shown
// are those of the source.
void TestChannelText::crossKindPointsShowTheirSource_data()
{
    // "point" selects the record class to create, "source" the kind whose terminals its Type must
    // lead to.
    QTest::addColumn<Kind>("point");
    QTest::addColumn<int>("type");
    QTest::addColumn<Kind>("source");
    QTest::newRow("AI, 16 bit analog input") << Kind::Ai << 0 << Kind::Ai;
    QTest::newRow("AI, short float") << Kind::Ai << 4 << Kind::Ai;
    QTest::newRow("AI, 16 bit ACC as analog") << Kind::Ai << 5 << Kind::Acc;
    QTest::newRow("AI, frozen ACC as analog") << Kind::Ai << 7 << Kind::Acc;
    QTest::newRow("ACC, 32 bit counter") << Kind::Acc << 0 << Kind::Acc;
    QTest::newRow("ACC, 16 bit frozen counter") << Kind::Acc << 5 << Kind::Acc;
    QTest::newRow("ACC, 16 bit analog as counter") << Kind::Acc << 6 << Kind::Ai;
    QTest::newRow("ACC, 32 bit analog as counter") << Kind::Acc << 7 << Kind::Ai;
}

void TestChannelText::crossKindPointsShowTheirSource()
{
    QFETCH(Kind, point);
    QFETCH(int, type);
    QFETCH(Kind, source);
    // ProvPoint 6 finds a matching card under either reading: 5 / 4 is slot 1 with the AI4, 5 / 8
    // is slot 0 with the ACC8.
    FakeRack rack(QStringLiteral("0:ACC8 1:AI4"));
    GChannelText::setRackSource([&rack] { return &rack; });
    const QString reference = QStringLiteral("6");   // AI: slot 1, ACC: slot 0
    QString shown;
    if (point == Kind::Ai) {
        CsPointAiRecord ai;
        ai.ProvPoint = reference;
        ai.Type = type;
        shown = ai.channelText();
    } else {
        CsPointAccRecord acc;
        acc.ProvPoint = reference;
        acc.Type = type;
        shown = acc.channelText();
    }
    GChannelText::setRackSource(nullptr);
    // The two readings differ, "2 : 3,4" as AI and "1 : 6,9" as ACC, so a wrong source kind cannot
    // pass unnoticed.
    QCOMPARE(shown, GChannelText::text(source, reference, 0, &rack));
    QVERIFY(!shown.contains(QLatin1String("Reserve")));
}

QTEST_MAIN(TestChannelText)
#include "tst_channeltext.moc"
