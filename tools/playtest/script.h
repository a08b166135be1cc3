#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/playtest/contact_sheet.h"
#include "tools/playtest/screen_album.h"
#include "tools/playtest/showcase.h"

namespace playtest {

class Bot;
class Driver;

/// Carries out the commands of docs/playtest.md.
class Script {
public:
    /// What commands print goes to `output`.
    Script(Driver& driver, Bot& bot, std::ostream& output)
        : _driver(driver), _bot(bot), _output(output), _sheet(driver) {}

    /// One command a line, each carried out as soon as it is read. Throws, naming the line, at the first that
    /// cannot be done.
    void Run(std::istream& lines);

private:
    /// What follows a command's name.
    struct Arguments {
        std::string_view text;
        std::vector<std::string_view> words;
    };

    void RunLine(std::string_view line);
    void Wait(const Arguments& arguments);
    void Tap(const Arguments& arguments);
    void Drag(const Arguments& arguments);
    void PressKey(const Arguments& arguments);
    void Play(const Arguments& arguments);
    void MoveClock(const Arguments& arguments);
    void PrintScreen(const Arguments& arguments);
    void Show(const Arguments& arguments);
    void Shot(const Arguments& arguments);
    void Album(const Arguments& arguments);
    void Sheet(const Arguments& arguments);
    void Dismiss(const Arguments& arguments);

    Driver& _driver;
    Bot& _bot;
    std::ostream& _output;
    Showcase _showcase;
    ContactSheet _sheet;
    std::optional<ScreenAlbum> _album;
};

}  // namespace playtest
