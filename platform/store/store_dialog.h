#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace platform {

/// A question from the store, over everything else, that the player confirms or cancels.
class StoreDialog : public engine::Component {
public:
    static void Describe(engine::Type<StoreDialog>& type);

    /// `answered` gets true for a confirmation, once the dialog has gone.
    static engine::Ref<StoreDialog> Open(std::string_view address, engine::Callback<bool> answered);
    void SetSubject(const std::string& text);

private:
    void Confirm() { Answer(true); }
    void Cancel() { Answer(false); }
    void Answer(bool confirmed);

    engine::Ref<engine::Text> subject;
    engine::Callback<bool> _answered;
};

/// One of a row of stars. Picking it lights it and those before it.
class RatingStar : public engine::Component {
public:
    static void Describe(engine::Type<RatingStar>& type);

private:
    void Pick();

    engine::Ref<engine::SceneObject> lit;
};

}  // namespace platform
