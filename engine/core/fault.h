#pragma once

#include <string>
#include <vector>

#include "engine/core/entity.h"

namespace engine {

/// The messages of the exceptions that the engine has caught from game code in the current world.
std::vector<std::string>& Faults();

/// Logs and counts the exception being handled, with the path of the entity whose code threw it.
void ReportFault(Handle culprit);

/// Runs game code so that an exception becomes a fault and the frame goes on.
template <class Function>
void Guard(Handle owner, Function&& function) {
    try {
        function();
    } catch (...) {
        ReportFault(owner);
    }
}

}  // namespace engine
