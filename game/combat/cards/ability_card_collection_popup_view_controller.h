#pragma once

#include <vector>

#include "framework/ui/popup_view.h"
#include "framework/ui/ui_controller.h"
#include "game/combat/abilities/weapon_ability_data.h"

namespace game {

class AbilityCardCollectionElementView;
class AbilityCardCollectionPopupView;

struct AbilityCardCollectionPopupViewModel {
    std::vector<Asset<WeaponAbilityData>> AbilityDataList;
};

/// The abilities as cards that sell lasting upgrades. It unmounts itself when it has closed.
class AbilityCardCollectionPopupViewController
    : public framework::UiController<AbilityCardCollectionPopupView, AbilityCardCollectionPopupViewModel> {
public:
    /// Mounts one with every ability of the registry, opens it, and then hands it to `shown`.
    static void Show(Callback<AbilityCardCollectionPopupViewController&> shown = {});
};

class AbilityCardCollectionPopupView : public PopupView<AbilityCardCollectionPopupViewController> {
public:
    /// True when it starts to open, false when it starts to close or is unmounted while open.
    static inline StaticEvent<bool> AbilityCardCollectionPopupActiveChanged;

    static void Describe(Type<AbilityCardCollectionPopupView>& type);

    void Open() override;
    void Close() override;
    void Dispose() override;

private:
    void Bind() override;
    void Unbind() override {}
    void Announce(bool isActive);

    Template<AbilityCardCollectionElementView> cardElementPrefab;
    Ref<SceneObject> container;

    std::vector<Ref<AbilityCardCollectionElementView>> _cardElements;
    bool _isActive = false;
};

}  // namespace game
