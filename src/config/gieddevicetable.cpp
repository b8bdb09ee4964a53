/*
 * Shows one point list of an IED or meter as rows of registers and checks each edit before it
 * reaches a cell. The section name and the owner's type select the list, and loading fills the
 * cells, then ties each 32-bit register to the row holding the next register number. That tie is
 * not stored apart: it is worked out from the register and type cells whenever it is needed, so
 * both halves must be changed together. Editors report to dealChangedVal, which passes the input
 * to the text or combo check and signals valueChanged after a successful commit. Cells reach the
 * points only when the owner of the table writes them back.
 */
#include "gieddevicetable.h"

#include "csieddevicerecord.h"
#include "csiedmodelrecord.h"
#include "gcolumnroles.h"
#include "gconfigmessage.h"
#include "gieddevice.h"
#include "gmodelviewitem.h"
#include "gpointaccess.h"
#include "gvaluehelpers.h"
#include "gvaluerule.h"
#include "gprolineedit.h"

#include <QComboBox>
#include <QSpinBox>

namespace {

// The macro only marks the text for translation; tr() looks it up at the place of use, where the
// one-based number of the 32-bit row is filled in.
const char *const kPairedWith = QT_TRANSLATE_NOOP("GIedDeviceTable", "Paired With : %1");

constexpr int kRegisterColumn = GIedColumns::Register.column;
constexpr int kTypeColumn = GIedColumns::RegisterType.column;

// A row's width is known only from its type text. The second half of a pair shows the pairing text
// instead and therefore does not count as wide itself.
bool containsWide(const QString &text)
{
    return text.contains(QLatin1String("32 bit"), Qt::CaseInsensitive);
}

} // namespace

GIedDeviceTable::GIedDeviceTable(QWidget *parent, const char *name)
    : GPointTable(parent, name)
{
    // The text editor commits on Return only.
    connect(lineEditor(), &QLineEdit::returnPressed, this, &GIedDeviceTable::dealChangedVal);
}

// The order matters: markPairs reads the register and type cells that loadColumns fills, and the
// loaded values are remembered last so that the pairing texts belong to them. The unnamed
// parameters are not used.
void GIedDeviceTable::loadTable(GMeta *owner, const QString &section, int, int editable, int)
{
    loadColumns(owner, section, editable);
    markPairs();
    rememberLoadedValues();
}

// The object name decides the table's size, and an unknown name gives no rows.
int GIedDeviceTable::fixedRowCount() const
{
    if (m_tableName == QLatin1String("table_ai") || m_tableName == QLatin1String("table_ao")
        || m_tableName == QLatin1String("table_acc"))
        return 64;
    if (m_tableName == QLatin1String("table_di") || m_tableName == QLatin1String("table_do"))
        return 128;
    if (m_tableName == QLatin1String("table_setup"))
        return 120;
    return 0;
}

// The section name is taken apart to find the list: "csIedAiModel" loses "csIed" and then "Model",
// which leaves "Ai". A model section goes only with a library tile and a plain section only with
// an IED or power meter; any other combination gives an empty list.
QList<CsPoint *> GIedDeviceTable::ownerList() const
{
    if (!m_owner)
        return {};
    const bool model = m_section.endsWith(QLatin1String("Model"));
    QString kind = m_section.mid(5);   // after "csIed"
    if (model)
        kind.chop(5);
    // The model and the device records hold the same five lists.
    const auto listOf = [&kind](const auto *record) -> QList<CsPoint *> {
        if (!record)
            return {};
        if (kind == QLatin1String("Ai")) return record->aiPoints;
        if (kind == QLatin1String("Di")) return record->diPoints;
        if (kind == QLatin1String("Do")) return record->doPoints;
        if (kind == QLatin1String("Acc")) return record->accPoints;
        if (kind == QLatin1String("Setup")) return record->setupRows;
        return {};
    };
    // The type test must come before each cast, since the owner is held as a plain GMeta pointer.
    if (m_owner->typeId() == GMeta::ModelTileType)
        return model ? listOf(static_cast<GModelViewItem *>(m_owner)->iedRecord) : QList<CsPoint *>();
    if (m_owner->typeId() == GMeta::IedType || m_owner->typeId() == GMeta::PowerMeterType)
        return model ? QList<CsPoint *>() : listOf(static_cast<GIedDevice *>(m_owner)->getRecord());
    return {};
}

CsPoint *GIedDeviceTable::pointForRow(int row) const
{
    // A row past the end of the list gets a null pointer, which the other methods take as a row
    // without a point.
    return ownerList().value(row, nullptr);
}

void GIedDeviceTable::fillRow(int row, CsPoint *point)
{
    const bool setup = m_section.startsWith(QLatin1String("csIedSetup"));
    for (int c = 0; c < m_columns.size(); ++c) {
        const GColumnDef &def = m_columns.at(c);
        QVariant value = pointValue(point, def);
        if (c == 0) {
            // Column 0 shows the one-based row position and not a value of the point.
            value = row + 1;
        } else if (def.key == QLatin1String("IedRegNum")) {
            // The number is shown in the form its flag asks for. This is the counterpart of the
            // save, which sets the flag from the "0x" in the text.
            value = registerText(value.toInt(), getPointValue(point, "IsHex").toInt() != 0);
        } else if (setup && def.key == QLatin1String("IedRegValue")) {
            value = registerText(value.toInt(), getPointValue(point, "IsHexV").toInt() != 0);
        }
        if (def.kind == GColumnDef::CheckBox)
            setTicked(row, c, value.toInt() != 0);
        else
            setCellValue(row, c, value, def);
    }
}

// Blanks the cells only. The row number in column 0 and the tick boxes stay as they are, and the
// row keeps its point.
void GIedDeviceTable::clearRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    for (int c = 1; c < m_columns.size(); ++c) {
        if (m_columns.at(c).kind != GColumnDef::CheckBox)
            setCellValue(row, c, QString(), m_columns.at(c));
    }
}

int GIedDeviceTable::registerNumber(int row) const
{
    return readAutoBase(cellText(row, kRegisterColumn));
}

// A 32-bit value takes two registers, so the partner of register 100 is the first row that holds
// 101, wherever it stands in the table. The result is -1 when no row has that number.
int GIedDeviceTable::pairOf(int row) const
{
    const int next = registerNumber(row) + 1;
    for (int r = 0; r < rowCount(); ++r) {
        if (registerNumber(r) == next)
            return r;
    }
    return -1;
}

bool GIedDeviceTable::isWide(int row) const
{
    return containsWide(cellText(row, kTypeColumn));
}

void GIedDeviceTable::markPairs()
{
    for (int r = 0; r < rowCount(); ++r) {
        if (!isWide(r))
            continue;
        const int p = pairOf(r);
        if (p < 0)
            continue;
        // If row index 3 is 32 bit at register 100, the row with register 101 shows "Paired With :
        // 4" and is locked. A 32-bit row whose next register is absent is left unmarked.
        setCellText(p, kTypeColumn, tr(kPairedWith).arg(r + 1));
        setRowReadOnly(p, true);
    }
}

int GIedDeviceTable::columnOfKey(const char *key) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns.at(c).key == QLatin1String(key))
            return c;
    }
    return -1;
}

// Without a scan type column the last column is used instead, so the duplicate checks still have a
// column to compare.
int GIedDeviceTable::scanTypeColumn() const
{
    const int column = columnOfKey(GIedColumns::ScanTypeKey);
    return column >= 0 ? column : columnCount() - 1;
}

// A row whose width cell is 1 also occupies the register after its own: width 1 at register 40
// reserves 41. Tables without a width column reserve nothing, and at most the first 64 rows are
// examined.
bool GIedDeviceTable::isRegisterNotReserved(int number) const
{
    const int width = columnOfKey(GIedColumns::AccWidthKey);
    if (width < 0)
        return true;
    for (int r = 0; r < 64 && r < rowCount(); ++r) {
        if (registerNumber(r) == number - 1 && readAutoBase(cellText(r, width)) == 1)
            return false;
    }
    return true;
}

bool GIedDeviceTable::isRegisterUnused(int number) const
{
    for (int r = 0; r < 64 && r < rowCount(); ++r) {
        if (registerNumber(r) == number)
            return false;
    }
    return true;
}

// A row without a point takes no input at all. The second half of a 32-bit register takes only a
// name, because its number and type follow the first half.
bool GIedDeviceTable::mayEdit(int row, int col) const
{
    if (!m_rows.value(row).point)
        return false;
    if (cellText(row, kTypeColumn).contains(QLatin1String("paired"), Qt::CaseInsensitive))
        return col == GIedColumns::Name.column;
    return true;
}

QString GIedDeviceTable::lockedCellHint(int row, int) const
{
    return m_rows.value(row).point ? QString() : tr("This row holds no point of the device.");
}

QColor GIedDeviceTable::textColour(int row, int col) const
{
    return m_rows.value(row).point ? GPointTable::textColour(row, col) : QColor(Qt::gray);
}

// Counts the unbroken run of rows with points from the top and stops at the first gap, so delete
// and clear do not act on rows below it.
int GIedDeviceTable::actionRowCount() const
{
    int count = 0;
    while (count < fixedRowCount() && count < m_rows.size() && m_rows.at(count).point)
        ++count;
    return count;
}

void GIedDeviceTable::warn(const QString &text, bool warning, QWidget *parent)
{
    GConfigMessage::show(parent ? parent : this, warning ? GConfigMessage::Warning : GConfigMessage::Information,
                         tr("Warning"), text);
}

// Each kind of editor has its own way of committing. A spin box value needs no further check here,
// while text and combo input can still be refused.
void GIedDeviceTable::dealChangedVal()
{
    int row = 0;
    int col = 0;
    if (!editedCell(&row, &col))
        return;
    switch (m_columns.at(col).kind) {
    case GColumnDef::Text:
        commitText(row, col);
        break;
    case GColumnDef::Combo:
        commitCombo(row, col);
        break;
    case GColumnDef::SpinBox:
        setCellText(row, col, QStringLiteral("%1").arg(spinEditor()->value()));
        Q_EMIT valueChanged(row, col);
        break;
    default:
        break;
    }
}

// Every check runs before the first cell is written, so a refusal leaves the row and its pair as
// they were. The checks still see the old register number in the cell, and the new one exists only
// as n.
void GIedDeviceTable::commitText(int row, int col)
{
    const GColumnDef &def = m_columns.at(col);
    const QString typed = lineEditor()->text();
    const QString key = def.key.toLower();
    const int scan = scanTypeColumn();
    bool typedIsNumber = false;
    const int n = readAutoBase(typed, &typedIsNumber);

    // Text that is not a number skips the duplicate search and is left to the format check below.
    // DI rows may share a register number.
    if (key.contains(QLatin1String("iedregnum")) && m_tableName != QLatin1String("table_di") && typedIsNumber) {
        for (int r = 0; r < rowCount(); ++r) {
            if (r == row || registerNumber(r) != n)
                continue;
            // In the setup table a number may occur once only. In the other tables checked here,
            // two rows may share a number as long as their scan types differ.
            if (m_tableName == QLatin1String("table_setup")) {
                warn(tr("You can not add duplicate register number"), false);
                return;
            }
            if (cellText(r, scan) == cellText(row, scan)) {
                warn(tr("You can not add duplicate register with same scan type"), false);
                return;
            }
        }
    }

    if (m_tableName == QLatin1String("table_acc")) {
        if (def.key == QLatin1String("IedRegNum") && !isRegisterNotReserved(n)) {
            warn(tr("This Register Number has been reserved"), false);
            return;
        }
        // Setting the width to 1 claims the following register, so a row at register 40 can take
        // it only while no row holds 41.
        if (def.key == QLatin1String(GIedColumns::AccWidthKey) && typed.trimmed().toInt() == 1
            && !isRegisterUnused(registerNumber(row) + 1)) {
            warn(tr("This Change need a free register that is not reserved"), false);
            return;
        }
    }

    // A 32-bit register moves with its second half; the pair's cell is written
    // only once the typed text has passed the column's format check.
    int pair = -1;
    QString pairText;
    if (isWide(row) && key.contains(QLatin1String("iedregnum"))) {
        // The partner is looked up through the number still in the cell. Looking after the write
        // would search beside the new number and miss the row that has to move along.
        pair = pairOf(row);
        if (pair < 0) {
            warn(tr("Next register for 32 bit register should be defined"), true);
            return;
        }
        for (int r = 0; r < rowCount(); ++r) {
            // The two rows being moved do not count as conflicts, so a pair at 100 and 101 can
            // move to 101 and 102.
            if (r == row || r == pair)
                continue;
            if (registerNumber(r) == n || registerNumber(r) == n + 1) {
                warn(tr("This or next register is currently defined"), true, window());
                return;
            }
        }
        // The second half is written in the same number form as the typed text, so both halves of
        // a pair look alike.
        pairText = registerText(n + 1, typed.contains(QLatin1String("0x"), Qt::CaseInsensitive));
    }

    // The setup range check runs only when the column's own check has passed, so one bad input
    // does not bring up both messages.
    if (!acceptsTyped(def, typed) || !setupNumberTaken(def, typed)) {
        // The editor stays open with what was typed, so that the next keys
        // go on where the user left off.
        lineEditor()->setFocus();
        return;
    }
    setCellText(row, col, typed);
    if (pair >= 0)
        setCellText(pair, kRegisterColumn, pairText);
    Q_EMIT valueChanged(row, col);
    hideEditors();
}

// A setup register's number and value take 16 bits in the device's write
// table: the column's message states the range they are held to, 0 to 65535.
bool GIedDeviceTable::setupNumberTaken(const GColumnDef &def, const QString &typed)
{
    if (m_tableName != QLatin1String("table_setup")
        || (def.key != QLatin1String("IedRegNum") && def.key != QLatin1String("IedRegValue")))
        return true;
    GValueRule rule;
    rule.errorText = def.errorText;
    rule.number = true;
    if (rule.accepts(typed))
        return true;
    GConfigMessage::show(this, GConfigMessage::Information, QObject::tr("Tips"), def.errorText);
    return false;
}

// The checks compare the chosen text with the cells, which still hold the old values until the
// choice is accepted.
void GIedDeviceTable::commitCombo(int row, int col)
{
    const GColumnDef &def = m_columns.at(col);
    const QString chosen = comboEditor()->currentText();
    const int scan = scanTypeColumn();
    // After a refusal the combo shows the value the cell keeps.
    const auto refuse = [this, row, col](const QString &text, bool warning) {
        comboEditor()->setCurrentIndex(comboEditor()->findText(cellText(row, col)));
        warn(text, warning);
    };

    if (def.key.toLower().contains(QLatin1String("scantype"))) {
        bool valid = false;
        const int n = readAutoBase(cellText(row, kRegisterColumn), &valid);
        // A row without a readable register number cannot collide with another, so the scan type
        // is then accepted without a search.
        if (valid) {
            for (int r = 0; r < rowCount(); ++r) {
                if (r != row && registerNumber(r) == n && cellText(r, scan) == chosen) {
                    refuse(tr("This You can not add duplicate register with same scan type"), false);
                    return;
                }
            }
        }
    }

    if (containsWide(chosen) && !isWide(row)) {
        const int pair = pairOf(row);
        if (pair < 0) {
            refuse(tr("Next register for 32 bit register should be defined"), true);
            return;
        }
        // The next register must be free to serve as a second half. If 100 were widened while 101
        // is already 32 bit, register 101 would belong to two values at once.
        if (isWide(pair)) {
            refuse(tr("Next register is 32 bit and can not paired with this one"), true);
            return;
        }
        setCellText(pair, col, tr(kPairedWith).arg(row + 1));
        setRowReadOnly(pair, true);
        setCellText(row, col, chosen);
        Q_EMIT valueChanged(row, col);
        return;
    }
    if (!containsWide(chosen) && isWide(row)) {
        const int pair = pairOf(row);
        if (pair < 0) {
            refuse(tr("Next register for 32 bit register should be defined"), true);
            return;
        }
        setCellText(pair, col, chosen);
        setCellText(row, col, chosen);
        Q_EMIT valueChanged(row, col);
        setRowReadOnly(pair, false);
        return;
    }
    setCellText(row, col, chosen);
    Q_EMIT valueChanged(row, col);
}

void GIedDeviceTable::dealOnInsert()
{
    // The pairing texts name rows by number, so they are worked out again once the base class has
    // done the insertion.
    GPointTable::dealOnInsert();
    markPairs();
}

void GIedDeviceTable::dealOnDelete()
{
    const int r = currentRow();
    if (r < 0 || r >= actionRowCount())
        return;
    hideEditors();
    const QString type = cellText(r, kTypeColumn);
    // The second half cannot be removed alone, as its 32-bit row would be left without its next
    // register. Deleting the 32-bit row blanks both.
    if (type.contains(QLatin1String("pair"), Qt::CaseInsensitive)) {
        warn(tr("Can not delete paired register"), false);
        return;
    }
    if (containsWide(type)) {
        // The partner has to be found before anything is cleared, because the search needs the
        // register number that clearRow erases.
        const int pair = pairOf(r);
        if (pair < 0) {
            warn(tr("Next Register Not Found"), false);
            return;
        }
        clearRow(r);
        clearRow(pair);
        return;
    }
    clearRow(r);
}

void GIedDeviceTable::dealOnClear()
{
    hideEditors();
    for (int r = 0; r < actionRowCount() && r < rowCount(); ++r)
        clearRow(r);
}

// A library tile carries the kind itself, while any other owner is treated as a device and asked
// for its record. The result is empty without an owner or a record.
QString GIedDeviceTable::meterKind() const
{
    if (!m_owner)
        return QString();
    if (m_owner->typeId() == GMeta::ModelTileType)
        return static_cast<GModelViewItem *>(m_owner)->connectionType;
    const CsIedDeviceRecord *record = static_cast<GIedDevice *>(m_owner)->getRecord();
    return record ? record->ConnectionType : QString();
}

void GIedDeviceTable::updateScaleColumns(int unitColumn, const GPmScale::Inputs &in)
{
    for (int r = 0; r < rowCount(); ++r)
        updateScaleRow(r, unitColumn, in);
}

// The unit column must have two more columns to its right: the first receives the factor, the
// second is set to "0". Rows without a point are passed over, and when no factor text results,
// both cells keep what they show.
void GIedDeviceTable::updateScaleRow(int row, int unitColumn, const GPmScale::Inputs &in)
{
    if (unitColumn < 0 || unitColumn + 2 >= columnCount() || !m_rows.value(row).point)
        return;
    const QString scale = GPmScale::factorText(meterKind(), cellText(row, unitColumn), in);
    if (scale.isEmpty())
        return;
    setCellText(row, unitColumn + 1, scale);
    setCellText(row, unitColumn + 2, QStringLiteral("0"));
}
