#pragma once

#include "engine/tween/ease.h"
#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

/// Covers the screen between levels, on real time. A fade that is interrupted is completed, so its callback still runs.
class CrossfadeController : public Singleton<CrossfadeController> {
public:
    static void Describe(Type<CrossfadeController>& type);

    /// Covers the screen.
    void FadeIn(Action completeCallback = {});
    void FadeOut(Action completeCallback = {});

private:
    void OnCreate() override;

    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;  ///< From fully covered.
    Ease fadeInEaseType = Ease::Linear;
    Ease fadeOutEaseType = Ease::Linear;
    Ref<Image> _image;

    bool _isFading = false;  ///< From `FadeIn` until a `FadeOut` has completed.
};

}  // namespace game
