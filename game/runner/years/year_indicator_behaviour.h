#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

/// Keeps a text showing the player's years.
class YearIndicatorBehaviour : public Component {
public:
    static void Describe(Type<YearIndicatorBehaviour>& type);

private:
    void OnStart() override;
    void UpdateText();

    Ref<Text> yearText;
};

}  // namespace game
