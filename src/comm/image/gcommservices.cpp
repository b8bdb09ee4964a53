/*
 * Keeps one shared pointer, set by install and read by instance.
 */
#include "gcommservices.h"

namespace {

GCommServices *&installed()
{
    static GCommServices *services = nullptr;
    return services;
}

} // namespace

GCommServices *GCommServices::instance()
{
    static GCommServices none;
    GCommServices *services = installed();
    // Chosen per call, so a result kept across install may be outdated.
    return services ? services : &none;
}

void GCommServices::install(GCommServices *services)
{
    installed() = services;
}
