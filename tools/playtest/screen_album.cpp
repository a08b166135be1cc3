/*
 * Looks at the screen at intervals as the driver steps and saves a picture whenever a settled set
 * of pressable objects turns up for the first time. The same looks also follow the runner and take
 * pictures at even distances, if runs are wanted. Both kinds go through Add and share one count,
 * so file names sort in the order taken.
 */
#include "tools/playtest/screen_album.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>

#include "engine/ui/screen_contents.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/state/player_data.h"
#include "tools/driver/driver.h"
#include "tools/playtest/bot/lane_choice.h"

namespace playtest {
namespace {

constexpr double LookInterval = 0.4;     // Seconds; a screen that two looks agree on has finished opening.
constexpr float RunPictureSpacing = 60;  // World units.

}  // namespace

ScreenAlbum::ScreenAlbum(Driver& driver, std::string folder, bool takesRuns)
    : _driver(driver), _folder(std::move(folder)), _takesRuns(takesRuns) {
    std::filesystem::create_directories(_folder);
    driver.Stepped.Subscribe(this, &ScreenAlbum::Look);
    // Starts half a spacing in, so a run is pictured from 30, 90, 150 and so on.
    game::LevelBehaviour::Started.Subscribe(this, [this] { _nextRunPicture = RunPictureSpacing / 2; });
}

void ScreenAlbum::Add(std::string_view title) {
    std::string name{title};
    // Keeps the title fit for a file name: "No Thanks!" as the third picture gives
    // 003_NoThanks.png. The unsigned parameter matters, since isalnum is undefined for negative
    // values.
    std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
    _driver.SavePicture(fmt::format("{}/{:03}_{}.png", _folder, ++_count, name));
}

void ScreenAlbum::Look() {
    if (_driver.Seconds() < _nextLook) return;
    _nextLook = _driver.Seconds() + LookInterval;
    if (_takesRuns) FollowRun();

    const engine::ScreenContents screen = engine::ScreenContents::Read();
    Buttons buttons;
    for (const auto& pressable : screen.pressables) buttons.insert(pressable.object->Path());
    // The order of the tests matters: a set enters `_seen` only once two looks in a row agree, so
    // a half-open screen is not marked as seen.
    if (buttons == _last && _seen.insert(buttons).second) {
        Add(buttons.empty() ? "Scene" : screen.pressables.front().name);
    }
    _last = std::move(buttons);
}

void ScreenAlbum::FollowRun() {
    const auto runner = CurrentRunner();
    if (!runner || !runner->CanReceiveHit() || runner->Object().Position().z < _nextRunPicture) return;
    // Moves on by one spacing per picture, not to the runner's place, so the marks stay evenly
    // spaced.
    _nextRunPicture += RunPictureSpacing;
    Add(fmt::format("Run{}", game::PlayerData::CompletedLevelCount() + 1));
}

}  // namespace playtest
