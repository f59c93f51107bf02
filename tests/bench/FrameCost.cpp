/*
 * Measures single frames in CPU time and condenses them into costs that can be compared.
 * `showFrame` does the timing: it runs the input, plays a frame and draws it with a marker in
 * front, which splits the time into before and after rasterising. `gameCost` then takes out the
 * server's share. The turn functions run a short and a long case alternately through a caller's
 * `measure` and keep medians.
 */
#include "tests/bench/FrameCost.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Runtime.h"
#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "tests/bench/figures.h"
#include "tools/driver/Session.h"

namespace lantern::bench {
namespace {

/// Notes when its turn to be drawn comes. A window's renderer only queues what is drawn, and rasterises when
/// the frame is presented, so in front of everything this marks the moment between the two. As large as the
/// screen, it has each frame painted whole.
class FinishLine : public Node {
public:
    FinishLine() { Node::setSize(screenSize()); }
    double crossedAt() const { return crossedAt_; }

private:
    void draw(Canvas& canvas) const override {
        canvas.note(Rect(size()));
        // A canvas that draws no pixels leaves the time as it was; of several draws that do, the
        // last one counts.
        if (canvas.drawsPixels()) crossedAt_ = cpuMilliseconds();
    }

    mutable double crossedAt_ = 0;
};

}  // namespace

FrameCost showFrame(driver::Session& session, const std::function<void()>& input) {
    const double start = cpuMilliseconds();
    const double served = session.shell().servingMilliseconds();
    input();
    session.playFrame();
    // Added only now, so that it lands in whichever scene runs after the input and the played
    // frame. The highest order puts it in front, hence last to be drawn.
    auto& finishLine = engine().runningScene()->addChild(make<FinishLine>(), std::numeric_limits<int>::max());
    const auto rasterised = [&] {
        return session.display().copyingMilliseconds() + session.display().paintingMilliseconds();
    };
    const double rasterisedBefore = rasterised();
    session.shell().draw();
    // The software renderer rasterises as it makes copies of pictures ahead, and the engine as it paints
    // pixels itself, which a graphics card does instead.
    const double rasterisedMeanwhile = rasterised() - rasterisedBefore;
    // If the start is at 100 ms, the crossing at 109 and the end at 121, with 2 ms rasterised
    // meanwhile, then 7 ms fall before rasterising and the whole is 21. The crossing has to be
    // read before the marker is removed below.
    const FrameCost cost{finishLine.crossedAt() - start - rasterisedMeanwhile, cpuMilliseconds() - start,
                         session.shell().servingMilliseconds() - served};
    finishLine.removeSelf();
    return cost;
}

double gameCost(const FrameCost& frame) {
    return frame.beforeRasterising - frame.serving;
}

void waitForTheSecond(driver::Session& session) {
    const auto second = [] { return std::floor(engine().runtime().clock.now()); };
    // The start is captured once, at the call: from 41.3 the wait lasts until the clock reads at
    // least 42, and from exactly 42 until 43.
    session.waitFor([&second, start = second()] { return second() > start; }, 2);
}

double costOfOpeningOnTheSecond(driver::Session& session, const std::function<void()>& open) {
    constexpr int nextFrames = 4;
    waitForTheSecond(session);
    // The greatest of five frames, not their sum: 12, 3, 18, 4 and 2 ms give 18, so work that an
    // opening puts off to a later frame still shows.
    double dearest = gameCost(showFrame(session, open));
    for (int frame = 0; frame < nextFrames; ++frame)
        dearest = std::max(dearest, gameCost(showFrame(session)));
    return dearest;
}

double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    // For an even count this is the upper of the two middle samples: of 4, 1, 3, 2 it picks 3.
    // `nth_element` reorders the samples, which are the function's own copy.
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::ranges::nth_element(samples, middle);
    return *middle;
}

TurnFigure takeTurnsOfOne(int turns, const std::function<double(bool isLong)>& measure) {
    measure(false);
    measure(true);
    std::vector<double> shortCosts;
    std::vector<double> multiples;
    for (int turn = 0; turn < turns; ++turn) {
        shortCosts.push_back(measure(false));
        // The short cost is pushed first, so `back()` is this turn's. Short costs of 2, 4, 2 and
        // long ones of 3, 4, 4 give the multiples 1.5, 1 and 2, hence 1.5, where dividing the
        // medians would give 2.
        multiples.push_back(measure(true) / shortCosts.back());
    }
    return {.shortCase = median(shortCosts), .multiple = median(multiples)};
}

TurnFigures takeTurns(int turns, const std::function<ListCost(bool isLong)>& measure) {
    measure(false);
    measure(true);
    std::vector<double> shortOpenings;
    std::vector<double> shortScrolls;
    std::vector<double> longOpenings;
    std::vector<double> longScrolls;
    std::vector<double> openingMultiples;
    std::vector<double> scrollMultiples;
    for (int turn = 0; turn < turns; ++turn) {
        // Two statements fix the order, short before long; as arguments of one call they could run
        // in either.
        const ListCost few = measure(false);
        const ListCost many = measure(true);
        shortOpenings.push_back(few.opening);
        shortScrolls.push_back(few.scrolling);
        longOpenings.push_back(many.opening);
        longScrolls.push_back(many.scrolling);
        openingMultiples.push_back(many.opening / few.opening);
        scrollMultiples.push_back(many.scrolling / few.scrolling);
    }
    return {.shortList = {median(shortOpenings), median(shortScrolls)},
            .longList = {median(longOpenings), median(longScrolls)},
            .multiple = {median(openingMultiples), median(scrollMultiples)}};
}

}  // namespace lantern::bench
