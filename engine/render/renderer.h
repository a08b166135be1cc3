#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// What one frame cost, over all cameras and the overlay.
struct DrawStatistics {
    int drawCalls = 0;  ///< Those for shadows included.
    int triangles = 0;  ///< Without `shadowTriangles`.
    int shadowTriangles = 0;
    int texturesSent = 0;  ///< To the device, for the first time or again after an edit.
    /// Draws in a pairing of a shader program and state that no frame drew in before, once the renderer was
    /// `ReadyForPlay`: each makes a software renderer build code, 20 to 180 ms on a machine's first start. See
    /// `gl::Pairing` for what counts as one. Only a device that readies its pairings counts them.
    int lateShaderBuilds = 0;
};

/// Draws the current world at `Screen::Size()`. It needs a current OpenGL ES 3 context for all of its life;
/// that context's own surface needs no depth, stencil or samples. The game runs the same without one.
class Renderer {
public:
    /// Throws when the device cannot run the shaders.
    Renderer();
    ~Renderer();

    /// Draws a frame and fits it, between bars if need be, onto a surface of this many pixels. Does not swap or wait:
    /// the device goes on drawing while the caller does something else.
    void DrawToWindow(int width, int height);
    /// Draws a frame that nobody sees and waits until it is done, for measuring.
    void DrawAndWait();
    /// Whether the frames drawn so far have readied the device for play. Without a GPU the second frame and those
    /// after it build the code for every way of drawing, a little each frame, while the loading screen and the first
    /// menu show; with a GPU there is nothing to wait for.
    bool ReadyForPlay() const;
    /// Draws a frame at full size and the highest quality, and reads it back.
    Texture TakePicture();

    /// Of the last frame or picture.
    const DrawStatistics& Statistics() const;
    /// The `Quality` level that suits this device: a lower one where there is no GPU.
    int StartingQuality() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
