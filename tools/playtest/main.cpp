#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/window/display.h"
#include "game/game.h"
#include "tools/driver/driver.h"
#include "tools/driver/temporary_folder.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/report.h"
#include "tools/playtest/scorecard.h"
#include "tools/playtest/screen_album.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

struct Options {
    std::string dataFolder;
    std::uint32_t seed = 1;
    std::string size = "540x960";
    int frameRate = Driver::DefaultFrameRate;
    std::string shotsFolder;
    std::string script;
    int levels = 0;
    std::string policy = "careful";
};

void Complain(const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
}

/// The signal that asked the program to stop, or 0.
volatile std::sig_atomic_t stopSignal = 0;

/// A signal often comes twice, to the program and to its process group, and the second must not end it half-way.
extern "C" void OnStopSignal(int signal) {
    stopSignal = signal;
}

/// Thrown between two frames once a signal has asked to stop. It is no `std::exception`, so that nothing on its way
/// takes it for a command that failed.
struct Stopped {};

/// Why `path` cannot be a script, or nothing.
std::string RefuseScript(const std::string& path) {
    if (path == "-") return {};
    if (std::filesystem::is_directory(path)) return path + " is a folder, not a script";
    if (!std::ifstream{path}) return "cannot read " + path;
    return {};
}

std::string RefuseLevels(const std::string& text) {
    int levels = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, levels);
    if (error == std::errc{} && stop == end && levels > 0) return {};
    return "\"" + text + "\" is not a number of levels: give a whole number, 1 or more";
}

void RunScript(Driver& driver, Bot& bot, const std::string& path) {
    Script script{driver, bot, std::cout};
    if (path == "-") return script.Run(std::cin);
    std::ifstream file{path};
    if (!file) throw std::runtime_error("cannot read " + path);
    script.Run(file);
}

/// The exit status: 0 when all went well, 128 and the signal's number when one stopped it. Once the game has started,
/// the report is printed whatever happens.
int Play(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<TemporaryFolder> freshSave;
    World world{{.seed = options.seed}};
    Screen::SetSize(ParseScreenSize(options.size));
    Driver driver{world, options.frameRate};
    driver.beforeEachFrame = [] {
        if (stopSignal) throw Stopped{};
    };
    std::optional<ScreenAlbum> album;
    if (!options.shotsFolder.empty()) album.emplace(driver, options.shotsFolder);
    game::PrepareWorld(options.dataFolder.empty() ? freshSave.emplace().Path() : options.dataFolder);
    Scorecard scorecard{std::cout};
    Bot bot{driver, scorecard, options.seed};
    game::StartGame();
    game::CheckContent();

    Report report;
    bool completed = true;
    try {
        if (options.script.empty()) {
            bot.Play(options.levels, *ParseEnum<Policy>(options.policy));
        } else {
            RunScript(driver, bot, options.script);
        }
    } catch (const std::exception& error) {
        Complain(error);
        completed = false;
    } catch (const Stopped&) {
    }
    world.SetPaused(true);  // As closing the window does, which saves the game.

    report.levels = scorecard.Levels();
    report.finishes = scorecard.Finishes();
    report.frames = driver.Frames();
    report.gameSeconds = Time::Now();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << report.ToJson() << std::endl;
    if (stopSignal) return 128 + stopSignal;
    return completed && Faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    playtest::Options options;
    CLI::App app{"Plays Gatefire without a window. See docs/playtest.md."};
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.dataFolder, "Folder of the save; a fresh one unless given");
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_option("--size", options.size, "Screen size in pixels");
    app.add_option("--fps", options.frameRate, "Frames in a simulated second")->check(CLI::Range(10, 1000));
    app.add_option("--shots", options.shotsFolder, "Folder for a picture of each new screen and a few of each run");
    CLI::App* task = app.add_option_group("What to play")->require_option(1);
    task->add_option("--script", options.script, "File of commands; - is standard input")
        ->check(CLI::Validator{playtest::RefuseScript, "FILE"});
    CLI::Option* levels = task->add_option("--levels", options.levels, "Levels for the bot to play")
                              ->check(CLI::Validator{playtest::RefuseLevels, "COUNT"});
    app.add_option("--policy", options.policy, "How the bot plays")
        ->check(CLI::IsMember({"careful", "thrifty", "random"}))
        ->needs(levels);
    CLI11_PARSE(app, argc, argv);

    // As closing the window: the game pauses, which saves it, and the report is printed.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, playtest::OnStopSignal);
    try {
        return playtest::Play(options);
    } catch (const std::exception& error) {
        playtest::Complain(error);
        return EXIT_FAILURE;
    }
}
