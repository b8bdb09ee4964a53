#pragma once

#include "gdiagramservices.h"

#include <QString>

// What a model of the component library offers the diagram when it is
// dropped on a project window: the category ("1" to "8") and connection type
// of its device type, and its record. The library's tiles implement it; the
// diagram finds it on the library's current item and never needs to know the
// tile class itself.
class GModelSource
{
public:
    virtual ~GModelSource() = default;

    virtual QString modelCategory() const = 0;
    virtual QString modelConnectionType() const = 0;
    // Names the model's record of the category's kind; no record at all for a
    // model whose device type is unknown.
    virtual GModelContent modelContent() const = 0;
};
