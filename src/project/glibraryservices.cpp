#include "glibraryservices.h"

#include "gchangenotice.h"
#include "gglobal.h"
#include "gmodelframe.h"
#include "gmodelview.h"
#include "gprojectservices.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlQuery>
#include <QTimer>

#include <memory>

GLibraryServices::GLibraryServices(GModelFrame *frame, GDiagramServices *inner)
    : m_frame(frame)
    , m_inner(inner)
    , m_innerAsProject(dynamic_cast<GProjectServices *>(inner))
{
}

// Services that are also the project services stay usable only while they
// are installed as such: the main window withdraws them as it closes, before
// it destroys them.
GDiagramServices *GLibraryServices::inner() const
{
    if (!m_inner)
        return nullptr;
    if (m_innerAsProject && GProjectServices::instance() != m_innerAsProject)
        return nullptr;
    return m_inner;
}

void GLibraryServices::clearLibrarySelection()
{
    m_frame->modelView->setCurrentItem(nullptr);
}

void GLibraryServices::findModel(int modelId, int elementId, int manuId)
{
    m_frame->findModel(modelId, elementId, manuId);
}

// The model's row and the rows the device gives it (an IED's points) are one
// change, told as every write that commits; the library shows the model only
// once that is done, after the device has taken it as its model.
int GLibraryServices::saveAsModel(const GModelContent &content)
{
    auto tile = std::make_unique<GModelViewItem>(content.elementId, 0);
    // A device type that could not be read is the database's failure, told
    // as such; one that is not there leaves the tile without a model.
    GGlobal::ChangeOutcome outcome = GGlobal::ChangeOutcome::NotDone;
    if (!tile->unreadable) {
        if (!tile->valid || !tile->copyContent(content))
            return 0;
        tile->reloadNameAndImage();
        QSqlQuery &query = *gGlobal->query;
        outcome = GGlobal::commitChange(
                query,
                [&] {
                    return tile->saveModel() == GGlobal::ChangeOutcome::Done
                            && (!content.rows || content.rows(query, tile->modelId));
                },
                nullptr);
    }
    if (outcome != GGlobal::ChangeOutcome::Done) {
        QString notMade = QCoreApplication::translate("GModelView", "The model could not be created in the database.");
        // Refused by the database itself: its own words say why (any other
        // cause names itself).
        const QString words = isolated(lastDatabaseFailure().simplified());
        if (outcome == GGlobal::ChangeOutcome::NotDone && failureCause() == GDbCause::Refused
            && gGlobal->database->isOpen() && !words.isEmpty())
            notMade += QLatin1Char('\n') + words;
        GChangeNotice::tell(m_frame, QCoreApplication::translate("GModelView", "Warning"), outcome, notMade);
        return -1;
    }
    const int modelId = tile->modelId;
    const int manuId = gGlobal->selectIntValue(QStringLiteral("CsModel"), QStringLiteral("ManuId"),
                                               QStringLiteral("Id"), modelId);
    QPointer<GModelFrame> frame(m_frame);
    QTimer::singleShot(0, m_frame, [frame, modelId, manuId] {
        if (frame)
            frame->showSavedModel(modelId, manuId);
    });
    return modelId;
}

GGraphView *GLibraryServices::activeView()
{
    GDiagramServices *services = inner();
    return services ? services->activeView() : nullptr;
}

void GLibraryServices::setProjectModified()
{
    if (GDiagramServices *services = inner())
        services->setProjectModified();
}

void GLibraryServices::setSaveEnabled(bool enabled)
{
    if (GDiagramServices *services = inner())
        services->setSaveEnabled(enabled);
}

GMeta *GLibraryServices::currentItem(int mode)
{
    if (mode != 1)
        return m_frame->modelView->currentItem();
    GDiagramServices *services = inner();
    return services ? services->currentItem(mode) : nullptr;
}

void GLibraryServices::downloadConfiguration()
{
    if (GDiagramServices *services = inner())
        services->downloadConfiguration();
}

void GLibraryServices::downloadFunctionTable(int mode)
{
    if (GDiagramServices *services = inner())
        services->downloadFunctionTable(mode);
}

bool GLibraryServices::closeView(GGraphView *view)
{
    GDiagramServices *services = inner();
    return !services || services->closeView(view);
}

void GLibraryServices::openCardDialog(GCardDevice *card)
{
    if (GDiagramServices *services = inner())
        services->openCardDialog(card);
}

bool GLibraryServices::openIedDialog(GIedDevice *device, bool powerMeter)
{
    GDiagramServices *services = inner();
    return services && services->openIedDialog(device, powerMeter);
}

bool GLibraryServices::openCpuDialog(GCpuDevice *cpu)
{
    GDiagramServices *services = inner();
    return services && services->openCpuDialog(cpu);
}

void GLibraryServices::openAcDownload(GCardDevice *card)
{
    if (GDiagramServices *services = inner())
        services->openAcDownload(card);
}

void GLibraryServices::openPmDialog(GPMDevice *meter, bool syncTime)
{
    if (GDiagramServices *services = inner())
        services->openPmDialog(meter, syncTime);
}
