#pragma once

// What nearly every component uses.

#include "engine/assets/describe.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
