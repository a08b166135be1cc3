#include "engine/ui/screen_contents.h"

#include "engine/core/text.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

/// From this opacity on, a graphic that stops the pointer counts as covering the texts under it.
constexpr float CoveringAlpha = 0.4f;

/// Where in its rectangle a pressable is tried, for when its middle is covered.
constexpr Vec2 ProbeShares[] = {{0.5f, 0.5f},  {0.5f, 0.15f},  {0.5f, 0.85f}, {0.15f, 0.5f},
                                {0.85f, 0.5f}, {0.03f, 0.03f}, {0.97f, 0.97f}};

void ReadTexts(const Canvas& canvas, std::vector<ScreenContents::Label>& texts) {
    Brush start;
    start.onScreen = true;
    WalkCanvas(canvas, start, [&](const Graphic& graphic, const Rect& rect, const Brush& brush) {
        if (brush.paint.stencil == Stencil::Push || brush.paint.stencil == Stencil::Pop) return;
        const Rect area =
            graphic.PaintedArea(rect).Projected(brush.matrix).Intersection({brush.paint.clipMin, brush.paint.clipMax});
        if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            std::string plain{Trim(text->PlainText())};
            if (!plain.empty()) texts.push_back({graphic.Object(), std::move(plain), area, false});
        } else if (graphic.raycastTarget && !graphic.InvertsMask() && graphic.color.a * brush.alpha >= CoveringAlpha) {
            for (auto& under : texts) under.covered |= area.Contains(under.rect.Center());
        }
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
            if (rect.IsEmpty() || EventSystem::PressTargetAt(rect.At(share)).Get() != &object) continue;
            pressables.push_back({object, object.Name(), {}, rect, rect.At(share)});
            break;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActiveSelf() && !child.Get<Canvas>()) FindPressables(child, pressables);
    }
}

bool IsOn(const ScreenContents::Label& label, const ScreenContents::Pressable& pressable) {
    if (!label.object || !pressable.object || !label.object->IsWithin(*pressable.object)) return false;
    return label.object->GetInParents<IPointerHandler>() == pressable.object->Get<IPointerHandler>();
}

}  // namespace

ScreenContents ScreenContents::Read() {
    Layout::Flush();
    ScreenContents contents;
    for (const Ref<Canvas>& canvas : Canvas::AllOnScreen()) {
        ReadTexts(*canvas, contents.texts);
        FindPressables(canvas->Object(), contents.pressables);
    }
    for (Pressable& pressable : contents.pressables) {
        for (const Label& text : contents.texts) {
            if (IsOn(text, pressable)) pressable.label += (pressable.label.empty() ? "" : " ") + text.text;
        }
    }
    return contents;
}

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
    return std::any_of(texts.begin(), texts.end(), [&](const Label& label) {
        return !label.covered && label.text.find(part) != std::string::npos;
    });
}

}  // namespace engine
