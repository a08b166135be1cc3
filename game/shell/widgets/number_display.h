#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

/// 12345, 12,345 or 12.35K.
ENGINE_ENUM(NumberFormat, Plain, Grouped, Kilo);

/// Something that shows a whole number.
class INumberDisplay {
public:
    /// Shows `value` at once.
    virtual void InitializeValue(int value, bool isMax = false) = 0;
    /// Counts to `value` from the number reached so far.
    virtual void UpdateValue(int value, bool isMax = false) = 0;

protected:
    ~INumberDisplay() = default;
};

/// Counts in a text. It has no maximum.
class TextNumberDisplay : public Component, public INumberDisplay {
public:
    static void Describe(Type<TextNumberDisplay>& type);

    void InitializeValue(int value, bool isMax = false) override;
    void UpdateValue(int value, bool isMax = false) override;

protected:
    Ref<Text> display;

private:
    void Show(int value);

    NumberFormat format = NumberFormat::Plain;
    int _currentValue = 0;
};

/// The same, reading "MAX" at the maximum.
class CanvasTextNumberDisplay : public TextNumberDisplay {
public:
    void InitializeValue(int value, bool isMax = false) override;
    void UpdateValue(int value, bool isMax = false) override;
};

}  // namespace game
