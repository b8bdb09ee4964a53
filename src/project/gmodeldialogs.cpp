/*
 * Keeps the one installed runner and forwards to it; a later install replaces it, and an empty
 * runner uninstalls it.
 */
#include "gmodeldialogs.h"

namespace {

GModelDialogs::Runner &installed()
{
    static GModelDialogs::Runner runner;
    return runner;
}

} // namespace

void GModelDialogs::install(Runner runner)
{
    installed() = std::move(runner);
}

bool GModelDialogs::run(GModelViewItem *tile, const QString &objectName)
{
    return installed() ? installed()(tile, objectName) : false;
}
