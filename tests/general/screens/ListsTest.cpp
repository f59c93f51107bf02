/*
 * Drives three scrolling lists with rows of 600 by 80 in a view 400 high, so five rows fill the
 * view and the expected offsets follow from those two sizes. One list draws its rows from
 * callbacks, one is given pages at its ends, and one is a menu whose buttons are tapped. Each test
 * adds its list to the current scene, lets time pass with play, and reads back which tags are held
 * and where their rows stand.
 */
#include "app/views/general/AsyncLoadListView.h"
#include "app/views/general/DynamicLoadingScrollView.h"
#include "app/views/general/MenuScrollView.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {

namespace {

using ListsTest = ScreenTest;
using Tag = AsyncLoadListView::Tag;

constexpr Rect view{0, 0, 600, 400};

NodePtr row(int tag) {
    NodePtr node = make<Node>();
    node->setSize({600, 80});
    node->setTag(tag);
    return node;
}

DynamicLoadingScrollView::Page page(int first, int last) {
    DynamicLoadingScrollView::Page nodes;
    for (int tag = first; tag <= last; ++tag)
        nodes.push_back(row(tag));
    return nodes;
}

TEST_F(ListsTest, ALazyListHoldsOnlyTheRowsNearItsView) {
    int count = 0;
    // Reads count at the time of the call, as it is captured by reference, so raising it later
    // offers more rows without setting the listeners again.
    const auto entry = [&](Tag tag) -> std::optional<AsyncLoadListView::Entry> {
        if (tag < 0 || tag >= count) return std::nullopt;
        return AsyncLoadListView::Entry{row(int(tag)), tag};
    };
    auto& list = currentScene().add<AsyncLoadListView>(view);
    list.setCountListener([&] { return count; });
    // The index counts from one and tags from zero: index 1 gives tag 0.
    list.setInitListener([=](int index) { return entry(index - 1); });
    list.setBeforeListener([=](Tag tag) { return entry(tag - 1); });
    list.setBehindListener([=](Tag tag) { return entry(tag + 1); });
    list.reload();
    // There is no second reload: the list has to notice the new count by itself.
    count = 100;
    play(2.1);
    EXPECT_EQ(list.getItems().size(), 11U);

    // Thirty steps of 400 make 12000, more than the 7600 that 100 rows leave to scroll, so the
    // list must stop at its last row.
    for (int step = 0; step < 30; ++step) {
        list.setScrollOffset(list.scrollOffset() + 400);
        play(1.1);
        ASSERT_LE(list.getItems().size(), 17U);
    }
    EXPECT_EQ(list.getItemByTag(0), nullptr);
    ASSERT_NE(list.getItemByTag(99), nullptr);
    EXPECT_EQ(list.getItemByTag(99)->screenBox().y, 0);

    for (int step = 0; step < 30; ++step) {
        list.setScrollOffset(list.scrollOffset() - 400);
        play(1.1);
    }
    list.removeItem(Tag{1});
    ASSERT_NE(list.getItemByTag(2), nullptr);
    // With row 1 gone, row 2 moves up under row 0, whose 80 come off the view's top: 400 - 80 =
    // 320.
    EXPECT_EQ(list.getItemByTag(2)->screenBox().top(), 320);
}

TEST_F(ListsTest, APagedListTrimsTheFarEndAndKeepsThePulledRowInView) {
    auto& paged = currentScene().add<DynamicLoadingScrollView>(DynamicLoadingScrollView::Options{view});
    paged.initWithItem(page(1, 15));
    // Twelve of the fifteen rows are kept, 4 to 15.
    EXPECT_EQ(paged.getScrollViewInfo().firstTag, 4);

    paged.addBottomEventListener(
        [&](std::optional<int> last) { paged.insertItemToBottom(page(*last + 1, *last + 3)); });
    // Scrolls past the end, as twelve rows leave only 560 to travel; the pull makes the list ask
    // for the next page.
    paged.list().scrollTo({0, 1500});
    paged.list().elasticScroll();
    play(1);
    EXPECT_EQ(paged.getScrollViewInfo().lastTag, 18);
    EXPECT_EQ(paged.getItemByTag(15)->screenBox().y, 0);

    paged.insertItemToTop(page(101, 103));
    // The page goes in row by row at the top, so its last row ends up first. Twelve rows remain:
    // three new ones and 7 to 15.
    EXPECT_EQ(paged.getScrollViewInfo().firstTag, 103);
    EXPECT_EQ(paged.getScrollViewInfo().lastTag, 15);
}

TEST_F(ListsTest, AMenuKeepsItsTopItemAliveAndItsRowsByKey) {
    std::string heard;
    const NodePtr top = row(0);
    top->after(5, [&] { heard += "top"; });
    const std::vector<MenuItem> items{{.title = "A", .callback = [&] { heard += "a"; }},
                                      {.title = "B", .tag = 9}};
    auto& menu = currentScene().add<MenuScrollView>(
        MenuScrollView::Options{view, items, top, [&] { heard += "more"; }});
    // Setting the items again must not end the timer pending on the top row; the "top" heard last
    // shows that it ran.
    menu.setItemList(items);
    for (const auto* target : {"img_bk", "btn_to", "btn_more_info"})
        tap(target);
    play(5);
    EXPECT_EQ(heard, "aamoretop");

    menu.setBadgeCount(9, 120);
    EXPECT_EQ(textOf("lab_count"), "99");
    menu.removeMenuItem(9);
    // Item A has no tag of its own and is kept under key 1.
    EXPECT_THAT(menu.getMenuCells(), testing::ElementsAre(testing::Key(1)));
}

}  // namespace

}  // namespace lantern
