#pragma once

#include <vector>

#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Places the merge screen's camera so that the whole board shows on every screen from 9:21 to 3:4: as large as
/// it fits between the top bar and the upgrade buttons and between the sides, and clear of the buttons that stand
/// down both edges of the screen. Lengths are canvas units.
class BoardFraming : public Component {
public:
    static void Describe(Type<BoardFraming>& type);

    /// The corners of the board's boxes, in the world.
    std::vector<Vec3> Corners() const;

private:
    struct Framed {
        Vec3 position{0};
        float distance = 0;  ///< To the board; the nearer, the larger it shows.
    };

    void OnLateFrame() override;
    /// The camera's place that fits `corners` into `room`, a rectangle about the screen's middle.
    Framed Fit(const std::vector<Vec3>& corners, Vec3 from, Quat rotation, float fieldOfView, Rect room) const;

    std::vector<Ref<MeshRenderer>> board;
    float top = 0;     ///< From the top of the screen, where the top bar ends.
    float bottom = 0;  ///< From the top of the screen, where the upgrade buttons begin.
    float margin = 0;  ///< From each side.
    /// The width of the columns of edge buttons on both sides, and how far down from the top they reach.
    Vec2 edgeButtons{0};
};

}  // namespace game
