#pragma once

#include <string>

#include "framework/ui/ui_controller.h"

namespace framework {

/// The controller type of a screen, as a value.
struct ScreenType {
    std::string name;  ///< Without its namespace.
    Ref<UiController<>> (*controllerOn)(const SceneObject& root);

    template <class TController>
    static ScreenType Of() {
        return {TypeName<TController>(),
                [](const SceneObject& root) -> Ref<UiController<>> { return root.Get<TController>(); }};
    }
};

/// Makes and removes the objects of screens for `UISystem`.
class IUiMounter {
public:
    using Mounted = Callback<UiController<>&>;

    virtual ~IUiMounter() = default;

    /// Calls `mounted` once the screen exists under `parent`, and not at all if it cannot be made.
    virtual void Mount(const ScreenType& type, Ref<SceneObject> parent, Mounted mounted) = 0;
    virtual void MountCustom(const ScreenType& type, const std::string& variant, Ref<SceneObject> parent,
                             Mounted mounted) = 0;
    virtual void Unmount(UiController<>& controller) = 0;
};

/// Loads a screen from the template "UI/TypeName", or "UI/TypeName/variant", which carries the controller on its root.
class MountByAddressUi : public IUiMounter, public Entity {
public:
    void Mount(const ScreenType& type, Ref<SceneObject> parent, Mounted mounted) override;
    void MountCustom(const ScreenType& type, const std::string& variant, Ref<SceneObject> parent,
                     Mounted mounted) override;
    void Unmount(UiController<>& controller) override;

private:
    void Load(const std::string& address, const ScreenType& type, Ref<SceneObject> parent, Mounted mounted);
};

}  // namespace framework
