/*
 * Turns the exception being handled into a message, stores it in the current world's list and logs
 * it.
 */
#include "engine/core/fault.h"

#include "engine/core/log.h"

namespace engine {

namespace {
PerWorld<std::vector<std::string>> faults;
}

std::vector<std::string>& Faults() {
    return *faults;
}

void ReportFault(Handle culprit) {
    std::string message;
    try {
        // Rethrowing recovers the exception's type. It needs an active exception: outside a catch
        // block this would terminate the program.
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "an unknown exception";
    }
    const Entity* entity = culprit.Find();
    if (const std::string path = entity ? entity->Path() : ""; !path.empty()) message += " (in " + path + ")";
    faults->push_back(message);
    Log::Error("Fault: {}", message);
}

}  // namespace engine
