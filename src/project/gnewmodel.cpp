// New library models with their default settings and points.
#include "gnewmodel.h"

#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csiedmodelrecord.h"
#include "cspointmodel.h"
#include "cspowerrecords.h"
#include "csrackrecord.h"
#include "cssetuprow.h"
#include "gconfreader.h"
#include "gdbutil.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "gmodelviewitem.h"
#include "gpmlayout.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {

// The values of field 1 of a point line, by position; a missing one is empty.
class Values
{
public:
    // A line with no field 1 leaves the list empty, so each position then reads as an empty text,
    // 0 or 0.0 instead of failing.
    explicit Values(const QStringList &line)
    {
        if (line.size() > 1)
            m_items = line.at(1).split(QLatin1Char(','));
    }
    // QStringList::value returns an empty string for an index past the end, so a short line needs
    // no length check. Trimming lets "100, 3" give "3" at position 1.
    QString text(int i) const { return m_items.value(i).trimmed(); }
    // Base 10 is fixed, so "010" reads as 10, and a text that is not a decimal integer, such as
    // "0x10", reads as 0.
    int integer(int i) const { return text(i).toInt(nullptr, 10); }
    double real(int i) const { return text(i).toDouble(); }

private:
    QStringList m_items;
};

// Analogue and accumulator rows carry the same register fields.
template <class Record>
void fillMeasured(Record *p, const QString &name, const Values &v)
{
    p->ChannelName = name;
    p->IedRegNum = v.integer(0);
    p->IedType = v.integer(1);
    p->IedScanType = v.integer(2);
    p->ValueType = v.integer(3);
    // With the values "100,3,1,2,0.5", the factor becomes 0.5 and the offset 0. A line that ends
    // before position 4 sets the factor to 0 too, replacing what the record held.
    p->EngFactor = v.real(4);
    p->EngOffset = v.real(5);
    p->IsHex = 1;
}

// The kind alone decides the cast, and nothing checks it against the object, so the caller must
// pass points of the matching record type. A kind outside the four leaves the point unchanged.
void fillPoint(CsPoint *point, const QString &kind, const QStringList &line)
{
    const Values v(line);
    const QString name = line.value(0);
    if (kind == QLatin1String("Ai")) {
        fillMeasured(static_cast<CsPointAiModelRecord *>(point), name, v);
    } else if (kind == QLatin1String("Di")) {
        auto *p = static_cast<CsPointDiModelRecord *>(point);
        p->ChannelName = name;
        p->IedRegNum = v.integer(0);
        p->IedType = v.integer(1);
        // The mask stays text and takes position 2, which moves the scan type to position 3; in
        // the measured kinds it is at position 2.
        p->IedMask = v.text(2);
        p->IedScanType = v.integer(3);
        p->IsHex = 1;
    } else if (kind == QLatin1String("Do")) {
        auto *p = static_cast<CsPointDoModelRecord *>(point);
        p->ChannelName = name;
        p->IedStartAddr = v.text(0);
        p->IedOpType = v.integer(1);
        p->IedInvert = v.integer(2);
        p->IedOnData = v.integer(3);
        p->IedOffData = v.integer(4);
        p->IsHex = 1;
    } else if (kind == QLatin1String("Acc")) {
        fillMeasured(static_cast<CsPointAccModelRecord *>(point), name, v);
    }
}

// Category "5" depends on the connection type as well: "5" with "PS" is accepted, "5" with any
// text other than "PS" or "CHARGER" is refused. The other categories ignore the connection type.
bool takesModel(const QString &category, const QString &connectionType)
{
    static const QStringList plain = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("7"),
                                      QStringLiteral("8")};
    if (category == QLatin1String("5"))
        return connectionType == QLatin1String("PS") || connectionType == QLatin1String("CHARGER");
    return plain.contains(category);
}

} // namespace

QString GNewModel::sectionValues(const QString &file, const QString &section)
{
    QList<QStringList> lines;
    QString problem;
    if (!readConfSection(file, section, lines, &problem)) {
        // The problem is reported here and the caller just receives an empty text, so create
        // carries on and still stores the model.
        noticeDefinitionFileProblem(file, problem);
        return QString();
    }
    QStringList values;
    for (const QStringList &line : lines)
        values << line.value(1);
    return values.join(QLatin1Char('@'));
}

void GNewModel::fillPoints(const QList<CsPoint *> &points, const QString &kind, const QList<QStringList> &lines)
{
    // The shorter list ends the loop: with 10 points and 6 lines, points 6 to 9 keep their
    // defaults.
    for (int k = 0; k < points.size() && k < lines.size(); ++k)
        fillPoint(points.at(k), kind, lines.at(k));
}

void GNewModel::fillSetupRows(const QList<CsPoint *> &rows, const QMap<int, QVector<int>> &registerMap)
{
    if (registerMap.isEmpty())
        return;
    QString names;
    QString numbers;
    GPmLayout::setupTexts(registerMap, names, numbers);
    CsSetupRows::read(rows, names, numbers);
}

bool GNewModel::fillPowerMeter(CsIedModelRecord &record, const QString &kind, const QString &file)
{
    QSqlQuery &query = *gGlobal->query;
    // Default points come first because fillPoints only changes points already in the lists and
    // never adds one.
    if (!record.createDefaultPoints(query))
        return false;
    // Pointers to the record's own lists, so the loop edits the points that updatePoints writes
    // afterwards.
    const struct { const char *suffix; QList<CsPoint *> *points; } sections[] = {
        {"Ai", &record.aiPoints}, {"Di", &record.diPoints}, {"Do", &record.doPoints}, {"Acc", &record.accPoints}};
    for (const auto &section : sections) {
        QList<QStringList> lines;
        QString problem;
        // For kind "K" and suffix "Ai" the section is "csKDeviceConfig_Ai". A section that cannot
        // be read is reported and the loop goes on to the next one.
        if (!readConfSection(file, QStringLiteral("cs%1DeviceConfig_%2").arg(kind, QLatin1String(section.suffix)),
                             lines, &problem))
            noticeDefinitionFileProblem(file, problem);
        fillPoints(*section.points, QLatin1String(section.suffix), lines);
    }
    // The three settings texts must be in the record before this call, as create arranges. The
    // register map is taken from gGlobal right after it, so nothing that reloads the maps may come
    // between.
    gGlobal->loadPmConfigMaps(kind, record.ConfigParam2, record.ConfigParam3, record.ConfigParam5, 37, 23);
    fillSetupRows(record.setupRows, gGlobal->pmConfigWrites);
    // The row was already inserted by create; this second write stores the record as it stands
    // after filling. It is skipped when the points could not be written.
    return record.updatePoints(query) && record.update(query);
}

GModelViewItem *GNewModel::create(int manuId, int elementId, bool *statementFailed, GGlobal::ChangeOutcome *outcome)
{
    if (statementFailed)
        *statementFailed = false;
    // Nothing written yet: a kind that takes no model fails nothing.
    if (outcome)
        *outcome = GGlobal::ChangeOutcome::Done;
    // The outcome stays Done on these early returns, so statementFailed is what separates an
    // unreadable element from a kind that takes no model.
    if (!gGlobal || !gGlobal->database || !gGlobal->query) {
        if (statementFailed)
            *statementFailed = true;
        return nullptr;
    }
    QSqlQuery element(*gGlobal->database);
    // The joins need a matching device type and manufacturer; an element lacking either yields no
    // row and ends in null without statementFailed.
    if (!GDB_EXEC(element, QLatin1String("select Category,ConnectionType,CsElement.Name,CsManu.Name")
                                   + QLatin1String(" from CsElement,CsDeviceType,CsManu ")
                                   + QLatin1String(" where CsElement.DeviceTypeId = CsDeviceType.Id and "
                                                   "CsElement.ManuId = CsManu.Id and CsElement.Id = ")
                                   + QString::number(elementId))) {
        if (statementFailed)
            *statementFailed = true;
        return nullptr;
    }
    if (!element.next())
        return nullptr;
    const QString category = element.value(0).toString();
    const QString connectionType = element.value(1).toString();
    const QString elementName = element.value(2).toString();
    const QString manuName = element.value(3).toString();
    // The texts are copied out by now, so the select can be released before the writes begin on
    // the same database.
    element.finish();
    if (!takesModel(category, connectionType))
        return nullptr;

    auto tile = std::make_unique<GModelViewItem>(elementId, 0);
    // The constructor may let the user pick another element, so the tile's category is compared
    // with the one read above before its record is filled.
    if (!tile->valid || tile->category != category)
        return nullptr;
    // A generic lambda, since the record types are only required to share these four field names.
    const auto common = [&](auto *record) {
        record->ManuId = manuId;
        record->DeviceId = elementId;
        record->ConnectionType = connectionType;
        record->Name = elementName;
    };

    QSqlQuery &query = *gGlobal->query;
    // The model's row and its points or settings rows are one change; the
    // model row shows it (GModelViewItem::saveModel).
    const GGlobal::ChangeOutcome made = GGlobal::commitChange(query, [&] {
        bool ok = true;
        if (CsIedModelRecord *ied = tile->iedRecord) {
            common(ied);
            ied->Description = manuName;
            if (category == QLatin1String("6")) {
                const QString file = gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf)
                                                      : QString();
                ied->ConfigParam2 = sectionValues(file, QStringLiteral("cs%1DeviceConfig").arg(connectionType));
                ied->ConfigParam3 = sectionValues(file, QStringLiteral("cs%1DeviceConfig_Display").arg(connectionType));
                ied->ConfigParam5 = sectionValues(file, QStringLiteral("cs%1DeviceConfig_Setpoints").arg(connectionType));
                ied->ConfigLayout = GPmLayout::current(connectionType);
                // The settings are set before this save, and the save comes before the points.
                // Success is judged by the model id: while it is 0, the && keeps fillPowerMeter
                // from running.
                tile->saveModel();
                ok = tile->modelId != 0 && fillPowerMeter(*ied, connectionType, file);
            } else {
                tile->saveModel();
                ok = tile->modelId != 0 && ied->createDefaultPoints(query);
            }
        } else if (CsCardModelRecord *card = tile->cardRecord) {
            common(card);
            card->decodeConfigChsParam1(card->defaultChsParam1);
            tile->saveModel();
        } else {
            if (tile->rtuRecord) {
                common(tile->rtuRecord);
                tile->rtuRecord->updateSlotCount();
            } else if (tile->cpuRecord) {
                common(tile->cpuRecord);
                // Categories "4" and "8" share this record type, so the record must be told which
                // one it is before it is saved.
                tile->cpuRecord->Category = category;
                tile->cpuRecord->takeProtocolDefaults();
            } else if (tile->psRecord) {
                common(static_cast<CsAccessoryModelRecord *>(tile->psRecord));
            } else if (tile->chargerRecord) {
                common(static_cast<CsAccessoryModelRecord *>(tile->chargerRecord));
            } else if (tile->modemRecord) {
                common(static_cast<CsAccessoryModelRecord *>(tile->modemRecord));
            }
            tile->reloadNameAndImage();
            tile->saveModel();
        }
        // The id test also covers the branches that never touch ok, so a card or rack whose save
        // gave no id fails the change.
        return ok && tile->modelId != 0;
    }, nullptr);
    if (outcome)
        *outcome = made;
    // Unknown returns null as well, although the row may exist then; the caller has to look at
    // outcome to tell.
    if (made != GGlobal::ChangeOutcome::Done)
        return nullptr;
    // Ownership passes to the caller; on the earlier returns the unique_ptr deletes the tile.
    return tile.release();
}
