#pragma once

#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_style.h"

namespace engine {

/// A text broken into lines and placed.
struct TextBlock {
    struct Letter {
        RichCharacter character;
        Vec2 pen;  ///< On the baseline.
    };

    std::vector<Letter> letters;
    float fontSize = 0;
    Rect area;  ///< Around the lines with their outline; a line's capitals lie in the middle of its height.
};

/// Sets `text` in `box`. Along an axis on which `box` has no length, the text is only aligned and has no limit.
TextBlock Typeset(const RichText& text, const TextStyle& style, const Rect& box);

}  // namespace engine
