#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

/// Announces a bonus level. It shows from the moment it is mounted; its opener starts the run from `OnClosed`.
class BonusLevelPopupController : public framework::UiController<> {
public:
    static inline StaticEvent<> PopupClosed;

    static void Describe(Type<BonusLevelPopupController>& type);

    void Initialize() override;
    void Open() override {}
    void Close() override {}
    void Dispose() override {}

    /// Only the first call counts.
    void CloseWithAnimationAndUnmount();

private:
    Ref<SceneObject> contentRoot;
    Ref<Text> levelNameText;
    bool _closing = false;
};

}  // namespace game
