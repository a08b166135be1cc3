#pragma once

#include <GLES3/gl3.h>

#include "engine/core/math.h"

#include <string>
#include <utility>

namespace engine::gl {

/// Owns one device object, made and deleted by a `glGen...` and `glDelete...` pair.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_id); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Delete(1, &_id); }

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

constexpr GLuint PictureUnit = 0;
constexpr GLuint ShadowUnit = 1;
constexpr GLuint ViewBinding = 0;

/// A linked pair of shaders, with its samplers and its view block bound as above.
class Program {
public:
    /// Throws with the driver's message.
    Program(const char* vertex, const char* fragment, const std::string& defines = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }
    GLuint Id() const { return _id; }
    /// Whether its code reads the texture at `PictureUnit` and the map at `ShadowUnit`.
    bool SamplesPicture() const { return _samplesPicture; }
    bool SamplesShadowMap() const { return _samplesShadowMap; }

private:
    GLuint _id;
    bool _samplesPicture = false;
    bool _samplesShadowMap = false;
};

/// Replaces the contents of a buffer, and leaves it bound.
template <class List>
void Upload(GLenum target, const Buffer& buffer, const List& list, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), usage);
}

/// Feeds an attribute from the bound array buffer. Bytes arrive as 0..1.
void Attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

/// A rectangle of pixels, from `low` up to `high`, which it leaves out.
struct PixelBox {
    glm::ivec2 low{0};
    glm::ivec2 high{0};

    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
    long Size() const { return IsEmpty() ? 0 : long(high.x - low.x) * long(high.y - low.y); }
    PixelBox Within(const PixelBox& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    /// The smallest box round both; neither should be empty.
    PixelBox Around(const PixelBox& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
};

/// Turns the scissor test on and keeps drawing inside `box`.
void ScissorTo(const PixelBox& box);

/// Sets how the bound texture is sampled.
void Sampling(bool mipmaps, bool repeat);

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace engine::gl
