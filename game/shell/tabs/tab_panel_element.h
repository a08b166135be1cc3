#pragma once

#include "game/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Makes its rectangle the page of a tab ("widgets/tab_panel"): it reaches from the top of the screen down to the bar,
/// wherever the banner has put that, and the money and ticket counters stay in front of it.
class TabPanelElement : public Component {
public:
    static void Describe(Type<TabPanelElement>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override { Fit(); }
    void Fit();

    Ref<RectTransform> page;  ///< Hangs from the top edge.
};

}  // namespace game
