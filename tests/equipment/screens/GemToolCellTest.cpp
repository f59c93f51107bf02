#include "app/views/equipment/GemToolCell.h"

#include "app/config/equipment/EquipGemLT.h"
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

}  // namespace
}  // namespace lantern
