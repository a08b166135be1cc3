/*
 * Sells one upgrade through a HUD button. The controller copies the upgrade's level and price and
 * the player's funds into the model, and a change to a model value makes the view redraw itself. A
 * tap goes back to PurchaseUpgradeWithFunds, which takes the money and raises the level; the
 * resulting events update the model again. Initialize must come before Open, because it looks up
 * the upgrade.
 */
#include "game/merge/upgrades/upgrade_element_controller.h"

#include "engine/core/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/merge/upgrades/basic_upgrade.h"
#include "game/merge/upgrades/upgrade_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/widgets/button_element_controller.h"

namespace game {

namespace {

// A blank format shows the plain value: "Lv {0}" with 3 gives "Lv 3", and a blank one gives "3".
// The format is only known at run time, so fmt throws on a malformed one instead of failing the
// build.
template <class T>
std::string Formatted(const std::string& format, const T& value) {
    return fmt::format(fmt::runtime(Trim(format).empty() ? "{0}" : format), value);
}

}  // namespace

void UpgradeElementController::Describe(Type<UpgradeElementController>& type) {
    type.Base<UiController>().Required("id", &UpgradeElementController::id);
}

void UpgradeElementController::Initialize() {
    _upgrade = UpgradeController::Instance()->Get(id);
    UiController::Initialize();
}

void UpgradeElementController::Open() {
    // An open view that is still animating may have a close waiting, so the call goes on and lets
    // the view queue the opening instead.
    if (IsOpen() && !View().Animating()) return;
    // The model is filled before the view opens, since it was not kept up to date while closed.
    Model().Name.SetValue(_upgrade->Title());
    Model().Thumbnail.SetValue(_upgrade->Thumbnail());
    UpgradeOnLevelChanged();
    CheckForAffordability();

    // Open can run twice without a Close between, as when the view is animating. Dropping the old
    // subscriptions first keeps the handlers from being registered twice.
    Unsubscribe();
    _upgrade->LevelChanged.Subscribe(this, &UpgradeElementController::UpgradeOnLevelChanged);
    _upgrade->PriceChanged.Subscribe(this, &UpgradeElementController::CheckForAffordability);
    PlayerData::PlayerMoneyChanged.Subscribe(this, &UpgradeElementController::CheckForAffordability);
    UiController::Open();
}

void UpgradeElementController::Close() {
    UiController::Close();
    Unsubscribe();
}

void UpgradeElementController::Dispose() {
    UiController::Dispose();
    Unsubscribe();
}

int UpgradeElementController::CurrentFunds() {
    return PlayerData::PlayerMoney();
}

void UpgradeElementController::PurchaseUpgradeWithFunds() {
    // The limit can be reached without a purchase here, as when the last slot is opened some other
    // way, so the model is brought up to date instead of selling.
    if (_upgrade->IsMaxLevel()) return UpgradeOnLevelChanged();
    if (CurrentFunds() < _upgrade->Price()) return;
    // The price has to be taken before SetLevel, which replaces it with that of the following
    // level.
    PlayerData::AddMoney(-_upgrade->Price());
    _upgrade->SetLevel(_upgrade->Level() + 1);
}

void UpgradeElementController::UpgradeOnLevelChanged() {
    Model().Level.SetValue(_upgrade->Level());
    Model().IsMaxed.SetValue(_upgrade->IsMaxLevel());
}

void UpgradeElementController::CheckForAffordability() {
    Model().Price.SetValue(_upgrade->Price());
    // Funds equal to the price are enough.
    Model().CanAfford.SetValue(CurrentFunds() >= _upgrade->Price());
}

void UpgradeElementController::Unsubscribe() {
    PlayerData::PlayerMoneyChanged.Unsubscribe(this);
    // Without a successful Initialize there is no upgrade to leave, but the money event is still
    // unsubscribed from.
    if (!_upgrade) return;
    _upgrade->LevelChanged.Unsubscribe(this);
    _upgrade->PriceChanged.Unsubscribe(this);
}

void UpgradeElementView::Describe(Type<UpgradeElementView>& type) {
    using View = UpgradeElementView;
    type.Base<PopupView>()
        .Required("imgThumbnail", &View::imgThumbnail)
        .Required("tvTitle", &View::tvTitle)
        .Required("tvLevel", &View::tvLevel)
        .Required("tvPrice", &View::tvPrice)
        .Field("titleFormat", &View::titleFormat)
        .Field("levelFormat", &View::levelFormat)
        .Field("priceFormat", &View::priceFormat)
        .Field("maxLevelText", &View::maxLevelText)
        .Field("maxLevelButtonText", &View::maxLevelButtonText)
        .Field("affordablePriceColor", &View::affordablePriceColor)
        .Field("unaffordablePriceColor", &View::unaffordablePriceColor)
        .Required("btnBuy", &View::btnBuy);
}

void UpgradeElementView::Initialize() {
    PopupView::Initialize();
    btnBuy->Initialize();
    btnBuy->tapOnly = true;
}

void UpgradeElementView::Open() {
    if (Animating()) {
        DoAfterAnimation = {this, &UpgradeElementView::Open};
        return;
    }
    PopupView::Open();
    btnBuy->Open();
}

void UpgradeElementView::Close() {
    if (Animating()) {
        DoAfterAnimation = {this, &UpgradeElementView::Close};
        return;
    }
    // The button closes before the panel around it, the reverse of Open.
    btnBuy->Close();
    PopupView::Close();
}

void UpgradeElementView::Dispose() {
    btnBuy->Dispose();
    PopupView::Dispose();
}

void UpgradeElementView::ToggleBuyButtonInteractibility(bool isInteractable) {
    // Switching off always goes through; switching on is dropped when the model says the money is
    // short.
    if (isInteractable && !Model().CanAfford.Value()) return;
    btnBuy->SetInteractable(isInteractable);
}

// Any of the six subjects redraws the whole view. A subject added here must also be removed in
// Unbind, which finds the subscriptions by this view's pointer.
void UpgradeElementView::Bind() {
    btnBuy->OnClicked = {&Controller(), &UpgradeElementController::PurchaseUpgradeWithFunds};
    const auto refresh = [this] { Refresh(); };
    UpgradeElementModel& model = Model();
    model.Name.Subscribe(this, refresh);
    model.Level.Subscribe(this, refresh);
    model.Price.Subscribe(this, refresh);
    model.IsMaxed.Subscribe(this, refresh);
    model.CanAfford.Subscribe(this, refresh);
    model.Thumbnail.Subscribe(this, refresh);
}

void UpgradeElementView::Unbind() {
    UpgradeElementModel& model = Model();
    model.Name.Unsubscribe(this);
    model.Level.Unsubscribe(this);
    model.Price.Unsubscribe(this);
    model.IsMaxed.Unsubscribe(this);
    model.CanAfford.Unsubscribe(this);
    model.Thumbnail.Unsubscribe(this);
    btnBuy->OnClicked = {};
}

void UpgradeElementView::Refresh() {
    const UpgradeElementModel& model = Model();
    const bool maxed = model.IsMaxed.Value();
    const bool affordable = model.CanAfford.Value();
    imgThumbnail->sprite = model.Thumbnail.Value();
    tvTitle->SetText(Formatted(titleFormat, model.Name.Value()));
    tvLevel->SetText(maxed ? maxLevelText : Formatted(levelFormat, model.Level.Value()));
    // Only the colour is set on tvPrice; the price text goes through the button's own model below.
    tvPrice->color = affordable ? affordablePriceColor : unaffordablePriceColor;
    // The text for the highest level is shown as it stands, without a placeholder being filled in.
    btnBuy->Model().Text.SetValue(maxed ? maxLevelButtonText : Formatted(priceFormat, model.Price.Value()));
    btnBuy->SetInteractable(affordable && !maxed);
}

}  // namespace game
