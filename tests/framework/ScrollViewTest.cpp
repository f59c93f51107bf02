/*
 * Checks how scroll views, a zoomable map and a paged view turn touches and wheel turns into
 * content positions and events. In the main fixture the content's y runs from -600, where its top
 * is in view, to 0, where its bottom is, and dragging upward raises it. A drag ends with the
 * finger lifted, while pull leaves it down for further moves. Past an end the content springs back
 * over time, so those tests wait before they read the resting position.
 */
#include "UiTest.h"
#include "framework/ui/UIPageView.h"
#include "framework/ui/UIPushButton.h"
#include "framework/ui/UIScrollViewExForMap.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using enum ScrollEvent::Type;

/// A window of 400 by 400 at the top of a content that is 1000 high.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        view.setInnerContainerSize({400, 1000});
        view.onScroll([this](const ScrollEvent& event) { events.push_back(event.type); });
    }

    Vec2 content() const { return view.getScrollNode().position(); }

    UIScrollView& view = scene().add<UIScrollView>(Rect(0, 0, 400, 400), UIScrollView::DIRECTION_VERTICAL);
    std::vector<ScrollEvent::Type> events;
};

TEST_F(ScrollViewTest, ASmallMoveIsATap) {
    // The move is about 6.9 long in a straight line and still counts as a tap.
    drag({100, 100}, {4.9, 4.9});
    EXPECT_THAT(events, ElementsAre(Began, Clicked, ScrollMoveEnd));
    EXPECT_THAT(content(), IsAt(0, -600));
}

TEST_F(ScrollViewTest, ADragMovesByItsCappedStepsAlongTheAxis) {
    view.setMaxMoveSpeed(50);
    // The first 4 units are too few to scroll. The next move adds 106 - 104 = 2, and the lift adds
    // 80, capped to 50, so the content ends at -600 + 52 = -548. The sideways 30 is ignored.
    pull({100, 100}, {0, 4});
    finger().touchMove({130, 106});
    finger().touchUp({130, 186});
    EXPECT_THAT(content(), IsAt(0, -548));
    EXPECT_THAT(events, ElementsAre(Began, Moved, Moved, ScrollMoveEnd, Ended));
}

TEST_F(ScrollViewTest, SpringsBackAndNamesTheEnd) {
    const struct {
        double height;
        double pulled;
        double rest;
        ScrollEvent::Type named;
    } cases[] = {
        {1000, -30, -600, ScrollToTopEnd},
        {1000, 700, 0, ScrollToBottomEnd},
        {100, 30, 300, ScrollToBottomEnd},
        {100, -30, 300, ScrollToTopEnd},
    };
    for (const auto& [height, pulled, rest, named] : cases) {
        view.setInnerContainerSize({400, height});
        events.clear();
        drag({100, 100}, {0, pulled});
        wait(0.5);
        EXPECT_THAT(content(), IsAt(0, rest));
        // ScrollMoveEnd comes last here because it waits for the spring; without one it comes
        // before Ended.
        EXPECT_THAT(events, ElementsAre(Began, Moved, Ended, named, ScrollMoveEnd));
    }
}

TEST_F(ScrollViewTest, ACancelledTouchSpringsBackWithoutAClick) {
    pull({100, 100}, {0, -40});
    finger().cancelTouches();
    wait(0.5);
    // The second touch is cancelled before it moves, so it gives neither Clicked nor Ended.
    finger().touchDown({100, 100});
    finger().cancelTouches();
    EXPECT_THAT(content(), IsAt(0, -600));
    EXPECT_THAT(events,
                ElementsAre(Began, Moved, Ended, ScrollToTopEnd, ScrollMoveEnd, Began, ScrollMoveEnd));
}

TEST_F(ScrollViewTest, ATouchHoldsASpringBackUntilItLifts) {
    drag({100, 300}, {0, -200});
    // One frame is enough to start the spring but not to finish it, so the touch catches the
    // content on its way.
    wait(frame);
    finger().touchDown({100, 100});
    const double held = content().y;
    wait(1);
    EXPECT_THAT(content(), IsAt(0, held));
    EXPECT_EQ(events.back(), Began);

    finger().touchUp({100, 100});
    wait(0.5);
    EXPECT_THAT(content(), IsAt(0, -600));
}

TEST_F(ScrollViewTest, GlidesSixStepsAfterAFlickOnly) {
    view.setTwiningEnabled(true);
    drag({100, 100}, {0, 9});
    wait(0.5);
    EXPECT_THAT(content(), IsAt(0, -591));
    // A last step of 12 is fast enough to glide and 9 is not. The finger brings -591 to -579, and
    // six more steps of 12 add 72, which gives -507.
    drag({100, 100}, {0, 12});
    wait(0.5);
    EXPECT_THAT(content(), IsAt(0, -507));
}

TEST_F(ScrollViewTest, TheWheelScrollsAndBouncesAtTheEnd) {
    // Two notches move the content by 180, so one is worth 90. The wheel gives no Began or Ended.
    finger().wheel({100, 100}, -2);
    EXPECT_THAT(content(), IsAt(0, -420));
    events.clear();
    finger().wheel({100, 100}, -50);
    wait(0.5);
    EXPECT_THAT(content(), IsAt(0, 0));
    EXPECT_THAT(events, ElementsAre(Moved, ScrollToBottomEnd, ScrollMoveEnd));
}

TEST_F(ScrollViewTest, ADragMayStartOnAButtonAndAClippedButtonIsDeaf) {
    auto& button = view.getScrollNode().addChild(box<UIPushButton>({400, 1000}));
    int clicks = 0;
    button.onButtonClicked([&] { ++clicks; });

    drag({100, 100}, {0, 200}, 10);
    // The button reaches up to y 600 on the screen, but the view ends at 400, so this tap must not
    // reach it.
    tap({100, 450});
    wait(0.5);
    EXPECT_THAT(content(), IsAt(0, -400));
    EXPECT_EQ(clicks, 0);

    // So short a drag still leaves the click to the button.
    drag({100, 100}, {0, 7});
    wait(0.5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, NestedViewsEachTakeTheirOwnAxisAndTheInnerComesFirst) {
    auto& inner =
        view.getScrollNode().add<UIScrollView>(Rect(0, 0, 400, 1000), UIScrollView::DIRECTION_HORIZONTAL);
    inner.setInnerContainerSize({2000, 1000});
    drag({300, 100}, {-100, 20}, 2);
    drag({300, 100}, {-20, 100}, 2);
    EXPECT_THAT(inner.getScrollNode().position(), IsAt(-100, 0));
    EXPECT_THAT(content(), IsAt(0, -500));

    // Once the inner view accepts both axes it takes the vertical drag too, although its content
    // is no higher than itself, and the outer view stays at -500.
    inner.setDirection(UIScrollView::DIRECTION_BOTH);
    drag({300, 100}, {0, 100}, 2);
    EXPECT_THAT(content(), IsAt(0, -500));
}

TEST_F(ScrollViewTest, FillsAGridEvenWithItemsOfNoSize) {
    view.setSize({180, 100});
    std::vector<NodePtr> nodes;
    std::generate_n(std::back_inserter(nodes), 7, [] { return box({50, 50}); });
    view.fill(nodes, {});
    // Seven items make three columns and three rows. Node 4 sits in the middle of the grid, its
    // corner half an item from the centre: 90 - 25 = 65.
    EXPECT_EQ(view.getInnerContainerSize(), Size(180, 180));
    EXPECT_THAT(nodes[4]->position(), IsAt(65, 65));

    // An item size of zero would make the number of columns a division by zero.
    view.fill(nodes, {.itemSize = {}});
    EXPECT_TRUE(std::isfinite(nodes[6]->position().y));
}

using PanningTest = UiTest;

TEST_F(PanningTest, WithoutBounceTheMapStopsAtItsScaledEdges) {
    auto& map = scene().add<UIScrollViewExForMap>(Rect(0, 0, 640, 675));
    map.setBounceable(false);
    map.setInnerContainerSize({2560, 2560});
    map.scrollToPercentBothDirection({0, 100});
    // The scaled map is 1280 wide, so its left limit is 640 - 1280 = -640, not the -1920 of the
    // full size. Its bottom edge is already in view, so the upward drag changes nothing.
    map.getScrollNode().setScale(0.5);
    drag({600, 100}, {-5000, 300});
    EXPECT_THAT(map.getScrollNode().position(), IsAt(-640, 0));
}

TEST_F(PanningTest, PagesTurnOnALongDragAndStopAtTheLast) {
    auto& pages = scene().add<UIPageView>(Rect(0, 0, 400, 200));
    pages.addPage(box({400, 200}));
    pages.addPage(box({400, 200}));
    std::vector<int> turnedTo;
    pages.onPageChanged([&](int page) { turnedTo.push_back(page); });
    // 40 is too short to turn the page and 150 is enough. The last drag finds no further page, so
    // the content returns to -400 and no change is reported.
    for (const double distance : {-40, -150, -150}) {
        drag({300, 100}, {distance, 0});
        wait(0.5);
    }
    EXPECT_THAT(turnedTo, ElementsAre(1));
    EXPECT_THAT(pages.getScrollNode().position(), IsAt(-400, 0));
}

}  // namespace
}  // namespace lantern
