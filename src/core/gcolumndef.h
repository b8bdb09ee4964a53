#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// One column of a point table, read from a "define:" line of a table section:
//   key @ label @ width @ editable @ shown @ tool tip @ editor
// The editors' point tables, the real-time point lists of the monitor and the
// documentation's point lists all take their columns and cell texts from it.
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
    // The text a cell of the column shows for a point's value: a text column
    // with a number format prints the value through it, a list column shows
    // the option at the value's index (a negative index the first option, an
    // index beyond the options nothing), any other column the value's text.
    QString cellText(const QVariant &value) const;
};

// The columns of a table section of the file, in file order.
QList<GColumnDef> readColumnDefs(const QString &file, const QString &section);
