/*
 * Hands the device components to a type registry in one call, so that the caller needs none of
 * their headers.
 */
#include "game/shell/device/types.h"

#include "game/shell/device/dynamic_resolution_and_quality_controller.h"
#include "game/shell/device/fake_cursor.h"

namespace game {

void RegisterDeviceTypes(TypeRegistry& types) {
    types.Add<DynamicResolutionAndQualityController, FakeCursor, FPSDisplay>();
}

}  // namespace game
