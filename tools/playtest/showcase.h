#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace playtest {

/// Shows content on a stage of its own. The game runs on out of sight, so templates find the services that they use.
class Showcase : public engine::Entity {
public:
    /// Degrees. With both at 0 things are seen as the player sees them, looking along z.
    struct View {
        float yaw = 35;    ///< Turns the things: at 90 their z axis points to the right.
        float pitch = 22;  ///< Raises the camera.
    };

    /// Replaces what is shown. An address names a template, a model or a folder of them. Several things make a
    /// labelled sheet, each fitted to its cell; a canvas template lies on the screen as authored.
    void Show(const std::vector<std::string>& addresses, View view);

private:
    struct Exhibit {
        std::string address;
        engine::Ref<engine::SceneObject> stand;
    };

    void Arrange(const std::vector<Exhibit>& exhibits, View view);
    void HideTheGame();

    engine::Ref<engine::SceneObject> _stage;
};

}  // namespace playtest
