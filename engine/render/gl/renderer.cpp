#include "engine/render/renderer.h"

#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/gl/view_drawer.h"
#include "engine/render/quality.h"
#include "engine/render/stage.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

constexpr Color BarColor = Color::Hex(0x1B2447);
/// Of each frame's time, from the second on, that readying the device's pairings may take: the loading screen shows
/// meanwhile.
constexpr std::chrono::milliseconds PairingsBudget{25};

struct Tier {
    int shadowMapSize;
    gl::Shading shading;
    bool smoothEdges;
};

using Tiers = std::array<Tier, Quality::LevelCount>;

constexpr Tiers GpuTiers{
    {{1024, {}, false}, {1536, {.softShadows = true}, false}, {2048, {.softShadows = true}, true}}};

/// How to draw on one kind of device.
struct Device {
    Tiers tiers;
    int startingQuality;
    int handOverTriangles = 0;  ///< See `ViewDrawer::HandOverEvery`.
    bool mipmapsOnProcessor = false;
    bool skipsCoveredClear = false;  ///< Leaves the frame's clear out when the first camera covers it.
    bool readiesPairings = false;    ///< See `ViewDrawer::ReadyPairings`.
    bool presentsLate = false;       ///< See `Renderer::PresentsLate`.
};

/// It finishes a frame well within the time of a refresh, so the frame is shown as soon as it is drawn: a frame later
/// would put 16.7 ms more between a touch and what it steers.
constexpr Device Gpu{.tiers = GpuTiers, .startingQuality = Quality::LevelCount - 1};
/// Without a GPU every pixel is shaded by the processor, so the levels differ only in how fine the shadows are: the
/// size of the map costs little there, and each further look into it much. Each pass over the frame costs as well,
/// and the drawing threads are kept busy while the main thread prepares, and while the game takes its next step, before
/// the frame is shown.
constexpr Device Software{
    .tiers = {{{1024, {.litByVertex = true}, false},
               {1536, {.litByVertex = true}, false},
               {2048, {.litByVertex = true}, false}}},
    .startingQuality = 1,
    .handOverTriangles = 6000,
    .mipmapsOnProcessor = true,
    .skipsCoveredClear = true,
    .readiesPairings = true,
    .presentsLate = true,
};

const Device& DeviceOf(DeviceKind kind) {
    return kind == DeviceKind::Software ? Software : Gpu;
}

DeviceKind ThisDevice() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
    return software ? DeviceKind::Software : DeviceKind::Gpu;
}

}  // namespace

struct Renderer::State {
    explicit State(DeviceKind kind) : device(DeviceOf(kind)) {
        drawer.HandOverEvery(device.handOverTriangles);
        if (device.mipmapsOnProcessor) drawer.Textures().MakeMipmapsOnProcessor();
    }

    /// `play`: a frame of the game rather than a picture of it.
    void DrawFrame(const Tier& tier, float resolutionScale, bool play) {
        drawer.BeginFrame(tier.shading);
        // The first frame, with the loading screen, is shown as soon as it can be.
        if (play && std::exchange(drewPlay, true)) {
            drawer.SendAhead(Stage::Current().shownInPlay);
            if (device.readiesPairings && !pairingsReady) pairingsReady = drawer.ReadyPairings(PairingsBudget);
        }
        const glm::ivec2 size{glm::max(Screen::Size() * resolutionScale, Vec2{1})};
        frame.Resize(size.x, size.y, tier.smoothEdges);
        frameCleared = false;

        // Textures are filmed first, because the screen may show them.
        std::vector<Ref<Camera>> cameras = Stage::Current().cameras.Members();
        std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
            return std::pair{!a->targetTexture, a->depth} < std::pair{!b->targetTexture, b->depth};
        });
        std::optional<ViewPlan> overlay;
        for (const Ref<Camera>& camera : cameras) DrawCamera(*camera, tier, overlay);

        if (!overlay) overlay = PlanOverlay();
        drawer.TakePictures(*overlay);
        BeginFrameTarget(false);
        frame.Resolve();
        drawer.Draw(*overlay, frame);
    }

    /// The overlay is planned before the first camera that draws into the frame, so that it need not draw where the
    /// overlay will be opaque, or at all when that is everywhere; but after that camera's shadows, which are drawn
    /// meanwhile.
    void DrawCamera(const Camera& camera, const Tier& tier, std::optional<ViewPlan>& overlay) {
        // The shadows go first: the device draws the map while the rest of the view is planned, rather than keep
        // the view waiting for it (without a GPU about 1 ms a frame).
        CameraPlanner planner{camera, tier.shadowMapSize};
        if (camera.shadowDistance > 0) drawer.DrawShadows(planner.PlanShadows(), tier.shadowMapSize);
        const RenderTexture* texture = camera.targetTexture.Get();
        if (!texture) {
            if (!overlay) overlay = PlanOverlay();
            // Nothing of it would show.
            if (overlay->seeThrough.OpaqueBelow() >= 1) return;
        }
        const ViewPlan plan = planner.Finish();
        drawer.TakePictures(plan);

        gl::Target& target = texture ? drawer.Textures().TargetOf(*texture) : frame;
        if (texture) {
            target.Resize(texture->Width(), texture->Height(), tier.smoothEdges);
            target.Begin();
        } else {
            BeginFrameTarget(device.skipsCoveredClear && camera.clear != CameraClear::Depth);
        }
        drawer.Draw(plan, target, texture ? nullptr : &*overlay);
        if (texture) target.Resolve();
    }

    /// Black where no camera draws. Some devices leave that out when the first camera to draw covers the frame; a GPU
    /// would rather clear than keep what was there. The frame is only bound once
    /// all that it shows from other targets is drawn: without a GPU each change of target finishes what was drawn.
    void BeginFrameTarget(bool covered) {
        frame.Begin();
        if (frameCleared) return;
        frameCleared = true;
        if (covered) return;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const Device& device;
    gl::ViewDrawer drawer;
    gl::Target frame;
    bool frameCleared = false;
    bool drewPlay = false;  ///< A frame of the game, rather than a picture.
    bool pairingsReady = false;
};

Renderer::Renderer(std::optional<DeviceKind> device)
    : _state(std::make_unique<State>(device ? *device : ThisDevice())) {}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow(int width, int height) {
    _state->DrawFrame(_state->device.tiers[Quality::Level()], Quality::ResolutionScale(), true);
    const gl::Target& frame = _state->frame;
    const Vec2 window{width, height};
    const Vec2 fit = window / Screen::Size();
    const glm::ivec2 size{glm::round(Screen::Size() * std::min(fit.x, fit.y))};
    const glm::ivec2 low = (glm::ivec2{width, height} - size) / 2;

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (Vec2{size} != window) {
        glClearColor(BarColor.r, BarColor.g, BarColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), low.x, low.y + size.y, low.x + size.x, low.y,
                      GL_COLOR_BUFFER_BIT, size.x == frame.Width() ? GL_NEAREST : GL_LINEAR);
    glFlush();
}

void Renderer::DrawAndWait() {
    _state->DrawFrame(_state->device.tiers[Quality::Level()], Quality::ResolutionScale(), true);
    glFinish();
}

Texture Renderer::TakePicture(Look look) {
    _state->DrawFrame(DeviceOf(look.device).tiers.at(look.quality), 1, false);
    Texture picture{_state->frame.Width(), _state->frame.Height()};
    const std::span<std::uint8_t> pixels = picture.EditPixels();
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return picture;
}

bool Renderer::ReadyForPlay() const {
    return !_state->device.readiesPairings || _state->pairingsReady;
}

const DrawStatistics& Renderer::Statistics() const {
    return _state->drawer.Statistics();
}

bool Renderer::PresentsLate() const {
    return _state->device.presentsLate;
}

int Renderer::StartingQuality() const {
    return _state->device.startingQuality;
}

}  // namespace engine
