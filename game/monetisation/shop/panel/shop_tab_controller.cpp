/*
 * Switches between the shop's tabs and animates their look. A tab raises its own type when
 * clicked; the controller then restyles the whole row, tints the divider and raises ShopTabChanged
 * for the view. Initialize has to come first, since it records each tab's resting size and
 * subscribes to its clicks. The default tab goes through the same path as a click.
 */
#include "game/monetisation/shop/panel/shop_tab_controller.h"

#include "engine/ui/ui.h"
#include "framework/services/coroutine_controller.h"

namespace game {

namespace {

constexpr float ChangeTime = 0.2f;
constexpr float ActiveHeightIncrease = 20;
constexpr float ActiveFontSizeIncrease = 10;

}  // namespace

void ShopTabElement::Describe(Type<ShopTabElement>& type) {
    type.Required("tabText", &ShopTabElement::tabText)
        .Required("tabType", &ShopTabElement::tabType)
        .Field("tabBG", &ShopTabElement::tabBG, ".")
        .Field("rect", &ShopTabElement::rect, ".")
        .Required("activeColor", &ShopTabElement::activeColor)
        .Required("inactiveColor", &ShopTabElement::inactiveColor)
        .Action("OnTabClicked", &ShopTabElement::OnTabClicked);
}

void ShopTabElement::Initialize() {
    tabBG->color = inactiveColor;
    // Both sizes must be recorded before the first change of look. They start at 0, so an active
    // tab would otherwise shrink to a height of 20.
    _rectInitialHeight = rect->Height();
    _tabTextInitialFontSizeMax = tabText->FontSize();
}

void ShopTabElement::SetTabActive() {
    // The target is built from the resting size, not the current one, so repeated choices never
    // add up: a tab 100 high always goes to 120.
    ChangeLook(activeColor, _rectInitialHeight + ActiveHeightIncrease,
               _tabTextInitialFontSizeMax + ActiveFontSizeIncrease);
}

void ShopTabElement::SetTabInactive() {
    ChangeLook(inactiveColor, _rectInitialHeight, _tabTextInitialFontSizeMax);
}

void ShopTabElement::ChangeLook(Color color, float height, float fontSize) {
    tween::Kill(tabBG);
    tween::Tint(tabBG, color, ChangeTime);
    // The height tween is registered on this element and the tint on the background, so each is
    // stopped by its own target before a new one starts.
    tween::Kill(this);
    // Starting from the current height lets a tab that is interrupted halfway turn back without a
    // jump.
    tween::Value(this, rect->Height(), height, ChangeTime, [this](float value) { rect->SetHeight(value); });
    ChangeFontSize(fontSize);
}

void ShopTabElement::ChangeFontSize(float size) {
    tween::Kill(tabText);
    tween::FontSize(tabText, size, ChangeTime);
}

void ShopTabController::Describe(Type<ShopTabController>& type) {
    type.Required("tabs", &ShopTabController::tabs)
        .Field("defaultTabType", &ShopTabController::defaultTabType)
        .Required("tabDivider", &ShopTabController::tabDivider);
}

void ShopTabController::Initialize() {
    for (const auto& [type, tab] : tabs) {
        tab->Initialize();
        tab->ShopTabClicked.Subscribe(this, &ShopTabController::OnShopTabClicked);
    }
    CoroutineController::DoAfterFrame({this, [this] { OnShopTabClicked(defaultTabType); }});
}

void ShopTabController::Dispose() {
    for (const auto& [type, tab] : tabs) tab->Dispose();
}

void ShopTabController::OnShopTabClicked(ShopTabType type) {
    // Ignores a click on the tab that is already open, so its content does not scroll back to the
    // top.
    if (type == _currentTabType) return;
    for (const auto& [tabType, tab] : tabs) {
        if (tabType != type) {
            tab->SetTabInactive();
            continue;
        }
        tab->SetTabActive();
        tween::Kill(tabDivider);
        // The divider takes the colour of the chosen tab; the loop reaches this point only for
        // that one.
        tween::Tint(tabDivider, tab->ActiveColor(), ChangeTime);
    }
    // Stored before the event is raised, so a listener that chooses the same tab again returns at
    // once instead of recursing.
    _currentTabType = type;
    ShopTabChanged.Raise(type);
}

void ShopTabController::SetTabDividerColor(Color active, Color /*inactive*/) {
    tabDivider->color = active;
}

}  // namespace game
