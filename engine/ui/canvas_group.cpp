/*
 * Answers for an object by walking from it up to the root and combining the groups met on the way.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/describe.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float product = 1;
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        // Each alpha is clamped before it multiplies, so a group at 3 counts as 1 and cannot make
        // up for a faded one; two at 0.5 give 0.25.
        if (const Ref<CanvasGroup> group = step->Get<CanvasGroup>()) product *= Clamp01(group->alpha);
    }
    return product;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        const Ref<CanvasGroup> group = step->Get<CanvasGroup>();
        // One such group is enough: a group further down cannot switch interaction back on.
        if (group && !group->interactable) return false;
    }
    return true;
}

}  // namespace engine
