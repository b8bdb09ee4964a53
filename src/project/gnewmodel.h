#pragma once

#include "gglobal.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class CsPoint;
class GModelViewItem;
struct CsIedModelRecord;

// A new library model of a device type with its default settings, named
// after the device type: an IED model with its default points, a power-meter
// model whose settings, points and setup rows come from the power-meter
// sections of the configuration definitions ("cs<kind>DeviceConfig",
// "_Display", "_Setpoints", "_Ai", "_Di", "_Do", "_Acc"), and the plain
// defaults of every other kind. Needs no widget.
namespace GNewModel {

// Makes and stores the model of the element for the manufacturer, all of it
// as one change: a tile holding it, or null when the element's kind takes no
// model (outcome Done: nothing was to be written) or the change was not made
// (outcome NotDone, or Unknown when it is not known, GGlobal::commitChange).
// statementFailed is set when the element could not even be read.
GModelViewItem *create(int manuId, int elementId, bool *statementFailed = nullptr,
                       GGlobal::ChangeOutcome *outcome = nullptr);

// Field 1 of every define line of the section, in file order, joined by "@";
// empty for a missing section or an unreadable file.
QString sectionValues(const QString &file, const QString &section);

// Line k of a point section (field 0 the channel name, field 1 the values
// separated by ",") fills point k of the list, while both remain; the hex
// flag of every point filled becomes 1. The points are those of the model
// record of the kind ("Ai", "Di", "Do" or "Acc").
void fillPoints(const QList<CsPoint *> &points, const QString &kind, const QList<QStringList> &lines);

// The setup rows from a register map (first address -> values in address
// order, blocks ascending): row r is register r of the map, named "R<r+1>",
// written with function 1, both hex flags set. Registers past the last row
// are left out; rows past the last register keep what they hold. The rows
// are laid out as GPmLayout::setupTexts lays out a meter's plan.
void fillSetupRows(const QList<CsPoint *> &rows, const QMap<int, QVector<int>> &registerMap);

// The power-meter part of a new model of the kind, after the model's first
// save: settings, points and setup rows from the definitions of the file.
// False when the database refused a write.
bool fillPowerMeter(CsIedModelRecord &record, const QString &kind, const QString &file);

} // namespace GNewModel
