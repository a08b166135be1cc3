#pragma once

#include "engine/core/callback.h"

namespace platform {

/// Runs `action` in the frame's platform phase once `realSeconds` have passed, also while the game is paused, and
/// never from inside this call. Actions that fall due together run in the order they were posted.
void Post(engine::Action action, double realSeconds = 0);

/// Posts `done` with the result of a request.
template <class Result>
void PostResult(const engine::Entity* service, engine::Callback<Result> done, std::type_identity_t<Result> result) {
    Post({service, [done = std::move(done), result = std::move(result)] { done(result); }});
}

}  // namespace platform
