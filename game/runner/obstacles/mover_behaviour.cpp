/*
 * Starts a tween whenever the object is enabled, with a duration derived from distance and speed.
 */
#include "game/runner/obstacles/mover_behaviour.h"

#include <stdexcept>

namespace game {

void MoverBehaviour::Describe(Type<MoverBehaviour>& type) {
    type.Field("singleMove", &MoverBehaviour::singleMove)
        .Field("speed", &MoverBehaviour::speed)
        .Field("relativeMovement", &MoverBehaviour::relativeMovement)
        .Check(&MoverBehaviour::Validate);
}

void MoverBehaviour::OnEnable() {
    // A movement of (3, 4, 0) is 5 units long, so at speed 2 it takes 2.5 seconds.
    _tween = tween::LocalMove(Object(), relativeMovement, Length(relativeMovement) / speed);
    _tween.Relative().Ease(Ease::Linear);
    if (!singleMove) _tween.Loops(Tween::Forever, LoopType::Yoyo);
}

void MoverBehaviour::Validate() const {
    // OnEnable divides by the speed.
    if (speed <= 0) throw std::invalid_argument("the speed must be above 0");
}

}  // namespace game
