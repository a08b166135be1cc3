#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_style.h"

namespace engine {

/// UTF-8 text, on a canvas or in the world. It knows the tags `<color=#RRGGBBAA>`, `<color=name>`, `<size=150%>` and
/// `<size=40>`, each until its closing tag or the end. Without a rectangle it is aligned on its object's position.
/// Changing it is cheap: it is set in type only when it is drawn or measured.
class Text : public Graphic, public TextStyle {
public:
    static void Describe(Type<Text>& type);

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    /// Without its tags.
    std::string PlainText() const;

    float FontSize() const { return fontSize; }
    /// As writing `fontSize`, but a `FitText` follows.
    void SetFontSize(float size);
    /// The size after shrinking to fit.
    float ShownFontSize() const;
    /// The room that it takes at its full size. A wrapping text breaks at `width`, unless that is 0.
    Vec2 PreferredSize(float width = 0) const;

    void PaintIn(const Rect& rect, const Brush& brush) const override;
    Rect PaintedArea(const Rect& rect) const override;

    Color outlineColor{0, 0, 0, 1};
    float shadow = 0;  ///< How far the outline is drawn out downwards, in font sizes.

private:
    struct Cache;
    const Cache& SetIn(const Rect& rect) const;

    std::string text;
    mutable std::unique_ptr<Cache> _cache;
};

}  // namespace engine
