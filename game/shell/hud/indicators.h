#pragma once

// The readouts along the top of the screen. Each follows its saved value while it is open.

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

class INumberDisplay;

class MoneyIndicatorController : public framework::UiController<> {
public:
    static void Describe(Type<MoneyIndicatorController>& type);

    void Initialize() override {}
    void Open() override;
    void Close() override;
    void Dispose() override {}

    /// Where earned coins fly to.
    Ref<SceneObject> MoneyIcon() const { return moneyIcon; }

private:
    void OnValueChanged();

    Ref<SceneObject> moneyIcon;
    Ref<INumberDisplay> numberDisplay;
};

/// The skip-ad tickets; "MAX" once the player can skip every ad.
class SkipAdsIndicatorController : public framework::UiController<> {
public:
    static void Describe(Type<SkipAdsIndicatorController>& type);

    void Initialize() override {}
    void Open() override;
    void Close() override;
    void Dispose() override {}

private:
    void OnValueChanged();
    void Unsubscribe();

    Ref<INumberDisplay> numberDisplay;
};

/// The first level after the tutorials is number 1.
class LevelIndicatorController : public framework::UiController<> {
public:
    static void Describe(Type<LevelIndicatorController>& type);

    void Initialize() override { UpdateLevelText(); }
    void Open() override;
    void Close() override;
    void Dispose() override;

private:
    void UpdateLevelText();

    Ref<Text> levelText;
};

}  // namespace game
