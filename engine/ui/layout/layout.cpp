/*
 * Collects the layouts that need to run and arranges them in the layout phase, or earlier on
 * Flush. Enabling a layout or invalidating its object puts it in the world's queue, and what its
 * Arrange changes may queue others for the next round. LayoutElement only holds settings that a
 * parent's layout reads.
 */
#include "engine/ui/layout/layout.h"

#include <utility>

#include "engine/assets/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace engine {

/// The layouts that wait to be run.
class LayoutQueue : public Entity {
public:
    LayoutQueue() { World::On(Phase::Layout).Subscribe(this, &LayoutQueue::Run); }

    void Add(Layout& layout) {
        if (layout._queued || !layout.IsActiveAndEnabled()) return;
        layout._queued = true;
        _waiting.emplace_back(layout);
    }

    void Run() {
        // A layout that resizes something marks those around it, so nested ones settle over a few rounds.
        for (int round = 0; round < MaxRounds && !_waiting.empty(); ++round) {
            // Taking the whole list first lets Add append to _waiting while this round is being
            // walked.
            for (const Ref<Layout>& layout : std::exchange(_waiting, {})) {
                if (!layout) continue;
                if (layout->IsActiveAndEnabled()) Guard(layout.GetHandle(), [&] { layout->Arrange(); });
                // Cleared after Arrange, so a layout that marks itself while arranging is not
                // queued again.
                layout->_queued = false;
            }
        }
    }

private:
    // Layouts still waiting after the last round stay queued for the next Run, so two that keep
    // marking each other cannot hang a frame.
    static constexpr int MaxRounds = 12;

    std::vector<Ref<Layout>> _waiting;
};

namespace {
PerWorld<LayoutQueue> queue;
}

void Layout::Invalidate(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (auto* layout = dynamic_cast<Layout*>(&object.ComponentAt(i))) queue->Add(*layout);
    }
}

void Layout::Flush() {
    queue->Run();
}

void Layout::OnEnable() {
    queue->Add(*this);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("flex", &LayoutElement::flex)
        .Field("ignore", &LayoutElement::ignore)
        .Field("minHeight", &LayoutElement::minHeight);
}

void LayoutElement::SetMinHeight(float height) {
    minHeight = height;
    if (const Ref<SceneObject> parent = Object().Parent()) Layout::Invalidate(*parent);
}

void FitText::Describe(Type<FitText>& type) {
    type.Field("width", &FitText::width).Field("height", &FitText::height);
}

void FitText::LimitWidth(float widest) {
    // Arranges at once instead of queueing, as LineLayout measures the new width straight after
    // setting the limit.
    if (std::exchange(_widest, widest) != widest) Arrange();
}

void FitText::Arrange() {
    RectTransform& rect = *Object().Get<RectTransform>();
    const Text& text = *Object().Get<Text>();
    // Width goes first, because the height is measured at the width that results.
    if (width) rect.SetWidth(std::min(text.PreferredSize().x, _widest));
    if (height) rect.SetHeight(text.PreferredSize(rect.Width()).y);
}

void ScaleToFit::Describe(Type<ScaleToFit>& type) {
    type.Required("width", &ScaleToFit::width);
}

void ScaleToFit::Arrange() {
    const float room = Object().Get<RectTransform>()->Width();
    // A width of 400 in a room of 300 gives 0.75; in a room of 500 it stays 1.
    Object().SetLocalScale(width > 0 && room < width ? std::max(room, 0.f) / width : 1.f);
}

}  // namespace engine
