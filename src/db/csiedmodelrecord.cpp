// The IED and power-meter model record.
#include "csiedmodelrecord.h"

#include "cspointmodel.h"
#include "cssetuprow.h"
#include "cspointrows.h"
#include "gdbutil.h"
#include "gglobal.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kTable = QStringLiteral("CsModel");
const QStringList kWrittenColumns = QStringLiteral(
        "Id,DeviceId,Name,Description,ManuId,ConfigParam1,ConfigParam2,ConfigParam3,ConfigParam4,"
        "ConfigChsParam4,ConfigParam5").split(QLatin1Char(','));
const QStringList kUpdatedColumns = QStringLiteral(
        "Name,Description,ConfigParam1,ConfigParam2,ConfigParam3,ConfigParam4,ConfigChsParam4,"
        "ConfigParam5").split(QLatin1Char(','));
const QLatin1String kLoadColumns("Id, DeviceId, Name, Description, ManuId, ConfigParam1, ConfigParam2, "
                                 "ConfigParam3, ConfigParam4, ConfigChsParam4, ConfigParam5");

constexpr int kConfigParam1Fields = 6;
constexpr int kDefaultAi = 64;
constexpr int kDefaultDi = 128;
constexpr int kDefaultDo = 128;
constexpr int kDefaultAcc = 64;

QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

int decimalField(const QStringList &fields, int index)
{
    bool ok = false;
    const int value = GDb::paramAt(fields, index).toInt(&ok, 10);
    return ok ? value : 0;
}

// Inserts count new points of one kind for the model, SeqId from 1. The ids
// start at the table's next id plus 1. Stops at the first failure.
template <class Point>
bool insertDefaultPoints(QSqlQuery &query, CsPointRows::Writer &writer, int modelId, int count,
                         QList<CsPoint *> &points)
{
    Point first;
    int id = first.newId(&query);
    if (id < 0)
        return false;   // no id that is sure to be free
    for (int seq = 1; seq <= count; ++seq) {
        auto *point = new Point;
        point->ModelId = modelId;
        point->SeqId = seq;
        points.append(point);
        if (!writer.insert(*point, ++id))
            return false;
    }
    return true;
}

// The model's points of one kind, with one statement.
template <class Point>
bool loadModelPoints(QSqlQuery &query, int modelId, QList<CsPoint *> &points)
{
    Point probe;
    return CsPointRows::selectPoints(query, *CsPointRows::kind(probe.type()),
                                     QLatin1String("ModelId = ") + QString::number(modelId), QStringLiteral("SeqId ASC"),
                                     [&points](CsPoint *point) { points.append(point); });
}

} // namespace

CsIedModelRecord::CsIedModelRecord(const QString &connectionType)
    : Id(0), Name(QStringLiteral("none")), ManuId(0), DeviceId(0), ConnectionType(connectionType),
      ScanTime1(1), ScanTime2(1), DeviceType(0), Address(0), ComPort(2), PmFlag(0)
{
}

CsIedModelRecord::~CsIedModelRecord()
{
    qDeleteAll(aiPoints);
    qDeleteAll(diPoints);
    qDeleteAll(doPoints);
    qDeleteAll(accPoints);
    qDeleteAll(setupRows);
}

bool CsIedModelRecord::load(int id, QSqlQuery &query)
{
    if (!GDB_EXEC(query, QLatin1String("select ") + kLoadColumns + QLatin1String(" from CsModel where id = ")
                         + QString::number(id)))
        return false;
    while (query.next()) {
        Id = query.value(0).toInt();
        DeviceId = query.value(1).toInt();
        Name = query.value(2).toString();
        Description = query.value(3).toString();
        ManuId = query.value(4).toInt();
        decodeConfigParam1(query.value(5).toString());
        ConfigParam2 = query.value(6).toString();
        ConfigParam3 = query.value(7).toString();
        ConfigParam4 = query.value(8).toString();
        ConfigChsParam4 = query.value(9).toString();
        ConfigParam5 = query.value(10).toString();
    }
    return true;
}

bool CsIedModelRecord::remove(QSqlQuery &query, int id)
{
    return GDB_EXEC_ID(query, GDb::removeStatement(kTable), id);
}

void CsIedModelRecord::removePoints(QSqlQuery &query)
{
    static const char *const kStatements[] = {
        "delete from CsPointAiModel where modelId =",
        "delete from CsPointDiModel where modelId =",
        "delete from CsPointAoModel where modelId =",
        "delete from CsPointDoModel where modelId =",
        "delete from CsPointAccModel where modelId =",
    };
    if (!GGlobal::beginTransaction(query))
        return;
    bool ok = true;
    for (const char *statement : kStatements) {
        ok = GDB_EXEC(query, QLatin1String(statement) + QString::number(Id));
        if (!ok)
            break;
    }
    GGlobal::endTransaction(query, ok);
}

int CsIedModelRecord::insert(QSqlQuery &query)
{
    const int id = GDB_NEXT_ID(query, kTable);
    if (id < 0)
        return 0;
    Id = id;
    query.prepare(GDb::insertStatement(kTable, kWrittenColumns));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":DeviceId"), DeviceId);
    query.bindValue(QStringLiteral(":Name"), textValue(Name));
    query.bindValue(QStringLiteral(":Description"), textValue(Description));
    query.bindValue(QStringLiteral(":ManuId"), ManuId);
    query.bindValue(QStringLiteral(":ConfigParam1"), encodeConfigParam1());
    query.bindValue(QStringLiteral(":ConfigParam2"), textValue(ConfigParam2));
    query.bindValue(QStringLiteral(":ConfigParam3"), textValue(ConfigParam3));
    query.bindValue(QStringLiteral(":ConfigParam4"), textValue(ConfigParam4));
    query.bindValue(QStringLiteral(":ConfigChsParam4"), textValue(ConfigChsParam4));
    query.bindValue(QStringLiteral(":ConfigParam5"), textValue(ConfigParam5));
    return GDB_EXEC_PREPARED(query) ? Id : 0;
}

bool CsIedModelRecord::update(QSqlQuery &query)
{
    query.prepare(GDb::updateStatement(kTable, kUpdatedColumns));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":Name"), textValue(Name));
    query.bindValue(QStringLiteral(":Description"), textValue(Description));
    query.bindValue(QStringLiteral(":ConfigParam1"), encodeConfigParam1());
    query.bindValue(QStringLiteral(":ConfigParam2"), textValue(ConfigParam2));
    query.bindValue(QStringLiteral(":ConfigParam3"), textValue(ConfigParam3));
    query.bindValue(QStringLiteral(":ConfigParam4"), textValue(ConfigParam4));
    query.bindValue(QStringLiteral(":ConfigChsParam4"), textValue(ConfigChsParam4));
    query.bindValue(QStringLiteral(":ConfigParam5"), textValue(ConfigParam5));
    return GDB_EXEC_PREPARED(query);
}

QString CsIedModelRecord::encodeConfigParam1() const
{
    return GDb::joinParams({QString::number(ScanTime1), QString::number(ScanTime2),
                            QString::number(DeviceType), QString::number(Address),
                            QString::number(ComPort), QString::number(PmFlag)});
}

void CsIedModelRecord::decodeConfigParam1(const QString &text)
{
    const QStringList fields = GDb::splitParams(text);
    int *const targets[kConfigParam1Fields] = {&ScanTime1, &ScanTime2, &DeviceType,
                                               &Address, &ComPort, &PmFlag};
    for (int i = 0; i < kConfigParam1Fields; ++i)
        *targets[i] = decimalField(fields, i);
}

bool CsIedModelRecord::createDefaultPoints(QSqlQuery &query)
{
    if (!GGlobal::beginTransaction(query))
        return false;
    QList<CsPoint *> ai, di, dout, acc;
    CsPointRows::Writer writer(query);
    bool ok = insertDefaultPoints<CsPointAiModelRecord>(query, writer, Id, kDefaultAi, ai)
            && insertDefaultPoints<CsPointDiModelRecord>(query, writer, Id, kDefaultDi, di)
            && insertDefaultPoints<CsPointDoModelRecord>(query, writer, Id, kDefaultDo, dout)
            && insertDefaultPoints<CsPointAccModelRecord>(query, writer, Id, kDefaultAcc, acc) && writer.send();
    ok = GGlobal::endTransaction(query, ok);
    if (!ok) {
        // Rolled back: the model keeps no point that is not in the table.
        qDeleteAll(ai);
        qDeleteAll(di);
        qDeleteAll(dout);
        qDeleteAll(acc);
        return false;
    }
    aiPoints += ai;
    diPoints += di;
    doPoints += dout;
    accPoints += acc;
    for (int seq = 1; seq <= CsSetupRows::kRowCount; ++seq) {
        auto *row = new CsIedSetupModelRecord;
        row->ModelId = Id;
        row->SeqId = seq;
        setupRows.append(row);
    }
    return true;
}

bool CsIedModelRecord::loadPoints(QSqlQuery &query)
{
    if (!loadModelPoints<CsPointAiModelRecord>(query, Id, aiPoints)
        || !loadModelPoints<CsPointDiModelRecord>(query, Id, diPoints)
        || !loadModelPoints<CsPointDoModelRecord>(query, Id, doPoints)
        || !loadModelPoints<CsPointAccModelRecord>(query, Id, accPoints))
        return false;
    for (int i = 0; i < CsSetupRows::kRowCount; ++i)
        setupRows.append(new CsIedSetupModelRecord);
    CsSetupRows::read(setupRows, ConfigParam4, ConfigChsParam4);
    return true;
}

bool CsIedModelRecord::updatePoints(QSqlQuery &query)
{
    bool ok = GGlobal::beginTransaction(query);
    if (ok) {
        CsPointRows::Writer writer(query);
        ok = writer.updateAll(aiPoints) && writer.updateAll(diPoints) && writer.updateAll(doPoints)
                && writer.updateAll(accPoints) && writer.send();
        ok = GGlobal::endTransaction(query, ok);
    }
    CsSetupRows::write(setupRows, ConfigParam4, ConfigChsParam4);
    return ok;
}
