#include "app/views/equipment/GemToolCell.h"

#include "app/config/equipment/EquipGemLT.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "protocol/globalcmd/EquipCard.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using GemToolCellTest = ScreenTest;

TEST_F(GemToolCellTest, AToolReachesGemsUpToItsGrade) {
    constexpr int primaryTool = 120024;
    const EquipGemLT& gems = lookup<EquipGemLT>();
    auto& cell = currentScene().add<GemToolCell>();
    for (const auto& [gemID, gem] : gems.GemInfo()) {
        cell.setData({.shopID = primaryTool, .downCate = GemDown_Cate::Down_Primary, .gemoid = gemID});
        EXPECT_EQ(cell.button("btn_buy").isButtonEnabled(), gem->Lv <= 2);
    }

    cell.setData({.downCate = GemDown_Cate::Down_Normal});
    EXPECT_EQ(textOf("btn_use"), "Free");
    EXPECT_FALSE(shows("btn_buy"));
}

TEST_F(GemToolCellTest, ATapTakesTheGemOutAndLeavesTheScreen) {
    sharedMgr<EquipCardMgr>();
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 1000000 PrivateID: 4 } Count: 1 }");
    const auto below = pushScreen<SimpleControllerBase>();
    auto& cell = pushScreen<SimpleControllerBase>()->add<GemToolCell>();
    cell.setData({.downCate = GemDown_Cate::Down_Normal, .equipid = {1000000, 4}, .slot = 2});
    tap("btn_use");

    const auto requests = sent(CTS_REQUEST_DOWN_EQUIP_CARD);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].index(), 2);
    EXPECT_FALSE(requests[0].buy());
    EXPECT_EQ(navigation().depth(), 1);
    EXPECT_TRUE(below->isOnTop());
}

}  // namespace
}  // namespace lantern
