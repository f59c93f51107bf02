/*
 * Checks a cell that takes a gem out of a card: which gems a tool may reach, what its text says in
 * the game's languages, and what a tap sends. The first test feeds setData() with gems from the
 * table and reads the buttons; the second taps a cell on a pushed screen and reads the request and
 * the navigation stack.
 */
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

TEST_F(GemToolCellTest, AToolReachesGemsUpToTheGradeThatItsRowNamesInEveryLanguage) {
    const std::pair<int, GemDown_Cate> tools[] = {{120024, GemDown_Cate::Down_Primary},
                                                  {120025, GemDown_Cate::Down_Middle},
                                                  {120026, GemDown_Cate::Down_High}};
    auto& smash = currentScene().add<GemToolCell>();
    smash.setData({.downCate = GemDown_Cate::Down_Normal});
    EXPECT_EQ(textOf("btn_use"), "Free");
    EXPECT_FALSE(shows("btn_buy"));

    for (const LanguageInfo& language : languages) {
        // The game restarts for each language, so the table and the cell are fetched anew after it
        // and not carried over.
        startGame(net, language.language);
        const EquipGemLT& gems = lookup<EquipGemLT>();
        auto& cell = currentScene().add<GemToolCell>();
        for (const auto& [shopID, way] : tools) {
            SCOPED_TRACE(fmt::format("{} {}", language.code, shopID));
            // value() throws when the table has no level for this way, so a missing row fails the
            // test here.
            const int highest = gems.GetGemDownLV(way).value();
            for (const auto& [gemID, gem] : gems.GemInfo()) {
                cell.setData({.shopID = shopID, .downCate = way, .gemoid = gemID});
                EXPECT_EQ(cell.button("btn_buy").isButtonEnabled(), gem->Lv <= highest) << gemID;
            }
            EXPECT_THAT(textOf("lab_detail"), testing::HasSubstr(std::to_string(highest)));
        }
    }
}

TEST_F(GemToolCellTest, ATapTakesTheGemOutAndLeavesTheScreen) {
    sharedMgr<EquipCardMgr>();
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 1000000 PrivateID: 4 } Count: 1 }");
    // This screen lies beneath so that leaving the cell's screen has somewhere to land: depth
    // falls from 2 to 1.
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
