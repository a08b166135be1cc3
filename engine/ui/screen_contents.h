#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect.h"

namespace engine {

/// What a player can read and press now, in drawing order: first the texts that the screen's cameras show in the world,
/// top to bottom and left to right, then what the screen canvases hold. Rectangles and points are screen pixels from
/// the bottom left.
struct ScreenContents {
    struct Label {
        Ref<SceneObject> object;
        std::string text;  ///< Without tags.
        Rect rect;         ///< Around the letters.
        bool covered;      ///< It lies under a backdrop or a panel.
        bool inWorld;      ///< It stands in the scene, and may be hidden by models in front of it.
    };
    /// An interactable pointer handler that a press can reach.
    struct Pressable {
        Ref<SceneObject> object;
        std::string name;   ///< The object's.
        std::string label;  ///< The texts on it, with spaces between.
        Rect rect;
        Vec2 point;  ///< A press here reaches it.
    };

    /// Walks all screen canvases and world texts, so it is not for every frame.
    static ScreenContents Read();

    /// The uppermost one with that object name or, failing that, that label or one such text on it. Null for none.
    const Pressable* FindPressable(std::string_view nameOrLabel) const;
    /// Whether a text that is not covered contains `part`.
    bool Shows(std::string_view part) const;

    std::vector<Label> texts;
    std::vector<Pressable> pressables;
};

}  // namespace engine
