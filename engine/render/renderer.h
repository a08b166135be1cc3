#pragma once

#include <memory>
#include <optional>

#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace engine {

/// The kinds of device that drawing is tuned for, each in a way of its own.
enum class DeviceKind { Gpu, Software };

/// How a picture is drawn: as on that kind of device, at that `Quality` level.
struct Look {
    DeviceKind device = DeviceKind::Gpu;
    int quality = Quality::LevelCount - 1;
};

/// What one frame cost, over all cameras and the overlay.
struct DrawStatistics {
    int drawCalls = 0;  ///< Those for shadows included.
    int triangles = 0;  ///< Without `shadowTriangles`.
    int shadowTriangles = 0;
    int texturesSent = 0;  ///< To the device, for the first time or again after an edit.
    /// Draws in a pairing of a shader program and state that no frame drew in before, once the renderer was
    /// `ReadyForPlay`: a new pairing may make a software renderer build code, 20 to 180 ms on a machine's first
    /// start. See `gl::Pairing` for what counts as one. Only a device that readies its pairings counts them.
    int lateShaderBuilds = 0;
};

/// Draws the current world at `Screen::Size()`. It needs a current OpenGL ES 3 context for all of its life;
/// that context's own surface needs no depth, stencil or samples. The game runs the same without one.
class Renderer {
public:
    /// Draws as suits the device it finds, or as on `device` whatever it is. Throws when the device cannot run the
    /// shaders.
    explicit Renderer(std::optional<DeviceKind> device = std::nullopt);
    ~Renderer();

    /// Draws a frame and fits it, between bars if need be, onto a surface of this many pixels. Does not swap or wait:
    /// the device goes on drawing while the caller does something else.
    void DrawToWindow(int width, int height);
    /// Draws a frame that nobody sees and waits until it is done, for measuring.
    void DrawAndWait();
    /// Whether the frames drawn so far have readied the device for play. Without a GPU the second frame and those
    /// after it build the code for every way of drawing, a little each frame, while the loading screen shows; with a
    /// GPU there is nothing to wait for.
    bool ReadyForPlay() const;
    /// Whether a frame drawn by `DrawToWindow` is best shown at the start of the next frame's drawing rather than at
    /// once. Without a GPU the drawing threads then finish it while the game takes its next step, at the cost of a
    /// frame between an input and the picture that shows it; a GPU draws the frame in time to show it at once.
    bool PresentsLate() const;
    /// Draws a frame at full size in that look, whatever the device and the current `Quality`, and reads it back.
    Texture TakePicture(Look look = {});

    /// Of the last frame or picture.
    const DrawStatistics& Statistics() const;
    /// The `Quality` level that suits this device: a lower one where there is no GPU.
    int StartingQuality() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
