/*
 * Gathers from a project window, its rack and gGlobal what an image is built from, and stores it
 * in the given source. Diagram items, card kinds and IEDs come from memory, while the project text
 * is exported from the database.
 */
#include "gimagesource.h"

#include "cscardrecord.h"
#include "cspowerrecords.h"
#include "ddm.h"
#include "gcarddevice.h"
#include "gcpudevice.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "gieddevice.h"
#include "gpowerdevices.h"
#include "grtudevice.h"

bool gatherImageSource(GGraphView *view, DdmSource *source, QString *why)
{
    GRtuDevice *rack = view ? view->rtu() : nullptr;
    // Tested before anything is written, so this refusal leaves the source untouched.
    if (!rack || rack->cpus.isEmpty() || !gGlobal || !gGlobal->currentProject) {
        *why = QStringLiteral("There is no Cpu Card In Your Project. Please add it and then Build Cfg.");
        return false;
    }
    source->project = gGlobal->currentProject;
    source->rack = rack->getRecord();
    source->items.clear();
    for (GMeta *meta : std::as_const(view->graph->items)) {
        DdmDiagramItem item;
        item.typeId = meta->typeId();
        switch (item.typeId) {
        case GMeta::CardType:
            item.card = static_cast<GCardDevice *>(meta)->getRecord();
            break;
        case GMeta::CpuType:
            item.cpu = static_cast<GCpuDevice *>(meta)->getRecord();
            break;
        case GMeta::PowerSupplyType:
            // A power supply without a record is still appended, with the id left at its default.
            if (const CsPSDeviceRecord *ps = static_cast<GPSDevice *>(meta)->getRecord())
                item.powerSupplyDeviceId = ps->DeviceId;
            break;
        case GMeta::RtuType:
            break;
        default:
            // This continues the item loop, so items of other types do not reach the append below.
            continue;
        }
        source->items << item;
    }
    source->cardKinds.clear();
    // An empty slot yields an empty text instead of being skipped, so list positions stay equal to
    // slot positions; the IED list does the same with null.
    for (GCardDevice *card : std::as_const(rack->cards))
        source->cardKinds << (card ? card->cardType() : QString());
    source->ieds.clear();
    for (GIedDevice *ied : std::as_const(rack->ieds))
        source->ieds << (ied ? ied->getRecord() : nullptr);

    // The project as it is stored: the main window downloads only a saved project.
    gGlobal->exportedProjectText.clear();
    const int exported = gGlobal->exportProject(QString(), gGlobal->currentProjectId);
    source->projectText = gGlobal->exportedProjectText;
    gGlobal->exportedProjectText.clear();
    // By now the source is already filled, so callers must go by the return value.
    if (exported != 0) {
        *why = QStringLiteral("The project could not be read from the database to be kept in the image. ")
            + gGlobal->exchangeError;
        return false;
    }
    return true;
}
