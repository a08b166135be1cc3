#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class InfoPopupView;

struct InfoPopupModel {
    std::string Header;      ///< Hidden when empty.
    Asset<Sprite> Icon;      ///< Hidden when empty.
    std::string ButtonText;  ///< "OKAY" when empty.
    bool ShowButton = false;
    Action ButtonAction;  ///< Without one, the button closes the popup.
};

/// A message box, opened through the hub.
class InfoPopupController : public framework::UiController<InfoPopupView, InfoPopupModel> {
public:
    static void Describe(Type<InfoPopupController>& type);

    void UnmountPanel();
};

class InfoPopupView : public UiView<InfoPopupController> {
public:
    static void Describe(Type<InfoPopupView>& type);

private:
    void Bind() override;
    void Unbind() override;

    Ref<Text> title;
    Ref<Image> icon;
    Ref<Button> button;
};

}  // namespace game
