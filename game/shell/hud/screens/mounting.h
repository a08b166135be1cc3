#pragma once

// What the hub's screen operations share. Only the hub's own source files include this.

#include "framework/ui/ui_system.h"
#include "game/shell/hud/ui_controller.h"

namespace game {

template <class TScreen>
void UiController::Present(Arrival<TScreen> arrival) {
    UiController* hub = &*Instance();
    const auto arrived = [hub, arrival](TScreen& screen) {
        if (arrival.keepAs) hub->*arrival.keepAs = screen;
        if (arrival.prepare) {
            arrival.prepare(screen);
            screen.Initialize();
        }

        const Action awaitClosing{&screen, [&screen, onClosed = arrival.onClosed] { screen.OnClosed(onClosed); }};
        if constexpr (requires { screen.View(); }) {
            // A view counts as closed until it has finished opening.
            screen.OnOpened(awaitClosing);
        } else {
            awaitClosing();
        }
        // Last, because a screen may close while it opens.
        if (arrival.open) screen.Open();
    };
    UISystem::Mount<TScreen>({hub, arrived});
}

template <class TScreen>
void UiController::Dismiss(Ref<TScreen> UiController::*kept) {
    UISystem::Unmount(*Instance().*kept);
}

template <class TScreen>
void UiController::CloseAndDismiss(Ref<TScreen> UiController::*kept) {
    const Ref<TScreen> screen = *Instance().*kept;
    if (!screen) return;
    screen->OnClosed({screen.Get(), [screen] { UISystem::Unmount(screen); }});
    screen->Close();
}

}  // namespace game
