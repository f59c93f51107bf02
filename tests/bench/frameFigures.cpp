/*
 * Prints what a frame costs while a finger pans the scene and while a recycling list scrolls. Both
 * go through `costOfFrames`, which averages many `showFrame` results, one input to each. Panning
 * is judged against fixed goals and set beside a yardstick of plain drawing on the same machine.
 * The list is judged by the ratio of a long one to a short one.
 */
#include <SDL.h>

#include <limits>
#include <numbers>
#include <numeric>
#include <vector>

#include "app/util/view/scene.h"
#include "app/views/main/MainLayer.h"
#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Label.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "framework/ui/RecycledRows.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tools/driver/Hand.h"
#include "tools/driver/Session.h"

namespace lantern::bench {
namespace {

using driver::Session;

constexpr int framesMeasured = 150;

/// The mean of many frames, each begun by `input`.
FrameCost costOfFrames(Session& session, const std::function<void(int frame)>& input) {
    FrameCost mean;
    for (int frame = 0; frame < framesMeasured; ++frame) {
        const FrameCost cost = showFrame(session, [&] { input(frame); });
        // Dividing each share as it is added makes the sum the mean. `serving` is not gathered and
        // stays 0, so `gameCost` of this mean is simply its `beforeRasterising`.
        mean.beforeRasterising += cost.beforeRasterising / framesMeasured;
        mean.whole += cost.whole / framesMeasured;
    }
    return mean;
}

/// A yardstick for this machine's renderer: four translucent pictures, each scaled over the whole screen.
double costOfFourLayers(Display& display) {
    constexpr int layers = 4;
    constexpr Size size{512, 768};
    constexpr Uint32 translucentGreen = 0x80408040;
    auto pixels = makeSurface(size);
    SDL_FillRect(pixels.get(), nullptr, translucentGreen);
    const SpriteFrame picture{std::make_shared<Texture>(std::move(pixels)), Rect(size), size};

    // The clock starts once the picture is made. The loop drives the display directly, without
    // session or scene, so only clearing, drawing and presenting are timed.
    const double start = cpuMilliseconds();
    for (int frame = 0; frame < framesMeasured; ++frame) {
        display.clear();
        Canvas canvas(display.renderer(), screenSize(), display.areaFor(screenSize()));
        for (int layer = 0; layer < layers; ++layer)
            canvas.drawFrame(picture, Rect(screenSize()));
        display.present();
    }
    return (cpuMilliseconds() - start) / framesMeasured;
}

/// Its texts repeat, so that a long list has no more of them to paint than a short one.
class NumberRow : public Node {
public:
    static constexpr Size extent{600, 60};

    NumberRow() { Node::setSize(extent); }
    // Row 37 shows 7: whatever the length of the list, there are only ten different texts.
    void setData(int number) { label_.setText(std::to_string(number % 10)); }

private:
    Label& label_ = add<Label>();
};

/// Scrolls through the same stretch at the end of the list, where a cost for each row above would show most.
double costOfScrolling(Session& session, int rowCount) {
    // Half a row, 30 points a frame. Over 150 frames that asks for 4,500 points, or 75 rows, which
    // fits within the 6,000 points of the shorter list of 100 rows.
    constexpr double step = NumberRow::extent.height / 2;
    auto& list = currentScene().add<UIListViewEx>(Rect(screenSize()));
    std::vector<int> numbers(rowCount);
    std::iota(numbers.begin(), numbers.end(), 0);
    RecycledRows<NumberRow, int> rows;
    rows.bind(list);
    rows.show(std::move(numbers));
    // The length of all rows together, so the list is sent to its end. The jump and the wait come
    // before the timed frames and are not counted.
    list.setScrollOffset(rowCount * NumberRow::extent.height);
    session.wait(1);

    const auto scrollUp = [&](int) { list.setScrollOffset(list.scrollOffset() - step); };
    const FrameCost cost = costOfFrames(session, scrollUp);
    list.removeSelf();
    return cost.beforeRasterising;
}

}  // namespace

FrameCost costOfPanning(Session& session) {
    constexpr double radius = 250;
    // At 50 frames a round, the 150 measured frames make three full rounds, with about 31 points
    // between one position and the next. Frame 0 has angle 0 and so jumps the whole radius from
    // the middle to the right.
    constexpr int framesPerRound = 50;
    const Vec2 middle = screenSize().center();

    engine().input().touchDown(middle);
    const FrameCost cost = costOfFrames(session, [&](int frame) {
        const double angle = 2 * std::numbers::pi * frame / framesPerRound;
        engine().input().touchMove(middle + Vec2(std::cos(angle), std::sin(angle)) * radius);
    });
    // Ends the touch, which would otherwise still be down when the next measurement puts its own
    // finger on the screen.
    engine().input().cancelTouches();
    return cost;
}

void measurePanning(Session& session) {
    constexpr double allTheWayOut = -20;
    const FrameCost near = costOfPanning(session);
    const double fourLayers = costOfFourLayers(session.display());
    // The zoom stays as the wheel leaves it, so the near frames have to be measured before this.
    driver::Hand(session).wheelAt(screenSize().center(), allTheWayOut);
    const FrameCost far = costOfPanning(session);

    print({"A frame while panning, before rasterising", near.beforeRasterising, "ms", 2});
    print({"  zoomed out", far.beforeRasterising, "ms", 2});
    print({"A frame while panning, with the software renderer", near.whole, "ms", 25});
    print({"  zoomed out", far.whole, "ms", 25});
    print({"  four scaled layers over the whole screen", fourLayers, "ms"});
    // With whole frames of 24 and 18 ms and layers of 8 ms this prints 3. It has no goal, but
    // tells a slow machine from a dear frame.
    print(
        {"  the dearer frame, as a multiple of those layers", std::max(near.whole, far.whole) / fourLayers});
}

void measureRecyclingList(Session& session) {
    Node& game = *findOnScene<MainLayer>();
    // Drawn behind the list, the game would add the same cost to both lengths and hide a
    // difference: rows of 1 and 2 ms over a game of 8 would give 10 / 9, about 1.11, which meets
    // the goal of 1.25, instead of 2.
    game.setVisible(false);
    // The best of several turns each, since so small a cost is easily drowned.
    double shortList = std::numeric_limits<double>::max();
    double longList = shortList;
    for (int turn = 0; turn < 3; ++turn) {
        // Short and long alternate, so that a busy spell is less likely to fall on all the turns
        // of one length.
        shortList = std::min(shortList, costOfScrolling(session, 100));
        longList = std::min(longList, costOfScrolling(session, 10'000));
    }
    game.setVisible(true);
    print({"A frame of a recycling list of 100 rows", shortList, "ms"});
    print({"  of 10,000 rows, as a multiple of that", longList / shortList, "", sameWithinNoise});
}

}  // namespace lantern::bench
