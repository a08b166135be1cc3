#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

/// The face of a placeholder ad of any format.
class AdScreen : public engine::Component {
public:
    static void Describe(engine::Type<AdScreen>& type);

    /// Shows how much of a full-screen ad has been watched.
    void ShowProgress(float watchedSeconds);

    engine::Event<> Clicked;
    engine::Event<> CloseRequested;

    float duration = 0;  ///< Real seconds that a full-screen ad runs.
    float height = 0;    ///< Canvas units that a banner covers.
    engine::Ref<engine::Image> background;

private:
    void Click() { Clicked.Raise(); }
    void Close() { CloseRequested.Raise(); }

    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;
};

}  // namespace platform
