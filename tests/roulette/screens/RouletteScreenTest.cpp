/*
 * Drives the roulette screen as a player would, by taps and the back key, and compares what is
 * drawn with the wheel data that the manager holds. The server's answer settles the result early
 * in a spin, while the animation still needs several seconds to stop on it, so much depends on how
 * long a test plays before it looks. Where the server would not give a certain answer by itself, a
 * test mutes or refuses its next reply and may dispatch a message of its own in its place.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/roulette/RouletteController.h"
#include "app/controllers/roulette/RouletteScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/general/Svrconn.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/roulette/RouletteMgr.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/Roulette.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using objectCateID::CHIP_COIN;
using objectCateID::GOLD;

/// A spin's fast phase at its shortest, then the slow ones, and a moment for the window.
constexpr double SpinSeconds = 1.08 + 0.24 + 6.5 + 0.5;

class RouletteScreenTest : public SandboxScreenTest {
protected:
    // Chips and gold are set before the wheel opens, and there are enough of both for the spins of
    // a test, so that a spin fails where a test makes it fail.
    RouletteScreenTest() {
        enterGame(sandbox::Start::Established);
        setOwned(CHIP_COIN, 1000);
        setOwned(GOLD, 1000);
        openWheel();
    }

    void openWheel() {
        openScreen(RouletteRoute{});
        play(0.5);
    }

    static const tutorial::RoulettePB& record() { return sharedMgr<RouletteMgr>().getRouletteData(); }

    // The wheel and its buttons are the first item of a list view. The item is looked up on each
    // call, so the reference should not be kept while the screen is closed and opened again.
    LayoutView& board() {
        return *navigation().topViewController()->list("list_wheel").getItemByIndex<LayoutView>(0);
    }

    bool isSelected(int index) { return shows(fmt::format("panl_item_{}/img_select", index)); }

    /// As if the server had answered the spin with this.
    void answerSpin(const tutorial::RoulettePB& reply) {
        // The reply is marked as awaited before it is dispatched. The tests mute the server's own
        // reply first, so that this one is the answer the spin gets.
        CommandMessage message = makeMessage(STC_BEGIN_RAND_ROULETTE_BACK, reply);
        gModuleMgr().svrconn().awaitReply(codeOf(message));
        gModuleMgr().svrconn().dispatchcmd(message);
    }
};

TEST_F(RouletteScreenTest, TheSlowPhasesEndOnTheResultWhereverTheFastOneStopped) {
    // The stop lies three slots before the result and wraps around the twelve: 4 gives 1, 12 gives
    // 9, and 3 would give 0, which becomes 12.
    EXPECT_EQ(RouletteController::getStopIndex(3), 12);
    EXPECT_EQ(RouletteController::getStopIndex(4), 1);
    EXPECT_EQ(RouletteController::getStopIndex(12), 9);
}

TEST_F(RouletteScreenTest, ASpinSlowsOntoTheDrawnSlotAndAWaitingPrizeShowsAtOnce) {
    EXPECT_TRUE(isSelected(1)) << "before any spin the first slot is lit";
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
    shot("roulette");

    tap("btn_lucky");
    EXPECT_FALSE(board().button("btn_lucky").isButtonEnabled());
    play(SpinSeconds);
    ASSERT_TRUE(record().rewardflag());
    EXPECT_TRUE(isSelected(record().index()));
    EXPECT_TRUE(shows("btn_get"));
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
    shot("roulette_won");

    // Read after the spin has been paid for, so the price does not count. The prize may be
    // something other than chips, hence the comparison below allows an equal amount.
    const Amount chips = sharedMgr<PlayerMgr>().GetGoodsCount(CHIP_COIN);
    tap("btn_get");
    play(0.5);
    EXPECT_FALSE(record().rewardflag());
    EXPECT_TRUE(board().button("btn_lucky").isButtonEnabled());
    EXPECT_GE(sharedMgr<PlayerMgr>().GetGoodsCount(CHIP_COIN), chips);

    // Leaving during a spin: the prize waits, and the window is back at once.
    tap("btn_lucky");
    // Two seconds are enough for the answer but not for the animation, which needs more than
    // eight, so the screen is left while the wheel still turns.
    play(2);
    ASSERT_TRUE(record().rewardflag());
    pressBack();
    play(0.5);
    openWheel();
    EXPECT_TRUE(shows("btn_get"));
}

TEST_F(RouletteScreenTest, AWindowClosedWithoutItsButtonClaimsThePrizeAndFreesTheWheel) {
    struct Way {
        std::string spin;
        std::string name;
        std::function<void()> close;
    };
    // All ways run on the same open screen. Each needs the one before it to have claimed its
    // prize, or its own spin would be blocked.
    const std::vector<Way> ways{
        {"btn_lucky", "a tap outside",
         [this] {
             tapAt({10, 10});
         }},
        {"btn_lucky", "the back key", [this] { pressBack(); }},
        {"btn_gold", "the back key before a card is picked", [this] { pressBack(); }},
    };
    for (const Way& way : ways) {
        tap(way.spin);
        play(SpinSeconds);
        ASSERT_TRUE(record().rewardflag()) << way.name;
        way.close();
        play(0.5);
        EXPECT_FALSE(shows("btn_get")) << way.name;
        EXPECT_FALSE(record().rewardflag()) << way.name;
        EXPECT_TRUE(board().button("btn_lucky").isButtonEnabled()) << way.name;
        EXPECT_TRUE(board().button("btn_gold").isButtonEnabled()) << way.name;
    }
}

TEST_F(RouletteScreenTest, AnAnswerWithoutAResultOrNoAnswerStopsTheWheel) {
    server->muteNext("CTS_BEGIN_RAND_ROULETTE");
    tap("btn_lucky");
    play(0.3);
    // The held record has no waiting prize at this point, so sending it back is an answer without
    // a result.
    answerSpin(record());
    play(0.2);
    EXPECT_TRUE(board().button("btn_lucky").isButtonEnabled());

    server->muteNext("CTS_BEGIN_RAND_ROULETTE");
    tap("btn_gold");
    // With no answer at all the wheel gives up by itself, between 14 and 15.5 seconds after the
    // tap.
    play(14);
    EXPECT_FALSE(board().button("btn_gold").isButtonEnabled());
    play(1.5);
    EXPECT_TRUE(board().button("btn_gold").isButtonEnabled());

    // A result on a slot the wheel does not have could never be reached.
    server->muteNext("CTS_BEGIN_RAND_ROULETTE");
    tap("btn_lucky");
    play(0.3);
    tutorial::RoulettePB offTheWheel = record();
    offTheWheel.set_rewardflag(true);
    offTheWheel.set_index(1000);
    answerSpin(offTheWheel);
    play(0.2);
    // The lit slots are noted and compared again a second later: a wheel that still turned would
    // have moved its light by then. Slots count from 1, the vector from 0.
    std::vector<bool> lit;
    for (int slot = 1; slot <= 12; ++slot)
        lit.push_back(isSelected(slot));
    play(1);
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(isSelected(slot), lit[slot - 1]) << "the wheel stands, slot " << slot;
    EXPECT_FALSE(shows("btn_get"));
}

TEST_F(RouletteScreenTest, ARefusedSpinStopsTheWheelWithTheLastButtons) {
    server->refuseNext("CTS_BEGIN_RAND_ROULETTE", Err_Not_Enough);
    tap("btn_lucky");
    // Far shorter than a whole spin, so the button must come back through the refusal and not
    // because the animation ran out.
    play(0.5);
    EXPECT_TRUE(board().button("btn_lucky").isButtonEnabled());
    EXPECT_FALSE(shows("btn_get"));
}

TEST_F(RouletteScreenTest, ASlotWhosePrizeChangedInAmountOrRankIsDrawnAgain) {
    // A copy of the held wheel in which just the first slot differs, sent as a fresh list while
    // the screen is open. Entry 0 of the list is drawn as panl_item_1.
    tutorial::RoulettePB changed = record();
    changed.mutable_roulettelist(0)->mutable_reward()->set_key(GOLD);
    changed.mutable_roulettelist(0)->mutable_reward()->set_value(777);
    CommandMessage message = makeMessage(STC_REQUEST_ROULETTE_LIST_BACK, changed);
    gModuleMgr().svrconn().awaitReply(codeOf(message));
    gModuleMgr().svrconn().dispatchcmd(message);
    play(0.1);
    EXPECT_EQ(textOf("panl_item_1/bmf_count"), "777");
}

}  // namespace
}  // namespace lantern
