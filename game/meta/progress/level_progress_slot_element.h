#pragma once

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// One level of the progress strip.
class LevelProgressSlotElement : public Component {
public:
    static void Describe(Type<LevelProgressSlotElement>& type);

    void SetEmpty();
    void SetInProgress();
    void SetFull();

private:
    void Show(bool fill, bool arrow);

    Ref<Image> fillImage;
    Ref<Image> arrowImage;  ///< Optional.
};

/// The end of the strip, which shows the reward that comes next.
class LevelProgressRewardSlotElement : public LevelProgressSlotElement {
public:
    static void Describe(Type<LevelProgressRewardSlotElement>& type);

    void SetRewardIcon(Asset<Sprite> sprite);
    /// Swells the icon twice.
    void ScaleUpDown(Action onComplete);
    /// Pulses the icon until the slot is disabled.
    void ScaleUpDownLoop();
    /// A copy of the icon under this slot, for the caller to destroy.
    Ref<Image> GetDuplicateImage() const;

private:
    void OnDisable() override { StopPulse(); }
    void StopPulse();

    Ref<Image> rewardIcon;

    Tween _scaleTween;
};

}  // namespace game
