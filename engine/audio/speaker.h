#pragma once

#include <memory>

#include "engine/core/entity.h"

namespace engine {

class Sound;

/// One playing of a sound.
struct Voice {
    const Sound& sound;
    Handle source;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Where sounds are heard. A world that has no such service is silent, and plays the same.
class Speaker {
public:
    /// The device's own, on which nothing clips however much plays. Null when there is no sound device.
    static std::unique_ptr<Speaker> Open();

    virtual ~Speaker() = default;

    virtual void Play(const Voice& voice) = 0;
    /// Ends all the voices of one source.
    virtual void Stop(Handle source) = 0;
};

}  // namespace engine
