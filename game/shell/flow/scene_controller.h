#pragma once

#include <optional>
#include <set>

#include "framework/services/game_link.h"
#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace engine {
struct Sky;
}

namespace game {

class LevelBehaviour;

/// Owns the level in play: chooses and loads it, starts it, presents its end and disposes it.
class SceneController : public Singleton<SceneController> {
public:
    struct LevelEntry {
        static void Describe(Type<LevelEntry>& type);

        std::string id;
        bool isTutorial = false;  ///< Left out of later laps once it has been played.
        Template<LevelBehaviour> assetRef;
    };

    static constexpr const char* CompletedTutorialIdsListKey = "completedTutorialLevelIds";

    /// At the end of the frame in which a level was loaded and set up.
    static inline StaticEvent<> LevelInitialized;
    static inline StaticEvent<> GameStarted;
    static inline StaticEvent<> LevelCompleted;
    /// When the end-of-level panel has finished, with whether the level was won.
    static constexpr const StaticEvent<bool>& GameEnded = GameLink::GameEnded;

    static void Describe(Type<SceneController>& type);

    /// The parent for whatever a run creates, so that it goes with its level. Empty while there is no level.
    static Ref<SceneObject> LevelRoot();

    const std::vector<LevelEntry>& Levels() const { return _levelList; }
    const std::optional<LevelEntry>& CurrentLevelEntry() const { return _currentLevelEntry; }
    Ref<LevelBehaviour> CurrentLevel() const { return _currentLevel; }

    /// Loads the next level; `callback` runs just before `LevelInitialized`.
    void Initialize(Action callback);
    LevelEntry GetLevelRefToLoad(int completedLevelCount) const;
    void StartGame();
    void Dispose();

private:
    void CheckLists() const;
    Routine Load(Template<LevelBehaviour> level);
    Routine AnnounceLevel();
    /// Remembers a tutorial as played when it is counted: the game may be left before it completes.
    void OnLevelCounted();
    void OnLevelCompleted(bool isSuccess);
    Routine PresentEnd(bool success);
    void OnSave() const;

    std::vector<LevelEntry> _levelList;  ///< In the order of play.
    bool randomizeAfterAllLevelsCompleted = false;
    std::vector<Asset<Sky>> skyBoxes;

    Action _onInitialized;
    std::optional<std::set<std::string>> _completedTutorialLevelIds;  ///< Read from the save with the first level.
    std::optional<LevelEntry> _currentLevelEntry;
    Ref<LevelBehaviour> _currentLevel;
};

}  // namespace game
