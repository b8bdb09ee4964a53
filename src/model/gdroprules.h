#pragma once

#include <QPointF>
#include <QString>

class GGraphView;
class GModelSource;

// Why a drop was refused: the caption and text of the message box the
// project window shows (already translated).
struct GDropRefusal
{
    QString caption;
    QString text;
};

// The rules by which a library model dropped on a project window becomes a
// device of the open project: what the model's category needs of the rack
// (a CPU card for IEDs, a free slot of the right kind for cards and modems,
// the power-meter boxes and the row of IEDs for meters ...), checked in a
// fixed order, each failure with its own message. An accepted model becomes
// a device object placed on the rack and appended to the diagram's items; a
// refused one changes nothing. No database row is written: the device is
// inserted by the next project save.
namespace GDropRules {

enum Outcome {
    Placed,     // a device was made, placed and appended to the diagram (its last item)
    Refused,    // a rule failed; refusal says which
    Ignored,    // a model of no known kind (or without a record): nothing to do
};

// Drops the model at the point (diagram coordinates, already truncated) of
// the view's diagram. The view is not redrawn and not marked modified here.
Outcome drop(GGraphView *view, const GModelSource &model, const QPointF &point,
             GDropRefusal *refusal);

} // namespace GDropRules
