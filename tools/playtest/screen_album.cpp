#include "tools/playtest/screen_album.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>

#include "engine/ui/screen_contents.h"
#include "tools/driver/driver.h"

namespace playtest {
namespace {

constexpr double LookInterval = 0.4;  // Seconds; a screen that two looks agree on has finished opening.

}  // namespace

ScreenAlbum::ScreenAlbum(Driver& driver, std::string folder) : _driver(driver), _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    driver.Stepped.Subscribe(this, &ScreenAlbum::Look);
}

void ScreenAlbum::Add(std::string_view title) {
    std::string name{title};
    std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
    _driver.SavePicture(fmt::format("{}/{:03}_{}.png", _folder, ++_count, name));
}

void ScreenAlbum::Look() {
    if (_driver.Seconds() < _nextLook) return;
    _nextLook = _driver.Seconds() + LookInterval;

    const engine::ScreenContents screen = engine::ScreenContents::Read();
    Buttons buttons;
    for (const auto& pressable : screen.pressables) buttons.insert(pressable.object->Path());
    if (buttons == _last && _seen.insert(buttons).second) {
        Add(buttons.empty() ? "Scene" : screen.pressables.back().name);
    }
    _last = std::move(buttons);
}

}  // namespace playtest
