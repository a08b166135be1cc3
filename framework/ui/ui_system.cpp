/*
 * Keeps named contexts and moves screens in and out of them through the installed mounter.
 * `Initialize` has to succeed first, since a request that reaches `Mounter` without one throws. A
 * screen that arrives is initialised, recorded in its context and only then handed to the caller.
 * On the way out the controller is disposed before the mounter removes it.
 */
#include "framework/ui/ui_system.h"

#include "engine/scene/world.h"

namespace framework {
namespace {

struct ModuleState {
    Ref<UISystem> instance;
    std::unique_ptr<IUiMounter> mounter;  ///< Set once the module is initialised.
};
PerWorld<ModuleState> state;

IUiMounter& Mounter() {
    if (!state->mounter) throw std::logic_error("the UI module is not initialized");
    return *state->mounter;
}

}  // namespace

void UISystem::Describe(Type<UISystem>& type) {
    type.Field("contentRoot", &UISystem::contentRoot, ".");
}

// A call that finds no module or gets a null mounter stores nothing, so a later call can still
// succeed.
void UISystem::Initialize(std::unique_ptr<IUiMounter> mounter) {
    if (state->mounter) return Log::Warning("UI module already initialized!");
    const Ref<UISystem> module = Instance();
    if (!module) return;
    if (!mounter) return Log::Error("Provided mounter does NOT exist!");
    state->mounter = std::move(mounter);
    MountContext(MainContext, module->contentRoot);
}

Ref<UiContext> UISystem::MountContext(const std::string& id, Ref<SceneObject> root) {
    const Ref<UISystem> module = Instance();
    if (!module) return {};
    // An `id` in use keeps its context; the new one is dropped and the caller gets an empty
    // reference.
    const auto [entry, added] = module->Contexts.try_emplace(id, std::make_unique<UiContext>(root));
    if (added) return entry->second.get();
    Log::Error("Context already exists: \"{0}\"", id);
    return {};
}

Ref<UiContext> UISystem::GetContext(const std::string& id) {
    const Ref<UISystem> module = Instance();
    if (!module) return {};
    const auto entry = module->Contexts.find(id);
    if (entry != module->Contexts.end()) return entry->second.get();
    Log::Error("No context with id: \"{0}\"", id);
    return {};
}

void UISystem::UnmountContext(const std::string& id) {
    const Ref<UiContext> context = GetContext(id);
    if (!context) return;
    // Iterates over a copy, so the loop stays valid if disposing a screen changes the context's
    // list.
    const auto screens = context->interfaces;
    for (const auto& screen : screens) Unmount(screen);
    Instance()->Contexts.erase(id);
}

void UISystem::Unmount(Ref<UiController<>> controller) {
    // Screens unmounted earlier stay listed in their context, so `UnmountContext` relies on this
    // test to pass over them.
    if (!controller || controller->Object().IsDestroying()) return;
    controller->Dispose();
    Mounter().Unmount(*controller);
}

void UISystem::Request(const ScreenType& type, const std::optional<std::string>& variant, Ref<UiContext> context,
                       Arrived arrived) {
    if (!context) return;
    const auto complete = [context, arrived](UiController<>& controller) {
        // The context may have been unmounted while the screen was loading.
        if (!context) return Mounter().Unmount(controller);
        // Has to precede `arrived`, whose callback may open the screen at once; `Initialize`
        // afterwards would hide a plain view's content again.
        controller.Initialize();
        context->interfaces.emplace_back(controller);
        arrived(controller);
    };
    const IUiMounter::Mounted mounted{&*Instance(), complete};
    if (variant) {
        Mounter().MountCustom(type, *variant, context->root, mounted);
    } else {
        Mounter().Mount(type, context->root, mounted);
    }
}

Ref<UISystem> UISystem::Instance() {
    // Searches the world only while the cached reference is empty, so a module that has gone is
    // looked up anew.
    if (!state->instance) state->instance = World::Find<UISystem>();
    if (!state->instance) Log::Error("UI module not found!");
    return state->instance;
}

}  // namespace framework
