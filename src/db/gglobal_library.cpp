// Start-up update of the component library.
#include "gglobal.h"

bool GGlobal::updateComponentLibrary()
{
    return true;
}
