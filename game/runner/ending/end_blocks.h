#pragma once

#include "game/runner/ending/breakable_behaviour.h"

namespace game {

/// A row of end blocks, which all get the number of its place in the series.
class BreakableGroupBehaviour : public Component {
public:
    static void Describe(Type<BreakableGroupBehaviour>& type);

    void GenerateNumbers();
    /// Numbers the row by a fixed series instead: 3, 3, 15, 29, 47 and so on.
    void PunchMachineNumbers();

private:
    void OnEnable() override { GenerateNumbers(); }

    std::vector<Ref<BreakableBehaviour>> endBlocks;
    int index = 0;
};

/// The last end block, whose lid flies open as it breaks.
class EndingChestBehaviour : public BreakableBehaviour {
public:
    static void Describe(Type<EndingChestBehaviour>& type);

    void Break() override;
    void ToggleLid(bool toggle);

private:
    void OnStart() override;

    Vec3 lidOpenAngle;
    Vec3 lidCloseAngle;
    Ref<SceneObject> lid;
    int index = 0;  ///< Its place in the series.
};

/// The root of a run of end blocks.
class EndBlocksBehaviour : public Component {
public:
    static void Describe(Type<EndBlocksBehaviour>& type);

    /// Where the prize platform goes.
    Ref<SceneObject> EndBlocksEndPoint() const { return endBlocksEndPoint; }
    Ref<SceneObject> LastEndBlock() const { return lastEndBlock; }

private:
    Ref<SceneObject> endBlocksEndPoint;
    Ref<SceneObject> lastEndBlock;
};

}  // namespace game
