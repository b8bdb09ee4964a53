/*
 * Registers the library's resources once, however often it is called.
 */
#include "gcommresources.h"

#include <QtGlobal>

void initCommResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(comm);
        return true;
    }();
    Q_UNUSED(done);
}
