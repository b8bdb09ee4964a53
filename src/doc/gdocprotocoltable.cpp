#include "gdocprotocoltable.h"

#include "gconfreader.h"

namespace {

// A section gives at most this many rows, as in the editor's table.
constexpr int kMaxRows = 100;

int decimal(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

QString GDocProtocolTable::RowDef::optionLabel(const QString &key) const
{
    for (const auto &option : options)
        if (option.first == key)
            return option.second;
    return QString();
}

void GDocProtocolTable::loadDefine(const QString &file, const QString &section, const QString &values)
{
    m_defs.clear();
    m_groupSizes.clear();
    m_groupBases.clear();
    m_cells.clear();
    QList<QStringList> lines;
    if (!readConfSection(file, section, lines))
        return;
    parse(lines.mid(0, kMaxRows));

    for (const RowDef &def : std::as_const(m_defs)) {
        Cells cells;
        cells.def = &def;
        cells.name = def.name;
        if (def.inGroup)
            cells.name = memberName(def, def.groupKey, m_groupBases.value(def.groupKey, 1));
        cells.value = def.defaultValue;
        if (def.comboKind == 2 && !def.options.isEmpty()) {
            const QString label = def.optionLabel(def.defaultValue);
            if (!label.isNull())
                cells.value = label;
        }
        cells.description = def.description;
        m_cells.append(cells);
    }
    fillRows(values);
}

void GDocProtocolTable::parse(const QList<QStringList> &lines)
{
    m_defs.reserve(lines.size());   // the cells point into this list
    for (const QStringList &fields : lines) {
        RowDef def;
        def.name = fields.value(0);
        def.defaultValue = fields.value(1);
        def.description = fields.value(2);
        const QString spec = fields.value(3);
        const QStringList parts = spec.split(QLatin1Char('!'));
        if (spec.startsWith(QLatin1String("textx"))) {
            def.kind = 2;
            def.isCount = true;
            def.groupKey = parts.value(1);
            m_groupSizes.insert(def.groupKey, 0);
            m_groupBases.insert(def.groupKey, decimal(parts.value(2)));
        } else if (spec.startsWith(QLatin1String("text"))) {
            def.kind = 0;
        } else if (spec.startsWith(QLatin1String("comboStr"))) {
            def.kind = 1;
            def.comboKind = 0;
        } else if (spec.startsWith(QLatin1String("comboIntStr"))) {
            def.kind = 1;
            def.comboKind = 2;
        } else if (spec.startsWith(QLatin1String("comboInt"))) {
            def.kind = 1;
            def.comboKind = 1;
        }
        if (def.kind == 1) {
            const QString list = spec.mid(spec.indexOf(QLatin1Char('!')) + 1);
            if (spec.contains(QLatin1Char('!'))) {
                for (const QString &item : list.split(QLatin1Char('$'), Qt::SkipEmptyParts)) {
                    const int colon = item.indexOf(QLatin1Char(':'));
                    if (colon > 0)
                        def.options.append({item.left(colon), item.mid(colon + 1)});
                }
            }
        }
        for (auto it = m_groupSizes.begin(); it != m_groupSizes.end(); ++it) {
            if (!it.key().isEmpty() && def.name.contains(it.key())) {
                def.inGroup = true;
                def.groupKey = it.key();
                def.groupIndex = it.value()++;
                break;
            }
        }
        m_defs.append(def);
    }
}

QString GDocProtocolTable::memberName(const RowDef &def, const QString &key, int number) const
{
    return QString(def.name).replace(key, QString::number(number));
}

void GDocProtocolTable::fillRows(const QString &values)
{
    if (m_cells.isEmpty() || values.isEmpty())
        return;
    // Start again from the parsed rows: copies made for groups are rebuilt.
    QList<Cells> rows;
    for (const RowDef &def : std::as_const(m_defs)) {
        Cells cells;
        cells.def = &def;
        rows.append(cells);
    }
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
        const RowDef *def = rows.at(r).def;
        if (!def->inGroup) {
            Cells &cells = rows[r];
            cells.name = def->name;
            cells.description = def->description;
            cells.value = list.at(v);
            if (def->comboKind == 2 && !def->options.isEmpty()) {
                const QString label = def->optionLabel(list.at(v));
                if (!label.isNull())
                    cells.value = label;
            }
            if (def->isCount)
                counts.insert(def->groupKey, decimal(list.at(v)));
            ++r;
            ++v;
            continue;
        }
        // The first member row of a group: every repetition is written here.
        const QString key = def->groupKey;
        const int size = m_groupSizes.value(key, 1);
        const int base = m_groupBases.value(key, 1);
        const int repeats = qBound(0, counts.value(key, 1) - base + 1, 10000);
        QList<const RowDef *> members;
        for (const RowDef &member : std::as_const(m_defs))
            if (member.inGroup && member.groupKey == key)
                members.append(&member);
        for (int j = 0; j < repeats; ++j) {
            for (int m = 0; m < size && m < members.size(); ++m) {
                if (j > 0) {
                    Cells copy;
                    copy.def = members.at(m);
                    rows.insert(r, copy);
                }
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
        if (cells.def && cells.def->kind == 1) {
            const QString label = cells.def->optionLabel(cells.value);
            if (!label.isNull())
                return label;
        }
        return cells.value;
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
    if (col == 1 && cells.def && cells.def->comboKind == 2) {
        for (const auto &option : cells.def->options)
            if (option.second == cells.value)
                return option.first;
    }
    return col == 0 ? cells.name : col == 1 ? cells.value : col == 2 ? cells.description : QString();
}
