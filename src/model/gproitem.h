#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class GProObject;

// One property of the property panel, described by one define line of a
// section of the table definitions:
//   key @ label @ width @ editable @ shown @ description @ editor
// The editor field is "!"-separated: its first part names the editor kind
// ("text", "checkbox", "combo", "color", "image", "spinbox", "dlg",
// "checklist"), the further parts its arguments (options, a range, a pattern
// and its message, or a database table that gives the options).
class GProItem : public QObject
{
public:
    enum EditorKind {
        TextEditor = 0,
        CheckBoxEditor = 1,
        ComboEditor = 2,
        ColorEditor = 3,
        ImageEditor = 4,
        SpinBoxEditor = 5,
        DlgEditor = 6,
        CheckListEditor = 7,
    };
    // How the options of a table source are selected and turned into a value.
    enum ValueKind { TextKey = 0, IntKey = 1, RowList = 2 };
    // The number form of a "text!%..." editor (0: none).
    enum NumberKind { NoNumber = 0, IntegerNumber = 1, RealNumber = 3 };

    // line: the define line's fields joined by "@" (as the property object
    // hands them over); missing fields read as empty text or 0.
    GProItem(GProObject *owner, const QString &line);

    QString key() const { return m_key; }
    int editorKind() const { return m_editorKind; }
    // The option at index; the null text outside the options.
    QString optionText(int index) const;

    // Whether typed text is acceptable; tells the user when it is not.
    bool checkValue(const QString &text) const;
    // Whether a typed name (a "Name" row) or description (a "Description"
    // row) is one its rule takes (GNameRule); tells the user when it is not.
    bool checkName(const QString &text) const;
    // Tells the user that a typed number lies outside the range of a spin
    // box, stating the range.
    void refuseOutOfRange() const;
    // Settings, channel names and setup-register names are stored in
    // "@"-joined texts, which have no escape: a text holding "@" cannot be
    // stored. The refusal names the field (or the text) in label.
    static bool holdsSeparator(const QString &text) { return text.contains(QLatin1Char('@')); }
    static QString separatorRefusal(const QString &label);
    // Replaces the options by the texts that the table source gives for the
    // key value. The table and column names come from the definition file and
    // are used only when the database has them; otherwise, or when the query
    // fails, the options stay empty.
    void loadOptions(const QVariant &keyValue);

    // Fills the editor kind and its arguments from editorSpec.
    void parseEditor();

    GProObject *owner;
    QString label;
    bool editable = false;
    bool shown = false;
    int width = 0;
    QString description;
    QStringList options;
    int minValue = 0;
    int maxValue = 0;
    QString pattern;
    QString message;
    int numberKind = NoNumber;
    QString editorSpec;
    bool fromTable = false;
    QString column;
    QString table;
    int valueKind = TextKey;
    QString keyColumn;
    QString keyProperty;

private:
    QString m_key;
    int m_editorKind = TextEditor;
};
