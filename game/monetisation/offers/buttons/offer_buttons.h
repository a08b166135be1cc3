#pragma once

#include "game/monetisation/offers/buttons/in_level_offer_button_element.h"

namespace engine {
class Image;
}

namespace game {

/// Offers a second gun from the start of the run, until there is one.
class DoubleGunButtonElement : public InLevelOfferButtonElement {
    void OnCreate() override;
    bool Applies() const override;
    void OnLevelStarted() override { Open(); }
    void OnLevelCompleted(bool isSuccess, LevelBehaviour::LevelCompletionTypes completionType) override;
    void OnRewardedResolved(bool isSuccess) override;
    void OnSecondGunGained();

    bool _doubleShootActivated = false;
};

/// Offers a third gun while the runner has two.
class TripleGunButtonElement : public InLevelOfferButtonElement {
    void OnCreate() override;
    bool Applies() const override;
    void OnLevelStarted() override { _levelStarted = true; }
    void OnLevelCompleted(bool isSuccess, LevelBehaviour::LevelCompletionTypes completionType) override;
    void OnRewardedResolved(bool isSuccess) override;

    bool _levelStarted = false;
    bool _tripleGunActivated = false;
};

/// Offers the newest pet that the player has reached, unless it is owned.
class PetOfferButtonElement : public InLevelOfferButtonElement {
public:
    /// The pet has been unlocked by then.
    static inline StaticEvent<> OfferButtonPetActivated;

    static void Describe(Type<PetOfferButtonElement>& type);

    void Open() override;

private:
    bool Applies() const override;
    void OnLevelStarted() override { Open(); }
    void OnLevelCompleted(bool, LevelBehaviour::LevelCompletionTypes) override { Close(); }
    void OnRewardedResolved(bool isSuccess) override;

    Ref<Image> icon;
};

}  // namespace game
