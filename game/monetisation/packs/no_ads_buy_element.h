#pragma once

#include "game/prelude.h"

namespace game {

/// The button of the merge screen that offers to remove ads for good.
class NoAdsBuyElement : public Component {
public:
    static void Describe(Type<NoAdsBuyElement>& type);

    /// It stays hidden while no-ads is active, and until the player has met the ads between levels.
    void ToggleActive(bool isActive);
    void OnButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> container;
};

}  // namespace game
