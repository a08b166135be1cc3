#pragma once

#include "game/prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A drawn cursor for screen recordings. Space swaps it with the system's; K and L choose its picture.
class FakeCursor : public Component {
public:
    static void Describe(Type<FakeCursor>& type);

    void ClickReceived();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Choose(int step);
    void HideAll();

    bool useClickSound = false;
    Ref<AudioSource> clickAudio;
    bool useClickScaleDown = false;
    std::vector<Ref<SceneObject>> _cursors;

    int currentCursor = 0;
    bool _drawn = false;
};

}  // namespace game
