/*
 * Reads a playtest script line by line and turns each command into calls on the driver, the bot,
 * the showcase, the album or the contact sheet. RunLine splits a line into a name and arguments,
 * finds the name in a table, checks the word count and calls the member listed there. Handlers can
 * therefore rely on the count, but check the values themselves. Failures travel as exceptions up
 * to Run, which adds the line's number and text and so ends the script.
 */
#include "tools/playtest/script.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>
#include <stdexcept>

#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "engine/scene/screen.h"
#include "engine/ui/screen_contents.h"
#include "tools/driver/driver.h"
#include "tools/playtest/bot/bot.h"

namespace playtest {

using namespace engine;

namespace {

// The largest size_t, so the check against `maxWords` can't fail.
constexpr std::size_t AnyNumber = ~std::size_t{0};
constexpr double MaxSeconds = 24 * 3600;
constexpr double MaxHours = 24 * 365 * 100;
// Small enough for the conversion to int in Play.
constexpr double MaxLevels = 100'000;
constexpr double FullTurn = 360;
constexpr double DismissTime = 60;
constexpr double ReadingTime = 1;  // Seconds between presses, so that a popup can open and the next one come.

/// The free ways out of a popup, as the bot knows them.
constexpr std::string_view WaysOut[] = {"NoThanks", "Continue", "Cancel", "Close", "Claim"};

double Number(std::string_view word, double low, double high) {
    const std::optional<double> number = ParseNumber(word);
    // Both bounds are allowed. NaN fails the comparisons and so is refused like any other bad
    // number.
    if (number && *number >= low && *number <= high) return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
}

Vec2 Point(std::string_view x, std::string_view y) {
    return Driver::At(float(Number(x, 0, 1)), float(Number(y, 0, 1)));
}

/// As a script would write it.
std::string Place(Vec2 point) {
    // Gives fractions of the screen and flips the vertical axis: on a 1000 by 2000 screen, the
    // point (500, 500) becomes "0.500 0.750".
    return fmt::format("{:.3f} {:.3f}", point.x / Screen::Width(), 1 - point.y / Screen::Height());
}

std::string OnOneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

void Script::Run(std::istream& lines) {
    std::string line;
    // Blank lines and comments are counted too, so the number in an error matches the script's own
    // lines.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            RunLine(Trim(line));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, Trim(line), error.what()));
        }
    }
}

void Script::RunLine(std::string_view line) {
    struct Command {
        std::string_view name;
        std::string_view usage;
        std::size_t minWords;
        std::size_t maxWords;
        void (Script::*run)(const Arguments&);
    };
    static constexpr Command Commands[] = {
        {"wait", "wait SECONDS", 1, 1, &Script::Wait},
        {"tap", "tap X Y, or tap NAME", 1, AnyNumber, &Script::Tap},
        {"drag", "drag X1 Y1 X2 Y2 SECONDS", 5, 5, &Script::Drag},
        {"key", "key KEY", 1, 1, &Script::PressKey},
        {"play", "play LEVELS", 1, 1, &Script::Play},
        {"clock", "clock HOURS", 1, 1, &Script::MoveClock},
        {"screen", "screen", 0, 0, &Script::PrintScreen},
        {"show", "show ADDRESS... [YAW [PITCH]]", 1, AnyNumber, &Script::Show},
        {"shot", "shot FILE", 1, AnyNumber, &Script::Shot},
        {"album", "album FOLDER, or album off", 1, AnyNumber, &Script::Album},
        {"sheet", "sheet FILE", 1, AnyNumber, &Script::Sheet},
        {"dismiss", "dismiss", 0, 0, &Script::Dismiss},
    };

    if (line.empty() || line.front() == '#') return;
    // With no space in the line, find gives npos and the name is the whole line, which leaves the
    // arguments empty.
    const std::string_view name = line.substr(0, line.find(' '));
    Arguments arguments{Trim(line.substr(name.size())), {}};
    arguments.words = Split(arguments.text, ' ');
    // Repeated spaces yield empty words, which would otherwise spoil the word count. `text` keeps
    // its inner spaces, for names and paths that contain them.
    std::erase(arguments.words, "");

    for (const Command& command : Commands) {
        if (command.name != name) continue;
        if (arguments.words.size() < command.minWords || arguments.words.size() > command.maxWords) {
            throw std::runtime_error(fmt::format("expected {}", command.usage));
        }
        return (this->*command.run)(arguments);
    }
    throw std::runtime_error("unknown command");
}

void Script::Wait(const Arguments& arguments) {
    _driver.Wait(Number(arguments.text, 0, MaxSeconds));
}

void Script::Tap(const Arguments& arguments) {
    const auto& words = arguments.words;
    // Only exactly two numbers make a point; all else is looked up whole as a name or label. "tap
    // Level 2" seeks "Level 2", while "tap 2 3" is a point and fails for being out of range.
    if (words.size() == 2 && ParseNumber(words[0]) && ParseNumber(words[1])) {
        _driver.Tap(Point(words[0], words[1]));
    } else if (!_driver.Tap(arguments.text)) {
        throw std::runtime_error("nothing with that name or label can be pressed");
    }
}

void Script::Drag(const Arguments& arguments) {
    const auto& words = arguments.words;
    _driver.Drag(Point(words[0], words[1]), Point(words[2], words[3]), Number(words[4], 0, MaxSeconds));
}

void Script::PressKey(const Arguments& arguments) {
    const std::optional<Key> key = KeyNamed(arguments.text);
    if (!key) throw std::runtime_error("unknown key");
    _driver.PressKey(*key);
}

void Script::Play(const Arguments& arguments) {
    // The conversion drops a fraction: 2.5 plays 2 levels.
    _bot.Play(int(Number(arguments.text, 0, MaxLevels)));
}

void Script::MoveClock(const Arguments& arguments) {
    // Relative to the present setting, so repeated commands add up; negative hours go back.
    Calendar::Shift(TimeSpan::FromHours(Number(arguments.text, -MaxHours, MaxHours)));
}

void Script::PrintScreen(const Arguments&) {
    const ScreenContents screen = ScreenContents::Read();
    for (const ScreenContents::Label& label : screen.texts) {
        if (label.covered) continue;
        // Line breaks within a label become spaces, so each entry stays on one line. "text " is
        // padded to line up with "world" and "press".
        _output << fmt::format("{} {} \"{}\"\n", label.inWorld ? "world" : "text ", Place(label.rect.Center()),
                               OnOneLine(label.text));
    }
    for (const ScreenContents::Pressable& pressable : screen.pressables) {
        _output << fmt::format("press {} {} \"{}\"\n", Place(pressable.point), pressable.name,
                               OnOneLine(pressable.label));
    }
    _output << std::endl;
}

void Script::Show(const Arguments& arguments) {
    const auto& words = arguments.words;
    // The search begins at the second word, so the first is taken as an address even if it looks
    // like a number. The command table guarantees that there is one.
    auto angle = std::find_if(words.begin() + 1, words.end(), [](auto word) { return ParseNumber(word).has_value(); });
    const std::vector<std::string> addresses(words.begin(), angle);
    Showcase::View view;
    // Each angle read moves `angle` on, and a missing one keeps the default of View. "show a b 90"
    // shows a and b at yaw 90 and pitch 22; a third number is refused below.
    if (angle != words.end()) view.yaw = float(Number(*angle++, -FullTurn, FullTurn));
    if (angle != words.end()) view.pitch = float(Number(*angle++, -FullTurn / 4, FullTurn / 4));
    if (angle != words.end()) throw std::runtime_error("nothing may follow the pitch");
    _showcase.Show(addresses, view);
    // Lets a step pass with the new stage up before the next command, which may be a shot.
    _driver.Step();
}

void Script::Shot(const Arguments& arguments) {
    _driver.SavePicture(std::string{arguments.text});
}

void Script::Album(const Arguments& arguments) {
    // The old album goes first, also when a new one follows. The new one counts from 1 and has
    // seen no screens; it takes no pictures of runs.
    _album.reset();
    if (arguments.text != "off") _album.emplace(_driver, std::string{arguments.text}, false);
}

void Script::Dismiss(const Arguments&) {
    // At most 60 rounds of one tap each. The screen is read afresh every round, since a tap may
    // have closed one popup and brought the next.
    for (double waited = 0; waited < DismissTime; waited += ReadingTime) {
        const ScreenContents screen = ScreenContents::Read();
        const auto wayOut = std::find_if(std::begin(WaysOut), std::end(WaysOut),
                                         [&](std::string_view name) { return screen.FindPressable(name); });
        if (wayOut == std::end(WaysOut)) return;
        _driver.Tap(*wayOut);
        _driver.Wait(ReadingTime);
    }
    throw std::runtime_error("the popups kept coming");
}

void Script::Sheet(const Arguments& arguments) {
    _sheet.Save(std::string{arguments.text});
}

}  // namespace playtest
