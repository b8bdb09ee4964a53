/*
 * Turns a point's ProvPoint text into the label that shows where it is wired: slot and terminals,
 * or IED and register. The channelText() methods at the end choose a point kind and pass it to
 * text() with the rack from activeRack(), which asks the function stored by setRackSource() on
 * each call. A numeric ProvPoint is split into slot and channel, then checked against the card in
 * that slot; other text goes to iedText(). Without a rack or a matching card the label still names
 * the usual terminals, but is marked as reserved.
 */
#include "gchanneltext.h"

#include "cscardrecord.h"
#include "cspoint.h"

#include <QCoreApplication>
#include <QStringList>

#include <climits>

namespace {

using PointKind = GChannelText::PointKind;

GChannelText::RackSource &rackSource()
{
    // A function-local static is built on first use, so the source can be set or read during
    // static initialisation of other code.
    static GChannelText::RackSource source;
    return source;
}

int channelsPerSlot(PointKind kind)
{
    return kind == PointKind::Ai || kind == PointKind::Ao ? 4 : 8;
}

// Terminal pair of an analogue channel.
QString analoguePair(qint64 ch)
{
    switch (ch) {
    case 0: return QStringLiteral("1,2");
    case 1: return QStringLiteral("3,4");
    case 2: return QStringLiteral("6,7");
    default: return QStringLiteral("8,9");
    }
}

const CsCardDeviceRecord *cardAt(const GRackPlaces *rack, qint64 slot)
{
    // Negative slots come from negative point numbers: -7 with 8 channels per slot gives slot -1.
    // The upper bound keeps the narrowing to int lossless.
    if (!rack || slot < 0 || slot > INT_MAX)
        return nullptr;
    return rack->cardAt(int(slot));
}

bool isAcKind(const QString &kind)
{
    static const QStringList acKinds = {
        QStringLiteral("ACI4"), QStringLiteral("ACV4"), QStringLiteral("ACI8"),
        QStringLiteral("ACV8"), QStringLiteral("ACI12"), QStringLiteral("ACV12"),
    };
    return acKinds.contains(kind);
}

// IED form "<ied>i<register>".
QString iedText(const QString &provPoint)
{
    const QStringList parts = provPoint.split(QLatin1Char('i'));
    if (parts.size() != 2)
        return QString();
    bool okIed = false;
    bool okRegister = false;
    const int ied = parts.at(0).toInt(&okIed, 10);
    const int reg = parts.at(1).toInt(&okRegister, 10);
    if (!okIed)
        return QStringLiteral("IED ?");
    if (!okRegister)
        return QStringLiteral("IED# %1:??").arg(ied);
    return QStringLiteral("IED# %1:%2").arg(ied).arg(reg);
}

} // namespace

QString GChannelText::text(PointKind kind, const QString &provPoint, int doAttribute, const GRackPlaces *rack)
{
    bool ok = false;
    // Base 0 follows the C prefixes, so "0x10" is 16 and "010" is 8.
    const int n = provPoint.toInt(&ok, 0);
    if (!ok)
        return iedText(provPoint);

    // 64-bit so that no ProvPoint overflows; division truncates toward zero.
    const qint64 perSlot = channelsPerSlot(kind);
    // Points count from 1, slots and channels from 0: AI point 6 gives i = 5, slot 1, channel 1,
    // shown as slot 2 with terminals "3,4".
    const qint64 i = qint64(n) - 1;
    qint64 slot = i / perSlot;
    const qint64 ch = i % perSlot;
    const bool pairedDo = kind == PointKind::Do && doAttribute == 1;

    // The terminals the channel would have on a card of its kind, marked
    // reserved until a card of that kind sits in the slot.
    QString text;
    switch (kind) {
    case PointKind::Ai:
    case PointKind::Ao:
        text = analoguePair(ch);
        break;
    case PointKind::Di:
    case PointKind::Acc:
        text = QStringLiteral("%1,9").arg(ch + 1);
        break;
    case PointKind::Do:
        text = pairedDo ? QStringLiteral("%1,10 - %2,10").arg(ch + 2).arg(ch + 3)
                        : QStringLiteral("%1,10").arg(ch + 2);
        break;
    }
    bool onCard = false;
    // Every match goes through here, so text and onCard change together; onCard alone decides
    // whether the reserve mark is added.
    auto place = [&](const QString &terminals) {
        text = terminals;
        onCard = true;
    };

    if (const CsCardDeviceRecord *card = cardAt(rack, slot)) {
        const QString &cardKind = card->ConnectionType;
        switch (kind) {
        case PointKind::Ai:
            // An AC card shows its kind in place of a terminal pair, so all its channels share one
            // label.
            if (isAcKind(cardKind))
                place(cardKind);
            else if (cardKind == QLatin1String("AI4"))
                place(analoguePair(ch));
            break;
        case PointKind::Ao:
            if (cardKind == QLatin1String("AO4"))
                place(analoguePair(ch));
            break;
        case PointKind::Di:
            if (cardKind == QLatin1String("DI8"))
                place(QStringLiteral("%1,9").arg(ch + 1));
            break;
        case PointKind::Acc:
            if (cardKind == QLatin1String("ACC8"))
                place(QStringLiteral("%1,9").arg(ch + 1));
            break;
        case PointKind::Do: {
            // These cards have fewer channels than the 8 numbers their slot takes up; a channel
            // beyond the card's own keeps the reserved text.
            const bool narrowCard = (cardKind == QLatin1String("DO4") && ch < 4)
                    || (cardKind == QLatin1String("DO5") && ch < 5);
            if (cardKind == QLatin1String("DO8")) {
                place(pairedDo ? QStringLiteral("%1,10 - %2,10").arg(ch + 2).arg(ch + 3)
                               : QStringLiteral("%1,10").arg(ch + 2));
            } else if (narrowCard) {
                // Here each channel has two terminals of its own: channel 1 is "3,4", where a DO8
                // card gives "3,10".
                place(pairedDo ? QStringLiteral("%1,%2 - %3,%4")
                                     .arg(2 * ch + 1).arg(2 * ch + 2).arg(2 * ch + 3).arg(2 * ch + 4)
                               : QStringLiteral("%1,%2").arg(2 * ch + 1).arg(2 * ch + 2));
            }
            break;
        }
        }
    } else if (kind == PointKind::Ai && rack) {
        // An empty slot may be covered by a wide AC card to its left.
        if (slot > 0 && cardAt(rack, slot - 1)) {
            const QString &left = cardAt(rack, slot - 1)->ConnectionType;
            // The 8 and 12 kinds reach one slot to the right. AI point 10 falls in slot 2; if that
            // is empty and slot 1 holds an ACI8, the label is "2 : ACI8", naming the card's own
            // slot.
            if (left == QLatin1String("ACI8") || left == QLatin1String("ACV8")
                || left == QLatin1String("ACI12") || left == QLatin1String("ACV12")) {
                place(left);
                slot -= 1;
            }
        } else if (slot > 1 && cardAt(rack, slot - 2)) {
            // Reached only when the slot directly to the left is empty too, since a card there
            // ends the search. Only the 12 kinds reach this far.
            const QString &left = cardAt(rack, slot - 2)->ConnectionType;
            if (left == QLatin1String("ACI12") || left == QLatin1String("ACV12")) {
                place(left);
                slot -= 2;
            }
        }
    }
    // The same text in either language: a right-to-left screen lays out the
    // slot and terminals left to right when it shows them.
    const QString shown = QStringLiteral("%1 : %2").arg(slot + 1).arg(text);
    if (onCard)
        return shown;
    return shown + QLatin1Char(' ') + QCoreApplication::translate("GChannelText", "(Reserve)");
}

QString GChannelText::missingName()
{
    return QCoreApplication::translate("GChannelText", "Missing");
}

void GChannelText::setRackSource(RackSource source)
{
    rackSource() = std::move(source);
}

const GRackPlaces *GChannelText::activeRack()
{
    const RackSource &source = rackSource();
    // With no source set the result is null, which text() treats as a rack without cards.
    return source ? source() : nullptr;
}

// --- the channel texts of the project point classes -------------------------

// An AI point of a counter type (5 to 7) takes its value from an accumulator
// channel, an ACC point of an analogue type (6, 7) from an analogue one: the
// terminals are those of the source.
QString CsPointAiRecord::channelText() const
{
    // The kind also changes the slot arithmetic: ProvPoint 10 is slot 2, terminals "2,9" as an
    // accumulator channel, but slot 3, terminals "3,4" as an analogue one.
    const bool counter = Type >= 5 && Type <= 7;
    return GChannelText::text(counter ? GChannelText::PointKind::Acc : GChannelText::PointKind::Ai, ProvPoint, 0,
                              GChannelText::activeRack());
}

QString CsPointDiRecord::channelText() const
{
    return GChannelText::text(GChannelText::PointKind::Di, ProvPoint, 0, GChannelText::activeRack());
}

QString CsPointAoRecord::channelText() const
{
    return GChannelText::text(GChannelText::PointKind::Ao, ProvPoint, 0, GChannelText::activeRack());
}

QString CsPointDoRecord::channelText() const
{
    // Attribute matters for this kind alone: the value 1 makes the label name two neighbouring
    // outputs. The other classes pass 0.
    return GChannelText::text(GChannelText::PointKind::Do, ProvPoint, Attribute, GChannelText::activeRack());
}

QString CsPointAccRecord::channelText() const
{
    // Choosing Ai also brings in the AC card handling and 4 channels per slot. Type 5 is not in
    // this test and stays an accumulator channel.
    const bool analogue = Type == 6 || Type == 7;
    return GChannelText::text(analogue ? GChannelText::PointKind::Ai : GChannelText::PointKind::Acc, ProvPoint, 0,
                              GChannelText::activeRack());
}
