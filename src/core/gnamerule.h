#pragma once

#include <QList>
#include <QString>

// The rule every name that the program stores and shows is held to (a
// project, a project group, a device, a point, a library model, a
// manufacturer, a device type): no control character and no line break (an
// escape sequence, a tab, a direction embedding, override or isolate), which
// no list, tile, panel or file name shows as it is stored; a direction
// control would even turn the name, and the text beside it, around.
//
// A description (of a device, a library model, a project, a manufacturer, a
// device type, and the project's engineer) keeps its line breaks, LF and
// CR LF, and is held to the rest of the rule: no other control character, no
// direction control, and neither U+0085 nor the line and paragraph
// separators U+2028 and U+2029, which the panel, the dialogs and the exchange
// files do not take as line breaks.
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

// The name as a file brings it in: without the characters the rule refuses.
QString cleaned(const QString &name);

// Why the text cannot be a description, as refusal() for a name. Empty when
// it can.
QString descriptionRefusal(const QString &text);
// The description without the characters its rule refuses.
QString cleanedDescription(const QString &text);
// Whether a record field of that key holds a description.
bool isDescriptionKey(const QString &key);

// A name or description that a file brought, or that an export wrote, with
// characters the rule refuses: where it stands in the file, the codes of
// those characters ("U+202E, U+0000") and the text as an import takes it.
struct Change
{
    QString where;
    QString codes;
    QString taken;
};
// The change of a text, if it holds refused characters (a description keeps
// its line breaks); where is left to the caller.
bool changeOf(const QString &text, bool description, Change &change);

// Where a text stands in a file: its line, its table and its column.
QString place(int line, const QString &table, const QString &column);

// The changes as the user reads them, one line each: the first shown of
// them, then how many more there are.
QString changesText(const QList<Change> &changes, int shown = 10);

} // namespace GNameRule
