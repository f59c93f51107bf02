#include <gmock/gmock.h>

#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Army.h"
#include "protocol/globalcmd/WorldMap.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/kingdom/Lives.h"
#include "sandbox/world/Atlas.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace WholeDefine;

/// What a lord asked of the marches, and what stood on the tile it named then.
struct Deed {
    int lord = 0;
    std::int64_t at = 0;
    std::string kind;
    int targetOwner = 0;
    bool targetShielded = false;
};

/// The lords of a kingdom of 100 around an established player, with stand-ins for the marches' requests
/// that write down what is asked and refuse it, so that nothing is sent as done that was not.
class DeedsTest : public SandboxTest {
protected:
    void SetUp() override {
        lords = 100;
        enterGame(sandbox::Start::Established);
        began = server->world().now();
        ASSERT_FALSE(server->serves(CTS_REQUEST_ARMY_EXPEDITION.code))
            << "the marches have a family now: count the lords' marches from its records instead";
        server->on(CTS_REQUEST_ARMY_EXPEDITION, STC_REQUEST_ARMY_EXPEDITION_BACK,
                   [this](sandbox::Player& lord, const tutorial::ArmyPB& army) -> tutorial::ArmyPB {
                       write(lord, kindOf(lord, army), worldPoint(army.targetpos()));
                       sandbox::refuse(Err_Bad_Request);
                       return {};
                   });
        server->on(
            CTS_INVESTIGATE_POINT, STC_INVESTIGATE_POINT_BACK,
            [this](sandbox::Player& lord, const tutorial::InvestigatePB& scout) -> tutorial::InvestigatePB {
                write(lord, "scout", worldPoint(scout.point()));
                sandbox::refuse(Err_Bad_Request);
                return {};
            });
        server->on(CTS_ALLIANCE_DECLARE_BATTLE, STC_ALLIANCE_DECLARD_BATTLE_BACK,
                   [this](sandbox::Player& lord,
                          const tutorial::DeclareBattlePB& rally) -> tutorial::DeclareBattlePB {
                       write(lord, "rally", worldPoint(rally.defpos()));
                       sandbox::refuse(Err_Bad_Request);
                       return {};
                   });
        server->on(CTS_REQUSET_ARMY_BUSINESS, STC_REQUSET_ARMY_BUSINESS_BACK,
                   [this](sandbox::Player& lord, const tutorial::ArmyPB& trade) -> tutorial::ArmyPB {
                       write(lord, "trade", worldPoint(trade.targetpos()));
                       sandbox::refuse(Err_Bad_Request);
                       return {};
                   });
    }

    static std::string kindOf(sandbox::Player& lord, const tutorial::ArmyPB& army) {
        if (army.cate() == static_cast<int>(BattleQueue_Cate::BattleQueue_Help)) return "reinforce";
        const auto cate =
            MapBlockCate{sandbox::Atlas(lord.world()).blockAt(worldPoint(army.targetpos())).cate()};
        if (cate == MapBlockCate::Block_Resources) return "gather";
        if (cate == MapBlockCate::Block_Monster) return "hunt";
        return cate == MapBlockCate::Block_City ? "attack" : "elsewhere";
    }

    void write(sandbox::Player& lord, std::string kind, WorldPoint target) {
        const int owner = sandbox::Atlas(lord.world()).blockAt(target).playerid();
        bool shielded = false;
        if (owner != 0) {
            sandbox::Player held(lord.world(), owner);
            shielded = sandbox::buffs::sum(held, PropertyAdditionID::WarFreeBuff) > 0.5;
        }
        deeds.push_back({lord.id(), lord.now() - began, std::move(kind), owner, shielded});
    }

    std::int64_t began = 0;
    std::vector<Deed> deeds;
};

TEST_F(DeedsTest, LordsMarchOfEveryKindSpareShieldsAndLeaveThePlayerAloneForThreeHours) {
    pass(6 * 3600);
    std::set<std::string> kinds;
    int raids = 0;
    for (const Deed& deed : deeds) {
        kinds.insert(deed.kind);
        EXPECT_TRUE(sandbox::isLord(deed.lord));
        const bool hostile = deed.kind == "attack" || deed.kind == "rally" || deed.kind == "scout";
        EXPECT_FALSE(hostile && deed.targetShielded) << deed.kind << " at " << deed.at;
        if (deed.targetOwner != player().id()) continue;
        EXPECT_EQ(deed.kind, "attack");
        EXPECT_GE(deed.at, sandbox::kingdom::GraceSeconds);
        ++raids;
    }
    EXPECT_THAT(kinds,
                testing::IsSupersetOf({"gather", "hunt", "attack", "reinforce", "scout", "rally", "trade"}));
    EXPECT_FALSE(kinds.contains("elsewhere"));
    EXPECT_GE(raids, 1);
}

TEST_F(DeedsTest, AShieldedPlayerIsNotRaided) {
    server->withPlayers([](sandbox::Player& player) { sandbox::buffs::grant(player, 42002); });
    pass(4 * 3600);
    for (const Deed& deed : deeds)
        EXPECT_NE(deed.targetOwner, player().id()) << deed.kind << " at " << deed.at;
}

}  // namespace
}  // namespace lantern
