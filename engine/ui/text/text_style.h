#pragma once

#include "engine/core/enum.h"

namespace engine {

ENGINE_ENUM(FontWeight, Bold, Black);
ENGINE_ENUM(TextAlign, Left, Center, Right);
ENGINE_ENUM(VerticalAlign, Top, Middle, Bottom);

/// How a text is set in its rectangle.
struct TextStyle {
    FontWeight font = FontWeight::Bold;
    float fontSize = 32;   ///< In the object's units. With `autoSize` it is the largest size.
    bool autoSize = true;  ///< It shrinks to fit its rectangle, if it has one.
    float minFontSize = 0;
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1.15f;  ///< In font sizes, as are the two below.
    float letterSpacing = 0;
    float outline = 0;  ///< At most 0.2.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
