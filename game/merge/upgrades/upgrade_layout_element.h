#pragma once

#include "game/shell/widgets/small_content_element.h"

namespace game {

class UpgradeElementController;

/// Two upgrade buttons on a panel that is revealed on cue.
class UpgradeLayoutElement : public SmallContentElement {
public:
    static void Describe(Type<UpgradeLayoutElement>& type);

    void Initialize() override;
    /// The buttons stay closed until upgrades are on sale.
    void Open(float delay = 0) override;

private:
    void OnDestroy() override;

    Ref<UpgradeElementController> element1;
    Ref<UpgradeElementController> element2;
};

}  // namespace game
