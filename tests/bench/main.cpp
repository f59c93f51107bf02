#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "launcher/UpdateFolder.h"
#include "shell/appStages.h"
#include "tests/bench/FullUpdateFolder.h"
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

/// `--pictures FOLDER LANGUAGE [SCREENS]`: the tour's first screens, 20 unless told, in that language, drawn
/// off the screen as the driver draws them.
void takePictures(int argc, char** argv) {
    constexpr int usualScreens = 20;
    const auto language = argc > 3 ? languageOfCode(argv[3]) : std::nullopt;
    if (!language) throw std::runtime_error("--pictures takes a folder and a language: zh, en, ar, ...");
    const Flags flags{.language = *language, .size = designSize, .established = true};
    driver::Session session(flags, appStages(), false);
    pictureTour(session, argv[2], argc > 4 ? std::stoi(argv[4]) : usualScreens);
}

/// How the update folder lies at the start.
enum class Updates { None, Full, FullAndChecked };

/// Only the card lists and the page turn, after the start: quicker to repeat. With two rounds, one to warm up
/// and one timed, it is short enough for a profiler that counts instructions.
void measureCards(int rounds) {
    useUnseenWindow();
    driver::Session session({.size = designSize, .established = true}, appStages(), true);
    measureStart(session);
    measureHeroCards(session, rounds);
}

void measureGame(bool eachScreen, Updates updates) {
    useUnseenWindow();
    const double preparing = cpuMilliseconds();
    std::unique_ptr<FullUpdateFolder> full;
    if (updates != Updates::None) full = std::make_unique<FullUpdateFolder>();
    if (updates == Updates::FullAndChecked) UpdateFolder(full->folder(), packagedContent()).check();
    const Flags flags{.home = full ? full->home() : Path(), .size = designSize, .established = true};
    const double prepared = cpuMilliseconds() - preparing;
    driver::Session session(flags, appStages(), true);
    measureStart(session, prepared);
    measureResting(session);
    measurePanning(session);
    measureWorldMap(session);
    measureOpening(session, eachScreen);
    measureRecyclingList(session);
    measureMailAndChat(session);
    measureLongLists(session);
    measureSpin(session);
    measureRevengeShop(session);
    measureEmpireTasks(session);
    measureOfferList(session);
    measureHiddenWindow(session);
    measureLeftovers(session);
    measureAnHour(session);
    measureAllianceLists(session);
    measureHeroCards(session);
    print({"Peak memory through all of this", double(driver::peakMegabytes()), "MB", 250});
    // A second run in the same process keeps the first one's peak, so this comes after the figure.
    measureStartingAgain(session);
}

/// A case that can be measured alone, after the start, by `--only NAME`: under a profiler one case takes
/// minutes where the whole run takes hours.
struct SingleCase {
    std::string_view name;
    void (*measure)(driver::Session&);
};

constexpr SingleCase singleCases[]{
    {"resting", measureResting},
    {"panning", measurePanning},
    {"world-map", measureWorldMap},
    {"recycling-list", measureRecyclingList},
    {"mail-and-chat", measureMailAndChat},
    {"long-lists", measureLongLists},
    {"spin", measureSpin},
    {"revenge-shop", measureRevengeShop},
    {"empire-tasks", measureEmpireTasks},
    {"offer-list", measureOfferList},
    {"alliance-lists", measureAllianceLists},
    {"hero-cards", [](driver::Session& session) { measureHeroCards(session); }},
    {"starting-again", measureStartingAgain},
};

void measureOne(std::string_view name) {
    const auto found = std::ranges::find(singleCases, name, &SingleCase::name);
    if (found == std::end(singleCases)) throw std::invalid_argument("no case named " + std::string(name));
    useUnseenWindow();
    driver::Session session(Flags{.size = designSize, .established = true}, appStages(), true);
    measureStart(session);
    found->measure(session);
}

}  // namespace
}  // namespace lantern::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        const std::string_view option = argc > 1 ? argv[1] : "";
        if (option == "--pictures") {
            lantern::bench::takePictures(argc, argv);
            return 0;
        }
        lantern::bench::printHeading();
        if (option == "--only" && argc > 2) {
            lantern::bench::measureOne(argv[2]);
            return 0;
        }
        using lantern::bench::Updates;
        const Updates updates = option == "--full-update-folder"      ? Updates::Full
                                : option == "--checked-update-folder" ? Updates::FullAndChecked
                                                                      : Updates::None;
        if (option == "--content") {
            lantern::bench::printRegisteredBenchmarks();
            return 0;
        }
        if (option == "--cards") {
            lantern::bench::measureCards(argc > 2 ? std::max(2, std::atoi(argv[2]))
                                                  : lantern::bench::cardRounds);
            return 0;
        }
        if (option != "--kingdom") lantern::bench::measureGame(option == "--each-screen", updates);
        lantern::bench::measureKingdom();
        lantern::bench::printRegisteredBenchmarks();
    } catch (const std::exception& error) {
        fmt::print(stderr, "lantern-bench: {}\n", error.what());
        return 1;
    }
}
