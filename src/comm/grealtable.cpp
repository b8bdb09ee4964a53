/*
 * Shows the project's points of one kind in a table whose object name selects the kind and its
 * limits. loadTable() builds the columns from a definition section, picks the points that have a
 * ProvPoint, and fills cells by passing realPointValue() through GRealColumnDef::cellText(). Each
 * row's reference in column 1 is then resolved, against a pool or an IED of the rack, to copy
 * texts from the source point and choose the colours. Live values arrive later through
 * setColumnValues(), and a double click in the Do table opens the command dialog.
 */
#include "grealtable.h"

#include "gchanneltext.h"
#include "gcommservices.h"
#include "gconfreader.h"
#include "gdomanualcommanddlg.h"
#include "gglobal.h"
#include "glanguagemanager.h"

#include "cspoint.h"
#include "csieddevicerecord.h"
#include "csprojectrecord.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr int kTableDefinitions = 3;
const QColor kIndexBackground(236, 233, 216);

// Limits of a table by its name: pool points scanned, channel-form and
// IED-form reference limits, colour test limit, columns copied from the
// source, the switch column and its word.
struct TableLimits
{
    GRealTable::Kind kind;
    int scanned;
    int channelLimit;
    int iedLimit;
    int colourLimit;
    QList<int> copied;
    int switchColumn;
    const char *switchWord;
    GRealTable::Kind switchKind;
};

// An unknown name gives kind None and zero limits, hence a table without rows. An IED limit of 0,
// as for table_ao, refuses any IED reference.
TableLimits limitsOf(const QString &name)
{
    using K = GRealTable::Kind;
    if (name == QLatin1String("table_ai"))
        return {K::Ai, 128, 128, 64, 128, {2, 8, 9}, 6, "acc", K::Acc};
    if (name == QLatin1String("table_di"))
        return {K::Di, 128, 128, 128, 128, {2}, -1, nullptr, K::None};
    if (name == QLatin1String("table_ao"))
        return {K::Ao, 64, 64, 0, 64, {2}, -1, nullptr, K::None};
    if (name == QLatin1String("table_do"))
        return {K::Do, 128, 128, 64, 128, {2}, -1, nullptr, K::None};
    // The channel limit exceeds the 64 points scanned because it also applies to a row switched to
    // the Ai pool by the word "analog".
    if (name == QLatin1String("table_acc"))
        return {K::Acc, 64, 128, 64, 64, {2, 9, 10}, 7, "analog", K::Ai};
    return {K::None, 0, 0, 0, 0, {}, -1, nullptr, K::None};
}

// A template, since it reads the members by name from whichever record type it is given. An
// unknown key gives an invalid QVariant, which callers see as empty text.
template <class Record>
QVariant commonValue(Record *p, const QString &key)
{
    if (key == QLatin1String("ChannelName")) return p->ChannelName;
    if (key == QLatin1String("PointName")) return p->PointName;
    if (key == QLatin1String("ProvPoint")) return p->ProvPoint;
    if (key == QLatin1String("SeqNum")) return p->SeqId;
    if (key == QLatin1String("SlotDesc")) return p->channelText();
    return QVariant();
}

} // namespace

// Finds the record type by casting, tries the keys particular to that type and leaves the rest to
// commonValue(). A null point, an unknown type and an unknown key give the same invalid QVariant,
// so callers can test the text for emptiness without checking the pointer.
QVariant realPointValue(CsPoint *point, const QString &key)
{
    if (!point)
        return QVariant();
    if (auto *ai = dynamic_cast<CsPointAiRecord *>(point)) {
        if (key == QLatin1String("Name")) return ai->Name;
        if (key == QLatin1String("Class")) return ai->Class;
        if (key == QLatin1String("Type")) return ai->Type;
        if (key == QLatin1String("Deadband")) return ai->Deadband;
        if (key == QLatin1String("ValueType")) return ai->ValueType;
        if (key == QLatin1String("EngFactor")) return ai->EngFactor;
        if (key == QLatin1String("EngOffset")) return ai->EngOffset;
        return commonValue(ai, key);
    }
    if (auto *di = dynamic_cast<CsPointDiRecord *>(point)) {
        if (key == QLatin1String("Class")) return di->Class;
        if (key == QLatin1String("Type")) return di->Type;
        return commonValue(di, key);
    }
    if (auto *d = dynamic_cast<CsPointDoRecord *>(point)) {
        if (key == QLatin1String("Attribute")) return d->Attribute;
        if (key == QLatin1String("TimeTick")) return d->TimeTick;
        if (key == QLatin1String("Type")) return d->Type;
        return commonValue(d, key);
    }
    if (auto *acc = dynamic_cast<CsPointAccRecord *>(point)) {
        if (key == QLatin1String("Class")) return acc->Class;
        if (key == QLatin1String("FrozenClass")) return acc->FrozenClass;
        if (key == QLatin1String("Type")) return acc->Type;
        if (key == QLatin1String("Deadband")) return acc->Deadband;
        if (key == QLatin1String("ValueType")) return acc->ValueType;
        if (key == QLatin1String("EngFactor")) return acc->EngFactor;
        if (key == QLatin1String("EngOffset")) return acc->EngOffset;
        return commonValue(acc, key);
    }
    if (auto *ao = dynamic_cast<CsPointAoRecord *>(point))
        return commonValue(ao, key);
    return QVariant();
}

// Missing fields read as empty, so a short line gives width 0 and a hidden column. The seventh
// field is split at "!": "combo!Off!On" gives the options "Off" and "On", while "text!%.2f" gives
// a number format.
GRealColumnDef GRealColumnDef::fromFields(const QStringList &fields)
{
    GRealColumnDef c;
    c.key = fields.value(0);
    c.label = fields.value(1);
    c.width = fields.value(2).trimmed().toInt();
    c.shown = fields.value(4).trimmed().toInt() != 0;
    c.toolTip = fields.value(5);
    const QStringList spec = fields.value(6).split(QLatin1Char('!'));
    if (spec.value(0) == QLatin1String("combo")) {
        c.combo = true;
        c.options = spec.mid(1);
    } else if (spec.value(0) == QLatin1String("text") && spec.size() <= 2 && spec.value(1).count(QLatin1Char('%')) == 1) {
        // One conversion and nothing else: the format is outside text.
        const QString format = spec.value(1);
        // The match may sit inside other text, so "%.1f kV" is accepted. At most one digit may
        // stand before and after the point: "%5.2f" passes, "%10.2f" does not and the column gets
        // no format.
        if (format.contains(QRegularExpression(QStringLiteral("%[0-9]?(\\.)?[0-9]?f")))) {
            c.valueType = 3;
            c.format = format;
        } else if (format.contains(QRegularExpression(QStringLiteral("%[0]?[1-9]?[dxX]")))) {
            c.valueType = 1;
            c.format = format;
        }
    }
    return c;
}

QString GRealColumnDef::cellText(const QVariant &value) const
{
    if (combo) {
        // A negative index counts as 0 and one past the end gives an empty text. An invalid value
        // converts to 0 as well, so a combo column then shows its first option.
        const int index = qMax(0, value.toInt());
        return options.value(index);
    }
    // The format comes from the definition file: only one number goes
    // through it, with the conversion the pattern above recognised.
    if (valueType == 3)
        return QString::asprintf(format.toLatin1().constData(), value.toDouble());
    if (valueType == 1)
        return QString::asprintf(format.toLatin1().constData(), value.toInt());
    // Six significant digits: 0.1 stays "0.1", 1234567 becomes "1.23457e+06".
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 6);
    return value.toString();
}

GRealTable::GRealTable(QWidget *parent, const char *name) : QTableWidget(parent)
{
    setObjectName(QLatin1String(name));
    // The kind is fixed here, while the limits are looked up by object name at each use; the name
    // must therefore not change afterwards.
    m_kind = limitsOf(objectName()).kind;
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::cellDoubleClicked, this, &GRealTable::onDoubleClick);
}

void GRealTable::loadTable(const QString &section, int mode)
{
    loadTable(gLanguageManager ? gLanguageManager->getConfFile(kTableDefinitions) : QString(), section, mode);
}

// Rebuilds the whole table: columns first, then rows, then references. The order matters, because
// the reference step reads its input back from the cells just filled.
void GRealTable::loadTable(const QString &file, const QString &section, int mode)
{
    m_section = section;
    m_mode = mode;
    m_columns.clear();
    QList<QStringList> lines;
    if (readConfSection(file, section, lines))
        for (const QStringList &fields : lines.mid(0, 100))
            m_columns.append(GRealColumnDef::fromFields(fields));
    // Drops old cells and headers but not the dimensions, which are set again below.
    clear();
    setColumnCount(int(m_columns.size()));
    QStringList labels;
    for (int c = 0; c < m_columns.size(); ++c) {
        labels << m_columns[c].label;
        setColumnWidth(c, m_columns[c].width);
    }
    setHorizontalHeaderLabels(labels);
    // Runs after the labels are set, since that call creates the header items the tooltips are
    // attached to.
    for (int c = 0; c < m_columns.size(); ++c) {
        if (!m_columns[c].toolTip.isEmpty())
            horizontalHeaderItem(c)->setToolTip(m_columns[c].toolTip);
        setColumnHidden(c, !m_columns[c].shown);
    }
    m_rows.clear();
    const TableLimits limits = limitsOf(objectName());
    // The limit counts positions in the pool, not rows kept: if 3 of the first 128 Ai points have
    // a ProvPoint, the table has 3 rows.
    const QList<CsPoint *> points = pool(m_kind).mid(0, limits.scanned);
    for (CsPoint *point : points)
        if (!realPointValue(point, QStringLiteral("ProvPoint")).toString().isEmpty())
            m_rows.append(point);
    setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r)
        fillRow(r, m_rows[r]);
    for (int r = 0; r < m_rows.size(); ++r) {
        refreshReferences(r);
        paintRow(r);
    }
}

// Gives the project's points of the kind as base pointers, still in pool order, because references
// address them by position. No open project gives an empty list.
QList<CsPoint *> GRealTable::pool(Kind kind) const
{
    QList<CsPoint *> list;
    const CsProjectRecord *project = gGlobal ? gGlobal->currentProject : nullptr;
    if (!project)
        return list;
    switch (kind) {
    case Ai: for (auto *p : project->freeAiPoints) list << p; break;
    case Di: for (auto *p : project->freeDiPoints) list << p; break;
    case Ao: for (auto *p : project->freeAoPoints) list << p; break;
    case Do: for (auto *p : project->freeDoPoints) list << p; break;
    case Acc: for (auto *p : project->freeAccPoints) list << p; break;
    default: break;
    }
    return list;
}

// The first argument is a position in the rack, counted from 0. A position outside the rack or an
// empty one gives null from value() and so an empty list, as does a kind without an IED list, such
// as Ao.
QList<CsPoint *> GRealTable::iedPoints(int ied, Kind kind) const
{
    const QList<CsIedDeviceRecord *> ieds = GCommServices::instance()->rackIeds();
    CsIedDeviceRecord *record = ieds.value(ied);
    if (!record)
        return {};
    switch (kind) {
    case Ai: return record->aiPoints;
    case Di: return record->diPoints;
    case Do: return record->doPoints;
    case Acc: return record->accPoints;
    default: return {};
    }
}

QString GRealTable::text(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

// Creates the cell on first use, selectable but not editable, so callers need not care whether it
// exists.
void GRealTable::setCell(int row, int column, const QString &text)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, cell);
    }
    cell->setText(text);
}

void GRealTable::fillRow(int row, CsPoint *point)
{
    for (int c = 0; c < m_columns.size(); ++c)
        setCell(row, c, m_columns[c].cellText(realPointValue(point, m_columns[c].key)));
}

// Turns a 1-based reference into a 0-based point index, or -1 if it can't be resolved. "12" gives
// 11 in the pool; "3i5" means rack position 2, point index 4, and gives 4. The IED part is not
// returned, so the caller has to take it from the text again.
int GRealTable::resolveReference(const QString &reference, Kind sourceKind) const
{
    const TableLimits limits = limitsOf(objectName());
    if (!reference.contains(QLatin1Char('i'))) {
        bool ok = false;
        const int n = reference.toInt(&ok, 10);
        // Both bounds apply: the table's limit and the real size of the pool.
        if (!ok || n < 1 || n > limits.channelLimit || n > pool(sourceKind).size())
            return -1;
        return n - 1;
    }
    if (sourceKind == Ao)
        return -1;
    const QStringList parts = reference.split(QLatin1Char('i'));
    bool okX = false, okY = false;
    const int x = parts.value(0).toInt(&okX, 10);
    const int y = parts.value(1).toInt(&okY, 10);
    // Exactly two numbers are required, so "3i", "i5" and "3i5i1" are refused.
    if (parts.size() != 2 || !okX || !okY || y - 1 < 0 || y - 1 >= limits.iedLimit)
        return -1;
    const QList<CsPoint *> points = iedPoints(x - 1, sourceKind);
    // An IED point without a ChannelName counts as unresolved. The plain form above has no such
    // test; there refreshReferences() puts in a substitute name.
    if (x < 1 || y - 1 >= points.size()
        || realPointValue(points[y - 1], QStringLiteral("ChannelName")).toString().isEmpty())
        return -1;
    return y - 1;
}

// Used for the colours and looks only at the table's own kind, whatever the switch column says. A
// plain reference to a point without a ChannelName gives -2, one that can't be resolved -1: "7"
// gives 6 if the seventh point has a name, otherwise -2. The IED form never gives -2.
int GRealTable::referenceIndex(const QString &reference) const
{
    const TableLimits limits = limitsOf(objectName());
    if (reference.contains(QLatin1Char('i')))
        return resolveReference(reference, m_kind);
    bool ok = false;
    const int n = reference.toInt(&ok, 10);
    if (!ok || n < 1 || n > limits.colourLimit)
        return -1;
    const QList<CsPoint *> points = pool(m_kind);
    if (n - 1 >= points.size())
        return -1;
    return realPointValue(points[n - 1], QStringLiteral("ChannelName")).toString().isEmpty() ? -2 : n - 1;
}

// Follows the reference in column 1 and copies the source point's texts into the columns listed in
// the limits. The row must have been filled before, as both the reference and the switch are read
// from its cells.
void GRealTable::refreshReferences(int row)
{
    const TableLimits limits = limitsOf(objectName());
    const QString ref = text(row, 1);
    const bool iedForm = ref.contains(QLatin1Char('i'));
    Kind source = m_kind;
    // Compares the text shown, ignoring case, so the options in the definition have to contain the
    // switch word: an Ai row whose column 6 contains "acc" takes its source from the Acc pool.
    if (limits.switchWord && text(row, limits.switchColumn).toLower().contains(QLatin1String(limits.switchWord)))
        source = limits.switchKind;
    const int idx = resolveReference(ref, source);
    // Column 0 keeps its text and the others, the reference included, get the text of an invalid
    // value: empty, a formatted zero such as "0.00", or the first option of a combo.
    if (idx == -1) {
        for (int c = 1; c < m_columns.size(); ++c)
            setCell(row, c, m_columns[c].cellText(QVariant()));
        return;
    }
    for (int c : limits.copied) {
        // The definition may have fewer columns than the fixed list expects.
        if (c >= m_columns.size())
            continue;
        if (!iedForm) {
            QVariant value = realPointValue(pool(source).value(idx), m_columns[c].key);
            // Only the name gets a substitute; other empty values stay empty.
            if (value.toString().isEmpty() && m_columns[c].key == QLatin1String("ChannelName"))
                value = GChannelText::missingName();
            setCell(row, c, m_columns[c].cellText(value));
        } else {
            // Takes the IED number from before the "i": "3i5" gives rack position 2, with idx
            // already holding 4.
            const QList<CsPoint *> points = iedPoints(ref.section(QLatin1Char('i'), 0, 0).toInt() - 1, source);
            if (idx < points.size())
                setCell(row, c, m_columns[c].cellText(realPointValue(points[idx], m_columns[c].key)));
        }
    }
}

void GRealTable::paintRow(int row)
{
    // A reference to an unnamed point turns the whole row black; otherwise only column 0 is black
    // and the rest is blue.
    const bool black = referenceIndex(text(row, 1)) == -2;
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem *cell = item(row, c);
        if (!cell)
            continue;
        if (c == 0)
            cell->setBackground(kIndexBackground);
        cell->setForeground(black ? QColor(Qt::black) : (c == 0 ? QColor(Qt::black) : QColor(Qt::blue)));
    }
}

QPixmap GRealTable::stateSquare(const QColor &colour)
{
    QPixmap square(16, 16);
    square.fill(Qt::white);
    QPainter painter(&square);
    // Leaves a white border one pixel wide around the 14 x 14 colour field.
    painter.fillRect(1, 1, 14, 14, colour);
    return square;
}

// Spreads a list separated by character 7 over a column, one entry per row from the top. Rows
// beyond the end of the list show "Unknown", or a grey square in the Di table.
void GRealTable::setColumnValues(int column, const QString &values)
{
    if (column < 0 || column >= columnCount())
        return;
    const QStringList list = values.split(QChar(0x07));
    for (int r = 0; r < rowCount(); ++r) {
        if (m_kind == Di) {
            const QString v = r < list.size() ? list[r] : QString();
            // "A" is red, "B" is green, and anything else, a missing entry included, is grey.
            const QColor colour = v == QLatin1String("A") ? QColor(0xff, 0, 0)
                                  : v == QLatin1String("B") ? QColor(0, 0xff, 0) : QColor(0x82, 0x82, 0x82);
            // Writes the cell's own text back, which changes nothing visible but creates a missing
            // cell, so item() below isn't null.
            setCell(r, column, text(r, column));
            item(r, column)->setIcon(QIcon(stateSquare(colour)));
            // The icon shows only a colour, so the received value is kept with the cell.
            item(r, column)->setData(Qt::UserRole, v);
        } else {
            setCell(r, column, r < list.size() ? list[r] : QStringLiteral("Unknown"));
        }
    }
}

void GRealTable::onDoubleClick(int row, int)
{
    if (m_kind != Do || !m_doDialog)
        return;
    // Attribute: the first option is a single output; type: the second is a
    // pulse of variable length.
    auto option = [this, row](int column) {
        // Finds the option by the text shown in the cell. A missing column or a text that is not
        // among the options gives -1, so the comparison below is false.
        return column < m_columns.size() ? int(m_columns[column].options.indexOf(text(row, column))) : -1;
    };
    m_doDialog->prepare(text(row, 0), text(row, 2), option(3) == 0, option(5) == 1);
    m_doDialog->exec();
}

void GRealTable::keyPressEvent(QKeyEvent *event)
{
    const int row = currentRow();
    // Without a current cell there is nothing to move, and the key goes to the base class.
    if (currentColumn() >= 0) {
        switch (event->key()) {
        case Qt::Key_Up:
            // On the first row, and likewise on the last for Down, the key is used up without
            // moving.
            if (row > 0)
                setCurrentCell(row - 1, currentColumn());
            return;
        case Qt::Key_Down:
            if (row < rowCount() - 1)
                setCurrentCell(row + 1, currentColumn());
            return;
        // Used up here so that they don't travel on to a surrounding dialog, where Escape would
        // close it and Return would press its default button.
        case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter:
            return;
        default:
            break;
        }
    }
    QTableWidget::keyPressEvent(event);
}
