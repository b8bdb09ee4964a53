#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// One column of a point table, read from a "define:" line of a table section:
// key, label, width, editable, shown, tool tip and editor definition.
struct GColumnDef
{
    enum Kind { NoKind = -1, Text = 0, CheckBox = 1, Combo = 2, Color = 3, Image = 4, SpinBox = 5, Dlg = 6,
                CheckList = 7 };

    int kind = NoKind;
    QString key;
    QString label;
    int width = 0;
    bool editable = false;
    bool shown = false;
    QString toolTip;
    QStringList options;
    int minValue = 0;
    int maxValue = 0;
    QString format;
    QString errorText;
    QString editorSpec;
    int valueType = 0;
    bool fromTable = false;
    QString tableArg2;
    QString tableArg3;
    QString tableArg5;
    QString tableArg6;

    // Sets kind and its arguments from editorSpec.
    void parseEditor();
    // Whether text matches format as a whole (always, without a format).
    bool accepts(const QString &text) const;
    // accepts(), telling the user under "Tips" when it does not.
    bool checkInput(const QString &text, QWidget *parent = nullptr) const;
    // text printed through the column's number format (valueType 1 or 3);
    // the text itself otherwise.
    QString formatValue(const QString &text) const;
};

namespace GDefinitionFile {

// The define lines of every occurrence of the section in the file, without
// their "define:" prefix, blanks around "@" removed; at most 100 lines. An
// unreadable file or a missing section gives none.
QStringList sectionLines(const QString &file, const QString &section);
// The fields of one such line split at "@", empty fields kept.
QStringList lineFields(const QString &line);

} // namespace GDefinitionFile

// The columns of a table section of the file, in file order.
QList<GColumnDef> readColumnDefs(const QString &file, const QString &section);
