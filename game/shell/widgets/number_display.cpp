/*
 * Shows a whole number as text and counts from one number to the next. Show is the one place that
 * writes a number to the text. It also stores that number in _currentValue, so the next count
 * starts from the last number written.
 */
#include "game/shell/widgets/number_display.h"

#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "framework/helpers/kilo_formatter.h"

namespace game {

namespace {

constexpr float CountTime = 0.5f;

std::string Formatted(int value, NumberFormat format) {
    if (format == NumberFormat::Grouped) return FormatGrouped(value);
    if (format == NumberFormat::Kilo) return KiloFormatter::FormatToKilo(value);
    return std::to_string(value);
}

}  // namespace

void TextNumberDisplay::Describe(Type<TextNumberDisplay>& type) {
    type.Field("display", &TextNumberDisplay::display, ".").Field("format", &TextNumberDisplay::format);
}

void TextNumberDisplay::InitializeValue(int value, bool /*isMax*/) {
    tween::Kill(this);
    Show(value);
}

void TextNumberDisplay::UpdateValue(int value, bool /*isMax*/) {
    // An earlier count would go on calling Show and fight the new one. Stopped at 150 on its way
    // from 100 to 200, it leaves 150 in _currentValue, and a count to 300 starts there.
    tween::Kill(this);
    tween::Count(this, _currentValue, value, CountTime, [this](int reached) { Show(reached); });
}

void TextNumberDisplay::Show(int value) {
    _currentValue = value;
    display->SetText(Formatted(value, format));
}

void CanvasTextNumberDisplay::InitializeValue(int value, bool isMax) {
    // The base runs first to store the number, because the maximum branch of UpdateValue changes
    // the text alone.
    TextNumberDisplay::InitializeValue(value);
    if (isMax) UpdateValue(value, true);
}

void CanvasTextNumberDisplay::UpdateValue(int value, bool isMax) {
    if (!isMax) return TextNumberDisplay::UpdateValue(value);
    // A running count would overwrite the word at its next step.
    tween::Kill(this);
    display->SetText("MAX");
}

}  // namespace game
