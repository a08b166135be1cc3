#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

ENGINE_ENUM(SmallContentAnimationType, Fade, Scale);

/// A piece of a screen that is revealed on cue. It is hidden again whenever it is disabled.
class SmallContentElement : public Component {
public:
    static void Describe(Type<SmallContentElement>& type);

    /// Hides it.
    virtual void Initialize();
    virtual void Open(float delay = 0);
    /// Runs after every later reveal, in place of any earlier callback.
    void OnOpened(Action callback) { onOpened = std::move(callback); }

protected:
    virtual void Opened() { onOpened(); }

private:
    void OnDisable() override;
    void CheckTarget() const;

    Ref<SceneObject> content;      ///< What `Scale` scales.
    Ref<CanvasGroup> canvasGroup;  ///< What `Fade` fades.
    SmallContentAnimationType animationType = SmallContentAnimationType::Fade;
    Action onOpened;
};

class HappyEmojiElement : public SmallContentElement {};

class RewardElement : public SmallContentElement {};

/// Shows a random phrase each time it is enabled.
class VictoryFeedbackElement : public SmallContentElement {
public:
    static void Describe(Type<VictoryFeedbackElement>& type);

private:
    void OnEnable() override;

    std::vector<std::string> feedbackList;
    Ref<Text> text;
};

}  // namespace game
