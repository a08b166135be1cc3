#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RichCharacter {
    char32_t code;
    float scale;                 ///< Of the font size.
    std::optional<Color> color;  ///< In place of the text's own.
};

/// A text with its `<color>` and `<size>` tags worked out. Whatever is not such a tag is kept as it stands.
struct RichText {
    /// `fontSize` is what a size in units is compared to.
    static RichText Parse(std::string_view markup, float fontSize);

    std::vector<RichCharacter> characters;
    std::string plain;
};

}  // namespace engine
