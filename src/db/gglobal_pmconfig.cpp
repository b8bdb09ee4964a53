// GGlobal's power-meter configuration maps: the register-write plan of a PM1,
// PM2 or PM3 meter, built from the "cs<kind>DeviceConfig_Map" section of the
// configuration definitions and the meter's own settings.
#include "gglobal.h"

#include "gconfreader.h"
#include "gdbutil.h"
#include "glanguagemanager.h"
#include "gregisterplan.h"

#include <QHash>
#include <QMap>
#include <QMutex>


namespace {

constexpr int kMaxBlockRegisters = GRegisterPlan::kMaxBlockRegisters;
constexpr int kPm1NameChars = 20;
constexpr int kPm1NameRegisters = kPm1NameChars / 2;
constexpr int kPm1LastSetting = 13;
constexpr int kLine2FirstRegister = 160;

// Result codes; an index i of the failing item is added where there is one.
enum : int {
    kOk = 0,
    kNoPm1Section = 1,
    kNoPm2Section = 2,
    kNoPm3Section = 3,
    kUnknownKind = 4,
    kOddConstMap = 6,
    kPm1Register = 1001,
    kPm1Setting = 2002,
    kRegister = 3001,
    kPm2Setting = 4002,
    kPm3Setting = 4001,
    kLine2Value = 5001,
    kDispRegister = 6001,
    kDispSetting = 7002,
    kConstRegister = 8001,
    kConstValue = 9002,
    kSetpointRegister = 10001,
    kSetpointSetting = 11001,
};

// Line n (from 0) of the section: the items of its second field, separated by
// ","; empty items are dropped. A missing line is an empty list.
QStringList lineItems(const QList<QStringList> &lines, int line)
{
    QStringList items;
    if (line >= lines.size())
        return items;
    const QStringList parts = GDb::paramAt(lines.at(line), 1).split(QLatin1Char(','));
    for (const QString &part : parts) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            items << item;
    }
    return items;
}

using GRegisterPlan::readInt;
using GRegisterPlan::readTenths;
using GRegisterPlan::readTenthsInt;

bool readDecimal(const QString &text, qint64 &value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok, 10);
    return ok;
}

int low16(qint64 value) { return int(value & 0xFFFF); }
int high16(qint64 value) { return int((value >> 16) & 0xFFFF); }

// Register numbers of a line whose items are single registers or pairs
// "low-high". Gives 0, or failureBase plus the position of the register that
// is no number; starts receives the position of each item's first register.
int readRegisterItems(const QStringList &items, int failureBase, QVector<int> &registers,
                      QVector<int> &starts)
{
    for (const QString &item : items) {
        starts << registers.size();
        const QStringList parts = item.split(QLatin1Char('-'));
        for (int k = 0; k < parts.size(); ++k) {
            int reg = 0;
            // Only a single register or a pair of two is meaningful.
            if (k > 1 || !readInt(parts.at(k), reg))
                return failureBase + registers.size();
            registers << reg;
        }
    }
    return kOk;
}

bool isPair(const QVector<int> &starts, int item, int registerCount)
{
    const int end = item + 1 < starts.size() ? starts.at(item + 1) : registerCount;
    return end - starts.at(item) == 2;
}

using Gap = GGlobal::PmSettingGap;

// Notes where the plan met a setting that is no number, and gives its code.
int settingGap(Gap &gap, int list, int position, int code)
{
    gap.list = list;
    gap.position = position;
    return code;
}

int pm1(const QStringList &l1, const QStringList &a, QMap<int, int> &map, Gap &gap)
{
    QVector<int> regs;
    for (int i = 0; i < l1.size(); ++i) {
        int reg = 0;
        if (!readInt(l1.at(i), reg))
            return kPm1Register + i;
        regs << reg;
    }
    // The first 14 register numbers are needed; the first missing one is
    // reported like an item that is no number.
    if (regs.size() <= kPm1LastSetting)
        return kPm1Register + regs.size();

    // The name: 20 characters, two to a register, the first in the high byte.
    const QByteArray name = GDb::paramAt(a, 0).left(kPm1NameChars)
                                    .leftJustified(kPm1NameChars, QLatin1Char(' '))
                                    .toLatin1();
    for (int k = 0; k < kPm1NameRegisters; ++k)
        map.insert(regs.at(0) + k, (quint8(name.at(2 * k)) << 8) | quint8(name.at(2 * k + 1)));

    for (int i = 2; i <= kPm1LastSetting; ++i) {
        int value = 0;
        const QString setting = GDb::paramAt(a, i);
        const bool ok = (i == 4 || i == 5 || i == 8) ? readTenthsInt(setting, value)
                                                     : readInt(setting, value);
        if (!ok)
            return settingGap(gap, 0, i, kPm1Setting + i);
        map.insert(regs.at(i), value);
    }
    return kOk;
}

int pm2(const QStringList &l1, const QStringList &a, QMap<int, int> &map, Gap &gap)
{
    QVector<int> regs;
    for (int i = 0; i < l1.size(); ++i) {
        int reg = 0;
        if (!readInt(l1.at(i), reg))
            return kRegister + i;
        regs << reg;
    }
    // Every row of line 1 is written, the rated current in row 0 among them.
    for (int i = 0; i < regs.size(); ++i) {
        int value = 0;
        const QString setting = GDb::paramAt(a, i);
        const bool ok = (i == 3 || i == 4) ? readTenthsInt(setting, value) : readInt(setting, value);
        if (!ok)
            return settingGap(gap, 0, i, kPm2Setting + i);
        map.insert(regs.at(i), value);
    }
    return kOk;
}

// PM3 lines 1 and 5: each item takes the setting at its position; a pair of
// registers takes the low and the high 16 bits of a 32-bit value.
int pm3Registers(const QStringList &items, const QStringList &settings, bool tenthsForPairs,
                 int registerFailure, int settingFailure, QMap<int, int> &map, int list, Gap &gap)
{
    QVector<int> regs;
    QVector<int> starts;
    const int code = readRegisterItems(items, registerFailure, regs, starts);
    if (code != kOk)
        return code;
    for (int j = 0; j < items.size(); ++j) {
        const int first = starts.at(j);
        const bool pair = isPair(starts, j, regs.size());
        qint64 value = 0;
        const QString setting = GDb::paramAt(settings, j);
        const bool ok = pair && tenthsForPairs ? readTenths(setting, value) : readDecimal(setting, value);
        if (!ok)
            return settingGap(gap, list, j, settingFailure + first);
        map.insert(regs.at(first), low16(value));
        if (pair)
            map.insert(regs.at(first + 1), high16(value));
    }
    return kOk;
}

} // namespace

int GGlobal::loadPmConfigMaps(const QString &kind, const QString &settings1,
                              const QString &settings2, const QString &settings3,
                              int line2Limit, int line4Limit)
{
    return pmConfigPlan(kind, settings1, settings2, settings3, line2Limit, line4Limit, pmConfigWrites);
}

namespace {

// Plans already made, by their inputs, while the map they were made from
// stays as it was read: the check of every meter at start and when it is
// read asks for the same few plans again and again.
struct KeptPlan
{
    int code = 0;
    QMap<int, QVector<int>> plan;
    Gap gap;
};
constexpr int kKeptPlans = 1024;

// The plan of the map's lines and the meter's settings; kind is the code of
// its missing section.
int makePlan(int kind, const QList<QStringList> &lines, const QString &settings1, const QString &settings2,
             const QString &settings3, int line2Limit, int line4Limit, QMap<int, QVector<int>> &plan, Gap &gap)
{
    const QStringList a = GDb::splitParams(settings1);
    const QStringList b = GDb::splitParams(settings2);
    const QStringList c = GDb::splitParams(settings3);
    const QStringList l1 = lineItems(lines, 0);
    const QStringList l2 = lineItems(lines, 1);
    const QStringList l3 = lineItems(lines, 2);
    const QStringList l4 = lineItems(lines, 3);
    const QStringList l5 = lineItems(lines, 4);

    // Register -> value; a later write to a register replaces an earlier one.
    QMap<int, int> map;
    int code = kOk;
    if (kind == kNoPm1Section) {
        code = pm1(l1, a, map, gap);
    } else if (kind == kNoPm2Section) {
        code = pm2(l1, a, map, gap);
    } else {
        code = pm3Registers(l1, a, false, kRegister, kPm3Setting, map, 0, gap);
        if (code == kOk)
            code = pm3Registers(l5, c, true, kSetpointRegister, kSetpointSetting, map, 2, gap);
    }
    if (code != kOk)
        return code;

    const int line2Count = line2Limit > 0 && line2Limit < l2.size() ? line2Limit : l2.size();
    for (int i = 0; i < line2Count; ++i) {
        int value = 0;
        if (!readInt(l2.at(i), value))
            return kLine2Value + i;
        map.insert(kLine2FirstRegister + i, value);
    }

    for (int i = 0; i < l3.size(); ++i) {
        int reg = 0;
        int value = 0;
        if (!readInt(l3.at(i), reg))
            return kDispRegister + i;
        if (!readInt(GDb::paramAt(b, i), value))
            return settingGap(gap, 1, i, kDispSetting + i);
        map.insert(low16(reg), low16(value));
    }

    if (l4.size() % 2 != 0)
        return kOddConstMap;
    // With an even number of items, the value of the last register counted
    // always exists, also when the limit is odd.
    const int line4Count = line4Limit > 0 && line4Limit < l4.size() ? line4Limit : l4.size();
    for (int i = 0; i < line4Count; i += 2) {
        int reg = 0;
        int value = 0;
        if (!readInt(l4.at(i), reg))
            return kConstRegister + i;
        if (!readInt(l4.at(i + 1), value))
            return kConstValue + i;
        map.insert(low16(reg), low16(value));
    }

    plan = GRegisterPlan::cutBlocks(map, kMaxBlockRegisters);
    return kOk;
}

} // namespace

int GGlobal::pmConfigPlan(const QString &kind, const QString &settings1, const QString &settings2,
                          const QString &settings3, int line2Limit, int line4Limit,
                          QMap<int, QVector<int>> &plan, PmSettingGap *gapFound)
{
    plan.clear();
    if (gapFound)
        *gapFound = {};

    int missingSection = 0;
    if (kind == QLatin1String("PM1"))
        missingSection = kNoPm1Section;
    else if (kind == QLatin1String("PM2"))
        missingSection = kNoPm2Section;
    else if (kind == QLatin1String("PM3"))
        missingSection = kNoPm3Section;
    else
        return kUnknownKind;

    if (!gLanguageManager)
        return missingSection;
    QList<QStringList> lines;
    quint64 stamp = 0;
    const QString section = QStringLiteral("cs%1DeviceConfig_Map").arg(kind);
    if (!keptConfSection(gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf), section, lines, nullptr,
                         &stamp))
        return missingSection;

    static QMutex mutex;
    static QHash<QString, KeptPlan> kept;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                .arg(stamp)
                                .arg(line2Limit)
                                .arg(line4Limit)
                                .arg(kind, settings1, settings2, settings3);
    {
        QMutexLocker lock(&mutex);
        const auto it = kept.constFind(key);
        if (it != kept.cend()) {
            plan = it->plan;
            if (gapFound)
                *gapFound = it->gap;
            return it->code;
        }
    }
    KeptPlan made;
    made.code = makePlan(missingSection, lines, settings1, settings2, settings3, line2Limit, line4Limit, made.plan,
                         made.gap);
    plan = made.plan;
    if (gapFound)
        *gapFound = made.gap;
    QMutexLocker lock(&mutex);
    if (kept.size() >= kKeptPlans)
        kept.clear();
    kept.insert(key, made);
    return made.code;
}
