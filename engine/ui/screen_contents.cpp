/*
 * Takes a snapshot of the texts and pressable objects on the screen and answers searches in it.
 * Read settles the layouts, collects the world texts and sorts them, then appends the texts and
 * pressables of one screen canvas after another. That order carries meaning: a graphic marks as
 * covered only texts already in the list, and FindPressable searches from the back to get the
 * uppermost match. Labels are joined to pressables last, when both lists are complete.
 */
#include "engine/ui/screen_contents.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

/// Canvas units; a world text drawn smaller than this is too far away to be read.
constexpr float SmallestReadableHeight = 8;

/// From this opacity on, a graphic that stops the pointer counts as covering the texts under it.
constexpr float CoveringAlpha = 0.4f;

/// Where in its rectangle a pressable is tried, for when its middle is covered.
constexpr Vec2 ProbeShares[] = {{0.5f, 0.5f},  {0.5f, 0.15f},  {0.5f, 0.85f}, {0.15f, 0.5f},
                                {0.85f, 0.5f}, {0.03f, 0.03f}, {0.97f, 0.97f}};

void ReadTexts(const Canvas& canvas, std::vector<ScreenContents::Label>& texts) {
    Brush start;
    start.onScreen = true;
    WalkCanvas(canvas, start, [&](const Graphic& graphic, const Rect& rect, const Brush& brush) {
        // These entries change the mask's stencil and are neither read as texts nor counted as
        // covering.
        if (brush.paint.stencil == Stencil::Push || brush.paint.stencil == Stencil::Pop) return;
        const Rect area =
            graphic.PaintedArea(rect).Projected(brush.matrix).Intersection({brush.paint.clipMin, brush.paint.clipMax});
        if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            std::string plain{Trim(text->PlainText())};
            if (!plain.empty()) texts.push_back({graphic.Object(), std::move(plain), area, false, false});
        } else if (graphic.raycastTarget && !graphic.InvertsMask() && graphic.color.a * brush.alpha >= CoveringAlpha) {
            // The list holds whatever was read before this graphic, including world texts and
            // earlier canvases. Only the middle of a text is tested, so a panel over its edge
            // leaves it uncovered. Opacities multiply: 0.8 in a group of 0.8 gives 0.64 and
            // covers, 0.5 in 0.5 gives 0.25 and does not.
            for (auto& under : texts) under.covered |= area.Contains(under.rect.Center());
        }
    });
}

/// Where `camera` shows `local` of an object placed by `matrix`; empty when any of it is behind the camera or beyond
/// its reach, or when it is off the screen or too small to be read.
Rect OnScreen(const Camera& camera, const Rect& local, const Mat4& matrix) {
    // Starts inside out, so that the first corner sets both ends.
    Rect seen{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const Vec2& share : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec3 point = camera.WorldToScreenPoint(Vec3{matrix * Vec4{local.At(share), 0, 1}});
        if (point.z < camera.nearClip || point.z > camera.farClip) return {};
        seen.min = glm::min(seen.min, Vec2{point});
        seen.max = glm::max(seen.max, Vec2{point});
    }
    // Measured before clipping, so a large text that is partly off the screen still counts as
    // readable. At a scale factor of 2 the limit is 16 pixels.
    if (seen.Height() < SmallestReadableHeight * Canvas::ScaleFactor()) return {};
    return seen.Intersection({{0, 0}, Screen::Size()});
}

/// The world texts that `camera` shows on the screen.
void ReadWorldTexts(const Camera& camera, std::vector<ScreenContents::Label>& texts) {
    const auto add = [&](const Text& text, const Rect& rect, const Mat4& matrix) {
        std::string plain{Trim(text.PlainText())};
        const Rect area = OnScreen(camera, text.PaintedArea(rect), matrix);
        if (!plain.empty() && !area.IsEmpty()) texts.push_back({text.Object(), std::move(plain), area, false, true});
    };
    const SceneObject& eye = camera.Object();
    for (const Ref<Drawable>& drawable : Stage::Current().painted.Members()) {
        if (!camera.cullingMask.Contains(drawable->Object().GetLayer())) continue;
        if (const auto* canvas = dynamic_cast<const Canvas*>(drawable.Get())) {
            // Read collects screen canvases separately, through ReadTexts.
            if (canvas->IsOnScreen()) continue;
            WalkCanvas(*canvas, {}, [&](const Graphic& graphic, const Rect& rect, const Brush& brush) {
                const auto* text = dynamic_cast<const Text*>(&graphic);
                if (text && brush.paint.stencil != Stencil::Push && brush.paint.stencil != Stencil::Pop) {
                    add(*text, rect, brush.matrix);
                }
            });
        } else if (const auto* text = dynamic_cast<const Text*>(drawable.Get())) {
            const SceneObject& object = text->Object();
            // A text under a canvas is reported by that canvas's walk; taking it here too would
            // list it twice.
            if (object.GetInParents<Canvas>() || text->color.a * CanvasGroup::AlphaOf(object) < FaintestAlpha) continue;
            // A billboard takes the camera's rotation in place of its own, so its area has to be
            // worked out for this camera.
            const Mat4 matrix = text->billboard
                                    ? Compose(object.Position(), LookRotation(eye.Forward(), eye.Up()), object.Scale())
                                    : object.Matrix();
            add(*text, RectTransform::Of(object), matrix);
        }
    }
}

/// The world as the screen shows it, under every canvas.
void ReadWorldTexts(std::vector<ScreenContents::Label>& texts) {
    for (const Ref<Camera>& camera : Stage::Current().cameras.Members()) {
        if (!camera->targetTexture) ReadWorldTexts(*camera, texts);
    }
    // Sorts the whole list, so it has to run before canvas texts are appended in drawing order.
    // Rounding lets texts on one line tie in height: centres (300, 500.2) and (100, 499.9) both
    // get y 500, and the one at x 100 comes first. Unlike a tolerance in the comparison, it keeps
    // the ordering consistent, which std::sort requires.
    std::sort(texts.begin(), texts.end(), [](const ScreenContents::Label& a, const ScreenContents::Label& b) {
        const Vec2 placeA = glm::round(a.rect.Center()), placeB = glm::round(b.rect.Center());
        return std::pair{-placeA.y, placeA.x} < std::pair{-placeB.y, placeB.x};
    });
}

bool CanBePressed(const SceneObject& object) {
    for (const Ref<IPointerHandler>& handler : object.GetAll<IPointerHandler>()) {
        if (handler->IsInteractable()) return true;
    }
    return false;
}

void FindPressables(SceneObject& object, std::vector<ScreenContents::Pressable>& pressables) {
    if (CanBePressed(object)) {
        const Rect rect = RectTransform::WorldRectOf(object).Intersection({{0, 0}, Screen::Size()});
        for (const Vec2& share : ProbeShares) {
            // The event system decides what a press hits, so an object counts only where nothing
            // else takes the press. For (100, 100) to (300, 200) the first try is (200, 150), the
            // next (200, 115). If all of them fail the object is not listed, but its children are
            // still searched.
            if (rect.IsEmpty() || EventSystem::PressTargetAt(rect.At(share)).Get() != &object) continue;
            pressables.push_back({object, object.Name(), {}, rect, rect.At(share)});
            break;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // Parents are listed before their children, which the search from the back relies on. A
        // child with its own Canvas is left out together with everything below it.
        if (child.IsActiveSelf() && !child.Get<Canvas>()) FindPressables(child, pressables);
    }
}

bool IsOn(const ScreenContents::Label& label, const ScreenContents::Pressable& pressable) {
    if (!label.object || !pressable.object || !label.object->IsWithin(*pressable.object)) return false;
    // The nearest handler above the text must be the pressable's own, so the caption of a button
    // inside a pressable panel belongs to the button and not to the panel.
    return label.object->GetInParents<IPointerHandler>() == pressable.object->Get<IPointerHandler>();
}

}  // namespace

ScreenContents ScreenContents::Read() {
    // Pending layouts would otherwise leave old rectangles to be read and probed.
    Layout::Flush();
    ScreenContents contents;
    ReadWorldTexts(contents.texts);
    for (const Ref<Canvas>& canvas : Canvas::AllOnScreen()) {
        ReadTexts(*canvas, contents.texts);
        FindPressables(canvas->Object(), contents.pressables);
    }
    for (Pressable& pressable : contents.pressables) {
        for (const Label& text : contents.texts) {
            // Texts "Buy" and "50" on one button become "Buy 50", in the order of the list.
            if (IsOn(text, pressable)) pressable.label += (pressable.label.empty() ? "" : " ") + text.text;
        }
    }
    return contents;
}

// An object name anywhere in the list wins over a label, even one drawn above it. A button
// labelled "Buy 50" is also found by "50" alone. The result points into pressables, so it lasts
// only as long as that vector is unchanged.
const ScreenContents::Pressable* ScreenContents::FindPressable(std::string_view nameOrLabel) const {
    const auto uppermost = [&](const auto& matches) -> const Pressable* {
        const auto found = std::find_if(pressables.rbegin(), pressables.rend(), matches);
        return found == pressables.rend() ? nullptr : &*found;
    };
    if (const Pressable* named = uppermost([&](const Pressable& each) { return each.name == nameOrLabel; })) {
        return named;
    }
    return uppermost([&](const Pressable& each) {
        const auto saysIt = [&](const Label& label) { return label.text == nameOrLabel && IsOn(label, each); };
        return each.label == nameOrLabel || std::any_of(texts.begin(), texts.end(), saysIt);
    });
}

bool ScreenContents::Shows(std::string_view part) const {
    // Looks in one label at a time, with case counting; words spread over two texts are not found
    // together.
    return std::any_of(texts.begin(), texts.end(), [&](const Label& label) {
        return !label.covered && label.text.find(part) != std::string::npos;
    });
}

}  // namespace engine
