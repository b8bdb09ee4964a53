#pragma once

#include <QString>

class CsPoint;

// The fields that the rack and its cards move between slots, of a project
// point of any kind (AI, DI, AO, DO, ACC). factor and offset are null for the
// kinds without engineering factors; every pointer is null for a point of
// another kind (a model point, a setup row).
struct GPointFields
{
    QString *channelName = nullptr;
    QString *pointName = nullptr;
    QString *provPoint = nullptr;
    double *factor = nullptr;
    double *offset = nullptr;

    explicit GPointFields(CsPoint *point);
    bool isValid() const { return channelName != nullptr; }
};
