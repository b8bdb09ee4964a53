#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// One row of a definition-driven property table: the protocol and
// configuration parameters of the editors, the status tables of the
// real-time monitor and the setting lists of the documentation. A define line
// of the table's section gives it:
//   name @ default value @ description @ kind[!arguments] @ shown
// with the kinds text!format!pattern!message, textx!key!base!format!pattern!
// message (a count of the repetitions of the rows whose names hold key),
// and comboStr, comboInt and comboIntStr with options "key:label" joined
// by "$". A shown field that begins with "0" hides the row.
struct GProtocolRowDef
{
    QString name;
    QString description;
    QString defaultValue;
    QString pattern;
    QString errorText;
    QString format;
    bool isCount = false;
    QString groupKey;
    bool inGroup = false;
    int groupIndex = -1;
    int valueType = -1;   // 0 text, 1 integer, 2 real
    int kind = -1;        // 0 text, 1 combo, 2 textx
    int comboKind = -1;   // 0 comboStr, 1 comboInt, 2 comboIntStr
    bool shown = true;
    QList<QPair<QString, QString>> options;   // key, label

    // The label of the first option with the key; the key itself without.
    QString labelOf(const QString &key) const;
    QString keyOf(const QString &label) const;
    // What the value cell shows for a stored or typed value: a comboIntStr
    // row the option's label, a number text row the number through its
    // format, any other row the value itself.
    QString shownValue(const QString &value) const;
    // Whether a value may go into the row: refusal() gives nothing.
    bool accepts(const QString &text) const;
    // Why a value cannot go into the row, in the words shown for it; empty
    // when it can. A text row takes what matches its pattern as a whole and,
    // in a number row, lies in the range its message states (the message);
    // a free-text row ("%s", a name) also keeps to the rule of every name
    // and holds no "@", the separator of the stored list. A list row
    // (comboIntStr) takes the key of one of its options (their list).
    QString refusal(const QString &text) const;
    // A list row's options as its refusals name them: "0 (2400), 1 (4800)",
    // the key alone where the label is the key.
    QString optionsText() const;
    bool isList() const { return kind == 1 && comboKind == 2 && !options.isEmpty(); }
    bool isNumber() const { return valueType == 1 || valueType == 2; }
    bool isFreeText() const { return kind == 0 && format == QLatin1String("%s"); }
};

// The rows of a section, in file order. groupSizes counts the member rows of
// each textx key, groupBases holds the number its first repetition carries.
struct GProtocolSection
{
    QList<GProtocolRowDef> rows;
    QMap<QString, int> groupSizes;
    QMap<QString, int> groupBases;
};

// A missing file or section gives no rows.
GProtocolSection readProtocolSection(const QString &file, const QString &section);
// The rows of a section's define lines as readConfSection gives them.
GProtocolSection protocolSection(const QList<QStringList> &lines);

// The first of the "@"-joined values that its row refuses: a text row by its
// pattern and range, a list row when the value is none of its options (text
// rows without a pattern and empty values are left as they are); -1 when
// every value is taken. Rows and values are matched by position.
int firstRefusedValue(const GProtocolSection &section, const QString &values);
