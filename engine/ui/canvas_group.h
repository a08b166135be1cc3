#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades or switches off everything on its object and below. A group that has faded out lets the pointer through.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// The product of the groups on `object` and above it.
    static float AlphaOf(const SceneObject& object);
    /// False when a group on `object` or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float alpha = 1;
    bool interactable = true;    ///< When false, its controls still stop the pointer but do not react.
    bool blocksRaycasts = true;  ///< When false, the pointer passes through.
};

/// Anything fainter than this counts as not there.
inline constexpr float FaintestAlpha = 0.004f;

}  // namespace engine
