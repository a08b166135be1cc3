#pragma once

namespace engine::gl::shaders {

/// GLSL ES 3.00 without its version line. Every fragment shader writes premultiplied alpha.
/// `Common` goes before each of the others.
extern const char* const Common;
extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
/// What the overlay hides: drawn into the depth buffer alone, with `ShadowFragment`.
extern const char* const HiddenVertex;
extern const char* const PaintVertex;
extern const char* const PaintFragment;
extern const char* const ScreenVertex;
extern const char* const SkyFragment;
extern const char* const OutlineFragment;

}  // namespace engine::gl::shaders
