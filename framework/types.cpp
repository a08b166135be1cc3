/*
 * Hands the framework's own types to the type registry in a single call; the includes are there
 * because the list names those types as template arguments.
 */
#include "framework/types.h"

#include "framework/pool/vfx_controller.h"
#include "framework/services/audio.h"
#include "framework/services/coroutine_controller.h"
#include "framework/services/floating_text.h"
#include "framework/services/vibrator.h"
#include "framework/ui/ui_system.h"

namespace framework {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<Audio, CoroutineController, FloatingTextBehaviour, FloatingTextController, ParticleVfxBehaviour, UISystem,
              VfxController, VibrationController>();
}

}  // namespace framework
