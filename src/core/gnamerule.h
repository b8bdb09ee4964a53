#pragma once

#include <QString>

// The rule every name that the program stores and shows is held to (a
// project, a project group, a device, a point, a library model, a
// manufacturer, a device type): no control character and no line break (an
// escape sequence, a tab, a direction embedding, override or isolate), which
// no list, tile, panel or file name shows as it is stored; a direction
// control would even turn the name, and the text beside it, around.
namespace GNameRule {

// Why the text cannot be such a name: the first character the rule refuses,
// with its code and place. Empty when it can. Whether a blank name may stand
// is each kind's own matter.
QString refusal(const QString &name);

// Whether a character of the text is one the rule refuses.
bool holdsRefused(const QString &name);

// Whether a record field of that key holds a name: a device's or model's
// "Name", a point's "ChannelName" and "PointName".
bool isNameKey(const QString &key);

} // namespace GNameRule
