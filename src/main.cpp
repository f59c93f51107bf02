#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "base/Clock.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "shell/appStages.h"

namespace lantern {
namespace {

constexpr const char* title = "Lantern of Moss";

void play(Flags flags) {
    using Seconds = std::chrono::duration<double>;
    if (flags.home.empty()) flags.home = defaultHome();

    const SystemClock clock;
    Window window(title, flags.size, flags.renderer);
    Shell shell(clock, window, {flags, appStages(), std::random_device()(), Window::openLink, true});
    const Subscription hiding =
        window.hiddenChanged.connect([&](bool hidden) { shell.setInBackground(hidden); });

    auto lastFrame = std::chrono::steady_clock::now();
    while (true) {
        const auto thisFrame = std::chrono::steady_clock::now();
        window.pumpEvents(shell.engine());
        if (shell.engine().quitRequested()) return;
        shell.advance(Seconds(thisFrame - lastFrame).count());
        shell.draw();
        lastFrame = thisFrame;
        std::this_thread::sleep_until(thisFrame + Seconds(shell.engine().frameInterval()));
    }
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    CLI::App parser(lantern::title);
    lantern::Flags flags;
    lantern::addFlags(parser, flags);
    CLI11_PARSE(parser, argc, argv);

    try {
        lantern::play(flags);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lantern: {}\n", error.what());
        return 1;
    }
}
