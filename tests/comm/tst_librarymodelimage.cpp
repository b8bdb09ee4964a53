// The delivered library's IED and power-meter models on the IED line of one
// RTU: the image builds, and every 32-bit register is read together with the
// row of its second register, which takes the next map position.

#include "../db/dbcore_fixture.h"

#include "csieddevicerecord.h"
#include "csiedmodelrecord.h"
#include "cspoint.h"
#include "cspointmodel.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "cscpurecord.h"
#include "ddm.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A device of the project as placing the model would make it: the model's
// scan settings, setup registers and points, at IED position k.
std::unique_ptr<CsIedDeviceRecord> deviceFromModel(const CsIedModelRecord &model, int k)
{
    auto device = std::make_unique<CsIedDeviceRecord>(model.ConnectionType);
    device->Name = model.Name;
    device->ModelId = model.Id;
    device->ScanTime1 = model.ScanTime1;
    device->ScanTime2 = model.ScanTime2;
    device->DeviceType = model.DeviceType;
    device->PmFlag = model.PmFlag;
    // Addresses start at 1: the device at position 0 gets address 1, so no two devices on the line
    // share one.
    device->Address = k + 1;
    device->ConfigParam4 = model.ConfigParam4;
    device->ConfigChsParam4 = model.ConfigChsParam4;
    // The device gets point objects of its own in the model's order, so a row has the same index
    // in both lists. The map positions are later looked up by these objects, not by the model's.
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

// The row read as the second register of row i: the row with the next
// register number in the same scan list.
template <class Point>
const Point *secondRegister(const QList<CsPoint *> &rows, int i)
{
    // The cast is unchecked: Point must be the type the list really holds, such as CsPointAiRecord
    // for aiPoints.
    const auto *wide = static_cast<const Point *>(rows.at(i));
    for (CsPoint *base : rows) {
        const auto *p = static_cast<const Point *>(base);
        // For a row with register 100 this finds the row with register 101, wherever it stands in
        // the list. The scan type must match too, since the same number in another scan list is a
        // different register.
        if (p->IedRegNum == wide->IedRegNum + 1 && p->IedScanType == wide->IedScanType)
            return p;
    }
    return nullptr;
}

} // namespace

class TestLibraryModelImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyIedAndMeterModelBuilds();
};

// Loads the models from the library, turns each into a device of one project, builds a single
// image from them all, and then checks the map positions of every AI and ACC point.
void TestLibraryModelImage::everyIedAndMeterModelBuilds()
{
    DbSession db;
    QVERIFY(db.isOpen());
    QSqlQuery &query = db.query();

    CsProjectRecord project;
    project.Id = 1;
    // The free-point pools are filled to their full counts, as the links below write to them by
    // index.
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
    // One slot for each possible device, null where none is placed; the loop below fills them from
    // the front.
    source.ieds = QVector<CsIedDeviceRecord *>(DDM::kIedBlocks, nullptr);
    source.projectText = QStringLiteral("Zandrel Database File\r\nlibrary models");

    // One device of every IED and power-meter model, each 32-bit value
    // given to a pool point of its own.
    QSqlQuery models(*gGlobal->database);
    // This result set has a query of its own because load() and loadPoints() run theirs on the
    // other one inside the loop. Ordering by id keeps each model at the same position from run to
    // run.
    QVERIFY(models.exec(QStringLiteral(
        "select CsModel.Id, CsElement.ConnectionType, CsDeviceType.Category from CsModel, CsElement, CsDeviceType "
        "where CsModel.DeviceId = CsElement.Id and CsElement.DeviceTypeId = CsDeviceType.Id "
        "and CsDeviceType.Category in ('1', '6') order by CsModel.Id")));
    // These pointers own the devices, while source.ieds only borrows them. The devices stay at
    // their addresses when the vector grows, so the borrowed pointers remain valid.
    std::vector<std::unique_ptr<CsIedDeviceRecord>> devices;
    int aiLinks = 0;
    int accLinks = 0;
    while (models.next()) {
        CsIedModelRecord model(models.value(1).toString());
        model.Category = models.value(2).toString();
        QVERIFY(model.load(models.value(0).toInt(), query) && model.loadPoints(query));
        const int k = int(devices.size());
        // Checked before k is used as an index into source.ieds.
        QVERIFY(k < DDM::kIedBlocks);
        devices.push_back(deviceFromModel(model, k));
        source.ieds[k] = devices.back().get();
        const CsIedDeviceRecord &d = *devices.back();
        for (int i = 0; i < d.aiPoints.size(); ++i) {
            const int type = static_cast<CsPointAiRecord *>(d.aiPoints.at(i))->IedType;
            // AI types 3 and 4 are the 32-bit ones. The link text holds device and row counted
            // from 1: k = 2 and i = 4 give "3i5". The counter runs on across devices, so no pool
            // point is linked twice.
            if (type == 3 || type == 4)
                project.freeAiPoints[aiLinks++]->ProvPoint = QStringLiteral("%1i%2").arg(k + 1).arg(i + 1);
        }
        for (int i = 0; i < d.accPoints.size(); ++i) {
            const int type = static_cast<CsPointAccRecord *>(d.accPoints.at(i))->IedType;
            // For ACC points the 32-bit types are 1 and 2, not 3 and 4; these links go to a
            // separate pool with its own counter.
            if (type == 1 || type == 2)
                project.freeAccPoints[accLinks++]->ProvPoint = QStringLiteral("%1i%2").arg(k + 1).arg(i + 1);
        }
    }
    QCOMPARE(int(devices.size()), 5);
    // Without at least one wide value of both kinds, the neighbour checks below could pass without
    // testing anything.
    QVERIFY(aiLinks > 0 && accLinks > 0);

    DDM ddm(source);
    QVERIFY2(ddm.build(), qPrintable(ddm.errorText()));
    // A successful build isn't enough here; it must also finish without warnings.
    QVERIFY2(ddm.warnings().isEmpty(), qPrintable(ddm.warnings().join(QLatin1Char('\n'))));

    for (const auto &device : devices) {
        const QByteArray what = device->Name.toUtf8();
        for (int i = 0; i < device->aiPoints.size(); ++i) {
            const auto *p = static_cast<CsPointAiRecord *>(device->aiPoints.at(i));
            QVERIFY2(ddm.mapPosition(p) > 0, what + " " + p->ChannelName.toUtf8());
            if (p->IedType != 3 && p->IedType != 4)
                continue;
            const auto *second = secondRegister<CsPointAiRecord>(device->aiPoints, i);
            // A value at map position 12 needs its second register at 13. The null test comes
            // first, as secondRegister() returns null when no row matches.
            QVERIFY2(second && ddm.mapPosition(second) == ddm.mapPosition(p) + 1, what + " " + p->ChannelName.toUtf8());
        }
        for (int i = 0; i < device->accPoints.size(); ++i) {
            const auto *p = static_cast<CsPointAccRecord *>(device->accPoints.at(i));
            QVERIFY2(ddm.mapPosition(p) > 0, what + " " + p->ChannelName.toUtf8());
            if (p->IedType != 1 && p->IedType != 2)
                continue;
            const auto *second = secondRegister<CsPointAccRecord>(device->accPoints, i);
            // The same rule for ACC rows, which are searched only within the device's own ACC
            // list.
            QVERIFY2(second && ddm.mapPosition(second) == ddm.mapPosition(p) + 1, what + " " + p->ChannelName.toUtf8());
        }
    }
}

QTEST_MAIN(TestLibraryModelImage)
#include "tst_librarymodelimage.moc"
