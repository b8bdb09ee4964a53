#pragma once

// The projects the documentation tests document: a new project of a group,
// opened, with the diagram of the default sample layout, and its pool points
// assigned to channels.

#include "../project/projectfixture.h"

namespace DocProject {

// The first count points of the pool get channels 1, 2, ..., the rest none;
// every point is named "Signal n".
template<typename Point>
void assign(const QList<Point *> &pool, int count)
{
    for (int i = 0; i < pool.size(); ++i) {
        pool.at(i)->ProvPoint = i < count ? QString::number(i + 1) : QString();
        pool.at(i)->ChannelName = QStringLiteral("Signal %1").arg(i + 1);
    }
}

// A new project of the group, opened, and the diagram of the default layout
// built on it; null when the project cannot be made or opened.
inline GGraphView *openSampleProject(int group, const QString &name)
{
    const int id = Sample::createProject(group, name);
    if (id <= 0)
        return nullptr;
    GOpenProject::open(id);
    if (!gGlobal->currentProject)
        return nullptr;
    return Sample::buildDiagram(Sample::Layout());
}

} // namespace DocProject
