#pragma once

#include <QString>

#include <functional>

struct CsCardDeviceRecord;

// What the channel texts of the project points need of an RTU rack: the
// card in each slot. The rack object of the diagram implements it.
class GRackPlaces
{
public:
    virtual ~GRackPlaces() = default;
    // The record of the card in the zero-based slot; nullptr for an empty
    // slot and for any slot outside the rack (a negative one included).
    virtual const CsCardDeviceRecord *cardAt(int slot) const = 0;
};

// Where a project point is wired: the slot and the card terminals, or the
// IED and register. Computed from the point's ProvPoint (and a DO point's
// Attribute) and the cards of the rack; never stored.
namespace GChannelText {

enum class PointKind { Ai, Di, Ao, Do, Acc };

// The channel text of a point of the kind. rack may be null (no project
// window open). A numeric ProvPoint (C notation: 0x hexadecimal, leading 0
// octal) counts channels across the rack, 4 per slot for AI and AO, 8 for
// DI, DO and ACC; any other ProvPoint is read as "<ied>i<register>".
QString text(PointKind kind, const QString &provPoint, int doAttribute, const GRackPlaces *rack);

// The signal name a point list shows for a channel whose point has no name,
// in the language of the screens.
QString missingName();

// The rack of the active project window. The main window installs the
// source once; without one (or when it answers nullptr) there is no rack.
using RackSource = std::function<const GRackPlaces *()>;
void setRackSource(RackSource source);
const GRackPlaces *activeRack();

} // namespace GChannelText
