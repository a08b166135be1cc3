/*
 * Turns a screen type into a template address, instantiates it asynchronously and passes on the
 * controller found on its root.
 */
#include "framework/ui/ui_mounter.h"

namespace framework {

void MountByAddressUi::Mount(const ScreenType& type, Ref<SceneObject> parent, Mounted mounted) {
    Load("UI/" + type.name, type, parent, std::move(mounted));
}

// Type name "ShopController" with variant "small" loads "UI/ShopController/small".
void MountByAddressUi::MountCustom(const ScreenType& type, const std::string& variant, Ref<SceneObject> parent,
                                   Mounted mounted) {
    Load("UI/" + type.name + "/" + variant, type, parent, std::move(mounted));
}

void MountByAddressUi::Unmount(UiController<>& controller) {
    controller.Object().Destroy();
}

void MountByAddressUi::Load(const std::string& address, const ScreenType& type, Ref<SceneObject> parent,
                            Mounted mounted) {
    // Captures copies, because it runs after `Load` has returned and its reference parameters may
    // be gone.
    const auto loaded = [address, type, mounted](SceneObject& root) {
        const Ref<UiController<>> controller = type.controllerOn(root);
        if (!controller) {
            // Destroyed before the throw, or a screen without a controller would stay under
            // `parent`.
            root.Destroy();
            throw ContentError(fmt::format("{}: its root carries no {}", address, type.name));
        }
        mounted(*controller);
    };
    Content::InstantiateAsync(address, parent, {this, loaded});
}

}  // namespace framework
