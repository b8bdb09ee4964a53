/*
 * Turns a project's point pool into rows of cell text. load fixes the kind, the column definitions
 * and the row points, then fillRow builds each row in two passes: first the point's own values,
 * then the cells that the feeding point supplies. resolveReference decides which point feeds a
 * row, and referenceIndex gives a narrower answer for the list's own kind. The list keeps bare
 * pointers to the project, the IED records and the points and owns none of them; the lookups after
 * load still read through them, so the project and the records must outlive the list or its next
 * load.
 */
#include "grealpointlist.h"

#include "csieddevicerecord.h"
#include "gchanneltext.h"
#include "gcolumnroles.h"
#include "cspoint.h"
#include "csprojectrecord.h"
#include "gpointaccess.h"

namespace {

// What the table name fixes: the pool points looked at, the limits of the
// two reference forms (no IED form: 0), the limit of the colour test, the
// columns taken from the feeding point, and the column whose text switches
// the source to another kind.
struct Limits
{
    int scanned;
    int channelLimit;
    int iedLimit;
    int colourLimit;
    QList<int> copied;
    int switchColumn;
    const char *switchWord;
    GRealPointList::Kind switchKind;
};

// The last entry, for None, has zero limits: load then scans no point and resolveReference refuses
// every reference.
Limits limitsOf(GRealPointList::Kind kind)
{
    using K = GRealPointList;
    using namespace GRealColumns;
    const int source = SourceName.column;
    switch (kind) {
    case K::Ai: return {128, 128, 64, 128, {source, AiGain.column, AiOffset.column}, AiType.column, "acc", K::Acc};
    case K::Di: return {128, 128, 128, 128, {source}, -1, nullptr, K::None};
    case K::Ao: return {64, 64, 0, 64, {source}, -1, nullptr, K::None};
    case K::Do: return {128, 128, 64, 128, {source}, -1, nullptr, K::None};
    case K::Acc: return {64, 128, 64, 64, {source, AccGain.column, AccOffset.column}, AccType.column, "analog", K::Ai};
    case K::None: break;
    }
    return {0, 0, 0, 0, {}, -1, nullptr, K::None};
}

// Copies the typed pointers into a list of the base type, so that one code path serves all five
// kinds; the points themselves are not copied.
template<typename Point>
QList<CsPoint *> asPoints(const QList<Point *> &points)
{
    QList<CsPoint *> list;
    list.reserve(points.size());
    for (Point *point : points)
        list << point;
    return list;
}

QString field(CsPoint *point, const char *key)
{
    return getPointValue(point, key).toString();
}

bool decimal(const QString &text, int *value)
{
    // Base 10 is fixed, so "010" means 10 and not octal 8. Empty or non-numeric text fails, which
    // makes an empty reference name no point.
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

} // namespace

GRealPointList::Kind GRealPointList::kindOf(const QString &tableName)
{
    if (tableName == QLatin1String("table_ai"))
        return Ai;
    if (tableName == QLatin1String("table_di"))
        return Di;
    if (tableName == QLatin1String("table_ao"))
        return Ao;
    if (tableName == QLatin1String("table_do"))
        return Do;
    if (tableName == QLatin1String("table_acc"))
        return Acc;
    return None;
}

void GRealPointList::load(const QString &tableName, const QString &file, const QString &section,
                          const CsProjectRecord *project, const QList<CsIedDeviceRecord *> &ieds)
{
    m_kind = kindOf(tableName);
    m_project = project;
    m_ieds = ieds;
    m_columns = readColumnDefs(file, section);
    // The kind, project, IEDs and columns are set before this, because fillRow reads them all.
    // Both lists are emptied together, since row r of m_cells belongs to m_points[r].
    m_points.clear();
    m_cells.clear();
    const Limits limits = limitsOf(m_kind);
    const QList<CsPoint *> points = pool(m_kind).mid(0, limits.scanned);
    for (CsPoint *point : points) {
        if (!field(point, "ProvPoint").isEmpty())
            m_points << point;
    }
    for (int row = 0; row < m_points.size(); ++row)
        fillRow(row);
}

// Appends its row, so it must run once for each point in ascending order after load has emptied
// m_cells; otherwise text(row, ...) below would read another row's cells.
void GRealPointList::fillRow(int row)
{
    QStringList &cells = m_cells.emplace_back();
    CsPoint *point = m_points.at(row);
    for (const GColumnDef &column : std::as_const(m_columns))
        cells << column.cellText(getPointValue(point, column.key.toLatin1().constData()));

    const Limits limits = limitsOf(m_kind);
    const QString reference = text(row, GRealColumns::Reference.column);
    Kind source = m_kind;
    // switchWord is tested first: kinds without a switch have a null word and column -1. The word
    // is lower case, hence toLower.
    if (limits.switchWord && text(row, limits.switchColumn).toLower().contains(QLatin1String(limits.switchWord)))
        source = limits.switchKind;
    const int index = resolveReference(reference, source);
    if (index < 0) {
        // Starts at 1 so that the index in column 0 survives.
        for (int c = 1; c < cells.size(); ++c)
            cells[c].clear();
        return;
    }
    // Must be the same test as in resolveReference, because index counts within the pool for one
    // form and within one IED's points for the other.
    const bool channelForm = !reference.contains(QLatin1Char('i'));
    CsPoint *feeding = channelForm ? pool(source).value(index)
                                   : iedPoints(reference.section(QLatin1Char('i'), 0, 0).toInt() - 1, source).value(index);
    for (int c : limits.copied) {
        // The table definition may have fewer columns than the copied list expects; such a column
        // has no cell to fill.
        if (c >= m_columns.size())
            continue;
        const GColumnDef &column = m_columns.at(c);
        QVariant value = getPointValue(feeding, column.key.toLatin1().constData());
        // Only a pool point can arrive here without a name: resolveReference already refuses an
        // unnamed IED point.
        if (channelForm && value.toString().isEmpty() && column.key == QLatin1String("ChannelName"))
            value = GChannelText::missingName();
        cells[c] = column.cellText(value);
    }
}

QString GRealPointList::text(int row, int col) const
{
    if (row < 0 || row >= m_cells.size())
        return QString();
    return m_cells.at(row).value(col);
}

QList<CsPoint *> GRealPointList::pool(Kind kind) const
{
    if (!m_project)
        return {};
    switch (kind) {
    case Ai: return asPoints(m_project->freeAiPoints);
    case Di: return asPoints(m_project->freeDiPoints);
    case Ao: return asPoints(m_project->freeAoPoints);
    case Do: return asPoints(m_project->freeDoPoints);
    case Acc: return asPoints(m_project->freeAccPoints);
    case None: break;
    }
    return {};
}

QList<CsPoint *> GRealPointList::iedPoints(int place, Kind kind) const
{
    // value() gives null for a place outside the list, negative ones included, so callers may pass
    // an unchecked place.
    const CsIedDeviceRecord *record = m_ieds.value(place);
    if (!record)
        return {};
    switch (kind) {
    case Ai: return record->aiPoints;
    case Di: return record->diPoints;
    case Do: return record->doPoints;
    case Acc: return record->accPoints;
    case Ao:
    case None: break;
    }
    return {};
}

// Both forms count from 1 and the result from 0: "5" gives index 4 of the pool, and "3i5" gives
// index 4 among the points of m_ieds[2].
int GRealPointList::resolveReference(const QString &reference, Kind source) const
{
    // The limits are those of the list's kind, even when the row is fed from another source kind;
    // only the points come from source.
    const Limits limits = limitsOf(m_kind);
    int n = 0;
    if (!reference.contains(QLatin1Char('i'))) {
        if (!decimal(reference, &n) || n < 1 || n > limits.channelLimit || n > pool(source).size())
            return -1;
        return n - 1;
    }
    const QStringList parts = reference.split(QLatin1Char('i'));
    int place = 0;
    if (source == Ao || parts.size() != 2 || !decimal(parts.at(0), &place) || !decimal(parts.at(1), &n))
        return -1;
    const QList<CsPoint *> points = iedPoints(place - 1, source);
    if (place < 1 || n < 1 || n > limits.iedLimit || n > points.size()
        || field(points.at(n - 1), "ChannelName").isEmpty())
        return -1;
    return n - 1;
}

// For plain numbers the colour limit replaces the channel limit: on an ACC list with 128 pool
// points, "100" resolves to 99 in resolveReference but gives -1 here, as 100 exceeds 64. Callers
// must tell -2 from -1, so testing for a negative result alone loses the unnamed case.
int GRealPointList::referenceIndex(const QString &reference) const
{
    if (reference.contains(QLatin1Char('i')))
        return resolveReference(reference, m_kind);
    int n = 0;
    if (!decimal(reference, &n) || n < 1 || n > limitsOf(m_kind).colourLimit)
        return -1;
    const QList<CsPoint *> points = pool(m_kind);
    if (n > points.size())
        return -1;
    return field(points.at(n - 1), "ChannelName").isEmpty() ? -2 : n - 1;
}
