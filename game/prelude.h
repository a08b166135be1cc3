#pragma once

#include "framework/prelude.h"

/// The game is written in the vocabulary of the engine and the framework.
namespace game {
using namespace framework;
}
