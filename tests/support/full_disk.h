#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine {

/// Makes every write that would take a file past `room` bytes fail for as long as it lives, as a disk with no more
/// room does. With no room, every write fails.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit full{room, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*_handler)(int);
    rlimit _limit{};
};

}  // namespace engine
