#pragma once

// The projects the documentation tests document: a new project of a group,
// opened, with the diagram of the default sample layout, its pool points
// assigned to channels and the registers of its IEDs named.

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

// Every register of every IED and meter on the rack named, so that all
// their point lists print.
template<typename Point>
void nameRegisters(const QList<CsPoint *> &points, const QString &prefix)
{
    for (int i = 0; i < points.size(); ++i) {
        auto *point = static_cast<Point *>(points.at(i));
        point->ChannelName = prefix + QString::number(i + 1);
        point->IedRegNum = 100 + i;
    }
}

inline void nameIedPoints(GRtuDevice *rtu)
{
    for (GIedDevice *ied : std::as_const(rtu->ieds)) {
        if (!ied)
            continue;
        CsIedDeviceRecord *record = ied->getRecord();
        nameRegisters<CsPointAiRecord>(record->aiPoints, QStringLiteral("Measurement "));
        nameRegisters<CsPointDiRecord>(record->diPoints, QStringLiteral("Status "));
        nameRegisters<CsPointDoRecord>(record->doPoints, QStringLiteral("Command "));
        nameRegisters<CsPointAccRecord>(record->accPoints, QStringLiteral("Counter "));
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
