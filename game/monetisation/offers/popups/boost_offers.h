#pragma once

// The popups that offer a boost between levels.

#include "game/monetisation/offers/offer_type.h"
#include "game/monetisation/offers/popups/boost_offer_popup.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FillBoardOfferPopupView;
class LootIncomeIncreaseOfferPopupView;
class MultipleGunOfferPopupView;
class PetOfferPopupView;

struct FillBoardOfferPopupModel {
    int GearLevel = 1;
};

/// Fills every empty slot of the merge grid.
class FillBoardOfferPopupController : public BoostOfferController<FillBoardOfferPopupView, FillBoardOfferPopupModel> {
    void Grant() override;
};

class FillBoardOfferPopupView : public LinkedView<FillBoardOfferPopupController, BoostOfferView> {
public:
    static void Describe(Type<FillBoardOfferPopupView>& type);

private:
    void Bind() override;

    Ref<Text> headerTitle;
    Ref<Text> headerText;
    Ref<Image> offerImage;
    std::vector<Asset<Sprite>> offerIcons;  ///< From level 1 on.
};

class DoubleSidedMagazineOfferPopupView : public BoostOfferView {};

/// Makes magazines double-sided for good. It stays open when the ad is not watched out.
class DoubleSidedMagazineOfferPopupController : public BoostOfferController<DoubleSidedMagazineOfferPopupView> {
public:
    void OnAdResolved(bool isAdSuccess) override;

private:
    void Grant() override;
};

struct LootIncomeIncreaseOfferPopupModel {
    float IncomeMultiplier = 1;
};

/// Makes money pickups worth more for good.
class LootIncomeIncreaseOfferPopupController
    : public BoostOfferController<LootIncomeIncreaseOfferPopupView, LootIncomeIncreaseOfferPopupModel> {
    void Grant() override;
};

class LootIncomeIncreaseOfferPopupView : public LinkedView<LootIncomeIncreaseOfferPopupController, BoostOfferView> {
public:
    static void Describe(Type<LootIncomeIncreaseOfferPopupView>& type);

private:
    void Bind() override;

    Ref<Text> incomeBonusText;
};

class SkillGateOfferPopupView : public BoostOfferView {};

/// Upgrades the skill gates of the coming run.
class SkillGateOfferPopupController : public BoostOfferController<SkillGateOfferPopupView> {
    void Grant() override;
};

struct MultipleGunOfferPopupModel {
    GunOfferTypes GunOfferType = GunOfferTypes::DoubleGun;
};

/// Gives the coming run a second gun, or a second and a third.
class MultipleGunOfferPopupController
    : public BoostOfferController<MultipleGunOfferPopupView, MultipleGunOfferPopupModel> {
public:
    void Open() override;
    bool IsTriple() const { return Model().GunOfferType == GunOfferTypes::TripleGun; }

private:
    void Grant() override;
};

class MultipleGunOfferPopupView : public LinkedView<MultipleGunOfferPopupController, BoostOfferView> {
public:
    static void Describe(Type<MultipleGunOfferPopupView>& type);

private:
    void Bind() override;

    Ref<Text> headerTitle;
    Ref<Text> headerText;
    Ref<Image> offerImage;
};

/// Unlocks the newest pet that the player has reached. Without one to unlock, it goes as soon as it is opened.
class PetOfferPopupController : public BoostOfferController<PetOfferPopupView> {
public:
    static inline StaticEvent<> PetActivated;

private:
    void Grant() override;
};

class PetOfferPopupView : public BoostOfferView {
public:
    static void Describe(Type<PetOfferPopupView>& type);

    void Open() override;

private:
    Ref<Image> icon;
};

}  // namespace game
