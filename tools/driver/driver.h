#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace playtest {

/// Stands in for the window and the player: it runs a world on a simulated clock and touches it only through input.
/// Points are screen pixels from the bottom left. `engine::ScreenContents` tells what there is to read and press.
class Driver {
public:
    static constexpr int DefaultFrameRate = 60;

    /// `world` must outlive the driver.
    explicit Driver(engine::World& world, int frameRate = DefaultFrameRate);
    ~Driver();

    /// The point at these shares of the screen, measured from the top left.
    static engine::Vec2 At(float x, float y);
    /// The point at which the main camera shows an object.
    static engine::Vec2 At(const engine::SceneObject& object);

    void Step(int frames = 1);
    /// Runs frames for this much real time.
    void Wait(double seconds);
    /// Runs frames until `condition` holds; false if it still does not after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 30);

    // Each of these runs the frames in which the game sees it.
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point, double seconds = 0);
    void Release();
    void Tap(engine::Vec2 point);
    /// Taps the reachable pressable with that object name or label; false when there is none.
    bool Tap(std::string_view nameOrLabel);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void PressKey(engine::Key key);

    /// The screen as it looks on that kind of device and quality. Runs no frame, so the game goes on as it would
    /// have. The first picture starts the graphics. Throws when that fails.
    engine::Texture TakePicture(engine::Look look = {});
    /// Saves the screen as a PNG, making its folder. Throws when the picture or the writing fails.
    void SavePicture(const std::string& path);

    long long Frames() const { return _frames; }
    double Seconds() const { return double(_frames) / _frameRate; }

    /// Raised after each frame.
    engine::Event<> Stepped;
    /// Raised with each picture that has been saved.
    engine::Event<const engine::Texture&> PictureSaved;
    /// Called before each frame, outside the engine's guard: what it throws ends whatever is playing, between frames.
    std::function<void()> beforeEachFrame;

private:
    struct Graphics;

    int FramesIn(double seconds) const;

    engine::World& _world;
    int _frameRate;
    long long _frames = 0;
    engine::Vec2 _pointer;
    std::unique_ptr<Graphics> _graphics;
};

}  // namespace playtest
