/*
 * Plays a burst of coins in two legs. Play resets the coins and calls Expand, the end of the last
 * coin's move starts Shrink, and OnArrived then hides the coins one by one and reports them.
 * Initialize has to come before Play, as it records the rotation that Play restores. From Play
 * until the last coin arrives, _animationInProgress keeps a second burst out.
 */
#include "game/shell/coins/moving_coins_element.h"

#include "engine/scene/screen.h"
#include "engine/ui/layout/rect_transform.h"
#include "framework/helpers/vector_extensions.h"
#include "framework/services/vibrator.h"
#include "game/shell/hud/indicators.h"
#include "game/shell/hud/ui_controller.h"

namespace game {

namespace {

constexpr float InnerRadius = 0.5f;  ///< As a share of the burst's.
constexpr float ShortestSpin = 0.3f;
constexpr float ShortestSpinBack = 0.35f;
constexpr float LongestSpin = 0.6f;

}  // namespace

void MovingCoinsElement::Leg::Describe(Type<Leg>& type) {
    type.Field("stagger", &Leg::stagger).Field("duration", &Leg::duration).Field("ease", &Leg::ease);
}

void MovingCoinsElement::Describe(Type<MovingCoinsElement>& type) {
    type.Required("coinList", &MovingCoinsElement::_coinList)
        .Field("expand", &MovingCoinsElement::_expand)
        .Field("shrink", &MovingCoinsElement::_shrink)
        .Field("expandRadius", &MovingCoinsElement::_expandRadius)
        .Field("Target", &MovingCoinsElement::Target)
        .Check(&MovingCoinsElement::CheckCoins);
}

// The rest of the class relies on this: it takes the first coin for size and rotation, and divides
// by the number of coins.
void MovingCoinsElement::CheckCoins() const {
    if (_coinList.empty()) throw std::runtime_error("there must be a coin");
}

void MovingCoinsElement::Initialize() {
    _coinInitialRotation = _coinList.front()->LocalRotation();
    for (const auto& coin : _coinList) coin->SetActive(false);
}

void MovingCoinsElement::Initialize(Ref<SceneObject> target) {
    Target = target;
    Initialize();
}

void MovingCoinsElement::Play(Action onFirstCoinReachedTarget, Action onLastCoinReachedTarget) {
    // The callbacks of an ignored call are dropped with it.
    if (_animationInProgress) return;
    if (!Target) Target = UiController::Instance()->GetMoneyIndicator()->MoneyIcon();
    _animationInProgress = true;
    _onFirst = std::move(onFirstCoinReachedTarget);
    _onLast = std::move(onLastCoinReachedTarget);
    for (const auto& coin : _coinList) {
        coin->SetActive(true);
        coin->SetLocalPosition(Vec3{0});
        coin->SetLocalRotation(_coinInitialRotation);
    }
    Expand();
}

Vec2 MovingCoinsElement::BurstCentre() const {
    // The whole ring moves in from an edge, so that no coin leaves the screen and the burst stays round.
    const Vec2 coin = RectTransform::WorldRectOf(*_coinList.front()).Size() * 0.5f;
    // Both axes use the screen's width, which keeps the ring round, plus half a coin. On a screen
    // 1000 wide, a radius of 0.2 and a coin of 100 give 250, so a burst at x = 100 moves to 250.
    const Vec2 reach = _expandRadius * Screen::Width() + coin;
    // Held to half the screen so that the lower bound of the clamp never passes the upper one.
    // When the reach is larger, the burst sits in the middle of that axis.
    const Vec2 low = glm::min(reach, Screen::Size() * 0.5f);
    return glm::clamp(Vec2{Object().Position()}, low, Screen::Size() - low);
}

void MovingCoinsElement::Expand() {
    const Vec2 centre = BurstCentre();
    Tween lastMove;
    for (std::size_t i = 0; i < _coinList.size(); ++i) {
        const Vec2 offset = VectorExtensions::RandomInsideAnnulus(InnerRadius, 1) * _expandRadius * Screen::Width();
        const Vec3 turn{0, 0, Random::Range(0, 360)};
        tween::LocalRotate(_coinList[i], turn, Random::Range(ShortestSpin, LongestSpin));
        lastMove = Move(i, Vec3{centre + offset, 0}, _expand);
    }
    // The last coin has the longest delay and the same duration as the others, so its end is the
    // end of the leg.
    lastMove.OnComplete(this, &MovingCoinsElement::Shrink);
}

void MovingCoinsElement::Shrink() {
    for (std::size_t i = 0; i < _coinList.size(); ++i) {
        // The target's position is read once, here; coins do not follow a target that moves later.
        Move(i, Target->Position(), _shrink).OnComplete(this, [this, i] { OnArrived(i); });
        tween::LocalRotate(_coinList[i], Vec3{0}, Random::Range(ShortestSpinBack, LongestSpin));
    }
}

Tween MovingCoinsElement::Move(std::size_t index, Vec3 to, const Leg& leg) const {
    // With a stagger of 0.5 and 5 coins, the delays are 0, 0.1, 0.2, 0.3 and 0.4.
    const float delay = leg.stagger * float(index) / float(_coinList.size());
    return tween::Move(_coinList[index], to, leg.duration).Ease(leg.ease).Delay(delay);
}

void MovingCoinsElement::OnArrived(std::size_t index) {
    Vibrator::Light();
    _coinList[index]->SetActive(false);
    if (index == 0) {
        _onFirst();
        FirstCoinReachedTarget.Raise();
    }
    // Not an else branch, because a lone coin is both the first and the last.
    if (index + 1 == _coinList.size()) {
        // Runs while the burst still counts as under way, so a Play from this callback is ignored;
        // one from LastCoinReachedTarget is accepted.
        _onLast();
        _animationInProgress = false;
        LastCoinReachedTarget.Raise();
    } else if (index > 0) {
        CoinReachedTarget.Raise();
    }
}

}  // namespace game
