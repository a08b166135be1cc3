#pragma once

#include "engine/prelude.h"

/// The framework is written in the engine's vocabulary.
namespace framework {
using namespace engine;
}
