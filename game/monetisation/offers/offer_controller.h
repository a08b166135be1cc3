#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/services/singleton.h"
#include "game/monetisation/offers/offer_type.h"
#include "game/prelude.h"

namespace game {

struct LevelOfferList {
    static void Describe(Type<LevelOfferList>& type);

    std::vector<OfferType> Offers;  ///< In the order they are shown.
};

/// Shows the offers of a level one after the other, when it has been set up. The first level of a session has none.
class OfferController : public Singleton<OfferController> {
public:
    static inline StaticEvent<> AllOffersEnded;

    static void Describe(Type<OfferController>& type);

    /// Nothing below the table's first level. Past its last, the table repeats.
    std::optional<std::vector<OfferType>> GetOffersToShow(int playerLevel) const;
    /// Replaces a sequence that is still running.
    void ShowPopups(std::vector<OfferType> offers);

    // Each opens its popup if the offer applies, and says whether it did. Only then does `onClosed` run.

    bool OfferPet(Action onClosed) const;
    bool OfferDoubleShoot(Action onClosed) const;
    bool OfferTripleShoot(Action onClosed) const;
    bool OfferFillBoard(Action onClosed) const;
    bool OfferSkillGate(Action onClosed) const;
    bool OfferDoubleSidedMagazine(Action onClosed) const;
    bool OfferLootIncomeIncrease(Action onClosed) const;
    bool OfferRateUs(Action onClosed) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLevelInitialized();

    Routine ShowInTurn(std::vector<OfferType> offers);
    bool Offer(OfferType offer, Action onClosed) const;
    bool OfferBoost(OfferType offer, Action onClosed) const;

    std::map<int, LevelOfferList> Level_Offers;  ///< By completed levels.
    std::vector<OfferType> rewardedOffers;
    std::vector<OfferType> iapOffers;

    bool _hasCompletedAtLeastOneLevelThisSession = false;
    bool _runHasStarted = false;  ///< Since the sequence began.
    RoutineHandle _sequence;
};

}  // namespace game
