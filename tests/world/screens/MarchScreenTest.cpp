/*
 * Drives the send-march screen in a sandbox game, where the heroes and troops are real entries of
 * an established city. The fixture enters the game, and openMarch() opens the screen for given
 * parameters and hands back its controller. The tests then tap its buttons and read its labels.
 * Amounts that depend on the sandbox's city are compared with each other and not with fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include "app/controllers/world/MarchController.h"
#include "app/logic/march/BattleLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/world/BlockData.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "framework/ui/UIPushButton.h"
#include "protocol/proto/WorldMapPB.pb.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// The send-march screen of an established city, with its heroes and troops at home.
class MarchScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        enterGame(sandbox::Start::Established, DevicePlatform::Desktop, Language::English);
        play(1);
    }

    // Three tiles along x from the current city, in the same kingdom, so the target follows
    // wherever the sandbox puts the player.
    WorldPoint nearHome() const {
        const auto& home = sharedMgr<CityMgr>().GetCurrentCityItem()->mapBlock().posinfo();
        return {home.kingdom(), home.x() + 3, home.y()};
    }

    MarchController& openMarch(MarchParam param) {
        MarchController::March(std::move(param));
        play(1);
        // March() returns no screen, so it is looked up on top of the navigation. If the march was
        // refused or something else lies on top, the cast gives null and the throw fails the test
        // before a null is used. The reference holds only as long as the screen stays open.
        auto* screen = dynamic_cast<MarchController*>(navigation().topViewController());
        if (!screen) throw std::runtime_error("no send-march screen");
        return *screen;
    }

    static std::string total(MarchController& screen) { return screen.label("lab_count").text(); }
    static bool sendable(MarchController& screen) { return screen.button("btn_send").isButtonEnabled(); }
    // Any colour but white counts as red here.
    static bool red(MarchController& screen) {
        return screen.label("lab_count").color() != Color(255, 255, 255);
    }
};

TEST_F(MarchScreenTest, TheCountIsHeldToTheLimitAndADroppedHeroLeavesNothingToSend) {
    // A rally with room for a thousand more.
    MarchController& screen = openMarch({.point = nearHome(), .maxCount = 1000});
    // With one idle commander the screen opens filled.
    ASSERT_EQ(BattleLogic::GetCurCityIdleHeroList().size(), 1U);
    EXPECT_TRUE(shows("panel_troops"));
    const std::string limit = textOf("lab_limit");
    EXPECT_EQ(limit, "/1,000");
    EXPECT_EQ(total(screen), "1,000") << "filled to the limit";
    EXPECT_FALSE(red(screen));
    EXPECT_TRUE(sendable(screen));
    EXPECT_EQ(textOf("btn_send"), i18n("march_go"));

    // One more than the limit may not go; back at the limit it may.
    tap("btn_plus#1");
    EXPECT_TRUE(red(screen));
    EXPECT_FALSE(sendable(screen));
    tap("btn_minus#1");
    EXPECT_FALSE(red(screen));
    EXPECT_TRUE(sendable(screen));

    tap("panel_hero/btn_choose");
    EXPECT_TRUE(shows("list_heroes"));
    EXPECT_EQ(total(screen), "0");
    // The limit falls to zero although maxCount is still 1000: without a hero there is no capacity
    // for it to cap.
    EXPECT_EQ(textOf("lab_limit"), "/0");
    EXPECT_EQ(textOf("lab_load"), "0");
    EXPECT_EQ(textOf("lab_time"), "00:00:00");
    EXPECT_FALSE(sendable(screen));
    EXPECT_EQ(textOf("btn_send"), i18n("army_not_enough_tip"));
}

TEST_F(MarchScreenTest, ARowCountsUpToWhatIsIdleAndNoFurther) {
    openMarch({.point = nearHome()});
    tap("btn_fill");
    tap("btn_max#1");
    // The number of idle troops is the sandbox's, so the row's own text after "max" serves as the
    // measure.
    const std::string all = textOf("list_troops/lab_count#1");
    tap("btn_plus#1");
    EXPECT_EQ(textOf("list_troops/lab_count#1"), all);
    tap("btn_minus#1");
    // Shows that the count still moves, so that it held still above because of the bound and not
    // because the row was stuck.
    EXPECT_NE(textOf("list_troops/lab_count#1"), all);
}

TEST_F(MarchScreenTest, AGoldFieldCarriesAThousandthOfTheLoad) {
    const WorldPoint point = nearHome();
    // The least that makes a gold field of the tile: its kind, its block id and its place.
    tutorial::BlockDataPB gold;
    gold.set_cate(static_cast<int>(MapBlockCate::Block_Resources));
    gold.set_blockid(30331);
    gold.mutable_point()->set_kingdom(point.kingdom);
    gold.mutable_point()->set_x(point.x);
    gold.mutable_point()->set_y(point.y);
    // First without block data, to learn the plain load of the same troops.
    openMarch({.point = point});
    tap("btn_fill");
    std::string load = textOf("lab_load");
    // The label has thousands separators, and stoll stops at the first character that is no digit:
    // "12,345" would read as 12.
    std::erase(load, ',');
    // Leaving without sending keeps the troops at home, so the second filling has the same ones to
    // take.
    pressBack();
    play(1);

    openMarch({.point = point, .blockData = std::make_shared<const BlockData>(gold)});
    tap("btn_fill");
    // A whole-number division, so the rest is cut off: a load of 12,345 would give 12.
    EXPECT_EQ(textOf("lab_load"), convertkDecimalStyle(std::stoll(load) / 1000));
}

}  // namespace
}  // namespace lantern
