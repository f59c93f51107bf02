/*
 * Pins down which alliance operations each of the five positions may carry out, and what opening
 * one more help slot costs. The tests read the position table through GetLimitByPosition and then
 * ask operationPositionCheck about single cases, so the table and the check are held to the same
 * rights. An optional third argument names the position of the member acted on, which matters for
 * some operations and not for others. The cases need no fixture and share no state, so their order
 * is free.
 */
#include <gmock/gmock.h>

#include "app/config/alliance/AllianceRules.h"
#include "app/constant/WholeDefine.h"

namespace lantern::AllianceLogic {
namespace {

using enum Operation;
using testing::UnorderedElementsAre;

// Each entry lists an operation with a flag, refused ones included, so the size of the limit says
// nothing about rights. Dropping the false ones leaves what the position may really do.
std::vector<Operation> allowed(const PositionLimit& entry) {
    std::vector<Operation> operations;
    for (const auto& [operation, isAllowed] : entry.limit)
        if (isAllowed) operations.push_back(operation);
    return operations;
}

TEST(Rights, FollowThePosition) {
    const std::vector<PositionLimit> limits = GetLimitByPosition();
    ASSERT_EQ(limits.size(), 5u);
    for (int rank = 0; rank < 5; ++rank) {
        // The list must run from the highest position down: index 0 is 2512 and index 4 is 2508.
        // The indexes used below rely on that order.
        EXPECT_EQ(limits[rank].position, 2512 - rank);
        EXPECT_EQ(limits[rank].limit.size(), 19u);
    }
    EXPECT_EQ(allowed(limits[0]).size(), 19u);
    EXPECT_THAT(allowed(limits[1]),
                UnorderedElementsAre(Invite, CancelInvite, RejectApply, ApproveApply, AppointElite,
                                     AppointMember, Remove, ModifyDescription, AddToBlackList,
                                     RemoveFromBlackList, GetAllianceGift, UseAllianceFundShop));
    for (const int rank : {2, 3, 4})
        EXPECT_THAT(allowed(limits[rank]), UnorderedElementsAre(GetAllianceGift));
}

TEST(Rights, OverAMemberNeedAHigherRank) {
    for (const Operation operation :
         {AppointElite, AppointMember, Remove, AddToBlackList, RemoveFromBlackList}) {
        SCOPED_TRACE(operationName(operation));
        EXPECT_TRUE(operationPositionCheck(operation, AORG_APOS_VICEPRESIDENT, AORG_APOS_ELITE));
        EXPECT_FALSE(operationPositionCheck(operation, AORG_APOS_VICEPRESIDENT, AORG_APOS_VICEPRESIDENT));
        EXPECT_FALSE(operationPositionCheck(operation, AORG_APOS_VICEPRESIDENT, AORG_APOS_PRESIDENT));
        // An elite does outrank a member, but lacks these operations altogether, so a higher rank
        // alone is not enough.
        EXPECT_FALSE(operationPositionCheck(operation, AORG_APOS_ELITE, AORG_APOS_MEMBER));
    }
    EXPECT_TRUE(operationPositionCheck(AppointPresident, AORG_APOS_PRESIDENT, AORG_APOS_VICEPRESIDENT));
    EXPECT_FALSE(operationPositionCheck(AppointPresident, AORG_APOS_PRESIDENT, AORG_APOS_PRESIDENT));
    // Inviting is not aimed at a lower member, so naming a president as the target does not take
    // the right away.
    EXPECT_TRUE(operationPositionCheck(Invite, AORG_APOS_VICEPRESIDENT, AORG_APOS_PRESIDENT));
}

TEST(Rights, AreRefusedToWhatIsUnknown) {
    EXPECT_FALSE(operationPositionCheck(Operation{99}, AORG_APOS_PRESIDENT));
    // One above the highest position must be refused too, not treated as an even stronger
    // president.
    EXPECT_FALSE(operationPositionCheck(Dismiss, AORG_APOS_PRESIDENT + 1));
    EXPECT_TRUE(operationPositionCheck(GetAllianceGift, 0));
}

TEST(RallySlots, CostFiveTimesTheOneBefore) {
    using AllianceExtLogic::GetOpenHelpSlotItemCount;
    EXPECT_EQ(GetOpenHelpSlotItemCount(WholeDefine::BaseHelpSlot - 1), 1);
    EXPECT_EQ(GetOpenHelpSlotItemCount(WholeDefine::BaseHelpSlot), 1);
    // Three slots above the base cost 5 * 5 * 5 = 125, while the base and anything below it cost
    // 1.
    EXPECT_EQ(GetOpenHelpSlotItemCount(WholeDefine::BaseHelpSlot + 3), 125);
    // Five to such a power fits no integer type, so the cost has to stay positive instead of
    // wrapping round.
    EXPECT_GT(GetOpenHelpSlotItemCount(1'000'000'000), 0);
}

}  // namespace
}  // namespace lantern::AllianceLogic
