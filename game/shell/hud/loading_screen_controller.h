#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

/// The title screen that covers start-up. Its bar creeps on while it is open; closing fills the bar and then fades,
/// once the display is ready for play.
class LoadingScreenController : public framework::UiController<> {
public:
    static void Describe(Type<LoadingScreenController>& type);

    void Initialize() override { Object().SetActive(false); }
    void Open() override;
    void Close() override;
    void Dispose() override;

    Action Closing;  ///< When the bar is full and the fade starts.
    Action Closed;
    bool IsOpen = false;  ///< Until the fade has ended.

private:
    /// A software renderer readies itself over the first frames: a few seconds on a machine's first start. The bar
    /// waits for it rather than leave the first screen stuttering.
    Routine CloseWhenReadyForPlay();
    void FillBar();
    void FadeOut();

    RoutineHandle _closing;

    Ref<CanvasGroup> graphics;  ///< All that fades. Once it has, it lets the pointer through.
    Ref<Image> fillBar;
};

}  // namespace game
