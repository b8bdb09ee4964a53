#include <QtGlobal>

// The pictures built into the core library; a static library must register
// its resources itself.
void initCoreResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    Q_UNUSED(done);
}
