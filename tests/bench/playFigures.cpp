#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "app/config/task/TaskLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/task/MainTaskController.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/views/WindowView/WindowBase.h"
#include "app/views/general/BadgeLayer.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/OffscreenDisplay.h"
#include "engine/Scene.h"
#include "protocol/globalcmd/GameTask.h"
#include "sandbox/Sandbox.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tools/driver/Hand.h"
#include "tools/driver/Session.h"
#include "tools/driver/redrawCheck.h"
#include "tools/driver/reports.h"
#include "tools/driver/screenTour.h"
#include "tools/driver/tidiness.h"

namespace lantern::bench {
namespace {

using driver::closeAll;
using driver::open;
using driver::Screen;
using driver::screenTour;
using driver::Session;

/// In seconds: long enough for a screen to slide in or out, and for its requests to be answered.
constexpr double settlingTime = 1;

/// Plays at the game's own pace with every frame drawn, and gives the time that rasterising them took.
double watchUntil(Session& session, const std::function<bool()>& done) {
    constexpr int patience = 3600;
    double rasterising = 0;
    for (int frame = 0; !done(); ++frame) {
        if (frame == patience) throw std::runtime_error("the game does not reach the city");
        const auto start = std::chrono::steady_clock::now();
        const FrameCost cost = showFrame(session);
        rasterising += cost.whole - cost.beforeRasterising;
        std::this_thread::sleep_until(start + std::chrono::duration<double>(engine().frameInterval()));
    }
    return rasterising;
}

/// Looks in the tree alone: a survey of what is visible would cost more than the frames that are measured.
Node* findNode(std::string_view name) {
    return engine().runningScene()->find<Node>(name);
}

/// From the order to open a screen until its first frame is drawn, or one of the next frames if that is
/// dearer: some screens fill themselves only then.
FrameCost costOfOpening(Session& session, const Screen& screen) {
    constexpr int nextFrames = 4;
    FrameCost dearest = showFrame(session, [&] { open(screen); });
    for (int frame = 0; frame < nextFrames; ++frame)
        dearest = std::ranges::max(dearest, showFrame(session), {}, &FrameCost::beforeRasterising);
    closeAll();
    showFrame(session);
    return dearest;
}

/// Each screen counts with the best of its `tries`.
void printOpening(Session& session, std::string_view when, int tries, double goal, bool eachScreen) {
    std::vector<Figure> figures;
    double slowestWhole = 0;
    for (const Screen& screen : screenTour()) {
        FrameCost best = costOfOpening(session, screen);
        for (int tried = 1; tried < tries; ++tried)
            best = std::ranges::min(best, costOfOpening(session, screen), {}, &FrameCost::beforeRasterising);
        figures.push_back({"    " + screen.name, best.beforeRasterising, "ms", goal});
        slowestWhole = std::max(slowestWhole, best.whole);
    }
    std::ranges::sort(figures, std::greater(), &Figure::value);

    print({fmt::format("Opening the slowest screen {}, before rasterising", when), figures.front().value,
           "ms", goal});
    print({"  with the software renderer", slowestWhole, "ms"});
    print({fmt::format("  the median of {} screens, before rasterising", figures.size()),
           figures[figures.size() / 2].value, "ms"});
    if (eachScreen) std::ranges::for_each(figures, print);
}

/// Goes round the tour for as long as it takes.
void visitScreens(Session& session, int visits, double secondsEach) {
    const std::vector<Screen> tour = screenTour();
    for (int visit = 0; visit < visits; ++visit) {
        open(tour[visit % tour.size()]);
        session.wait(secondsEach);
        closeAll();
    }
}

std::size_t nodesIn(const Node& node) {
    std::size_t count = 1;
    for (const NodePtr& child : node.children())
        count += nodesIn(*child);
    return count;
}

/// The nodes of the badges on the buttons of the city's bar, below `node`.
std::size_t nodesOfBarBadges(const Node& node) {
    const Node* holder = node.parent();
    const bool isBarButton = holder && holder->name() == "panel_bar";
    std::size_t count = 0;
    for (const NodePtr& child : node.children())
        count += isBarButton && dynamic_cast<const BadgeLayer*>(child.get()) ? nodesIn(*child)
                                                                             : nodesOfBarBadges(*child);
    return count;
}

/// What a screen could leave behind. The countdowns of the tiles that the world map holds are the
/// kingdom's: they begin and end with the marches and monsters on those tiles while screens come and go. So
/// are the badges of the city's bar: they count the mail, the finished quests and the alliance's calls for
/// help and rallies, which the lords bring.
driver::Census screensCensus() {
    driver::Census census = driver::takeCensus();
    census.timers -= sharedMgr<WorldMapMgr>().tileCountdowns();
    if (const Scene* scene = engine().runningScene()) census.nodes -= nodesOfBarBadges(*scene);
    return census;
}

/// The least of many counts, since walkers, sparks and notices come and go.
driver::Census restingCensus(Session& session) {
    constexpr int counts = 15;
    driver::Census least = screensCensus();
    for (int count = 0; count < counts; ++count) {
        session.wait(settlingTime);
        const driver::Census now = screensCensus();
        least = {std::min(least.nodes, now.nodes), std::min(least.listeners, now.listeners),
                 std::min(least.timers, now.timers)};
    }
    return least;
}

/// The share of a core, in per cent, that the game takes while nobody touches it: at its own pace, every
/// frame drawn as in a window. What was opened or closed just before is shown first: painting it is the
/// cost of opening or closing it, which frames undrawn until now would count as rest.
double restingShare(Session& session, double seconds) {
    session.setWatched(true);
    session.wait(settlingTime);
    const auto start = std::chrono::steady_clock::now();
    const double cpu = cpuMillisecondsOf([&] { session.wait(seconds); });
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    session.setWatched(false);
    return 100 * cpu / elapsed;
}

/// Tells the client that the empire's open tasks are the first `count` of the whole line.
void offerEmpireTasks(Session& session, std::size_t count) {
    tutorial::GroupTaskPB list;
    for (const auto& [taskID, task] : lookup<TaskLT>().Task()) {
        if (std::cmp_greater_equal(list.taskgroup_size(), count)) break;
        tutorial::TaskPB& entry = *list.add_taskgroup();
        entry.set_taskid(taskID);
        entry.add_targetgroup()->set_targetnum(task->Target.amount);
    }
    session.shell().sandbox()->send(STC_TASK_GET_TASK_LIST_BACK.code, list.SerializeAsString());
    session.wait(settlingTime);
}

/// Opening the empire tasks just after a new list of `count` has come.
double costOfEmpireTasks(Session& session, std::size_t count) {
    offerEmpireTasks(session, count);
    const double cost = costOfOpeningOnTheSecond(session, [] { openScreen(MainTaskRoute{}); });
    closeAll();
    session.wait(settlingTime);
    return cost;
}

/// Plays from the launcher to the city, every frame drawn, and gives the time that rasterising took.
double enterCity(Session& session) {
    session.setWatched(false);
    std::optional<Vec2> button;
    const auto buttonRests = [&] {
        const Node* node = findNode("btn_enter_game");
        if (!node) return false;
        const Vec2 middle = node->screenBox().center();
        return std::exchange(button, middle) == middle && Rect(screenSize()).containsPoint(middle);
    };
    double rasterising = watchUntil(session, buttonRests);
    driver::Hand(session).tapAt(*button);
    rasterising += watchUntil(session, [] { return findNode("building_20000") != nullptr; });
    return rasterising;
}

/// The first-pay offer greets the player, who closes it and leaves the daily bonus for later.
void settleInCity(Session& session) {
    session.wait(settlingTime);
    if (WindowBase* offer = findOnScene<WindowBase>()) offer->closeWindow();
    session.wait(settlingTime);
    closeAll();
    session.wait(settlingTime);
}

/// A file name of the screen's name, with its place in the tour first, so that the files sort in its order.
std::string pictureName(int place, std::string_view screen, Language language) {
    std::string name = fmt::format("{:02}_{}_{}.png", place, screen, languageInfo(language).code);
    std::ranges::replace_if(
        name, [](char letter) { return letter == ' ' || letter == '\'' || letter == '/'; }, '_');
    return name;
}

/// Ends the app and starts it again on the same home, where the kingdom is already in the database.
void printStartAgain(Session& session, std::string_view when) {
    double rasterising = 0;
    const double cost = cpuMillisecondsOf([&] {
        session.restart();
        rasterising = enterCity(session);
    });
    print({fmt::format("Starting again to the city, {}", when), cost, "ms", 1000});
    print({"  of which the software renderer rasterised", rasterising, "ms"});
    session.wait(settlingTime);
}

}  // namespace

/// The short and the whole line take turns, after one of each that loads what every later one finds loaded;
/// the multiple is the median over the turns of the whole line's cost over that of the short one just
/// before it, so that the load of the moment falls on both alike.
void measureEmpireTasks(Session& session) {
    const std::size_t whole = lookup<TaskLT>().Task().size();
    costOfEmpireTasks(session, MainTaskController::pageSize);
    costOfEmpireTasks(session, whole);
    std::vector<double> few;
    std::vector<double> multiples;
    for (int turn = 0; turn < listTurns; ++turn) {
        few.push_back(costOfEmpireTasks(session, MainTaskController::pageSize));
        multiples.push_back(costOfEmpireTasks(session, whole) / few.back());
    }
    print({"Opening the empire tasks with 10 of them, before rasterising", median(few), "ms"});
    print(
        {fmt::format("  with all {}, as a multiple of that", whole), median(multiples), "", sameWithinNoise});
    sharedMgr<TaskMgr>().ReqTaskList(objectCateID::EMPIRE_TASK);
    session.wait(settlingTime);
}

void measureResting(Session& session) {
    constexpr double seconds = 10;
    print({"Resting in the city, the share of a core", restingShare(session, seconds), "%", 5});
    open(screenTour().front());
    session.wait(settlingTime);
    print({"  with a full-screen window open", restingShare(session, seconds), "%", 1});
    closeAll();
    session.wait(settlingTime);
}

void measureStart(Session& session, double preparing) {
    const double rasterising = enterCity(session);
    print({"From the start of the process to the city drawn", cpuMilliseconds() - preparing, "ms", 1000});
    print({"  of which the software renderer rasterised", rasterising, "ms"});
    settleInCity(session);
}

void pictureTour(Session& session, const Path& folder, int screens) {
    auto* display = dynamic_cast<OffscreenDisplay*>(&session.display());
    if (!display) throw std::runtime_error("pictures are taken of an unseen window only");
    std::filesystem::create_directories(folder);
    enterCity(session);
    settleInCity(session);
    const std::vector<Screen> tour = screenTour();
    for (int place = 1; place <= std::min<int>(screens, std::ssize(tour)); ++place) {
        const Screen& screen = tour[static_cast<std::size_t>(place - 1)];
        open(screen);
        session.wait(settlingTime);
        driver::drawAndCheck(session);
        const Path file = folder / pictureName(place, screen.name, session.language());
        if (!display->savePng(file.string())) throw std::runtime_error("cannot write " + file.string());
        for (const std::string& fault : driver::untidyLabels(session.survey()))
            fmt::print("{}: {}\n", screen.name, fault);
        closeAll();
        session.wait(settlingTime);
    }
}

void measureStartingAgain(Session& session) {
    constexpr double week = 7 * 24 * 3600;
    printStartAgain(session, "the kingdom kept");
    session.sleep(week);
    printStartAgain(session, "after a week closed");
}

void measureOpening(Session& session, bool eachScreen) {
    printOpening(session, "at first", 1, 66, eachScreen);
    printOpening(session, "again", 3, 16, eachScreen);
}

void measureLeftovers(Session& session) {
    // Counted at a settled moment: once every screen has been opened, the managers mirror what the screens
    // made them ask for (the tiles around the city, the rallies, the quests) on both counts, and the time
    // limits of the start have run out.
    visitScreens(session, static_cast<int>(screenTour().size()), settlingTime);
    const driver::Census before = restingCensus(session);
    visitScreens(session, 1000, settlingTime);
    const driver::Census after = restingCensus(session);
    print({"Nodes after 1,000 screens were opened and closed", double(after.nodes), "", before.nodes});
    print({"  listeners", double(after.listeners), "", before.listeners});
    print({"  timers, the world map's tile countdowns aside", double(after.timers), "", before.timers});
    print({"  the world map's tile countdowns", double(sharedMgr<WorldMapMgr>().tileCountdowns()), ""});
}

void measureHiddenWindow(Session& session) {
    const int before = session.display().framesPresented();
    session.setWatched(true);
    session.shell().setInBackground(true);
    session.wait(settlingTime);
    print({"Frames drawn by a hidden window", double(session.display().framesPresented() - before), "", 0});
    session.shell().setInBackground(false);
    session.setWatched(false);
    session.wait(settlingTime);
}

void measureAnHour(Session& session) {
    constexpr int secondsPerScreen = 10;
    const double cost =
        cpuMillisecondsOf([&] { visitScreens(session, 3600 / secondsPerScreen, secondsPerScreen); });
    print({"A virtual hour, with another screen every 10 s", cost / 1000, "s", 10});
}

}  // namespace lantern::bench
