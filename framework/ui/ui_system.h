#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/ui_mounter.h"

namespace framework {

/// A place that screens are mounted into.
struct UiContext : Entity {
    explicit UiContext(Ref<SceneObject> rootTransform) : root(rootTransform) {}

    Ref<SceneObject> root;
    std::vector<Ref<UiController<>>> interfaces;  ///< In the order they arrived; those unmounted since test false.
};

/// Puts screens on the display by the type of their controller:
///
///     UISystem::Mount<ShopController>({this, [this](ShopController& shop) { _shop = shop; shop.Open(); }});
///
/// The screen arrives in a later frame, initialised and closed. A request that cannot be met is reported, and its
/// callback is not called.
class UISystem : public Component {
public:
    static constexpr const char* MainContext = "main";

    static void Describe(Type<UISystem>& type);

    /// Makes the main context. Only the first successful call counts.
    static void Initialize(std::unique_ptr<IUiMounter> mounter);

    static Ref<UiContext> MountContext(const std::string& id, Ref<SceneObject> root);
    static Ref<UiContext> GetContext(const std::string& id);
    /// Also unmounts the screens that are still in it.
    static void UnmountContext(const std::string& id);

    template <class TController>
    static void Mount(Callback<TController&> mounted = {}) {
        Mount<TController>(MainContext, std::move(mounted));
    }
    template <class TController>
    static void Mount(const std::string& context, Callback<TController&> mounted) {
        Mount<TController>(GetContext(context), std::move(mounted));
    }
    template <class TController>
    static void Mount(Ref<UiContext> context, Callback<TController&> mounted) {
        Request(ScreenType::Of<TController>(), std::nullopt, context, Untyped(std::move(mounted)));
    }

    template <class TController>
    static void MountCustom(const std::string& variant, Callback<TController&> mounted = {}) {
        MountCustom<TController>(variant, MainContext, std::move(mounted));
    }
    template <class TController>
    static void MountCustom(const std::string& variant, const std::string& context, Callback<TController&> mounted) {
        MountCustom<TController>(variant, GetContext(context), std::move(mounted));
    }
    template <class TController>
    static void MountCustom(const std::string& variant, Ref<UiContext> context, Callback<TController&> mounted) {
        Request(ScreenType::Of<TController>(), variant, context, Untyped(std::move(mounted)));
    }

    /// Disposes the controller and removes its screen. Harmless for one that is empty, gone or already unmounted.
    static void Unmount(Ref<UiController<>> controller);

private:
    using Arrived = std::function<void(UiController<>&)>;

    template <class TController>
    static Arrived Untyped(Callback<TController&> mounted) {
        return [mounted](UiController<>& controller) { mounted(dynamic_cast<TController&>(controller)); };
    }
    static void Request(const ScreenType& type, const std::optional<std::string>& variant, Ref<UiContext> context,
                        Arrived arrived);
    /// Logs an error when the scene has no active one.
    static Ref<UISystem> Instance();

    Ref<SceneObject> contentRoot;
    std::map<std::string, std::unique_ptr<UiContext>> Contexts;
};

}  // namespace framework
