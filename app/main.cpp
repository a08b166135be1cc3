/*
 * Reads the command line, builds the application and runs it frame by frame until its window
 * closes. The constructor readies the window, the quality and the game's world, then ties drawing
 * to the world's Drawing phase, so the frame loop only has to tick the world. The outcome of the
 * run, or an exception on the way, becomes the exit code of the process.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "engine/audio/speaker.h"
#include "engine/core/calendar.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/window/display.h"
#include "engine/window/presenter.h"
#include "engine/window/window.h"
#include "game/game.h"

namespace {

using namespace engine;

constexpr const char* Title = "Gatefire";

struct Options {
    std::string dataFolder;
    std::string size = "540x960";
    // Drawn anew for each Options, so two runs differ unless `--seed` fixes the number.
    std::uint32_t seed = std::random_device{}();
};

/// The game in a window.
class Application : public Entity {
public:
    explicit Application(const Options& options)
        : _window(Title, ParseScreenSize(options.size)), _world({.seed = options.seed}) {
        _window.Sync();
        Calendar::FollowDevice();
        Quality::SetLevel(_renderer.StartingQuality());
        game::PrepareWorld(options.dataFolder.empty() ? UserFolder(Title) : options.dataFolder, true);
        if (auto speaker = Speaker::Open()) Provide<Speaker>(std::move(speaker));
        game::StartGame();
        World::On(Phase::Drawing).Subscribe(this, [this] { _presenter.Draw(); });
    }

    /// Until the window closes; false if there was a fault.
    bool Run() {
        // A window closed this early counts as success, and the content check is skipped.
        if (!RunFrame()) return true;
        // Behind the loading screen. Finds broken content before play begins, and spares the runs from loading it.
        game::CheckContent();
        while (RunFrame()) {
        }
        return Faults().empty();
    }

private:
    bool RunFrame() {
        if (!_window.NextFrame()) return false;
        _world.Tick(_window.FrameSeconds());
        return true;
    }

    // Members are made in this order and destroyed in reverse. The presenter holds on to the
    // renderer and the window, so it has to stay below both.
    Window _window;
    World _world;
    Renderer _renderer;
    Presenter _presenter{_renderer, _window};
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Gatefire: drag to steer, shoot the gates, build a better gun."};
    app.add_option("--data-dir", options.dataFolder, "Folder of the save; the user's own unless given");
    app.add_option("--size", options.size, "Window size in pixels")->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    // On bad arguments or `--help` this macro returns from main, before any window is made.
    CLI11_PARSE(app, argc, argv);

    try {
        return Application{options}.Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "gatefire: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
