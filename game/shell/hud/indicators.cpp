/*
 * Keeps three readouts in step with the player's saved data while they are open. Opening one shows
 * the present value and subscribes to the matching change events; closing it hides the object and
 * drops the subscription. The handlers take nothing from an event: they read the current value
 * again, so one handler can serve several events.
 */
#include "game/shell/hud/indicators.h"

#include <algorithm>

#include "engine/ui/text/text.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/widgets/number_display.h"

namespace game {

void MoneyIndicatorController::Describe(Type<MoneyIndicatorController>& type) {
    type.Required("moneyIcon", &MoneyIndicatorController::moneyIcon)
        .Required("numberDisplay", &MoneyIndicatorController::numberDisplay);
}

void MoneyIndicatorController::Open() {
    numberDisplay->InitializeValue(PlayerData::PlayerMoney());
    // Dropping any earlier subscription first means that a second Open without a Close between
    // them does not register the handler twice.
    PlayerData::PlayerMoneyChanged.Unsubscribe(this);
    PlayerData::PlayerMoneyChanged.Subscribe(this, &MoneyIndicatorController::OnValueChanged);
    Object().SetActive(true);
}

void MoneyIndicatorController::Close() {
    PlayerData::PlayerMoneyChanged.Unsubscribe(this);
    Object().SetActive(false);
}

void MoneyIndicatorController::OnValueChanged() {
    numberDisplay->UpdateValue(PlayerData::PlayerMoney());
}

void SkipAdsIndicatorController::Describe(Type<SkipAdsIndicatorController>& type) {
    type.Required("numberDisplay", &SkipAdsIndicatorController::numberDisplay);
}

void SkipAdsIndicatorController::Open() {
    numberDisplay->InitializeValue(PlayerData::SkipAdsCount(), PlayerData::PermanentSkipAdEnabled());
    Unsubscribe();
    PlayerData::SkipAdsTicketAmountChanged.Subscribe(this, &SkipAdsIndicatorController::OnValueChanged);
    // The display depends on both the ticket count and the permanent flag, so a change to either
    // leads to the same handler, which passes both on again.
    PlayerData::PermanentSkipAdsStateChanged.Subscribe(this, &SkipAdsIndicatorController::OnValueChanged);
    Object().SetActive(true);
}

void SkipAdsIndicatorController::Close() {
    Object().SetActive(false);
    Unsubscribe();
}

void SkipAdsIndicatorController::OnValueChanged() {
    numberDisplay->UpdateValue(PlayerData::SkipAdsCount(), PlayerData::PermanentSkipAdEnabled());
}

void SkipAdsIndicatorController::Unsubscribe() {
    PlayerData::SkipAdsTicketAmountChanged.Unsubscribe(this);
    PlayerData::PermanentSkipAdsStateChanged.Unsubscribe(this);
}

void LevelIndicatorController::Describe(Type<LevelIndicatorController>& type) {
    type.Required("levelText", &LevelIndicatorController::levelText);
}

void LevelIndicatorController::Open() {
    Object().SetActive(true);
    // Changes made while the indicator was closed were not received, so the text is worked out
    // afresh on opening.
    UpdateLevelText();
    PlayerData::CompletedLevelCountChanged.Unsubscribe(this);
    PlayerData::CompletedLevelCountChanged.Subscribe(this, &LevelIndicatorController::UpdateLevelText);
}

void LevelIndicatorController::Close() {
    Object().SetActive(false);
    // Dispose only drops the subscription, so the indicator can be opened again after this.
    Dispose();
}

void LevelIndicatorController::Dispose() {
    PlayerData::CompletedLevelCountChanged.Unsubscribe(this);
}

void LevelIndicatorController::UpdateLevelText() {
    const auto& levels = SceneController::Instance()->Levels();
    // Only the number of tutorials is used, not their places in the list, so the label relies on
    // the tutorials coming before the other levels.
    const std::int64_t tutorials =
        std::count_if(levels.begin(), levels.end(), [](const auto& level) { return level.isTutorial; });
    const int completed = LevelBehaviour::LevelInPlay();
    // With 3 tutorials, a value of 2 gives "Tutorial", 3 gives "Lv. 1" and 7 gives "Lv. 5".
    levelText->SetText(completed < tutorials ? "Tutorial" : fmt::format("Lv. {0}", completed - tutorials + 1));
}

}  // namespace game
