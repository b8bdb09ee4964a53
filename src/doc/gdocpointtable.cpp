#include "gdocpointtable.h"

#include "gchanneltext.h"
#include "gconfreader.h"
#include "csieddevicerecord.h"
#include "cspoint.h"
#include "csprojectrecord.h"
#include "gieddevice.h"
#include "gproobject.h"
#include "grtudevice.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr int kMaxColumns = 100;

// What the table's name fixes for each kind of the CPU card's point lists:
// how many pool points are scanned, the limits of the two reference forms
// (channel "n" and IED "XiY"), and the columns copied from the feeding point.
struct RealRules
{
    int scanned;
    int channelLimit;
    int iedLimit;   // 0: no IED form
    QList<int> copied;
};

RealRules realRules(GDocPointTable::Kind kind)
{
    switch (kind) {
    case GDocPointTable::Ai:  return {128, 128, 64, {2, 8, 9}};
    case GDocPointTable::Di:  return {128, 128, 128, {2}};
    case GDocPointTable::Ao:  return {64, 64, 0, {2}};
    case GDocPointTable::Do:  return {128, 128, 64, {2}};
    case GDocPointTable::Acc: return {64, 128, 64, {2, 9, 10}};
    }
    return {0, 0, 0, {}};
}

int iedRowCount(GDocPointTable::Kind kind)
{
    return kind == GDocPointTable::Di || kind == GDocPointTable::Do ? 128 : 64;
}

QList<const CsPoint *> poolList(GDocPointTable::Kind kind, const CsProjectRecord &project)
{
    QList<const CsPoint *> list;
    switch (kind) {
    case GDocPointTable::Ai:  for (auto *p : project.freeAiPoints) list << p; break;
    case GDocPointTable::Di:  for (auto *p : project.freeDiPoints) list << p; break;
    case GDocPointTable::Ao:  for (auto *p : project.freeAoPoints) list << p; break;
    case GDocPointTable::Do:  for (auto *p : project.freeDoPoints) list << p; break;
    case GDocPointTable::Acc: for (auto *p : project.freeAccPoints) list << p; break;
    }
    return list;
}

const QList<CsPoint *> *iedList(GDocPointTable::Kind kind, const CsIedDeviceRecord *record)
{
    if (!record)
        return nullptr;
    switch (kind) {
    case GDocPointTable::Ai:  return &record->aiPoints;
    case GDocPointTable::Di:  return &record->diPoints;
    case GDocPointTable::Do:  return &record->doPoints;
    case GDocPointTable::Acc: return &record->accPoints;
    case GDocPointTable::Ao:  return nullptr;
    }
    return nullptr;
}

QString provPoint(GDocPointTable::Kind kind, const CsPoint *point)
{
    return GDocPointTable::pointValue(kind, point, QStringLiteral("ProvPoint")).toString();
}

QString channelName(GDocPointTable::Kind kind, const CsPoint *point)
{
    return GDocPointTable::pointValue(kind, point, QStringLiteral("ChannelName")).toString();
}

// A number through a printf format of the definition file. Only one plain
// conversion is accepted; anything else shows the number without format.
QString formatNumber(const QString &format, const QVariant &value, bool real)
{
    static const QRegularExpression spec(QStringLiteral("%([-+ 0#]{0,4}[0-9]{0,3}(?:\\.[0-9]{1,2})?)([dxXf])"));
    const QRegularExpressionMatch match = spec.match(format);
    if (!match.hasMatch() || format.count(QLatin1Char('%')) != 1)
        return real ? QString::number(value.toDouble()) : QString::number(value.toInt());
    const QByteArray conversion = "%" + match.captured(1).toLatin1() + match.captured(2).toLatin1();
    const bool isReal = match.captured(2) == QLatin1String("f");
    const QString number = isReal ? QString::asprintf(conversion.constData(), value.toDouble())
                                  : QString::asprintf(conversion.constData(), value.toInt());
    return format.left(match.capturedStart()) + number + format.mid(match.capturedEnd());
}

} // namespace

namespace {

// Fields that several point kinds share under the same key. Each answers an
// invalid value for a key it does not hold.
template<typename T>
QVariant sharedField(const T *p, const QString &key)
{
    if (key == QLatin1String("ChannelName")) return p->ChannelName;
    if (key == QLatin1String("PointName")) return p->PointName;
    if (key == QLatin1String("ProvPoint")) return p->ProvPoint;
    if (key == QLatin1String("SeqNum")) return p->SeqId;
    if (key == QLatin1String("SlotDesc")) return p->channelText();
    return QVariant();
}

// AI, DI and ACC points: the inputs that an IED register may feed.
template<typename T>
QVariant inputField(const T *p, const QString &key)
{
    if (key == QLatin1String("Class")) return p->Class;
    if (key == QLatin1String("Type")) return p->Type;
    if (key == QLatin1String("IedType")) return p->IedType;
    if (key == QLatin1String("IedRegNum")) return p->IedRegNum;
    if (key == QLatin1String("ScanType")) return p->IedScanType;
    if (key == QLatin1String("IsHex")) return p->IsHex;
    return QVariant();
}

// AI and ACC points: values with a deadband and engineering scaling.
template<typename T>
QVariant scaledField(const T *p, const QString &key)
{
    if (key == QLatin1String("Deadband")) return p->Deadband;
    if (key == QLatin1String("ValueType")) return p->ValueType;
    if (key == QLatin1String("EngFactor")) return p->EngFactor;
    if (key == QLatin1String("EngOffset")) return p->EngOffset;
    return QVariant();
}

QVariant firstOf(std::initializer_list<QVariant> answers)
{
    for (const QVariant &answer : answers)
        if (answer.isValid())
            return answer;
    return QVariant();
}

QVariant ownAiField(const CsPointAiRecord *p, const QString &key)
{
    if (key == QLatin1String("Name")) return p->Name;
    if (key == QLatin1String("IedReference")) return p->IedReference;
    if (key == QLatin1String("IedMaxEu")) return p->IedMaxEu;
    return QVariant();
}

QVariant ownDiField(const CsPointDiRecord *p, const QString &key)
{
    return key == QLatin1String("IedMask") ? QVariant(p->IedMask) : QVariant();
}

QVariant ownAoField(const CsPointAoRecord *p, const QString &key)
{
    if (key == QLatin1String("Device1")) return p->Device1;
    if (key == QLatin1String("Device2")) return p->Device2;
    if (key == QLatin1String("Offset")) return p->Offset;
    return QVariant();
}

QVariant ownDoField(const CsPointDoRecord *p, const QString &key)
{
    if (key == QLatin1String("Type")) return p->Type;
    if (key == QLatin1String("Attribute")) return p->Attribute;
    if (key == QLatin1String("TimeTick")) return p->TimeTick;
    if (key == QLatin1String("IedDevieNo")) return p->IedDeviceNo;
    if (key == QLatin1String("IedOpType")) return p->IedOpType;
    if (key == QLatin1String("IedStartAddr")) return p->IedStartAddr;
    if (key == QLatin1String("IedOnData")) return p->IedOnData;
    if (key == QLatin1String("IedOffData")) return p->IedOffData;
    if (key == QLatin1String("IedRegNum")) return p->IedRegNum;
    if (key == QLatin1String("IedInvert")) return p->IedInvert;
    if (key == QLatin1String("IsHex")) return p->IsHex;
    return QVariant();
}

QVariant ownAccField(const CsPointAccRecord *p, const QString &key)
{
    return key == QLatin1String("FrozenClass") ? QVariant(p->FrozenClass) : QVariant();
}

} // namespace

QVariant GDocPointTable::pointValue(Kind kind, const CsPoint *point, const QString &key)
{
    // Project points carry the type numbers 0 to 4 in the order of Kind.
    if (!point || const_cast<CsPoint *>(point)->type() != int(kind))
        return QVariant();
    switch (kind) {
    case Ai: {
        const auto *p = static_cast<const CsPointAiRecord *>(point);
        return firstOf({sharedField(p, key), inputField(p, key), scaledField(p, key), ownAiField(p, key)});
    }
    case Di: {
        const auto *p = static_cast<const CsPointDiRecord *>(point);
        return firstOf({sharedField(p, key), inputField(p, key), ownDiField(p, key)});
    }
    case Ao: {
        const auto *p = static_cast<const CsPointAoRecord *>(point);
        return firstOf({sharedField(p, key), ownAoField(p, key)});
    }
    case Do: {
        const auto *p = static_cast<const CsPointDoRecord *>(point);
        return firstOf({sharedField(p, key), ownDoField(p, key)});
    }
    case Acc: {
        const auto *p = static_cast<const CsPointAccRecord *>(point);
        return firstOf({sharedField(p, key), inputField(p, key), scaledField(p, key), ownAccField(p, key)});
    }
    }
    return QVariant();
}

bool GDocPointTable::readColumns(const QString &section)
{
    m_columns.clear();
    m_rows.clear();
    m_checked.clear();
    QList<QStringList> lines;
    readConfSection(GProObject::tableDefinitionFile(), section, lines);
    static const QRegularExpression realFormat(QStringLiteral("%[0-9]?(\\.)?[0-9]?f"));
    static const QRegularExpression intFormat(QStringLiteral("%[0]?[1-9]?[dxX]"));
    for (const QStringList &fields : lines.mid(0, kMaxColumns)) {
        Column column;
        column.key = fields.value(0);
        const QStringList parts = fields.value(6).split(QLatin1Char('!'));
        const QString word = parts.value(0);
        if (word == QLatin1String("text")) {
            column.kind = 0;
            if (parts.size() <= 2) {
                const QString candidate = parts.value(1);
                if (candidate.contains(realFormat)) {
                    column.valueType = 3;
                    column.format = candidate;
                } else if (candidate.contains(intFormat)) {
                    column.valueType = 1;
                    column.format = candidate;
                }
            }
        } else if (word == QLatin1String("checkbox")) {
            column.kind = 1;
        } else if (word == QLatin1String("combo")) {
            column.kind = 2;
            if (parts.value(1) != QLatin1String("table"))
                column.options = parts.mid(1);
        }
        m_columns.append(column);
    }
    return !m_columns.isEmpty();
}

// A text column with a number format shows the value through it; a list
// column the option at the stored index (a negative index the first one).
QString GDocPointTable::cellText(const Column &column, const QVariant &value) const
{
    if (column.kind == 0 && column.valueType == 3)
        return formatNumber(column.format, value, true);
    if (column.kind == 0 && column.valueType == 1)
        return formatNumber(column.format, value, false);
    if (column.kind == 2) {
        const int index = qMax(0, value.toInt());
        return column.options.value(index);
    }
    return value.toString();
}

void GDocPointTable::fillRow(int row, Kind kind, const CsPoint *point)
{
    QStringList cells;
    QList<bool> checked;
    for (const Column &column : std::as_const(m_columns)) {
        const QVariant value = pointValue(kind, point, column.key);
        cells << cellText(column, value);
        checked << (column.kind == 1 && value.toInt() != 0);
    }
    m_rows[row] = cells;
    m_checked[row] = checked;
}

void GDocPointTable::loadRealTable(Kind kind, const QString &section, const CsProjectRecord &project,
                                   const GRtuDevice *rtu)
{
    if (!readColumns(section))
        return;
    const RealRules rules = realRules(kind);
    const QList<const CsPoint *> pool = poolList(kind, project);
    QList<const CsPoint *> listed;
    for (int i = 0; i < pool.size() && i < rules.scanned; ++i)
        if (!provPoint(kind, pool.at(i)).isEmpty())
            listed << pool.at(i);
    for (int row = 0; row < listed.size(); ++row) {
        m_rows.append(QStringList());
        m_checked.append(QList<bool>());
        fillRow(row, kind, listed.at(row));
    }

    // Each row names the point that feeds it in column 1.
    for (int row = 0; row < m_rows.size(); ++row) {
        const QString ref = text(row, 1);
        Kind source = kind;
        if (kind == Ai && text(row, 6).toLower().contains(QLatin1String("acc")))
            source = Acc;
        if (kind == Acc && text(row, 7).toLower().contains(QLatin1String("analog")))
            source = Ai;
        const CsPoint *feeding = nullptr;
        bool channelForm = !ref.contains(QLatin1Char('i'));
        if (channelForm) {
            bool ok = false;
            const int n = ref.toInt(&ok, 10);
            const QList<const CsPoint *> sourcePool = poolList(source, project);
            if (ok && n >= 1 && n <= rules.channelLimit && n <= sourcePool.size())
                feeding = sourcePool.at(n - 1);
        } else if (kind != Ao && rtu) {
            const QStringList parts = ref.split(QLatin1Char('i'));
            bool okX = false, okY = false;
            const int x = parts.value(0).toInt(&okX, 10);
            const int y = parts.value(1).toInt(&okY, 10);
            if (parts.size() == 2 && okX && okY && x >= 1 && x <= rtu->ieds.size() && rtu->ieds.at(x - 1)
                && y >= 1 && y - 1 < rules.iedLimit) {
                const QList<CsPoint *> *points = iedList(source, rtu->ieds.at(x - 1)->getRecord());
                if (points && y - 1 < points->size() && !channelName(source, points->at(y - 1)).isEmpty())
                    feeding = points->at(y - 1);
            }
        }
        if (!feeding) {
            for (int c = 1; c < m_columns.size(); ++c)
                m_rows[row][c] = cellText(m_columns.at(c), QVariant());
            continue;
        }
        for (int c : rules.copied) {
            if (c >= m_columns.size())
                continue;
            QVariant value = pointValue(source, feeding, m_columns.at(c).key);
            if (channelForm && value.toString().isEmpty() && m_columns.at(c).key == QLatin1String("ChannelName"))
                value = GChannelText::missingName();
            m_rows[row][c] = cellText(m_columns.at(c), value);
        }
    }
}

void GDocPointTable::loadIedTable(Kind kind, const QString &section, const GIedDevice *ied)
{
    if (!readColumns(section))
        return;
    const QList<CsPoint *> *points = iedList(kind, ied ? ied->getRecord() : nullptr);
    const int rows = iedRowCount(kind);
    for (int row = 0; row < rows; ++row) {
        m_rows.append(QStringList());
        m_checked.append(QList<bool>());
        const CsPoint *point = points && row < points->size() ? points->at(row) : nullptr;
        if (point) {
            fillRow(row, kind, point);
        } else {
            m_rows[row] = QStringList();
            for (int c = 0; c < m_columns.size(); ++c)
                m_rows[row] << QString();
            m_checked[row] = QList<bool>(m_columns.size(), false);
        }
    }
    // The second register of a 32-bit value belongs to the row before it.
    for (int row = 0; row < rows; ++row) {
        if (!text(row, 3).contains(QLatin1String("32 bit"), Qt::CaseInsensitive))
            continue;
        const int partner = text(row, 2).toInt() + 1;
        for (int other = 0; other < rows; ++other) {
            if (text(other, 2).toInt() == partner && m_columns.size() > 3) {
                m_rows[other][3] = QCoreApplication::translate("GIedDeviceTable", "Paired With : %1").arg(row + 1);
                break;
            }
        }
    }
}

QString GDocPointTable::text(int row, int col) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    return m_rows.at(row).value(col);
}

bool GDocPointTable::isChecked(int row, int col) const
{
    if (row < 0 || row >= m_checked.size())
        return false;
    return m_checked.at(row).value(col, false);
}
