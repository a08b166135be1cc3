#pragma once

#include "engine/core/enum.h"

namespace game {

/// The looks of the charms. A charm's id is the number of its look.
ENGINE_ENUM(CharmTypes, None, Alien, EightBall, Cactus, Cherries, CoffeeCup, Dice, Donut, Duck, Gem, Heart, IceCream,
            Mushroom, Pizza, Skull, Star, WizardHat);

}  // namespace game
