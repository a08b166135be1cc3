#pragma once

#include "game/combat/abilities/ability_type.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "tests/support/game_fixture.h"

namespace game {

/// The first run of a new player, down a lane that the test furnishes.
class LaneTest : public GameTest {
protected:
    /// Starts the run with a swipe and steers to `x`. `sections` is the inside of a JSON list of lane objects.
    void StartRun(const std::string& sections, float x = 0);
    /// Drags until the runner is at `x`.
    void SteerTo(float x);
    /// Lets the runner go on until it has got to `z`.
    void RunTo(float z);
    /// Stops the runner where it is, with its gun firing or not.
    void Stand(bool firing);
    /// Puts an ability on the roulette, which lands on it sooner or later.
    void Equip(AbilityType ability);

    /// All of that type in the level, in the order they are written.
    template <class T>
    static std::vector<Ref<T>> All() {
        return SceneController::LevelRoot()->GetAllInChildren<T>(Inactive::Include);
    }
    template <class T>
    static Ref<T> First() {
        return All<T>().at(0);
    }
    /// What the text object of this name below `part` says.
    static std::string TextOf(const Component& part, std::string_view name);

    Ref<PlayerBehaviour> player;
};

}  // namespace game
