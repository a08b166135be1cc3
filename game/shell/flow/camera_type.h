#pragma once

#include "engine/core/enum.h"

namespace game {

/// The shots that the camera rig blends between.
ENGINE_ENUM(CameraType, MergeAreaCamera, FollowCamera, FinishCamera, RouletteFocusCamera, EndRewardCamera, FailCamera,
            ArmoryCamera);

}  // namespace game
