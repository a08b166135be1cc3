#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Camera;
class Drawable;
class Light;
class MeshRenderer;
class Texture;

/// The enabled components of one kind. Those that were disabled or destroyed drop out when it is next read.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (member._listed) return;
        // Without drawing nobody reads it, and it must not grow for ever.
        if (_members.size() >= _pruneAt) Prune();
        member._listed = true;
        _members.emplace_back(member);
    }

    const std::vector<Ref<T>>& Members() {
        Prune();
        return _members;
    }

private:
    static constexpr std::size_t Slack = 64;

    void Prune() {
        std::erase_if(_members, [](const Ref<T>& member) {
            if (member) member->_listed = member->IsActiveAndEnabled();
            return !member || !member->_listed;
        });
        _pruneAt = _members.size() * 2 + Slack;
    }

    std::vector<Ref<T>> _members;
    std::size_t _pruneAt = Slack;
};

/// All that takes part in drawing the current world.
struct Stage {
    static Stage& Current();

    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<MeshRenderer> meshes;
    Roster<Drawable> painted;  ///< Every other drawable.
    /// Large textures that play is sure to show. From the frame after the first the renderer sends them to the device
    /// while the loading screen shows, rather than in the frame of play that first shows them (without a GPU the
    /// effects' sheet, 512 texels square, cost that frame 3 to 5 ms).
    std::vector<std::shared_ptr<const Texture>> shownInPlay;
};

}  // namespace engine
