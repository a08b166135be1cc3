#pragma once

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace game {

/// A handful of coins on a screen canvas that burst apart and then fly to a target ("widgets/moving_coins").
class MovingCoinsElement : public Component {
public:
    /// Every burst raises these. `CoinReachedTarget` is for the coins between the first and the last.
    static inline StaticEvent<> FirstCoinReachedTarget;
    static inline StaticEvent<> CoinReachedTarget;
    static inline StaticEvent<> LastCoinReachedTarget;

    static void Describe(Type<MovingCoinsElement>& type);

    /// Hides the coins.
    void Initialize();
    void Initialize(Ref<SceneObject> target);
    /// Ignored while the coins are under way.
    void Play(Action onFirstCoinReachedTarget = {}, Action onLastCoinReachedTarget = {});

    Ref<SceneObject> Target;  ///< Without one, the coins fly to the money counter.

private:
    /// The burst or the flight.
    struct Leg {
        static void Describe(Type<Leg>& type);

        float stagger = 0;  ///< Seconds over which the coins' starts are spread.
        float duration = 0;
        Ease ease = Ease::InQuart;
    };

    void CheckCoins() const;
    /// Where the coins burst around: the element's place, moved in from the screen's edges as far as the burst needs.
    Vec2 BurstCentre() const;
    void Expand();
    void Shrink();
    void OnArrived(std::size_t index);
    Tween Move(std::size_t index, Vec3 to, const Leg& leg) const;

    std::vector<Ref<SceneObject>> _coinList;
    Leg _expand{.duration = 0.6f};
    Leg _shrink{.duration = 1.25f};
    float _expandRadius = 0.2f;  ///< In screen widths.

    Quat _coinInitialRotation;
    bool _animationInProgress = false;
    Action _onFirst;
    Action _onLast;
};

}  // namespace game
