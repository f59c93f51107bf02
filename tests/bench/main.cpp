#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#include "engine/Engine.h"
#include "shell/appStages.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tests/bench/kingdomFigures.h"
#include "tools/driver/Session.h"
#include "tools/driver/reports.h"

namespace lantern::bench {
namespace {

/// The game's own window, which has sheets and sounds loaded as they are for a player, but with no desktop.
void useUnseenWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", true);
    setenv("SDL_RENDER_DRIVER", "software", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // SDL would turn Ctrl-C into a request to quit, which nothing here waits for.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
}

void measureGame(bool eachScreen) {
    useUnseenWindow();
    driver::Session session({.size = designSize, .established = true}, appStages(), true);
    measureStart(session);
    measureResting(session);
    measurePanning(session);
    measureWorldMap(session);
    measureOpening(session, eachScreen);
    measureRecyclingList(session);
    measureMailAndChat(session);
    measureLongLists(session);
    measureHiddenWindow(session);
    measureLeftovers(session);
    measureAnHour(session);
    measureAllianceLists(session);
    print({"Peak memory through all of this", double(driver::peakMegabytes()), "MB", 200});
}

}  // namespace
}  // namespace lantern::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        const std::string_view option = argc > 1 ? argv[1] : "";
        lantern::bench::printHeading();
        if (option != "--kingdom") lantern::bench::measureGame(option == "--each-screen");
        lantern::bench::measureKingdom();
        lantern::bench::printRegisteredBenchmarks();
    } catch (const std::exception& error) {
        fmt::print(stderr, "lantern-bench: {}\n", error.what());
        return 1;
    }
}
