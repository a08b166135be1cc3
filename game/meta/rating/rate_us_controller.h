#pragma once

#include <optional>

#include "framework/services/singleton.h"
#include "game/prelude.h"
#include "platform/store/store.h"

namespace game {

/// Asks the store for a review of the game, and falls back on the game's store page.
class RateUsController : public Singleton<RateUsController> {
public:
    /// The most times that the review is started.
    static constexpr int RateUsShowLimit = 3;

    /// The review succeeded, or the store page was opened.
    static bool HasRated();
    static void SetHasRated(bool value);
    /// How often the review was started.
    static int ShowCount();
    static void SetShowCount(int value);

    /// Does nothing for a player who has rated, or has been asked often enough.
    void RateAndReview();
    void DirectlyOpen();
    void OnRateUsCompleted() { SetHasRated(true); }

private:
    void OnReviewInfo(std::optional<platform::ReviewInfo> info);
    void OnReviewEnded(platform::ReviewResult result);
};

}  // namespace game
