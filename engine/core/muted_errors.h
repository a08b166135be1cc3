#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Discards standard error while it lives. System libraries chatter there as they probe for devices, which would bury
/// the one message that matters.
class MutedErrors {
public:
    MutedErrors() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (_saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

}  // namespace engine
