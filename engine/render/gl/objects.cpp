/*
 * Builds shader programs and wraps the calls that set attributes, the scissor and texture
 * sampling. A `Program` compiles both stages, links them, and then ties its samplers and its view
 * block to the fixed units and binding that the renderer uses. The free functions act on whatever
 * is bound at the time.
 */
#include "engine/render/gl/objects.h"

#include <array>
#include <stdexcept>

#include "engine/render/gl/shaders.h"

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum kind, const char* body, const std::string& defines) {
    // The version has to come first in GLSL. The defines precede the shared code so that they
    // affect it as well as the body.
    const std::array sources{"#version 300 es\n", defines.c_str(), shaders::Common, body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zeroed, so that it reads as empty text when the driver has nothing to say.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when the program does.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("Cannot compile a shader: ") + message.data());
}

}  // namespace

Program::Program(const char* vertex, const char* fragment, const std::string& defines) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, vertex, defines);
    Attach(_id, GL_FRAGMENT_SHADER, fragment, defines);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(_id, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("Cannot link a shader: ") + message.data());
    }

    // `glUniform1i` sets uniforms of the program in use, so this must come first. The program
    // stays in use afterwards.
    Use();
    // The compiler leaves out what the code does not read.
    _samplesPicture = Uniform("picture") >= 0;
    _samplesShadowMap = Uniform("shadowMap") >= 0;
    // A uniform that was left out has location -1, which OpenGL ignores without an error.
    glUniform1i(Uniform("picture"), PictureUnit);
    glUniform1i(Uniform("shadowMap"), ShadowUnit);
    const GLuint block = glGetUniformBlockIndex(_id, "View");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(_id, block, ViewBinding);
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized, so an unsigned byte of 255 arrives as 1. The offset
    // counts from the start of the bound buffer.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void ScissorTo(const PixelBox& box) {
    // OpenGL rejects a negative size. A box from (10, 10) to (4, 20) becomes 0 by 10 and lets
    // nothing through.
    const glm::ivec2 size = glm::max(box.high - box.low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.low.x, box.low.y, size.x, size.y);
}

void Sampling(bool mipmaps, bool repeat) {
    // Applies to both axes of the texture bound to `GL_TEXTURE_2D`. With `mipmaps` the texture
    // needs its smaller levels, or it counts as incomplete.
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // One level at a time: blending two doubles the cost on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::gl
