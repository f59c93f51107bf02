/*
 * Checks three kinds of list with rows that carry a number: a plain list that stacks rows, one
 * that reorders living rows by id, and one that shows many records through a few reused cells. The
 * tests move a list by finger, wheel or offset and then read the numbers in its rows or the rows
 * that were clicked. Rows are 100 high and stack downward from the top, while y on the screen
 * grows upward, so a tap at y 450 in a view 500 high hits the topmost visible row.
 */
#include <numeric>

#include "UiTest.h"
#include "framework/ui/CustomerListView.h"
#include "framework/ui/RecycledRows.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// The optional counter goes up with each construction, which lets a test tell reused rows from new
// ones.
struct NumberRow : Node {
    explicit NumberRow(int* made = nullptr) {
        // Naming Node explicitly keeps this a plain call, as an override in a derived class could
        // not be reached from a constructor anyway.
        Node::setSize({400, 100});
        if (made) ++*made;
    }
    void setData(int shown) { number = shown; }

    int number = -1;
};

std::vector<int> upTo(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

std::vector<int> shownIn(const UIListView& list) {
    std::vector<int> numbers;
    for (const NumberRow* row : list.rows<NumberRow>())
        numbers.push_back(row->number);
    return numbers;
}

using ListViewTest = UiTest;

TEST_F(ListViewTest, StacksRowsFromTheTopAndTellsWhichWasClicked) {
    auto& list = scene().add<UIListView>(Rect(0, 100, 500, 400));
    list.setItemGap(10);
    const auto& second = list.addRow<NumberRow>();
    auto& first = list.insertRowView(make<NumberRow>(), 0);
    first.setMargin({.left = 5, .top = 20});
    // The view's top is at 100 + 400 = 500, so the first row starts at 500 - 20 - 100 = 380 and
    // the second at 380 - 10 - 100 = 270. The second has no margin and is centred: (500 - 400) / 2
    // = 50.
    EXPECT_THAT(first.getContent()->screenBox().origin(), IsAt(5, 380));
    EXPECT_THAT(second.screenBox().origin(), IsAt(50, 270));

    std::vector<std::optional<std::size_t>> clicked;
    list.onTouch([&](const ListEvent& event) { clicked.push_back(event.itemPos); });
    // 375 falls into the gap between 370 and 380, and 150 lies below the last row; both report a
    // touch without a row.
    for (const double y : {400, 375, 300, 150})
        tap({100, y});
    EXPECT_THAT(clicked, ElementsAre(0, std::nullopt, 1, std::nullopt));
}

TEST_F(ListViewTest, RowsMakeWayForOneThatGrows) {
    auto& list = scene().add<UIListView>(Rect(0, 0, 400, 500));
    auto& first = list.addRow<NumberRow>();
    const auto& second = list.addRow<NumberRow>();
    first.setSize({400, 250});
    UIListViewItem::of(first)->fitContent();
    wait(1);
    EXPECT_THAT(first.screenBox().origin(), IsAt(0, 250));
    EXPECT_THAT(second.screenBox().origin(), IsAt(0, 150));
}

TEST_F(ListViewTest, RowsMayRemoveThemselvesInTheirOwnTick) {
    auto& list = scene().add<UIListView>(Rect(0, 0, 400, 300));
    for (const int number : upTo(6)) {
        auto& row = list.addRow<NumberRow>();
        row.setData(number);
        // The closure reads row.number and not number, because that loop variable is gone when the
        // tick comes a second later.
        if (number > 1)
            row.schedule(1, [&] { list.removeItem(*UIListViewItem::of(row), row.number % 2 == 0); });
    }
    list.jumpToBottom();
    wait(3);
    EXPECT_THAT(shownIn(list), ElementsAre(0, 1));
    // Two rows of 100 no longer fill the 300 of the view, so the offset left by the jump to the
    // bottom has to return to 0.
    EXPECT_NEAR(list.scrollOffset(), 0, 1e-3);
}

TEST_F(ListViewTest, ReordersLivingRowsById) {
    auto& list = scene().add<CustomerListView>(Rect(0, 0, 400, 500));
    int made = 0;
    const auto reconcile = [&](const std::vector<std::string>& ids) {
        for (std::size_t pos = 0; pos < ids.size(); ++pos) {
            // A known id has its living row moved to pos, so getItemByIndex below finds the right
            // row in either case.
            if (list.CheckItemNeedCreate(ids[pos], pos))
                list.appendRowView(make<NumberRow>(&made), ids[pos], pos);
            list.getItemByIndex<NumberRow>(pos)->setData(std::stoi(ids[pos]));
        }
        list.RemoveItems(ids);
    };
    reconcile({"1", "2", "3"});
    // This selects row "2", which the next call drops. Removing the selected row must then do
    // nothing, not hit whichever row took its place.
    tap({100, 350});
    reconcile({"3", "4", "1"});
    list.removeSelectedOneItem();
    EXPECT_THAT(shownIn(list), ElementsAre(3, 4, 1));
    EXPECT_EQ(made, 4);

    tap({100, 350});
    list.removeSelectedOneItem();
    EXPECT_THAT(shownIn(list), ElementsAre(3, 1));
}

class RecyclerTest : public UiTest {
protected:
    RecyclerTest() {
        rows.bind(list, &made);
        rows.onClicked([this](int number) { clicked.push_back(number); });
    }

    UIListViewEx& list = scene().add<UIListViewEx>(Rect(0, 0, 400, 500));
    RecycledRows<NumberRow, int> rows;
    std::vector<int> clicked;
    int made = 0;
};

TEST_F(RecyclerTest, FillsTheViewAndItsSlack) {
    rows.show(upTo(1000));
    EXPECT_EQ(shownIn(list), upTo(6));
    list.setViewRect(list.getViewRect());
    list.refresh();
    // The six cells already made are kept and five are added, so 11 were made in all.
    EXPECT_EQ(shownIn(list), upTo(11));
    EXPECT_EQ(made, 11);
}

TEST_F(RecyclerTest, AHandfulOfCellsServesTenThousandRows) {
    rows.show(upTo(10'000));
    list.setTwiningEnabled(true);
    // The finger moves the content by 400 in steps of 100, and the glide adds six more such steps.
    // That makes 1000, which puts row 10 at the top.
    drag({100, 50}, {0, 400}, 4);
    wait(1);
    tap({100, 450});
    finger().wheel({100, 100}, -20'000);
    wait(1);
    tap({100, 50});
    finger().wheel({100, 100}, 20'000);
    wait(1);
    tap({100, 450});
    EXPECT_THAT(clicked, ElementsAre(10, 9999, 0));
    EXPECT_LE(made, 8);
}

TEST_F(RecyclerTest, AnUpdateKeepsThePlaceAsFarAsRowsRemain) {
    rows.show(upTo(100));
    // Row 50 is at the top. With 52 rows the furthest offset is 5200 - 500 = 4700, hence row 47;
    // with 8 it is 300, hence row 3. The empty list gives no click.
    list.setScrollOffset(5000);
    for (const int count : {200, 52, 8, 2, 0, 3}) {
        rows.update(upTo(count));
        wait(1);
        tap({100, 450});
    }
    EXPECT_THAT(clicked, ElementsAre(50, 47, 3, 0, 0));
}

TEST_F(RecyclerTest, AClickMayEmptyTheListOrCloseIt) {
    rows.show(upTo(3));
    // This listener replaces the one from the fixture, as a single 1 is heard. The number is read
    // after the records are gone, so the reference must still be valid then.
    rows.onClicked([&](const int& number) {
        rows.show({});
        list.removeSelf();
        clicked.push_back(number);
    });
    tap({100, 350});
    wait(1);
    rows.show(upTo(3));
    EXPECT_THAT(clicked, ElementsAre(1));
}

TEST_F(RecyclerTest, APendingClickDoesNotFallOnTheNextRecord) {
    rows.show(upTo(3));
    auto& button = list.getItemByIndex(0)->addChild(box<UIPushButton>({100, 100}));
    int clicks = 0;
    button.onButtonClicked([&] { ++clicks; });
    tap(button);
    // The cell with the button now serves record 7. The click pending from the old record is
    // dropped, while a new tap works as usual.
    rows.show({7, 8, 9});
    wait(1);
    EXPECT_EQ(clicks, 0);
    tap(button);
    wait(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace lantern
