/*
 * Gives a piece its look by level: `Init` picks the model, has `UpdateStatus` colour and label it,
 * and scales it up from nothing. `Dispose` runs the scale back down and destroys the object when
 * that tween completes. The pointer tests at the end are for derived pieces, which poll them from
 * their own frames.
 */
#include "game/merge/pieces/merge_item_behaviour.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/merge/pieces/object_drag.h"
#include "game/merge/pieces/pointer_picking.h"

namespace game {

void MergeItemBehaviour::Describe(Type<MergeItemBehaviour>& type) {
    type.Field("levelColors", &MergeItemBehaviour::levelColors)
        .Field("lvlText", &MergeItemBehaviour::lvlText)
        .Field("levelBg", &MergeItemBehaviour::levelBg)
        .Field("mergeObjects", &MergeItemBehaviour::mergeObjects);
}

void MergeItemBehaviour::Init(int level) {
    // Levels count from 1 and models from 0: with 8 models, level 12 becomes 8 and index 7 is
    // shown. There must be at least one model, as `std::clamp` needs a lower bound that is not
    // above the upper.
    _itemLevel = std::clamp(level, 1, MaxLevel());
    for (int index = 0; index < MaxLevel(); ++index) mergeObjects[index]->SetActive(index == _itemLevel - 1);
    UpdateStatus();
    PopIn();
}

void MergeItemBehaviour::UpdateStatus() {
    // The image keeps its own alpha. `levelColors` needs an entry for each level, because `at`
    // throws past the end.
    levelBg->color = levelColors.at(_itemLevel - 1).WithAlpha(levelBg->color.a);
    lvlText->SetText(fmt::format("Lv.{}", _itemLevel));
}

void MergeItemBehaviour::PopIn() {
    Object().SetLocalScale(0);
    tween::Scale(Object(), 1, ScaleTime).Ease(Ease::OutBack);
}

void MergeItemBehaviour::Dispose() {
    for (const auto& collider : Object().GetAll<Collider>()) collider->SetEnabled(false);
    if (const auto drag = Object().Get<ObjectDrag>()) drag->SetEnabled(false);
    // Ends a pop-in that is still running, which would otherwise work against the shrink on the
    // same scale.
    tween::Kill(Object());
    tween::Scale(Object(), 0, ScaleTime).Ease(Ease::Linear).OnComplete(this, [this] { Object().Destroy(); });
}

bool MergeItemBehaviour::WasTapped(LayerMask layers) const {
    return Input::PointerDown() && IsUnderPointer(layers);
}

bool MergeItemBehaviour::IsUnderPointer(LayerMask layers) const {
    return FirstHitIs(Object(), MainCameraPointerRay(), layers);
}

}  // namespace game
