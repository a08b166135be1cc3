/*
 * Keeps a list of objects that may catch the pointer, so a hit test need not search the scene.
 * Objects report through Consider and wait as candidates until Update sifts them into the targets.
 * At updates first, then tests each target against the point and sorts the hits. What can change
 * from frame to frame, such as masks, groups and enabled components, is checked anew in Catches.
 */
#include "engine/ui/controls/pointer_targets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

/// Without a search, candidates would pile up for as long as the player does not touch the screen.
constexpr std::size_t MaxCandidates = 1024;

/// Whether `point` lies in the object's rectangle as it shows on the screen.
bool Covers(const SceneObject& object, Vec2 point) {
    const Rect rect = RectTransform::Of(object);
    const Mat4& matrix = object.Matrix();
    // Solves offset = x * right + y * up for x and y by Cramer's rule, so turned and skewed
    // rectangles work too. With right (2, 0), up (0, 2) and offset (10, 6), area is 4 and the
    // local point is (20, 12) / 4 = (5, 3). An area of zero means the object is flattened and
    // covers nothing.
    const Vec2 right{matrix[0]}, up{matrix[1]}, offset = point - Vec2{matrix[3]};
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(right, up);
    return area != 0 && rect.Contains(Vec2{cross(offset, up), cross(right, offset)} / area);
}

const Graphic* BlockingGraphic(const SceneObject& object) {
    const Graphic* graphic = object.Get<Graphic>().Get();
    return graphic && graphic->raycastTarget ? graphic : nullptr;
}

/// Whether it is switched on, and nothing above it fades it out or masks it away at `point`.
bool Catches(const SceneObject& object, Vec2 point) {
    const Graphic* graphic = BlockingGraphic(object);
    const bool blocks = graphic && graphic->IsEnabled();
    // A disabled graphic does not block, but the object can still catch the pointer through a live
    // handler.
    if (!blocks && LiveComponents<IPointerHandler>(object).empty() && LiveComponents<IDragHandler>(object).empty()) {
        return false;
    }
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    if (!canvas || !canvas->IsEnabled() || !canvas->IsOnScreen()) return false;
    if (CanvasGroup::AlphaOf(object) < FaintestAlpha) return false;

    // An inverting graphic shows outside its mask, so it is caught there as well.
    bool inverted = blocks && graphic->InvertsMask();
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        const Ref<CanvasGroup> group = step->Get<CanvasGroup>();
        if (group && !group->blocksRaycasts) return false;
        if (step->Get<ScrollView>() && !Covers(*step, point)) return false;
        if (const Ref<Mask> mask = step->Get<Mask>(); mask && mask->IsEnabled()) {
            // Normally inverted is false and a point outside the mask is refused; when it is true,
            // a point inside is. Only the nearest enabled mask is inverted, those further up cut
            // as usual.
            if (Covers(*step, point) == inverted) return false;
            inverted = false;
        }
    }
    return true;
}

}  // namespace

void PointerTargets::Consider(SceneObject& object) {
    if (_candidates.size() >= MaxCandidates) Update();
    // Cheaply drops repeated reports in a row, as when several components of one object are
    // enabled together. Update removes the other duplicates.
    if (_candidates.empty() || _candidates.back().Get() != &object) _candidates.emplace_back(object);
}

std::vector<Ref<SceneObject>> PointerTargets::At(Vec2 point) {
    Update();
    std::vector<Ref<SceneObject>> hits;
    for (const Ref<SceneObject>& target : _targets) {
        if (Covers(*target, point) && Catches(*target, point)) hits.push_back(target);
    }
    // The arguments are swapped to put the last drawn first. Each hit has passed Catches and so
    // has a canvas, which IsDrawnBefore relies on.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return IsDrawnBefore(*b, *a); });
    return hits;
}

void PointerTargets::Update() {
    for (const Ref<SceneObject>& object : _candidates) {
        if (!object || std::find(_targets.begin(), _targets.end(), object) != _targets.end()) continue;
        // An object with none of these is forgotten and has to report again once it gains one.
        if (BlockingGraphic(*object) || object->Get<IPointerHandler>() || object->Get<IDragHandler>()) {
            _targets.push_back(object);
        }
    }
    _candidates.clear();
    // Leaves only existing, active objects, so At can dereference them. One that was inactive
    // comes back by reporting again.
    std::erase_if(_targets, [](const Ref<SceneObject>& target) { return !target || !target->IsActive(); });
}

}  // namespace engine
