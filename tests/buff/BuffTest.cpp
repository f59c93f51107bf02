/*
 * Checks how buffs are summed, renewed, dropped and spent. The BuffTest cases hand the client's
 * BuffMgr lists written as message text and watch its sums, events and countdowns as the clock is
 * moved on. The BuffPlayTest cases use real items against the sandbox server, so that its rules
 * and the client's view are tested together.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/item/ItemMgr.h"
#include "protocol/globalcmd/Buff.h"
#include "sandbox/buff/Additions.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using namespace PropertyAdditionID;
using enum OperateType;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr Amount Day = 86400;

class BuffTest : public ScriptedTest {
protected:
    // Gives one entry of the list in protobuf text form, so entries can be joined with + into one
    // message. The doubled braces are fmt's escape for single ones.
    static std::string buff(int timeID, int remaining, int propertyID, double value) {
        return fmt::format(
            "buffList {{ timeInfo {{ timeID: {} remaining: {} }} addProperty {{ addPropertyID: {} value: {} "
            "}} }}",
            timeID, remaining, propertyID, value);
    }

    void receiveList(const std::string& text) { receiveText(STC_REQUEST_BUFF_PROPERTY_LIST_BACK, text); }

    BuffMgr& buffs = sharedMgr<BuffMgr>();
};

TEST_F(BuffTest, TheSumTakesEverySource) {
    buffs.addAdditionSource(
        [](int, const std::vector<IdPair>& heroes) { return heroes.empty() ? 0.1 : 0.3; });
    receiveList(buff(1, 60, Construction, 0.25) + buff(2, 60, Construction, 0.2) +
                buff(3, 60, MarchSpeed, -0.5));
    // 0.25 and 0.2 from the buffs and 0.1 from the source, which answers for every property:
    // MarchSpeed is -0.5 + 0.1.
    EXPECT_DOUBLE_EQ(buffs.GetAdditionPercentage(Construction), 0.55);
    EXPECT_DOUBLE_EQ(buffs.GetAdditionPercentage(MarchSpeed), -0.4);

    buffs.setExecuteBuffSource([] { return Rates{{Construction, 1}}; });
    // With a hero named the source gives 0.3 instead of 0.1, so the sum is 0.45 + 0.3 + 1.
    EXPECT_DOUBLE_EQ(buffs.GetAdditionPercentage(Construction, {{10000, 1}}), 1.75);
}

TEST_F(BuffTest, ASpentBuffCountsUntilTheNextListButVipDoesNot) {
    sharedMgr<ItemMgr>().SetItem({objectCateID::VIP_LV}, 1);
    receiveList(buff(1, 10, VipActiveBuff, 1) + buff(2, 10, FoodProduction, 0.25));
    EXPECT_DOUBLE_EQ(buffs.GetAdditionPercentage(FoodProduction), 0.29);
    EXPECT_EQ(VipLogic::GetBuildingSpeedUpTime(), 360);

    pass(10);
    // Both buffs have run out by now, yet only the 0.04 that VIP added is gone; the food buff's
    // 0.25 stays until a list leaves it out.
    EXPECT_DOUBLE_EQ(buffs.GetAdditionPercentage(FoodProduction), 0.25);
    EXPECT_EQ(VipLogic::GetBuildingSpeedUpTime(), 300);
}

TEST_F(BuffTest, AListRemovesBeforeItRenewsAndDroppedCountdownsStop) {
    receiveList(buff(1, 60, WarFreeBuff, 1) + buff(2, 60, Gathering, 1) + buff(3, 60, TroopLoad, 1));
    const TimeInfo missing = buffs.GetBuff(Gathering)->timeInfo;
    const TimeInfo spent = buffs.GetBuff(TroopLoad)->timeInfo;
    const auto& events = record<BuffEvent>(buffs);
    // Runs at each event, the first included, so the missing buff must be gone before anything is
    // announced.
    listen(buffs, [this](const BuffEvent&) { EXPECT_EQ(buffs.GetBuff(Gathering), nullptr); });

    // Leaves out buff 2, renews buff 1 and gives buff 3 no time. Only the first two raise events.
    receiveList(buff(1, 500, WarFreeBuff, 1) + buff(3, 0, TroopLoad, 1));
    pass(5);
    EXPECT_THAT(events, ElementsAre(FieldsAre(REMOVE, Gathering), FieldsAre(CHANGE, WarFreeBuff)));
    // The handles taken earlier still show the full 60 after five seconds, which proves that the
    // old countdowns no longer run.
    EXPECT_EQ(missing->remaining(), 60);
    EXPECT_EQ(spent->remaining(), 60);

    const TimeInfo renewed = buffs.GetBuff(WarFreeBuff)->timeInfo;
    buffs.Refresh();
    pass(5);
    // Only the five seconds before Refresh were counted: 500 - 5. The five after it were not.
    EXPECT_EQ(renewed->remaining(), 495);
}

TEST_F(BuffTest, RevengeNoticesNameTheirShop) {
    const auto& events = record<RevengeShopEvent>(buffs);
    for (const char* notice : {"key: 467 value: 1", "key: 469 value: 0", "key: 470 value: 1"})
        receiveText(STC_ADD_SHOPBUFF, notice);
    EXPECT_THAT(events, ElementsAre(FieldsAre(2554, RevengeCate::pvplost), FieldsAre(2556, std::nullopt)));
}

class BuffPlayTest : public SandboxTest {
protected:
    void use(int itemID) {
        server->give(itemID, 1);
        sharedMgr<BagMgr>().UseGood(itemID);
        settle();
    }

    // Gives -1 when there is no such buff, which keeps that apart from a buff with 0 seconds left.
    static Amount timeLeft(int propertyID) {
        const Buff* buff = sharedMgr<BuffMgr>().GetBuff(propertyID);
        return buff ? buff->timeInfo->remaining() : -1;
    }
};

TEST_F(BuffPlayTest, TheSameBuffProlongsAStrongerOneReplacesAndExpiryIsPushed) {
    enterGame();
    use(41003);
    use(41003);
    EXPECT_EQ(timeLeft(ReduceUpKeep), 2 * Day);

    use(42006);
    // The stronger buff starts its own day; what was left of the two days is not added.
    EXPECT_EQ(timeLeft(ReduceUpKeep), Day);
    sandbox::Player owner = player();
    EXPECT_DOUBLE_EQ(sharedMgr<BuffMgr>().GetAdditionPercentage(ReduceUpKeep), 0.5);
    EXPECT_DOUBLE_EQ(sandbox::additions::sum(owner, ReduceUpKeep), 0.5);

    // No list is asked for here. As a spent buff stays until the next list, its absence shows that
    // the server sent word.
    pass(Day);
    EXPECT_EQ(timeLeft(ReduceUpKeep), -1);
}

TEST_F(BuffPlayTest, ANewcomerCanDropTheShieldAndAFrenzyBarsTheNext) {
    constexpr int PeaceShield = 42000, Frenzy = 42016;
    enterGame();
    sharedMgr<BuffMgr>().ReqBuffList();
    settle();
    EXPECT_EQ(sharedMgr<BuffMgr>().GetBuffList()->bufflist(0).addproperty(0).addpropertyid(), NewPlayer);

    sharedMgr<BuffMgr>().DeleteProtect();
    use(Frenzy);
    use(PeaceShield);
    EXPECT_EQ(timeLeft(WarFreeBuff), -1);
    // A refused use costs nothing: the shield is still in the bag.
    EXPECT_EQ(sharedMgr<BagMgr>().GetCountByOID(PeaceShield), 1);
    EXPECT_EQ(screen.tips.at(0).errcode, Err_Buff_Use);
    EXPECT_EQ(screen.tips.at(0).time, 7200);
}

}  // namespace
}  // namespace lantern
