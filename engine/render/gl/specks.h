#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/plan/view_plan.h"
#include "engine/render/render_texture.h"

namespace engine::gl {

/// One speck to draw, off screen: a plan, or a model picture to take.
struct Speck {
    ViewPlan plan;
    int shadowMapSize = 0;  ///< When not 0, the plan's shadows are drawn into a map of this size first.
    const ModelPicture* picture = nullptr;
    std::unique_ptr<ViewPlan> overlay;  ///< What the plan is drawn under.
};

/// Specks with every pairing of a program and the state that it is drawn in that a view can use: each kind of
/// texture (the software renderer builds its code for a side that is a power of two apart from one that is not),
/// shadowed in either kind of map or not, fogged or not, with point lights or without, opaque and see-through,
/// with both sides or one (culled, as it is or mirrored), painted on the world or on the overlay, masked or not,
/// and hidden under the overlay. It holds what they point to.
class Specks {
public:
    Specks();
    Specks(const Specks&) = delete;
    Specks& operator=(const Specks&) = delete;

    std::span<const Speck> All() const { return _specks; }

private:
    void AddMeshes();
    void AddPaint();
    void AddPictures();

    Asset<Model> _model;
    std::vector<Asset<Texture>> _textures;
    std::vector<std::unique_ptr<ModelPicture>> _pictures;
    std::vector<Speck> _specks;
};

}  // namespace engine::gl
