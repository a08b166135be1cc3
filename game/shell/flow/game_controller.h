#pragma once

#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace engine {
class RenderTexture;
}

namespace game {

/// Brings the game up, takes the player from the end of each level to the next, and saves when the game is left.
class GameController : public Singleton<GameController> {
public:
    static inline StaticEvent<bool> Initialized;

    static void Describe(Type<GameController>& type);

    /// True once the services are up, shortly before the HUD and the first level are.
    bool IsInitialized() const { return _isInitialized; }
    /// Runs `action` at once if it is, else when it becomes so.
    void DoAfterInitialized(Action action);

    void LoadGame(bool initialLoad);
    /// Moves the money and tickets of older versions into `PlayerData`.
    void RemoveInventoryModule();

    Asset<RenderTexture> Rentex512;  ///< What the collection panel's preview is filmed into.

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    void InitializePlatformServices();
    Routine Initialize();
    void LoadFirstLevel();
    void OnGameEnded();
    void ReturnFromLevel();

    std::string environment = "production";
    bool _isInitialized = false;
    bool _adsInitialized = false;
    bool _configChecked = false;
};

}  // namespace game
