/*
 * Turns a section's row definitions into display rows and lays a "@"-joined value string over
 * them. Loading first gives the defined rows their defaults, then a second pass walks rows and
 * values in step and repeats group rows as often as an earlier count row says. The cells point
 * into the stored section, so section and cells are replaced together. Reading offers two views of
 * a value: the label for display and the key for combo rows.
 */
#include "gdocprotocoltable.h"

namespace {

int decimal(const QString &text)
{
    // Text that is no decimal number, or overflows an int, counts as 0, so a damaged count gives
    // no error.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

void GDocProtocolTable::loadDefine(const QString &file, const QString &section, const QString &values)
{
    m_cells.clear();
    m_section = readProtocolSection(file, section);
    // Iterating as const keeps the list from detaching; the addresses stored in def must stay
    // those of the rows in m_section.
    for (const GProtocolRowDef &def : std::as_const(m_section.rows)) {
        Cells cells;
        cells.def = &def;
        cells.name = def.name;
        if (def.inGroup)
            cells.name = memberName(def, def.groupKey, m_section.groupBases.value(def.groupKey, 1));
        cells.value = def.shownValue(def.defaultValue);
        cells.description = def.description;
        m_cells.append(cells);
    }
    fillRows(values);
}

QString GDocProtocolTable::memberName(const GProtocolRowDef &def, const QString &key, int number) const
{
    return QString(def.name).replace(key, QString::number(number));
}

void GDocProtocolTable::fillRows(const QString &values)
{
    if (m_cells.isEmpty() || values.isEmpty())
        return;
    // Start again from the parsed rows: copies made for groups are rebuilt.
    QList<Cells> rows;
    for (const GProtocolRowDef &def : std::as_const(m_section.rows)) {
        Cells cells;
        cells.def = &def;
        rows.append(cells);
    }
    // Rows that the value list does not reach keep the defaults set by loadDefine.
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = m_cells.value(i, rows.at(i));

    const QStringList list = values.split(QLatin1Char('@'));
    QMap<QString, int> counts;
    int r = 0;
    for (int v = 0; v < list.size();) {
        if (r >= rows.size()) {
            ++v;
            ++r;
            continue;
        }
        const GProtocolRowDef *def = rows.at(r).def;
        if (!def->inGroup) {
            Cells &cells = rows[r];
            cells.name = def->name;
            cells.description = def->description;
            cells.value = def->shownValue(list.at(v));
            if (def->isCount)
                counts.insert(def->groupKey, decimal(list.at(v)));
            ++r;
            ++v;
            continue;
        }
        // The first member row of a group: every repetition is written here.
        const QString key = def->groupKey;
        const int size = m_section.groupSizes.value(key, 1);
        const int base = m_section.groupBases.value(key, 1);
        // Numbering starts at base and ends at the count: count 3 gives members 1 to 3 with base
        // 1, but 0 to 3, four repeats, with base 0. A group without a count row before it uses 1.
        // The upper bound limits what a damaged count can insert.
        const int repeats = qBound(0, counts.value(key, 1) - base + 1, 10000);
        QList<const GProtocolRowDef *> members;
        for (const GProtocolRowDef &member : std::as_const(m_section.rows))
            if (member.inGroup && member.groupKey == key)
                members.append(&member);
        for (int j = 0; j < repeats; ++j) {
            for (int m = 0; m < size && m < members.size(); ++m) {
                if (j > 0) {
                    Cells copy;
                    copy.def = members.at(m);
                    rows.insert(r, copy);
                }
                // Taken after the insert, which may move the rows in memory. The first repetition
                // overwrites the defined rows; later ones fill inserted copies.
                Cells &cells = rows[r];
                cells.name = memberName(*cells.def, key, base + j);
                cells.value = list.value(v);
                cells.description = cells.def->description;
                ++r;
                ++v;
            }
        }
        if (repeats == 0 || size == 0)
            ++v;   // nothing was written; do not stay on this value
    }
    m_cells = rows;
}

QString GDocProtocolTable::text(int row, int col) const
{
    if (row < 0 || row >= m_cells.size())
        return QString();
    const Cells &cells = m_cells.at(row);
    switch (col) {
    case 0:
        return cells.name;
    case 1:
        return cells.def && cells.def->kind == 1 ? cells.def->labelOf(cells.value) : cells.value;
    case 2:
        return cells.description;
    default:
        return QString();
    }
}

QString GDocProtocolTable::cellValue(int row, int col) const
{
    if (row < 0 || row >= m_cells.size())
        return QString();
    const Cells &cells = m_cells.at(row);
    // A stored value that matches no option falls through and is returned unchanged.
    if (col == 1 && cells.def && cells.def->comboKind == 2) {
        for (const auto &option : cells.def->options)
            if (option.second == cells.value)
                return option.first;
    }
    return col == 0 ? cells.name : col == 1 ? cells.value : col == 2 ? cells.description : QString();
}
