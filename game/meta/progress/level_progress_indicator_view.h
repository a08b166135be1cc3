#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class LevelProgressRewardSlotElement;
class LevelProgressSlotElement;

/// The strip of ten levels above the merge area. Halfway it hands out a mystery box; at its end it announces the
/// bonus level.
class LevelProgressIndicatorView : public Component {
public:
    /// The box has left the screen, and is due on the merge grid.
    static inline StaticEvent<> BoxAnimationEnded;

    static void Describe(Type<LevelProgressIndicatorView>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void OnLevelInitialized();
    void PlayBoxAnimation();
    void PresentBox();

    Ref<SceneObject> container;
    std::vector<Ref<LevelProgressSlotElement>> slots;
    Ref<LevelProgressRewardSlotElement> reward;
    Asset<Sprite> bonusLevelIcon;
    Asset<Sprite> lootBoxIcon;

    bool _completedAtLeastOneLevel = false;  ///< Offers come only after one.
};

}  // namespace game
