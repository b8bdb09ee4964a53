// The delivered library's IED and power-meter models on the IED line of one
// RTU: the image builds, and every 32-bit register is read together with the
// row of its second register, which takes the next map position.

#include "glanguagemanager.h"
#include "../../db/dbcore_fixture.h"

#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "csiedmodelrecord.h"
#include "cspoint.h"
#include "cspointmodel.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "ddm.h"

#include <QScopeGuard>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A device of the project as placing the model would make it: the model's
// scan settings, configuration values, setup registers and points, at IED
// position k.
std::unique_ptr<CsIedDeviceRecord> deviceFromModel(const CsIedModelRecord &model, int k)
{
    auto device = std::make_unique<CsIedDeviceRecord>(model.ConnectionType);
    device->Name = model.Name;
    device->ModelId = model.Id;
    device->ScanTime1 = model.ScanTime1;
    device->ScanTime2 = model.ScanTime2;
    device->DeviceType = model.DeviceType;
    device->PmFlag = model.PmFlag;
    device->Address = k + 1;
    device->ConfigParam2 = model.ConfigParam2;
    device->ConfigParam3 = model.ConfigParam3;
    device->ConfigParam5 = model.ConfigParam5;
    device->ConfigLayout = model.ConfigLayout;
    device->ConfigParam4 = model.ConfigParam4;
    device->ConfigChsParam4 = model.ConfigChsParam4;
    for (CsPoint *p : model.aiPoints)
        device->aiPoints << new CsPointAiRecord(p);
    for (CsPoint *p : model.diPoints)
        device->diPoints << new CsPointDiRecord(p);
    for (CsPoint *p : model.doPoints)
        device->doPoints << new CsPointDoRecord(p);
    for (CsPoint *p : model.accPoints)
        device->accPoints << new CsPointAccRecord(p);
    return device;
}

// Gives every 32-bit row (IedType wide1 or wide2) of device k to a pool point
// of its own, from pool point next on; the next pool point left free.
template <class Point, class Pool>
int linkWideRows(const QList<CsPoint *> &rows, int wide1, int wide2, int k, QList<Pool *> &pool, int next)
{
    for (int i = 0; i < rows.size(); ++i) {
        const int type = static_cast<const Point *>(rows.at(i))->IedType;
        if (type == wide1 || type == wide2)
            pool[next++]->ProvPoint = QStringLiteral("%1i%2").arg(k + 1).arg(i + 1);
    }
    return next;
}

// Every row of the list has a map position; a 32-bit row (IedType wide1 or
// wide2) is followed in the map by the row of its second register, the row
// with the next register number in the same scan list.
template <class Point>
void checkMapPositions(const DDM &ddm, const QList<CsPoint *> &rows, int wide1, int wide2, const QString &device)
{
    for (CsPoint *base : rows) {
        const auto *p = static_cast<const Point *>(base);
        const QByteArray what = (device + QLatin1Char(' ') + p->ChannelName).toUtf8();
        QVERIFY2(ddm.mapPosition(p) > 0, what);
        if (p->IedType != wide1 && p->IedType != wide2)
            continue;
        const Point *second = nullptr;
        for (CsPoint *other : rows) {
            const auto *o = static_cast<const Point *>(other);
            if (o->IedRegNum == p->IedRegNum + 1 && o->IedScanType == p->IedScanType)
                second = o;
        }
        QVERIFY2(second && ddm.mapPosition(second) == ddm.mapPosition(p) + 1, what);
    }
}

} // namespace

class TestLibraryModelImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyIedAndMeterModelBuilds();
};

void TestLibraryModelImage::everyIedAndMeterModelBuilds()
{
    DbSession db;
    QVERIFY(db.isOpen());
    QSqlQuery &query = db.query();
    // The meters' setup registers are made from the definitions of the
    // language the program runs in.
    GLanguageManager language;
    language.setLanguage(QStringLiteral("English"));
    gLanguageManager = &language;
    const auto noLanguage = qScopeGuard([] { gLanguageManager = nullptr; });

    CsProjectRecord project;
    project.Id = 1;
    for (int i = 0; i < CsProjectRecord::kFreeAiCount; ++i)
        project.freeAiPoints << new CsPointAiRecord;
    for (int i = 0; i < CsProjectRecord::kFreeDiCount; ++i)
        project.freeDiPoints << new CsPointDiRecord;
    for (int i = 0; i < CsProjectRecord::kFreeAoCount; ++i)
        project.freeAoPoints << new CsPointAoRecord;
    for (int i = 0; i < CsProjectRecord::kFreeDoCount; ++i)
        project.freeDoPoints << new CsPointDoRecord;
    for (int i = 0; i < CsProjectRecord::kFreeAccCount; ++i)
        project.freeAccPoints << new CsPointAccRecord;
    CsRtuDeviceRecord rack;
    CsCpuDeviceRecord cpu;
    DdmSource source;
    source.project = &project;
    source.rack = &rack;
    DdmDiagramItem rackItem;
    rackItem.typeId = 7;
    DdmDiagramItem cpuItem;
    cpuItem.typeId = 8;
    cpuItem.cpu = &cpu;
    source.items = {rackItem, cpuItem};
    source.cardKinds = QStringList(16, QString());
    source.ieds = QVector<CsIedDeviceRecord *>(DDM::kIedBlocks, nullptr);
    source.projectText = QStringLiteral("Zandrel Database File\r\nlibrary models");

    // One device of every IED and power-meter model, each 32-bit value
    // given to a pool point of its own.
    QSqlQuery models(*gGlobal->database);
    QVERIFY(models.exec(QStringLiteral(
        "select CsModel.Id, CsElement.ConnectionType, CsDeviceType.Category from CsModel, CsElement, CsDeviceType "
        "where CsModel.DeviceId = CsElement.Id and CsElement.DeviceTypeId = CsDeviceType.Id "
        "and CsDeviceType.Category in ('1', '6') order by CsModel.Id")));
    std::vector<std::unique_ptr<CsIedDeviceRecord>> devices;
    int aiLinks = 0;
    int accLinks = 0;
    while (models.next()) {
        CsIedModelRecord model(models.value(1).toString());
        model.Category = models.value(2).toString();
        QVERIFY(model.load(models.value(0).toInt(), query) && model.loadPoints(query));
        const int k = int(devices.size());
        QVERIFY(k < DDM::kIedBlocks);
        devices.push_back(deviceFromModel(model, k));
        source.ieds[k] = devices.back().get();
        const CsIedDeviceRecord &d = *devices.back();
        aiLinks = linkWideRows<CsPointAiRecord>(d.aiPoints, 3, 4, k, project.freeAiPoints, aiLinks);
        accLinks = linkWideRows<CsPointAccRecord>(d.accPoints, 1, 2, k, project.freeAccPoints, accLinks);
    }
    QCOMPARE(int(devices.size()), 5);
    QVERIFY(aiLinks > 0 && accLinks > 0);

    DDM ddm(source);
    QVERIFY2(ddm.build(), qPrintable(ddm.errorText()));
    QVERIFY2(ddm.warnings().isEmpty(), qPrintable(ddm.warnings().join(QLatin1Char('\n'))));

    for (const auto &device : devices) {
        checkMapPositions<CsPointAiRecord>(ddm, device->aiPoints, 3, 4, device->Name);
        checkMapPositions<CsPointAccRecord>(ddm, device->accPoints, 1, 2, device->Name);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestLibraryModelImage)
#include "tst_librarymodelimage.moc"
