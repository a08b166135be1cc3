#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What lies below its object shows only inside the object's graphic or, if it has none, its rectangle.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    bool showGraphic = true;  ///< When false the graphic only gives the shape.
};

}  // namespace engine
