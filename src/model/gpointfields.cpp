/*
 * Points a GPointFields at the members of a point's record, choosing the record type by the type()
 * code. The pointers alias the record: a write through them changes the point itself, and they
 * must not outlive it.
 */
#include "gpointfields.h"

#include "cspoint.h"

namespace {

template<typename Point>
void take(GPointFields &f, Point *p)
{
    f.channelName = &p->ChannelName;
    f.pointName = &p->PointName;
    f.provPoint = &p->ProvPoint;
}

} // namespace

GPointFields::GPointFields(CsPoint *point)
{
    if (!point)
        return;
    // Each code must match its cast; only 0 and 4 have factors.
    switch (point->type()) {
    case 0: {
        auto *p = static_cast<CsPointAiRecord *>(point);
        take(*this, p);
        factor = &p->EngFactor;
        offset = &p->EngOffset;
        break;
    }
    case 1:
        take(*this, static_cast<CsPointDiRecord *>(point));
        break;
    case 2:
        take(*this, static_cast<CsPointAoRecord *>(point));
        break;
    case 3:
        take(*this, static_cast<CsPointDoRecord *>(point));
        break;
    case 4: {
        auto *p = static_cast<CsPointAccRecord *>(point);
        take(*this, p);
        factor = &p->EngFactor;
        offset = &p->EngOffset;
        break;
    }
    default:
        break;
    }
}
