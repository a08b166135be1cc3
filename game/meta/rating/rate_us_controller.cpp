/*
 * Runs the store's review flow and remembers its outcome in saved values. RateAndReview asks for
 * the review info, OnReviewInfo launches the review with it, and OnReviewEnded records success.
 * Missing info or an error leads to the store page instead.
 */
#include "game/meta/rating/rate_us_controller.h"

#include "framework/saved/saved.h"

namespace game {

namespace {

// These keys name saved values, so renaming one loses what players have stored under it.
constexpr const char* HasRatedKey = "HasRated";
constexpr const char* ShowCountKey = "ShowCount";

}  // namespace

bool RateUsController::HasRated() {
    return Saved::Read(HasRatedKey, false);
}

void RateUsController::SetHasRated(bool value) {
    Saved::Write(HasRatedKey, value);
}

int RateUsController::ShowCount() {
    return Saved::ReadCount(ShowCountKey);
}

void RateUsController::SetShowCount(int value) {
    Saved::Write(ShowCountKey, value);
}

void RateUsController::RateAndReview() {
    // With a limit of 3, counts 0, 1 and 2 still start a review, and the fourth call returns here.
    if (HasRated() || ShowCount() >= RateUsShowLimit) return;
    Service<platform::ReviewFlow>().RequestReviewInfo({this, &RateUsController::OnReviewInfo});
    // Counted at the request, so an attempt that ends without review info uses up one too.
    SetShowCount(ShowCount() + 1);
}

void RateUsController::OnReviewInfo(std::optional<platform::ReviewInfo> info) {
    if (!info) return DirectlyOpen();
    Service<platform::ReviewFlow>().Launch(std::move(info), {this, &RateUsController::OnReviewEnded});
}

void RateUsController::OnReviewEnded(platform::ReviewResult result) {
    // DirectlyOpen sets the rated flag itself. A result that is neither error nor success leaves
    // the flag alone, and the player can be asked again.
    if (result == platform::ReviewResult::Error) DirectlyOpen();
    if (result == platform::ReviewResult::Success) SetHasRated(true);
}

void RateUsController::DirectlyOpen() {
    Service<platform::Browser>().OpenAddress(Service<platform::Store>().PageAddress());
    // Opening the page counts as rated, whatever the player does there.
    SetHasRated(true);
}

}  // namespace game
