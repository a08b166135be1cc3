#include "engine/render/gl/view_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/assets/models/model.h"
#include "engine/render/gl/shaders.h"
#include "engine/scene/screen.h"

namespace engine::gl {
namespace {

constexpr int OutlineTaps = 20;
/// Pixels by which the overlay's opaque triangles are drawn smaller where they hide the world.
constexpr float HiddenInset = 1.5f;

/// Every pass starts from this state, and clearing needs it.
void ResetState() {
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_STENCIL_TEST, GL_SCISSOR_TEST}) glDisable(capability);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

bool WritesMask(Stencil stencil) {
    return stencil == Stencil::Push || stencil == Stencil::Pop;
}

void SetStencil(Stencil stencil, int value) {
    Switch(GL_STENCIL_TEST, stencil != Stencil::Ignore);
    glStencilFunc(stencil == Stencil::Outside ? GL_NOTEQUAL : GL_EQUAL, value, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, stencil == Stencil::Push ? GL_INCR : stencil == Stencil::Pop ? GL_DECR : GL_KEEP);
    const bool colors = !WritesMask(stencil);
    glColorMask(colors, colors, colors, colors);
}

/// A view that neither tests nor writes depth or the stencil leaves them as they are, for the next view that does
/// clears them. The overlay is such a view until something on it is masked; without a GPU each clear is a pass.
bool UsesDepthOrStencil(const ViewPlan& plan) {
    if (plan.clear == CameraClear::Sky || !plan.opaque.Batches().empty()) return true;
    return std::ranges::any_of(plan.seeThrough.Batches(), [](const Batch& batch) {
        return !batch.key.onTop || batch.key.stencil != Stencil::Ignore;
    });
}

}  // namespace

ViewDrawer::ViewDrawer() {
    glBindVertexArray(_paintLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _paintVertices);
    Attribute(0, 3, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, color));
    Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, outlineColor));
    Attribute(4, 4, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, style));

    glBindBufferBase(GL_UNIFORM_BUFFER, ViewBinding, _uniforms);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The mesh shader samples a shadow map also in views that have no shadows.
    _shadowMap.Begin(ShadowMap::SmallestSize);
    ResetState();
    Use(shaders::MeshVertex, shaders::MeshFragment);
}

void ViewDrawer::BeginFrame(const Shading& shading) {
    _shading = shading;
    _statistics = {};
    _trianglesHeld = 0;
    _textures.DropUnowned();
    _meshes.DropUnowned();
}

bool ViewDrawer::ReadyPairings(std::chrono::milliseconds budget) {
    if (!_specks) {
        if (_specksDrawn > 0) return _pairingsReady = true;  // All of them were drawn before.
        _specks = std::make_unique<Specks>();
        _textures.ReadyEveryKind();
    }
    const DrawStatistics statistics = _statistics;
    const auto start = std::chrono::steady_clock::now();
    const std::span<const Speck> specks = _specks->All();
    _speckTarget.Resize(4, 4, false);
    while (_specksDrawn < specks.size() && std::chrono::steady_clock::now() - start < budget) {
        const Speck& speck = specks[_specksDrawn++];
        if (speck.picture) {
            TakePicture(*speck.picture);
            continue;
        }
        if (speck.shadowMapSize > 0) DrawShadows(speck.plan, speck.shadowMapSize);
        _speckTarget.Begin();
        Draw(speck.plan, _speckTarget, speck.overlay.get());
    }
    _statistics = statistics;
    if (_specksDrawn < specks.size()) return false;
    _specks.reset();
    return _pairingsReady = true;
}

void ViewDrawer::TakePictures(const ViewPlan& plan) {
    for (const BatchList* list : {&plan.opaque, &plan.seeThrough}) {
        for (const Batch& batch : list->Batches()) {
            const auto* picture = dynamic_cast<const ModelPicture*>(batch.key.texture);
            if (picture && !_textures.HasTarget(*picture)) TakePicture(*picture);
        }
    }
}

void ViewDrawer::TakePicture(const ModelPicture& picture) {
    _unoutlined.Resize(picture.Width(), picture.Height(), true);
    _unoutlined.Begin();
    const ViewPlan plan = PlanPicture(picture);
    Draw(plan, _unoutlined);
    _unoutlined.Resolve();

    Target& target = _textures.TargetOf(picture);
    target.Resize(picture.Width(), picture.Height(), false);
    target.Begin();
    Outline(picture, plan.modelReach);

    glBindTexture(GL_TEXTURE_2D, target.Color());
    Sampling(true, false);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void ViewDrawer::Outline(const ModelPicture& picture, Vec2 modelReach) {
    const Vec2 size{picture.Width(), picture.Height()};
    const float width = std::max(picture.outline, 0.f) * size.y;  // In pixels, the same both ways.

    // Each pixel looks far round itself, so only those that the model and its outline can reach are outlined.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const Vec2 reach = modelReach * size / 2.f + width + 2.f;
    const glm::ivec2 low{glm::max(glm::floor(size / 2.f - reach), Vec2{0})};
    const glm::ivec2 high{glm::min(glm::ceil(size / 2.f + reach), size)};
    ScissorTo({low, high});

    const Program& program =
        Use(shaders::ScreenVertex, shaders::OutlineFragment, "#define MAX_TAPS " + std::to_string(OutlineTaps) + "\n");
    glUniform1i(program.Uniform("taps"), width > 0 ? OutlineTaps : 0);
    const Color color = picture.outlineColor;
    glUniform4f(program.Uniform("outlineColor"), color.r, color.g, color.b, color.a);
    // Worked out once here rather than for every pixel.
    std::array<Vec2, OutlineTaps> reaches;
    for (int i = 0; i < OutlineTaps; ++i) {
        const float angle = float(i) * 2 * Pi / float(OutlineTaps);
        reaches[std::size_t(i)] = Vec2{std::cos(angle), std::sin(angle)} * width / size;
    }
    glUniform2fv(program.Uniform("reaches"), OutlineTaps, &reaches[0].x);
    glBindTexture(GL_TEXTURE_2D, _unoutlined.Color());
    _pictureKind = TextureKind::Of(picture.Width(), picture.Height(), false, false, false);
    glDisable(GL_DEPTH_TEST);
    CoverTarget();
}

void ViewDrawer::DrawShadows(const ViewPlan& plan, int mapSize) {
    ShadowSource source{mapSize, plan.uniforms.worldToShadow};
    for (const Batch& batch : plan.shadows.Batches()) {
        source.models.push_back(batch.model);
        source.culling.push_back({batch.key.doubleSided, batch.key.mirrored});
        if (batch.key.blendShapeWeights) {
            source.weights.insert(source.weights.end(), batch.key.blendShapeWeights->begin(),
                                  batch.key.blendShapeWeights->end());
        }
        for (const MeshInstance& instance : batch.instances) source.places.push_back(instance.rows);
    }
    if (source == _shadowSource) return;
    _shadowSource = std::move(source);

    Upload(GL_UNIFORM_BUFFER, _uniforms, std::span{&plan.uniforms, 1});
    _shadowMap.Begin(mapSize, plan.shadowCasters);
    DrawList(plan.shadows, Pass::Shadow);
    // The view waits for the map, which the device can draw while the rest of the view is planned.
    HandOver(0, true);
}

void ViewDrawer::Draw(const ViewPlan& plan, const Target& target, const ViewPlan* overlay) {
    _target = &target;
    // Rows under an opaque band at the bottom of the overlay are not drawn at all.
    const int rowsCovered = overlay ? int(overlay->seeThrough.OpaqueBelow() * float(target.Height())) : 0;
    _rowsShown = target.Height() - std::clamp(rowsCovered, 0, target.Height());
    Upload(GL_UNIFORM_BUFFER, _uniforms, std::span{&plan.uniforms, 1});
    _pointLights = plan.uniforms.eye.w > 0;
    const Color back = plan.background;
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    const GLbitfield clear = (plan.clear == CameraClear::Color ? GL_COLOR_BUFFER_BIT : 0) |
                             (UsesDepthOrStencil(plan) ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0);
    if (clear != 0) glClear(clear);
    if (overlay && UsesDepthOrStencil(plan)) HideUnder(*overlay);

    DrawList(plan.opaque, Pass::Opaque);
    // The sky fails the depth test wherever something opaque was drawn, so it is left out of the rows that the
    // opaque meshes cover from edge to edge.
    const int skyRows = CeilToInt(plan.skyReach * float(target.Height())) + 1;
    if (plan.clear == CameraClear::Sky && std::min(skyRows, _rowsShown) > 0) {
        Use(shaders::ScreenVertex, shaders::SkyFragment);
        Scissor(nullptr, skyRows);
        CoverTarget();
    }
    // What is opaque is most of the work, and what is see-through only blends over it.
    HandOver(0, true);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawList(plan.seeThrough, Pass::SeeThrough);
}

void ViewDrawer::SendAhead(const std::vector<std::shared_ptr<const Texture>>& textures) {
    for (const auto& texture : textures) Bind(*texture);
}

void ViewDrawer::Bind(const Texture& texture) {
    if (_textures.Bind(texture)) ++_statistics.texturesSent;
    _pictureKind = _textures.KindOf(texture);
}

void ViewDrawer::DrawList(const BatchList& list, Pass pass) {
    for (const Batch& batch : list.Batches()) {
        ++_statistics.drawCalls;
        if (batch.key.texture) Bind(*batch.key.texture);
        Switch(GL_DEPTH_TEST, !batch.key.onTop);
        SetStencil(batch.key.stencil, batch.key.stencilValue);
        const int before = _statistics.triangles + _statistics.shadowTriangles;
        batch.model ? DrawMeshes(batch, pass) : DrawPaint(batch);
        HandOver(_statistics.triangles + _statistics.shadowTriangles - before);
    }
    ResetState();
}

void ViewDrawer::DrawMeshes(const Batch& batch, Pass pass) {
    const BatchKey& key = batch.key;
    MeshBuffers& buffers = key.blendShapeWeights ? _morphed : _meshes.For(batch.model.Shared());
    if (key.blendShapeWeights) {
        buffers.Fill(batch.model->Mesh(), _instances, *key.blendShapeWeights);
    } else if (!buffers.IsFilled()) {
        buffers.Fill(batch.model->Mesh(), _instances);
    }
    Upload(GL_ARRAY_BUFFER, _instances, batch.instances);

    const bool shadow = pass == Pass::Shadow;
    if (shadow) {
        Use(shaders::ShadowVertex, shaders::ShadowFragment);
    } else {
        Use(shaders::MeshVertex, shaders::MeshFragment,
            std::string(key.texture ? "#define TEXTURED\n" : "") +
                (_shading.softShadows ? "#define SOFT_SHADOWS\n" : "") +
                (_shading.litByVertex ? "#define LIT_BY_VERTEX\n" : "") + (key.shadowed ? "" : "#define UNSHADOWED\n") +
                (key.fogged ? "" : "#define UNFOGGED\n") + (_pointLights ? "#define POINT_LIGHTS\n" : ""));
    }
    // Views are drawn upside down and the shadow map is not, so this same setting gives it the faces turned from
    // the sun: a lit face can then never shadow itself.
    Switch(GL_CULL_FACE, !key.doubleSided);
    glFrontFace(key.mirrored ? GL_CW : GL_CCW);
    if (!shadow) Scissor(&key);
    MeetPairing();
    buffers.Draw(batch.instances.size());
    (shadow ? _statistics.shadowTriangles : _statistics.triangles) +=
        buffers.TriangleCount() * int(batch.instances.size());
}

void ViewDrawer::DrawPaint(const Batch& batch) {
    const BatchKey& key = batch.key;
    const std::string fill = !key.texture       ? ""
                             : key.glyphShadows ? "#define GLYPH_SHADOWS\n"
                             : key.glyphs       ? "#define GLYPHS\n"
                                                : "#define TEXTURED\n";
    Use(shaders::PaintVertex, shaders::PaintFragment, fill + (WritesMask(key.stencil) ? "#define MASK\n" : ""));
    glDisable(GL_CULL_FACE);
    Scissor(&key);

    glBindVertexArray(_paintLayout);
    Upload(GL_ARRAY_BUFFER, _paintVertices, batch.vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _paintIndices, batch.indices);
    MeetPairing();
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
    _statistics.triangles += int(batch.indices.size() / 3);
}

void ViewDrawer::Scissor(const BatchKey* key, int rows) const {
    const Target& target = *_target;
    const bool clipped = key && key->clipped;
    rows = std::min(rows, _rowsShown);
    if (!clipped && rows >= target.Height()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Views are drawn upside down, so the rows shown are those from 0 up.
    PixelBox shown{{0, 0}, {target.Width(), rows}};
    if (clipped) {
        // The clip's corners are in screen pixels from the bottom left.
        const Vec2 scale = Vec2{target.Width(), target.Height()} / Screen::Size();
        const auto pixel = [&](float x, float y) {
            return glm::ivec2{glm::round(glm::clamp(Vec2{x, y}, Vec2{0}, Screen::Size()) * scale)};
        };
        const glm::ivec2 low = pixel(key->clip[0], key->clip[1]), high = pixel(key->clip[2], key->clip[3]);
        shown = shown.Within({{low.x, target.Height() - high.y}, {high.x, target.Height() - low.y}});
    }
    ScissorTo(shown);
}

void ViewDrawer::CoverTarget() {
    glBindVertexArray(_noLayout);
    MeetPairing();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_statistics.drawCalls;
    ResetState();
}

void ViewDrawer::HideUnder(const ViewPlan& overlay) {
    const std::span<const Vec2> corners = overlay.seeThrough.Opaque();
    if (corners.empty()) return;
    // Each triangle is drawn a little smaller than the overlay's own, so that no pixel at its rim is left without
    // the world where the overlay's triangle does not quite cover it.
    const float inset = HiddenInset * Screen::Width() / float(_target->Width());
    std::vector<BatchVertex> vertices;
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        const Vec2 a = corners[first], b = corners[first + 1], c = corners[first + 2];
        const float ab = Length(b - a), bc = Length(c - b), ca = Length(a - c);
        const Vec2 cross = b - a, other = c - a;
        const float inradius = std::abs(cross.x * other.y - cross.y * other.x) / (ab + bc + ca);
        if (inradius <= inset * 2) continue;
        // Scaled about the centre of its inscribed circle, each side moves in by `inset`.
        const Vec2 centre = (a * bc + b * ca + c * ab) / (ab + bc + ca);
        const float scale = (inradius - inset) / inradius;
        for (const Vec2& corner : {a, b, c}) {
            const Vec4 clip = overlay.uniforms.viewProjection * Vec4{centre + (corner - centre) * scale, 0, 1};
            vertices.push_back({{Vec2{clip} / clip.w, -1}, {}, {}, {}, Vec4{0}});
        }
    }
    if (vertices.empty()) return;
    Use(shaders::HiddenVertex, shaders::ShadowFragment);
    Scissor(nullptr);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBindVertexArray(_paintLayout);
    Upload(GL_ARRAY_BUFFER, _paintVertices, vertices);
    MeetPairing();
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    ++_statistics.drawCalls;
    ResetState();
}

void ViewDrawer::HandOver(int triangles, bool now) {
    _trianglesHeld += triangles;
    if (_handOverTriangles == 0 || _trianglesHeld == 0 || (!now && _trianglesHeld < _handOverTriangles)) return;
    glFlush();
    _trianglesHeld = 0;
}

void ViewDrawer::MeetPairing() {
    const bool first = _pairings.Meet(Pairing::Current(*_program, _pictureKind, _shadowMap.Kind()));
    if (first && _pairingsReady) ++_statistics.lateShaderBuilds;
}

const Program& ViewDrawer::Use(const char* vertex, const char* fragment, const std::string& defines) {
    const Program& program =
        _programs.try_emplace({vertex, fragment, defines}, vertex, fragment, defines).first->second;
    program.Use();
    _program = &program;
    return program;
}

}  // namespace engine::gl
