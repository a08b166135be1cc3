#pragma once

#include <map>

#include "framework/events/subject.h"
#include "framework/ui/ui_controller.h"
#include "game/combat/gun/weapon_types.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class YearBarView;

struct YearBarModel {
    Subject<float> Progress;  ///< 0 at the current gun's year and 1 at the next gun's; not clamped.
    Subject<int> CurrentYear;
    Subject<int> NextInstrumentYear;
    Subject<int> CurrentInstrumentYear;
    Subject<Asset<Sprite>> InstrumentIcon;
};

/// The bar that shows how far the years have come towards the next gun. With the last gun it is closed.
class YearBarController : public framework::UiController<YearBarView, YearBarModel> {
public:
    static void Describe(Type<YearBarController>& type);

    void Open() override;
    void Close() override;

    /// Where flying years are taken in, in screen pixels.
    Vec3 GetExpCollectionScreenPos() const;

private:
    void Refresh();

    std::map<WeaponTypes, Asset<Sprite>> yearItems;
    bool _following = false;  ///< From `Open` to `Close`; the view lags behind by its fades.
};

}  // namespace game
