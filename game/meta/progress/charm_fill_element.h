#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct CharmData;

/// The picture of the next charm, which fills up by one level's worth whenever it appears. It hides itself when no
/// charm is left to reach.
class CharmFillElement : public Component {
public:
    static void Describe(Type<CharmFillElement>& type);

    /// Shows the progress so far, without moving.
    void Initialize(const CharmData& nextCharm);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> charmOutlineImage;
    Ref<Image> charmIconImage;
    Ref<Text> percentageText;

    float currentProgress = 0;
};

}  // namespace game
