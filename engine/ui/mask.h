#pragma once

#include "engine/assets/describe.h"

namespace engine {

/// What lies below its object shows only inside the object's graphic or, if it has none, its rectangle.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type) { type.Field("showGraphic", &Mask::showGraphic); }

    bool showGraphic = true;  ///< When false the graphic only gives the shape.
};

}  // namespace engine
