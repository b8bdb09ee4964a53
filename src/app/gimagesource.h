#pragma once

#include <QString>

class GGraphView;
struct DdmSource;

// What the configuration image builder reads of a project window: the rack
// (the diagram's first item), the diagram's items with their records in
// diagram order, the card kinds by slot, the IEDs by position, the open
// project's pool, and the project's exchange text. False, with the text for
// the user, when the window has no rack with a CPU card.
bool gatherImageSource(GGraphView *view, DdmSource *source, QString *why);
