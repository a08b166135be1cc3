#pragma once

#include "game/merge/pieces/merge_item_behaviour.h"

namespace game {

/// A box that hides a piece until it is tapped.
class MysteryMergeItemBehaviour : public MergeItemBehaviour {
public:
    /// The box has finished opening.
    static inline StaticEvent<MysteryMergeItemBehaviour&> Revealed;

    static void Describe(Type<MysteryMergeItemBehaviour>& type);

    void Init(int level) override { HiddenLevel = level; }

    int HiddenLevel = 0;  ///< Not saved: it is drawn anew whenever the box is placed.

private:
    void OnEnable() override { _isInteractable = true; }
    void OnFrame() override;

    LayerMask mergeItemLayerMask;

    bool _isInteractable = false;
};

}  // namespace game
