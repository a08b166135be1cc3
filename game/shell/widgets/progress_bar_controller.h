#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

/// The health bar over things that can be damaged ("widgets/health_bar"). While open, its fill eases to the progress.
class ProgressBarController : public framework::UiController<> {
public:
    static void Describe(Type<ProgressBarController>& type);

    void Initialize() override { _progress = 0; }
    void Open() override;
    void Close() override;
    void Dispose() override {}

    /// From 0 to 1.
    float Progress() const { return _progress; }
    void UpdateProgressValue(float progress) { _progress = progress; }
    void UpdateColor(Color color);

private:
    void OnPhysicsStep() override;
    void Fill(float progress);

    Ref<SceneObject> content;
    Ref<Image> fillImage;

    float _progress = 0;
    bool _isActivate = false;
};

}  // namespace game
