/*
 * Edits the points of one kind, a row per point, where a reference cell names the source of each
 * row. Loading fills the rows, checks the references, clears rows whose reference does not resolve
 * and only then stores the baseline for later comparison. An edit arrives through dealChangedVal,
 * which sends references, types and DO attributes to their own commit methods because these also
 * change or check other cells. References are resolved against the project's point pools or
 * against the devices of the rack in the active view, so the result depends on both.
 */
#include "gcpucardtable.h"

#include "cscardrecord.h"
#include "cspoint.h"
#include "csieddevicerecord.h"
#include "csprojectrecord.h"
#include "gchanneltext.h"
#include "gcolumnroles.h"
#include "gconfigmessage.h"
#include "gdiagramservices.h"
#include "gglobal.h"
#include "ggraphview.h"
#include "gieddevice.h"
#include "gpointaccess.h"
#include "gprolineedit.h"
#include "grealpointlist.h"
#include "grtudevice.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>

namespace {

constexpr int kReference = GCpuColumns::Reference.column;
constexpr int kSourceName = GCpuColumns::SourceName.column;
constexpr int kAttribute = GCpuColumns::DoAttribute.column;

// A QList of derived pointers does not convert to a QList of base pointers, so the pointers are
// copied one by one. The points themselves are shared with the project.
template <typename T>
QList<CsPoint *> asPoints(const QList<T *> &list)
{
    QList<CsPoint *> out;
    out.reserve(list.size());
    for (T *point : list)
        out << point;
    return out;
}

GRtuDevice *currentRack()
{
    GGraphView *view = GDiagramServices::instance()->activeView();
    return view ? view->rtu() : nullptr;
}

// Limits of a resolved position by kind (AI, DI, AO, DO, ACC).
constexpr int kResolveLimit[] = {128, 128, 64, 128, 128};
// referenceIndex uses these limits for colours and Shift steps. They differ from kResolveLimit for
// ACC: reference "100" resolves there but gives -1 here.
constexpr int kPaintLimit[] = {128, 128, 64, 128, 64};
// The 0 for AO means that no AO reference to an IED ever resolves.
constexpr int kIedLimit[] = {64, 128, 0, 64, 64};

bool readNumber(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

} // namespace

namespace GPointSources {

QList<CsPoint *> poolList(int kind)
{
    const CsProjectRecord *project = gGlobal ? gGlobal->currentProject : nullptr;
    if (!project)
        return {};
    switch (kind) {
    case GCpuCardTable::Ai: return asPoints(project->freeAiPoints);
    case GCpuCardTable::Di: return asPoints(project->freeDiPoints);
    case GCpuCardTable::Ao: return asPoints(project->freeAoPoints);
    case GCpuCardTable::Do: return asPoints(project->freeDoPoints);
    case GCpuCardTable::Acc: return asPoints(project->freeAccPoints);
    default: return {};
    }
}

// found tells a missing rack, IED or record apart from an IED whose list is empty. AO has no list,
// so it gives an empty result with found set to true.
QList<CsPoint *> iedList(int iedPosition, int kind, bool *found)
{
    if (found)
        *found = false;
    GRtuDevice *rack = currentRack();
    if (!rack || iedPosition < 0 || iedPosition >= rack->ieds.size())
        return {};
    GIedDevice *ied = rack->ieds.at(iedPosition);
    const CsIedDeviceRecord *record = ied ? ied->getRecord() : nullptr;
    if (!record)
        return {};
    if (found)
        *found = true;
    switch (kind) {
    case GCpuCardTable::Ai: return record->aiPoints;
    case GCpuCardTable::Di: return record->diPoints;
    case GCpuCardTable::Do: return record->doPoints;
    case GCpuCardTable::Acc: return record->accPoints;
    default: return {};
    }
}

QString cardKindAt(int slot)
{
    GRtuDevice *rack = currentRack();
    const CsCardDeviceRecord *card = rack ? rack->cardAt(slot) : nullptr;
    return card ? card->ConnectionType : QString();
}

} // namespace GPointSources

GCpuCardTable::GCpuCardTable(QWidget *parent, const char *name)
    : GPointTable(parent, name)
{
    // Hiding the editors may change the line editor too. Without the test, the hideEditors calls
    // made during a commit could start another one.
    connect(lineEditor(), &GProLineEdit::sigValChanged, this, [this](const QString &) {
        if (!isHidingEditors())
            dealChangedVal();
    });
}

GCpuCardTable::Kind GCpuCardTable::kindOfTable(const QString &tableName)
{
    // Checks the first and last kind at compile time, because the cast below carries the number
    // over unchanged.
    static_assert(int(GRealPointList::Ai) == Ai && int(GRealPointList::Acc) == Acc, "the kinds in one order");
    const GRealPointList::Kind kind = GRealPointList::kindOf(tableName);
    return kind == GRealPointList::None ? NoKind : Kind(int(kind));
}

// fillRow reads the prefix, so it is set before the columns are loaded. The references are
// refreshed before the blank rows are noted, since that step clears rows, and the loaded values
// are remembered last so that the names and terminals filled in here do not count as edits.
void GCpuCardTable::loadTable(GMeta *owner, const QString &section, int, int mode, const QString &indexPrefix)
{
    m_indexPrefix = indexPrefix;
    loadColumns(owner, section, mode);
    refreshReferences();
    m_blankAtLoad = QVector<bool>(rowCount());
    for (int r = 0; r < rowCount(); ++r) {
        m_blankAtLoad[r] = !hasSource(r);
        if (!m_blankAtLoad.at(r))
            showTerminals(r);
    }
    rememberLoadedValues();
}

int GCpuCardTable::columnOfKey(const char *key) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns.at(c).key == QLatin1String(key))
            return c;
    }
    return -1;
}

// A pool reference counts as a source once its number is in range, even if that point has no name;
// an IED reference also needs a named point.
bool GCpuCardTable::hasSource(int row) const
{
    const QString reference = cellText(row, kReference);
    return !reference.isEmpty() && resolveReference(reference, referenceForm(reference), sourceKind(row)) >= 0;
}

bool GCpuCardTable::mayEdit(int row, int col) const
{
    // Without a source only the reference and the type can be edited. The type has to be open
    // because it decides which list the reference is looked up in.
    if (col == kReference || hasSource(row))
        return true;
    return col == columnOfKey("Type");
}

QString GCpuCardTable::lockedCellHint(int row, int col) const
{
    return mayEdit(row, col) ? QString() : tr("Give the point its source first.");
}

bool GCpuCardTable::writesWholeRow(int row) const
{
    // Combines the state noted by loadTable with the present one: true for a row that got its
    // source during this session. A row beyond the noted ones gives false.
    return m_blankAtLoad.value(row) && hasSource(row);
}

void GCpuCardTable::showPointOf(int row)
{
    CsPoint *point = m_rows.value(row).point;
    if (!point)
        return;
    const int typeColumn = columnOfKey("Type");
    // fillRow overwrites every cell, so a type the user has chosen but not saved is read first and
    // put back afterwards. A type equal to the loaded one is left to the point's own value.
    const bool typeChosen = typeColumn >= 0 && cellValue(row, typeColumn) != loadedValue(row, typeColumn);
    const QString type = typeColumn >= 0 ? cellText(row, typeColumn) : QString();
    fillRow(row, point);
    if (typeChosen)
        setCellText(row, typeColumn, type);
}

void GCpuCardTable::showTerminals(int row)
{
    const int column = columnOfKey("SlotDesc");
    if (column < 0)
        return;
    // Indexed by Kind, so the order has to follow that enum; NoKind has no entry and leaves the
    // method first.
    static const GChannelText::PointKind kinds[] = {GChannelText::PointKind::Ai, GChannelText::PointKind::Di,
                                                    GChannelText::PointKind::Ao, GChannelText::PointKind::Do,
                                                    GChannelText::PointKind::Acc};
    // The terminals belong to the source, which for a row of crossed type is of another kind than
    // the table. The attribute is 1 only for a paired row of the DO table.
    const Kind source = sourceKind(row);
    if (source == NoKind)
        return;
    const int attribute = kind() == Do && isPaired(row) ? 1 : 0;
    setCellText(row, column, GChannelText::text(kinds[source], cellText(row, kReference), attribute, GChannelText::activeRack()));
}

int GCpuCardTable::fixedRowCount() const
{
    switch (kind()) {
    case Ai:
    case Di:
    case Do:
        return 128;
    case Ao:
    case Acc:
        return 64;
    default:
        return 0;
    }
}

CsPoint *GCpuCardTable::pointForRow(int row) const
{
    static const QStringList sections = {QStringLiteral("csAi"), QStringLiteral("csDi"), QStringLiteral("csAo"),
                                         QStringLiteral("csDo"), QStringLiteral("csAcc")};
    // k is both the place in the list and the Kind passed to poolList. The whole section name must
    // match, suffix included; a row past the end of the pool gives null.
    for (int k = 0; k < sections.size(); ++k) {
        if (m_section == sections.at(k) + QLatin1String("_DNP") || m_section == sections.at(k) + QLatin1String("_IEC"))
            return GPointSources::poolList(k).value(row, nullptr);
    }
    return nullptr;
}

void GCpuCardTable::fillRow(int row, CsPoint *point)
{
    for (int c = 0; c < m_columns.size(); ++c) {
        // Column 0 is made from the row number and does not come from the point.
        const QVariant value = c == 0 ? QVariant(m_indexPrefix + QString::number(row)) : pointValue(point, m_columns.at(c));
        setCellValue(row, c, value, m_columns.at(c));
    }
}

// Form 2 is "<IED>i<point>", such as "3i12"; form 1 is a plain number in the project's pool. Both
// count from 1.
int GCpuCardTable::referenceForm(const QString &text)
{
    return text.contains(QLatin1Char('i')) ? 2 : 1;
}

// Turns the IED number into a position: "3i12" gives 2. Text that is not two numbers around one
// "i" gives -1.
int GCpuCardTable::iedIndex(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('i'));
    int d = 0;
    int m = 0;
    if (parts.size() == 2 && readNumber(parts.at(0), &d) && readNumber(parts.at(1), &m))
        return d - 1;
    return -1;
}

// Returns the position from 0 in the list of that kind, or -1. In form 1 "12" gives 11, and for AO
// "65" fails because 64 reaches the limit. In form 2 "3i12" looks at position 11 of the IED at
// position 2, which must exist, lie within kIedLimit and carry a name.
int GCpuCardTable::resolveReference(const QString &text, int form, Kind kind) const
{
    if (kind < Ai || kind > Acc)
        return -1;
    if (form == 1) {
        int n = 0;
        if (!readNumber(text, &n) || n < 1 || n - 1 >= kResolveLimit[kind])
            return -1;
        return n - 1;
    }
    const QStringList parts = text.split(QLatin1Char('i'));
    int d = 0;
    int m = 0;
    if (parts.size() != 2 || !readNumber(parts.at(0), &d) || !readNumber(parts.at(1), &m))
        return -1;
    bool found = false;
    const QList<CsPoint *> list = GPointSources::iedList(d - 1, kind, &found);
    const int p = m - 1;
    if (!found || p < 0 || p >= kIedLimit[kind] || p >= list.size())
        return -1;
    return getPointValue(list.at(p), "ChannelName").toString().isEmpty() ? -1 : p;
}

// Stricter than resolveReference for pool points: it looks in the table's own kind and gives -2
// for a number in range whose point has no name. Callers here treat each negative result as
// unusable.
int GCpuCardTable::referenceIndex(const QString &text, int form) const
{
    const Kind own = kind();
    if (own == NoKind)
        return -1;
    if (form != 1)
        return resolveReference(text, form, own);
    int n = 0;
    if (!readNumber(text, &n) || n < 1 || n - 1 >= kPaintLimit[own])
        return -1;
    CsPoint *point = GPointSources::poolList(own).value(n - 1, nullptr);
    if (getPointValue(point, "ChannelName").toString().isEmpty())
        return -2;
    return n - 1;
}

void GCpuCardTable::showReferencedName(int row, int col, int position, int iedPosition, int form, Kind kind)
{
    if (col < 0 || col >= m_columns.size())
        return;
    const GColumnDef &def = m_columns.at(col);
    const QByteArray key = def.key.toLatin1();
    QVariant value;
    if (form == 1) {
        // The column's key decides which value of the source is shown, so the same code serves any
        // column. A pool point without a name gets the missing-name text in the name column only.
        value = getPointValue(GPointSources::poolList(kind).value(position, nullptr), key.constData());
        if (value.toString().isEmpty() && def.key == QLatin1String("ChannelName"))
            value = GChannelText::missingName();
    } else {
        bool found = false;
        const QList<CsPoint *> list = GPointSources::iedList(iedPosition, kind, &found);
        // The cell keeps its value when there is no such IED.
        if (!found || kind == Ao)
            return;
        value = getPointValue(list.value(position, nullptr), key.constData());
    }
    setCellValue(row, col, value, def);
}

// An AI row may count an ACC point and an ACC row may follow an analog one. The type cell's text
// tells: "acc" in an AI row or "analog" in an ACC row, in upper or lower case, switches the kind
// searched.
GCpuCardTable::Kind GCpuCardTable::sourceKind(int row) const
{
    const Kind own = kind();
    if (own == Ai && cellText(row, GCpuColumns::AiType.column).toLower().contains(QLatin1String("acc")))
        return Acc;
    if (own == Acc && cellText(row, GCpuColumns::AccType.column).toLower().contains(QLatin1String("analog")))
        return Ai;
    return own;
}

// Judges by the combo's index instead of the cell, because commitType asks before the new type is
// written to the cell.
GCpuCardTable::Kind GCpuCardTable::sourceKindForType(int typeIndex) const
{
    const Kind own = kind();
    if (own == Ai && typeIndex >= GCpuColumns::AiAccFrom && typeIndex <= 7)
        return Acc;
    if (own == Acc && (typeIndex >= GCpuColumns::AccAnalogFrom && typeIndex <= 7))
        return Ai;
    return own;
}

void GCpuCardTable::refreshReferences()
{
    // An empty reference does not resolve either, so such a row is cleared as well.
    for (int r = 0; r < fixedRowCount() && r < rowCount(); ++r) {
        const QString reference = cellText(r, kReference);
        const int form = referenceForm(reference);
        const Kind searched = sourceKind(r);
        const int position = resolveReference(reference, form, searched);
        if (position < 0)
            clearRow(r);
        else
            showReferencedName(r, kSourceName, position, iedIndex(reference), form, searched);
    }
}

// The attribute of a DO row by the place of its option, in either language.
bool GCpuCardTable::isPaired(int row) const
{
    return m_columns.size() > kAttribute
           && m_columns.at(kAttribute).options.indexOf(cellText(row, kAttribute)) == GCpuColumns::PairedOption;
}

bool GCpuCardTable::pairedAt(const QString &reference) const
{
    for (int r = 0; r < fixedRowCount() && r < rowCount(); ++r) {
        if (isPaired(r) && cellText(r, kReference) == reference)
            return true;
    }
    return false;
}

// A pair starting at channel n also takes n + 1, so a channel is refused when a paired row refers
// to the one before it. Reference "5" fails if a paired row holds "4", and "2i5" fails if one
// holds "2i4".
bool GCpuCardTable::canBeSingle(int, const QString &reference) const
{
    if (referenceForm(reference) == 2) {
        const QStringList parts = reference.split(QLatin1Char('i'));
        int d = 0;
        int m = 0;
        if (parts.size() != 2 || !readNumber(parts.at(0), &d) || !readNumber(parts.at(1), &m))
            return true;
        return !pairedAt(QStringLiteral("%1i%2").arg(d).arg(m - 1));
    }
    int n = 0;
    readNumber(reference, &n);
    for (int r = 0; r < fixedRowCount() && r < rowCount(); ++r) {
        int other = 0;
        if (isPaired(r) && referenceForm(cellText(r, kReference)) == 1
            && readNumber(cellText(r, kReference), &other) && other == n - 1)
            return false;
    }
    return true;
}

bool GCpuCardTable::canBePaired(int row, const QString &reference) const
{
    if (referenceForm(reference) == 2)
        return canBeSingle(row, reference);
    int n = 0;
    readNumber(reference, &n);
    // Pool pairs start on odd channels, so "3" covers 3 and 4 while "4" cannot begin one.
    if (n % 2 == 0)
        return false;
    // Each slot spans eight channels. Reference 13 gives slot 1 and channel 5; on a "DO5" card it
    // is refused, as the pair would run on to channel 6.
    const int k = (n - 1) / 8;
    const QString card = GPointSources::cardKindAt(k);
    const int channel = n - 8 * k;
    if ((card == QLatin1String("DO4") && channel == 4) || (card == QLatin1String("DO5") && channel == 5)
        || (card == QLatin1String("DO8") && channel == 8))
        return false;
    return canBeSingle(row, reference);
}

QColor GCpuCardTable::textColour(int row, int col) const
{
    const QString reference = cellText(row, kReference);
    // Blue marks a row whose reference leads to a named point; the index column stays black.
    if (referenceIndex(reference, referenceForm(reference)) < 0)
        return Qt::black;
    return col == 0 ? QColor(Qt::black) : QColor(Qt::blue);
}

void GCpuCardTable::dealChangedVal()
{
    int row = 0;
    int col = 0;
    if (!editedCell(&row, &col))
        return;
    const GColumnDef &def = m_columns.at(col);
    switch (def.kind) {
    case GColumnDef::Text: {
        const QString text = lineEditor()->text();
        // A reference fills other cells of its row too, so commitReference does its own checks and
        // hides the editor itself.
        if (def.key == QLatin1String("ProvPoint")) {
            commitReference(row, col, text);
            return;
        }
        // Rejected text is not stored, and hiding the editor brings the old cell value back into
        // view.
        if (acceptsName(def, text) && checkInput(def, text, this))
            setCellText(row, col, text);
        hideEditors();
        break;
    }
    case GColumnDef::SpinBox:
        setCellText(row, col, QStringLiteral("%1").arg(spinEditor()->value()));
        break;
    case GColumnDef::Combo:
        if (def.key == QLatin1String("Type"))
            commitType(row, col);
        else if (def.key == QLatin1String("Attribute") && kind() == Do)
            commitAttribute(row, col);
        else
            setCellText(row, col, comboEditor()->currentText());
        break;
    default:
        break;
    }
}

void GCpuCardTable::commitReference(int row, int col, const QString &text)
{
    if (text.isEmpty()) {
        clearRow(row);
        repaintCells();
        return;
    }
    // Only a row without a source is refilled from its point, so only then is a copy kept.
    // Otherwise the copy stays empty and restore changes nothing, which is right because the cells
    // were not touched.
    const bool hadSource = hasSource(row);
    QVector<QVariant> before;
    if (!hadSource) {
        // The row shows what its point holds as soon as it has a source.
        for (int c = 0; c < m_columns.size(); ++c)
            before << cellValue(row, c);
        showPointOf(row);
    }
    const auto restore = [&]() {
        for (int c = 0; c < before.size(); ++c)
            setCellValue(row, c, before.at(c), m_columns.at(c));
    };
    // Read after showPointOf, which may have changed the type and attribute cells that this and
    // the DO checks depend on.
    const Kind searched = sourceKind(row);
    const int form = referenceForm(text);
    const int position = resolveReference(text, form, searched);
    if (position < 0) {
        // The editor stays open here, so the user can go on typing a reference that is not
        // complete yet.
        restore();
        return;
    }
    if (kind() == Do) {
        const bool single =
            m_columns.at(kAttribute).options.indexOf(cellText(row, kAttribute)) == GCpuColumns::SingleOption;
        if (single ? !canBeSingle(row, text) : !canBePaired(row, text)) {
            // The old values return before the message opens, so the table does not show a refused
            // state behind it.
            restore();
            GConfigMessage::show(this, GConfigMessage::Information, tr("Warning"),
                                 single ? tr("This channel can not be single!") : tr("This channel can not be paired"));
            return;
        }
    }
    if (!checkInput(m_columns.at(col), text, this)) {
        restore();
        hideEditors();
        return;
    }
    // With a crossed type the name goes to the fixed source name column, otherwise to the column
    // after the reference.
    const bool crossKind = searched != kind();
    showReferencedName(row, crossKind ? kSourceName : col + 1, position, iedIndex(text), form, searched);
    setCellText(row, col, text);
    // Must follow the line above, since the terminals are worked out from the reference cell.
    showTerminals(row);
    hideEditors();
    repaintCells();
}

void GCpuCardTable::commitType(int row, int col)
{
    const QString text = comboEditor()->currentText();
    // Clearing the row may blank the type as well, so the chosen one is written afterwards.
    if (cellText(row, kReference).isEmpty()) {
        clearRow(row);
        setCellText(row, col, text);
        return;
    }
    const Kind searched = sourceKindForType(comboEditor()->currentIndex());
    const QString reference = cellText(row, kReference);
    const int form = referenceForm(reference);
    const int position = resolveReference(reference, form, searched);
    if (position >= 0)
        showReferencedName(row, kSourceName, position, iedIndex(reference), form, searched);
    setCellText(row, col, text);
    showTerminals(row);
    repaintCells();
}

void GCpuCardTable::commitAttribute(int row, int col)
{
    const QString chosen = comboEditor()->currentText();
    const QString reference = cellText(row, kReference);
    if (referenceForm(reference) == 2) {
        setCellText(row, col, chosen);
        showTerminals(row);
        return;
    }
    // Choosing the present attribute again needs no check and must not bring up a message. This
    // also ends a second call if resetting the combo below signals a change.
    if (chosen == cellText(row, col))
        return;
    const bool single = comboEditor()->currentIndex() == GCpuColumns::SingleOption;
    if (single ? canBeSingle(row, reference) : canBePaired(row, reference)) {
        setCellText(row, col, chosen);
        showTerminals(row);
        return;
    }
    // The combo shows the attribute the row keeps.
    comboEditor()->setCurrentIndex(comboEditor()->findText(cellText(row, col)));
    GConfigMessage::show(this, GConfigMessage::Information, tr("Warning"),
                         single ? tr("This channel can not be single!") : tr("This channel can not be paired"));
}

void GCpuCardTable::keyPressEvent(QKeyEvent *event)
{
    const int row = currentRow();
    const int col = currentColumn();
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // In these two columns the arrow keys only move the selection, so the key handling of
    // GPointTable is passed over.
    if (vertical && col >= 0 && col < columnCount() && (col == 0 || col == 2)) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // Shift with Up or Down carries a value on to the next row. Column 3 of a DO table is left out
    // and goes to GPointTable like the remaining keys.
    if (vertical && col > 0 && col < columnCount() && (event->modifiers() & Qt::ShiftModifier)
        && !(col == 3 && kind() == Do)) {
        shiftStep(row, col, event->key() == Qt::Key_Up);
        return;
    }
    GPointTable::keyPressEvent(event);
}

void GCpuCardTable::shiftStep(int row, int col, bool up)
{
    const int target = shownNeighbour(row, up);
    // The value comes from the row directly before the target in the direction of travel. Going
    // down from row 4 to row 5 reads row 4; if rows between are hidden, it is the hidden row
    // beside the target.
    const int neighbour = up ? target + 1 : target - 1;
    if (neighbour < 0 || neighbour >= rowCount())
        return;
    if (col == 1) {
        const QString from = cellText(neighbour, kReference);
        int n = 0;
        // An IED reference such as "3i4" is not a number, so it is not stepped.
        if (!readNumber(from, &n))
            return;
        // References count on while other columns are copied: going down, "7" becomes "8", going
        // up "6". Both the old and the new number must lead to a named point, so the series stops
        // at the first gap.
        const QString next = QString::number(up ? n - 1 : n + 1);
        if (referenceForm(from) != 1 || referenceIndex(from, 1) < 0 || referenceIndex(next, 1) < 0)
            return;
        // Done before the new reference is written, as filling the row would overwrite it.
        if (!hasSource(target))
            showPointOf(target);
        setCellText(target, 1, next);
        showTerminals(target);
    } else {
        if (!mayEdit(target, col))
            return;
        setCellText(target, col, cellText(neighbour, col));
    }
    repaintCells();
    // Moving the current cell lets the next key press go on from the target row, since
    // keyPressEvent starts from the current one.
    setCurrentCell(target, col);
    OnClick(target, col);
}
