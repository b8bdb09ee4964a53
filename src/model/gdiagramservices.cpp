#include "gdiagramservices.h"

#include "gchanneltext.h"
#include "ggraphview.h"
#include "grtudevice.h"

namespace {

GDiagramServices *&installed()
{
    static GDiagramServices *services = nullptr;
    return services;
}

} // namespace

GDiagramServices *GDiagramServices::instance()
{
    static GDiagramServices none;
    GDiagramServices *services = installed();
    return services ? services : &none;
}

void GDiagramServices::install(GDiagramServices *services)
{
    installed() = services;
    // The channel texts of the project points read the cards of the active
    // project window's rack.
    GChannelText::setRackSource([]() -> const GRackPlaces * {
        GGraphView *view = GDiagramServices::instance()->activeView();
        return view ? view->rtu() : nullptr;
    });
}
