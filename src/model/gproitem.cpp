/*
 * Turns one "@"-separated definition line into an item of the property panel, checks the text
 * typed for it and loads its choices from the database. The constructor splits the line, and
 * parseEditor then reads the editor field, itself separated by "!", into an editor kind with its
 * options, pattern or range. The checks show a message box themselves when they refuse a text.
 * loadOptions is a separate step, because a list from a table depends on a key value that the
 * definition line does not hold.
 */
#include "gproitem.h"

#include "gdbutil.h"
#include "gglobal.h"
#include "glog.h"
#include "gmessagebox.h"
#include "gnamerule.h"
#include "gvaluerule.h"
#include "gtextdirection.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A missing, empty or non-numeric field counts as 0, so a short line gives an item that is neither
// editable nor shown instead of an error.
int numberField(const QStringList &fields, int index)
{
    if (index >= fields.size())
        return 0;
    bool ok = false;
    const int value = fields.at(index).trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString textField(const QStringList &fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// The database's own spelling of a table name, or the null text when the
// database has no such table (compared without case, as the database does).
QString schemaTable(const QSqlDatabase &db, const QString &name)
{
    const QStringList tables = db.tables();
    for (const QString &table : tables)
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    return QString();
}

bool schemaHasColumn(const QSqlDatabase &db, const QString &table, const QString &column)
{
    // A table the database does not know gives an empty record, and so the answer false.
    const QSqlRecord record = db.record(table);
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

GProItem::GProItem(GProObject *owner, const QString &line)
    : owner(owner)
{
    // For example "Name@Device name@120@1@1@Shown in the tree@text" is the key Name with its
    // label, width 120, editable, shown, a description and a text editor. There is no escape, so
    // no field can contain an "@".
    const QStringList fields = line.split(QLatin1Char('@'));
    m_key = textField(fields, 0);
    label = textField(fields, 1);
    width = numberField(fields, 2);
    editable = numberField(fields, 3) != 0;
    shown = numberField(fields, 4) != 0;
    description = textField(fields, 5);
    editorSpec = textField(fields, 6);
    // Reads editorSpec, so it has to come after that field is set.
    parseEditor();
}

void GProItem::parseEditor()
{
    const QStringList parts = editorSpec.split(QLatin1Char('!'));
    // Splitting an empty text still gives one empty part, so first() is valid for an empty
    // specification.
    const QString kind = parts.first();
    // Starts from a clean state, so that nothing of an earlier parse, such as a pattern or a
    // range, stays behind.
    options.clear();
    fromTable = false;
    pattern.clear();
    message.clear();
    numberKind = NoNumber;
    minValue = maxValue = 0;

    if (kind == QLatin1String("checkbox")) {
        m_editorKind = CheckBoxEditor;
    } else if (kind == QLatin1String("combo") || kind == QLatin1String("checklist")) {
        m_editorKind = kind == QLatin1String("combo") ? ComboEditor : CheckListEditor;
        // For example "combo!table!Title!Kinds!int!GroupId!Group" takes the choices from column
        // Title of table Kinds, in the rows where GroupId equals the integer value of the property
        // Group.
        if (parts.size() > 1 && parts.at(1) == QLatin1String("table")) {
            fromTable = true;
            column = textField(parts, 2);
            table = textField(parts, 3);
            const QString kindWord = textField(parts, 4);
            // Any other word, or none, means a text key.
            valueKind = kindWord == QLatin1String("int") ? IntKey
                      : kindWord == QLatin1String("list") ? RowList : TextKey;
            keyColumn = textField(parts, 5);
            keyProperty = textField(parts, 6);
        } else {
            // Here the choices are in the definition: "combo!No!Yes" gives No index 0 and Yes
            // index 1.
            options = parts.mid(1);
        }
    } else if (kind == QLatin1String("color")) {
        m_editorKind = ColorEditor;
    } else if (kind == QLatin1String("image")) {
        m_editorKind = ImageEditor;
    } else if (kind == QLatin1String("spinbox")) {
        m_editorKind = SpinBoxEditor;
        // "spinbox!1!255" allows 1 to 255; a bound left out becomes 0.
        minValue = numberField(parts, 1);
        maxValue = numberField(parts, 2);
    } else if (kind == QLatin1String("dlg")) {
        m_editorKind = DlgEditor;
    } else {
        // "text", and any word the panel does not know (an empty field
        // included): a plain text editor.
        m_editorKind = TextEditor;
        // An unknown word ends here, without a pattern or number kind.
        if (kind != QLatin1String("text"))
            return;
        // The parts are the word, a format, a pattern and a message. The pattern itself cannot
        // contain "!", since that would split it.
        if (parts.size() >= 3) {
            pattern = parts.at(2);
            message = textField(parts, 3);
            // A number field is also held to the range its message states.
            if (GValueRule::isNumberFormat(parts.at(1)))
                numberKind = parts.at(1).contains(QLatin1Char('f')) ? RealNumber : IntegerNumber;
        } else if (parts.size() == 2) {
            // A printf number format: typed text must be a number of that form.
            static const QRegularExpression realFormat(QStringLiteral("%[0-9]?(\\.)?[0-9]?f"));
            static const QRegularExpression intFormat(QStringLiteral("%[0]?[1-9]?([dxX])"));
            const QString format = parts.at(1);
            const QRegularExpressionMatch intMatch = intFormat.match(format);
            // The real format is tested first. "%.2f" makes a real number field, "%d" a decimal
            // and "%02X" a hexadecimal integer field.
            if (realFormat.match(format).hasMatch()) {
                numberKind = RealNumber;
                // As a full match this takes "-3.5" and "12." but not ".5": a digit has to come
                // before the point.
                pattern = QStringLiteral("\\s*-?[0-9]+(\\.[0-9]*)?\\s*");
            } else if (intMatch.hasMatch()) {
                numberKind = IntegerNumber;
                // The letter of the format decides: "d" allows a minus sign, while "x" and "X"
                // take "1F" or "0x1F" and no sign.
                pattern = intMatch.captured(1) == QLatin1String("d")
                        ? QStringLiteral("\\s*-?[0-9]+\\s*")
                        : QStringLiteral("\\s*(0[xX])?[0-9A-Fa-f]+\\s*");
            }
        }
    }
}

QString GProItem::optionText(int index) const
{
    if (index < 0 || index >= options.size())
        return QString();
    return options.at(index);
}

QString GProItem::separatorRefusal(const QString &label)
{
    return QObject::tr("%1: the character \"@\" cannot be stored. Please enter the text without it.")
        .arg(label.trimmed());
}

bool GProItem::checkValue(const QString &text) const
{
    // Device and model settings are stored as "@"-joined texts, which have no
    // escape: a typed "@" would split its field and shift every later one.
    if (holdsSeparator(text)) {
        GMessageBox box(GMessageBox::Information, QObject::tr("Tips"), separatorRefusal(label));
        box.addButton(QObject::tr("Ok"), GMessageBox::AcceptRole);
        box.exec();
        return false;
    }
    GValueRule rule;
    rule.pattern = pattern;
    rule.errorText = message;
    rule.number = numberKind != NoNumber;
    if (rule.accepts(text))
        return true;
    // The two-part number formats set no message of their own, so their refusals show the general
    // text.
    GMessageBox box(GMessageBox::Information, QObject::tr("Tips"),
                    message.isEmpty() ? QObject::tr("Input Format Error!") : message);
    box.addButton(QObject::tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
    return false;
}

bool GProItem::checkName(const QString &text) const
{
    // An empty refusal means that the text is accepted, which is also the result for every key
    // that is neither a name nor a description.
    const QString refusal = GNameRule::isNameKey(m_key)          ? GNameRule::refusal(text)
                            : GNameRule::isDescriptionKey(m_key) ? GNameRule::descriptionRefusal(text)
                                                                 : QString();
    if (refusal.isEmpty())
        return true;
    GMessageBox box(GMessageBox::Information, QObject::tr("Tips"), refusal);
    box.addButton(QObject::tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
    return false;
}

// Only reports the range; comparing the number with minValue and maxValue is up to the caller.
void GProItem::refuseOutOfRange() const
{
    GMessageBox box(GMessageBox::Information, QObject::tr("Tips"),
                    QObject::tr("A number from %1 to %2").arg(isolated(minValue), isolated(maxValue)));
    box.addButton(QObject::tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
}

void GProItem::loadOptions(const QVariant &keyValue)
{
    // Cleared before anything can fail, so each early return leaves an empty list and not the
    // choices of an earlier key.
    options.clear();
    if (!gGlobal || !gGlobal->database || !gGlobal->database->isOpen())
        return;
    const QSqlDatabase &db = *gGlobal->database;

    // The names come from a definition file: use them only as the schema
    // spells them, never as free text in a statement.
    const QString tableName = schemaTable(db, table);
    // A row list keeps all its choices in one row, which is found by its id; the other kinds
    // search by their key column.
    const QString where = valueKind == RowList ? QStringLiteral("id") : keyColumn;
    if (tableName.isEmpty() || !schemaHasColumn(db, tableName, column)
        || !schemaHasColumn(db, tableName, where)) {
        writeLog(QStringLiteral("Property \"%1\": the options table %2.%3 (key %4) is not in the database")
                 .arg(m_key, table, column, where));
        return;
    }

    QString statement = QStringLiteral("select ") + column + QStringLiteral(" from ") + tableName;
    switch (valueKind) {
    case IntKey:
        // toInt gives 0 for a value that is not a number, so the search is then for key 0. Only an
        // integer's own digits and sign can get into the statement.
        statement += QStringLiteral(" where ") + keyColumn + QLatin1Char('=') + QString::number(keyValue.toInt());
        break;
    case RowList:
        statement += QStringLiteral(" where id =") + QString::number(keyValue.toInt());
        break;
    default:
        statement += QStringLiteral(" where ") + keyColumn + QStringLiteral(" = :key");
        break;
    }
    // The table therefore needs an id column even when another column is the key; without it the
    // statement fails and the list stays empty.
    statement += QStringLiteral(" order by id ASC");

    // Only a text key is bound; an integer key is in the statement already,
    // which then costs a server one round trip instead of three.
    QSqlQuery query(db);
    if (valueKind == TextKey) {
        if (!query.prepare(statement))
            return;
        query.bindValue(QStringLiteral(":key"), keyValue.toString());
        if (!GDB_EXEC_PREPARED(query))
            return;
    } else if (!GDB_EXEC(query, statement)) {
        return;
    }
    if (valueKind == RowList) {
        // One cell holds the whole list: "A@B@C" gives three choices. Without a matching row the
        // list stays empty.
        if (query.next())
            options = query.value(0).toString().split(QLatin1Char('@'));
        return;
    }
    // Here each row is one choice, in id order, and equal texts are kept.
    while (query.next())
        options << query.value(0).toString();
}
