/*
 * Plays the roulette through its manager against the sandbox server, without a screen. A test
 * enters the game, fetches the wheel, spins and claims, and settles after each request, because
 * the wheel's data and the bag change with the server's answer. A drawn prize waits at the server
 * until it is claimed, and while it waits it blocks the next spin.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/item/BagMgr.h"
#include "app/models/roulette/RouletteMgr.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using enum RouletteType;
using objectCateID::CHIP_COIN;
using objectCateID::GOLD;

class RouletteTest : public SandboxTest {
protected:
    void enterWheel(sandbox::Start start) {
        enterGame(start);
        roulette().RequestRouletteList();
        settle();
    }

    static RouletteMgr& roulette() { return sharedMgr<RouletteMgr>(); }
    static const tutorial::RoulettePB& wheel() { return roulette().getRouletteData(); }
    static Amount owned(int objectID) { return floorToAmount(sharedMgr<BagMgr>().GetCountByOID(objectID)); }

    void spin(RouletteType type) {
        roulette().RequestStartRoulette(type);
        settle();
    }

    /// What the claim adds of one object.
    Amount claim(int objectID) {
        // Measured as a difference in the bag, so 0 means that the claim paid nothing.
        const Amount before = owned(objectID);
        roulette().RequestGetReward();
        settle();
        return owned(objectID) - before;
    }
};

TEST_F(RouletteTest, ABaseSpinWinsWhatItsSlotShowsAndWaitsForItsClaim) {
    enterWheel(sandbox::Start::Established);
    ASSERT_EQ(wheel().roulettelist_size(), WholeDefine::RouletteItemCount);
    const Amount chips = owned(CHIP_COIN);
    spin(RouletteBase);
    // This spin meets the unclaimed prize of the first: it is refused, and the chips fall by one
    // price, not two.
    spin(RouletteBase);
    EXPECT_EQ(wheel().err(), Err_Not_Claimed_Reward);
    EXPECT_EQ(owned(CHIP_COIN), chips - roulette().getNeedResource(RouletteBase).value());

    // The index counts from 1 and the list from 0. The slot is copied because entering again
    // fetches the wheel anew.
    const tutorial::SingleDataPB shown = wheel().roulettelist(wheel().index() - 1).reward();
    enterWheel(sandbox::Start::Established);
    EXPECT_EQ(claim(shown.key()), shown.value());
    EXPECT_EQ(claim(shown.key()), 0);
    EXPECT_EQ(wheel().err(), Err_CanNot_Receive);
}

TEST_F(RouletteTest, AnExtraSpinDealsThreeOtherCardsAndTheSignFollowsWhatCanBeDone) {
    enterWheel(sandbox::Start::New);
    // Recording starts after the wheel has arrived, so the single event counted below belongs to
    // the refused spin.
    const auto& events = record<ViewEventEnum::event_roulettedata_success>(gViewEvent());
    EXPECT_FALSE(roulette().checkGoblinSign());
    spin(RouletteBase);
    EXPECT_EQ(screen.tips.at(0).errcode, Err_Not_Enough);
    EXPECT_EQ(events.size(), 1);

    const Amount gold = owned(GOLD);
    spin(RouletteEx);
    EXPECT_EQ(owned(GOLD), gold - roulette().getNeedResource(RouletteEx).value());
    // The waiting prize is what raises the sign here, as the account could not pay for a base
    // spin. Further down, with the prize claimed, 100 chips are reason enough.
    EXPECT_TRUE(roulette().checkGoblinSign());
    const tutorial::SingleDataPB prize = wheel().reward();
    EXPECT_EQ(wheel().exrewardlist_size(), 3);
    for (const tutorial::SingleDataPB& card : wheel().exrewardlist())
        EXPECT_NE(card.value(), prize.value());
    EXPECT_EQ(claim(prize.key()), prize.value());

    server->give(CHIP_COIN, 100);
    settle();
    EXPECT_TRUE(roulette().checkGoblinSign());
}

}  // namespace
}  // namespace lantern
