#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

/// A speech bubble over a target ("widgets/text_bubble").
class TextBubbleIndicatorBehaviour : public Component {
public:
    static void Describe(Type<TextBubbleIndicatorBehaviour>& type);

    void Toggle(bool toggle) { container->SetActive(toggle); }
    /// With `animate` the bubble wobbles.
    void UpdateText(std::string txt, bool animate);

private:
    Ref<SceneObject> container;
    Ref<Text> text;
};

}  // namespace game
