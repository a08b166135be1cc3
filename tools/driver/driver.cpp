#include "tools/driver/driver.h"

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/rasteriser.h"
#include "engine/ui/screen_contents.h"
#include "engine/window/display.h"
#include "engine/window/gl_surface.h"

namespace playtest {

using namespace engine;

/// A picture in the look of a kind of device is drawn as that device draws it, the pictures of models on the screen
/// included: the renderer is made afresh whenever the kind changes, one at a time on the surface's context.
struct Driver::Graphics {
    Renderer& For(DeviceKind device) {
        if (!renderer || device != kind) {
            renderer.reset();
            renderer = std::make_unique<Renderer>(device);
            kind = device;
        }
        return *renderer;
    }

    GlSurface surface;
    std::unique_ptr<Renderer> renderer;
    DeviceKind kind{};
};

Driver::Driver(World& world, int frameRate) : _world(world), _frameRate(frameRate) {
    Display::Current().refreshRate = frameRate;
}

Driver::~Driver() = default;

Vec2 Driver::At(float x, float y) {
    return Vec2{x, 1 - y} * Screen::Size();
}

Vec2 Driver::At(const SceneObject& object) {
    return Camera::Main()->WorldToScreenPoint(object.Position());
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (beforeEachFrame) beforeEachFrame();
        _world.Tick(1.0 / _frameRate);
        ++_frames;
        Stepped.Raise();
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool Driver::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (int left = FramesIn(maxSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Press(Vec2 point) {
    _pointer = point;
    Input::QueuePress(point);
    Step();
}

void Driver::MoveTo(Vec2 point, double seconds) {
    const Vec2 from = _pointer;
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        _pointer = Lerp(from, point, float(frame) / float(frames));
        Input::QueueMove(_pointer);
        Step();
    }
}

void Driver::Release() {
    Input::QueueRelease(_pointer);
    Step();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

bool Driver::Tap(std::string_view nameOrLabel) {
    const ScreenContents screen = ScreenContents::Read();
    const ScreenContents::Pressable* pressable = screen.FindPressable(nameOrLabel);
    if (pressable) Tap(pressable->point);
    return pressable != nullptr;
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Driver::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::QueueKey(key, down);
        Step();
    }
}

Texture Driver::TakePicture(Look look) {
    if (!_graphics) _graphics = std::make_unique<Graphics>();
    // The same picture whatever the timing: one in which a sprite was drawn from a stand-in, because its own width
    // was not rasterised yet, is taken again once it is.
    Rasteriser::Finish();
    Renderer& renderer = _graphics->For(look.device);
    Texture picture = renderer.TakePicture(look);
    if (Rasteriser::Finish()) picture = renderer.TakePicture(look);
    return picture;
}

void Driver::SavePicture(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path{path}.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const Texture picture = TakePicture();
    picture.SavePng(path);
    PictureSaved.Raise(picture);
}

int Driver::FramesIn(double seconds) const {
    return RoundToInt(seconds * _frameRate);
}

}  // namespace playtest
