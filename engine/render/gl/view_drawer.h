#pragma once

#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/pairings.h"
#include "engine/render/gl/specks.h"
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

    /// Hands what is drawn to the device in parts of about this many triangles, and once the opaque part of a view
    /// is drawn; 0, the default, never. A device that draws on the processor's threads then shades one part while the
    /// next is prepared; otherwise it would only start once the whole frame is.
    void HandOverEvery(int triangles) { _handOverTriangles = triangles; }
    /// Starts the statistics afresh and frees what is no longer owned.
    void BeginFrame(const Shading& shading);

    /// Takes the model pictures that `plan` shows for the first time. Call it before choosing a target.
    void TakePictures(const ViewPlan& plan);
    /// Reads only the plan's uniforms and shadows. Leaves the map as it is when nothing that it shows has changed
    /// since it was last drawn.
    void DrawShadows(const ViewPlan& plan, int mapSize);
    /// Draws into whichever of `target`'s buffers is bound, but not where `overlay`, which is to be drawn over it,
    /// is opaque.
    void Draw(const ViewPlan& plan, const Target& target, const ViewPlan* overlay = nullptr);

    /// The software renderer builds the code for each pairing of a program with the state that it draws in when it
    /// first meets it: about 5 ms when the device has kept that code from an earlier start, and up to 130 ms when not.
    /// This draws specks off screen with every pairing that a view can use, for about `budget` at each call, so that
    /// none of them stalls a frame of play. True once all are drawn. Call it between `BeginFrame` and the frame's
    /// drawing; it leaves the statistics as they were.
    bool ReadyPairings(std::chrono::milliseconds budget);

    /// Sends to the device those of these textures that it does not have yet, or not as they are now.
    void SendAhead(const std::vector<std::shared_ptr<const Texture>>& textures);

    TextureStore& Textures() { return _textures; }
    const DrawStatistics& Statistics() const { return _statistics; }

private:
    enum class Pass { Shadow, Opaque, SeeThrough };

    /// Binds it, counting it in the statistics if it had to be sent.
    void Bind(const Texture& texture);

    /// All that the shadow map is drawn from. The models are held, so that none of them can be replaced by another
    /// at the same address.
    struct ShadowSource {
        int mapSize = 0;
        Mat4 worldToShadow{0};
        std::vector<Asset<Model>> models;
        std::vector<std::pair<bool, bool>> culling;  ///< Double-sided, mirrored.
        std::vector<float> weights;
        std::vector<std::array<Vec4, 3>> places;
        bool operator==(const ShadowSource&) const = default;
    };

    void TakePicture(const ModelPicture& picture);
    /// Draws the picture just taken, with its outline, into the bound target. `modelReach` is that of its plan.
    void Outline(const ModelPicture& picture, Vec2 modelReach);
    void DrawList(const BatchList& list, Pass pass);
    void DrawMeshes(const Batch& batch, Pass pass);
    void DrawPaint(const Batch& batch);
    /// Keeps drawing to the rows shown of the target that `Draw` draws into, at most `rows` from the top, and to
    /// `key`'s clip.
    void Scissor(const BatchKey* key, int rows = std::numeric_limits<int>::max()) const;
    void CoverTarget();
    /// Lays the opaque triangles of `overlay` into the depth buffer, nearer than anything, so that nothing of the
    /// view is drawn under them.
    void HideUnder(const ViewPlan& overlay);
    /// Counts what was just drawn, and hands what is held over once there is enough of it, or else when `now`.
    void HandOver(int triangles, bool now = false);
    /// Called before each draw: counts the pairing that it draws in when that is new after `ReadyPairings`.
    void MeetPairing();
    const Program& Use(const char* vertex, const char* fragment, const std::string& defines = "");

    std::map<std::tuple<const char*, const char*, std::string>, Program> _programs;
    const Program* _program = nullptr;  ///< In use.
    TextureKind _pictureKind;           ///< Of what is bound at `PictureUnit` for drawing.
    Pairings _pairings;
    bool _pairingsReady = false;
    TextureStore _textures;
    DeviceCache<MeshBuffers> _meshes;
    MeshBuffers _morphed;
    ShadowMap _shadowMap;
    ShadowSource _shadowSource;
    const Target* _target = nullptr;
    int _rowsShown = 0;
    Target _unoutlined;
    std::unique_ptr<Specks> _specks;
    std::size_t _specksDrawn = 0;
    Target _speckTarget;
    Buffer _uniforms;
    Buffer _instances;
    Buffer _paintVertices;
    Buffer _paintIndices;
    VertexArray _paintLayout;
    VertexArray _noLayout;
    Shading _shading;
    bool _pointLights = false;  ///< Whether the view being drawn has any; without them the shaders leave them out.
    DrawStatistics _statistics;
    int _handOverTriangles = 0;
    int _trianglesHeld = 0;  ///< Since the last hand-over.
};

}  // namespace engine::gl
