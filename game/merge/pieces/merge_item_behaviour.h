#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A piece on the merge grid. Two of one level make one of the next, and any can be fitted to the gun.
class MergeItemBehaviour : public Component {
public:
    static constexpr float ScaleTime = 0.25f;  ///< Of appearing and of vanishing.

    static void Describe(Type<MergeItemBehaviour>& type);

    /// From 1; 0 for a mystery box.
    int ItemLevel() const { return _itemLevel; }
    int MaxLevel() const { return int(mergeObjects.size()); }
    bool IsMaxLevel() const { return _itemLevel == MaxLevel(); }

    /// Shows the level's model and pops into view.
    virtual void Init(int level);
    virtual void UpdateStatus();
    /// Shrinks and is then destroyed. The pointer no longer finds it.
    virtual void Dispose();

    void PopIn();

protected:
    /// Whether the pointer went down on this piece in this frame, whatever interface lies over it.
    bool WasTapped(LayerMask layers) const;
    bool IsUnderPointer(LayerMask layers) const;

private:
    std::vector<Color> levelColors;
    Ref<Text> lvlText;
    Ref<Image> levelBg;
    std::vector<Ref<SceneObject>> mergeObjects;  ///< A model for each level.

    int _itemLevel = 0;
};

}  // namespace game
