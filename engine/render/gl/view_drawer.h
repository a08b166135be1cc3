#pragma once

#include <map>
#include <tuple>

#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/plan/view_plan.h"
#include "engine/render/renderer.h"

namespace engine::gl {

/// How meshes are lit: what a quality level buys.
struct Shading {
    bool softShadows = false;  ///< Four looks into the shadow map instead of one.
    bool litByVertex = false;  ///< All but shadows and fog worked out at the corners of the triangles.
};

/// Turns view plans into draw calls.
class ViewDrawer {
public:
    ViewDrawer();

    /// Starts the statistics afresh and frees what is no longer owned.
    void BeginFrame(const Shading& shading);

    /// Takes the model pictures that `plan` shows for the first time. Call it before choosing a target.
    void TakePictures(const ViewPlan& plan);
    void DrawShadows(const ViewPlan& plan, int mapSize);
    /// Draws into whichever of `target`'s buffers is bound.
    void Draw(const ViewPlan& plan, const Target& target);

    TextureStore& Textures() { return _textures; }
    const DrawStatistics& Statistics() const { return _statistics; }

private:
    enum class Pass { Shadow, Opaque, SeeThrough };

    void TakePicture(const ModelPicture& picture);
    void DrawList(const BatchList& list, Pass pass, const Target* target = nullptr);
    void DrawMeshes(const Batch& batch, Pass pass, std::size_t firstInstance);
    void DrawPaint(const Batch& batch, const Target& target);
    void CoverTarget();
    const Program& Use(const char* vertex, const char* fragment, const std::string& defines = "");

    std::map<std::tuple<const char*, const char*, std::string>, Program> _programs;
    TextureStore _textures;
    DeviceCache<MeshBuffers> _meshes;
    MeshBuffers _morphed;
    ShadowMap _shadowMap;
    Target _unoutlined;
    Buffer _uniforms;
    Buffer _instances;
    Buffer _paintVertices;
    Buffer _paintIndices;
    VertexArray _paintLayout;
    VertexArray _noLayout;
    Shading _shading;
    DrawStatistics _statistics;
};

}  // namespace engine::gl
