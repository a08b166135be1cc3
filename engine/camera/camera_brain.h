#pragma once

#include <optional>

#include "engine/camera/virtual_camera.h"
#include "engine/tween/ease.h"

namespace engine {

enum class Phase;
template <class T, Phase When>
class Ticker;

/// Drives the `Camera` on its object from the foremost virtual camera, and blends when that changes.
class CameraBrain : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    /// True from the moment another virtual camera comes to the front until the blend to it has ended.
    bool IsBlending() const;

    float defaultBlendTime = 1;  ///< Seconds of game time, read when a blend starts; 0 cuts.
    Ease blendEase = Ease::InOutSine;
    /// On a screen narrower than this width over height, the view widens to show as much from side to side. 0 never.
    float minAspect = 0;

private:
    template <class T, Phase When>
    friend class Ticker;

    struct Blend {
        Ref<VirtualCamera> source;  ///< Goes on filming; empty when the blend starts from the middle of another.
        CameraShot from;
        float duration = 0;
        float elapsed = 0;
    };

    void OnEnable() override;
    bool Tick();
    void SwitchTo(Ref<VirtualCamera> next);
    void Show(const CameraShot& shot);

    Ref<VirtualCamera> _live;
    std::optional<CameraShot> _shown;
    std::optional<Blend> _blend;
    bool _ticking = false;
};

}  // namespace engine
