/*
 * Plays setbacks on the sandbox server and checks which revenge shop the client then sees as open.
 * The tests change troops, food and heroes directly on the server, let game time pass, and ask the
 * client's shop manager. Each one also checks that shops for other setbacks stay closed or that a
 * milder case opens none. The client has to follow its shops before the setback, and again after
 * each new login.
 */
#include <gmock/gmock.h>

#include "app/constant/objectCateID.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "protocol/Pairs.h"
#include "protocol/WorldPoint.h"
#include "protocol/globalcmd/Army.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/Captivity.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/hero/Prison.pb.h"
#include "sandbox/troop/Troops.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace objectCateID;

constexpr int Swordsmen = 80000;

/// Setbacks that the goblin answers with a revenge shop, seen from the client's shops.
class SetbacksTest : public SandboxTest {
protected:
    SetbacksTest() {
        enterGame(sandbox::Start::Established);
        followShops();
    }

    // The second of waiting lets the server's answer arrive before a test asks about a shop. The
    // constructor calls this for the first login only.
    void followShops() {
        sharedMgr<BuffMgr>();
        sharedMgr<ShopMgr>().InitShop();
        pass(1);
    }

    static bool isOpen(int managerID) { return sharedMgr<ShopMgr>().GetShopOpen(managerID); }

    // Reads the troops on the server, not the client's copy.
    Amount idle(int kind) {
        sandbox::Player me = player();
        return sandbox::troops::idle(me)[kind];
    }

    /// Leaves the city five of each kind, and sends `attackerID` against it with far more.
    void raidBy(int attackerID) {
        server->withPlayers([attackerID](sandbox::Player& me) {
            sandbox::Player attacker(me.world(), attackerID);
            sandbox::troops::addIdle(attacker, {{80003, 2000}});
        });
        server->withPlayers([](sandbox::Player& owner) {
            Amounts few;
            // Builds negative amounts that take away all but five: 12 idle troops give -(12 - 5) =
            // -7. A kind with five or fewer gives 0 and is left as it is.
            for (const auto& [kind, count] : sandbox::troops::idle(owner))
                few[kind] = -(count - std::min<Amount>(count, 5));
            sandbox::troops::addIdle(owner, few);
        });
        WorldPoint home;
        server->withPlayers([&](sandbox::Player& owner) { home = worldPoint(sandbox::city::point(owner)); });
        tutorial::ArmyPB order;
        *order.mutable_troop() = toPairs(Amounts{{80003, 2000}});
        *order.mutable_targetpos() = toPointPB(home);
        order.set_cate(static_cast<int>(BattleQueue_Cate::BattleQueue_Battle));
        // No value means that the server accepted the order without an error. The assertion ends
        // only this helper, not the test that called it.
        ASSERT_EQ(server->act(attackerID, makeMessage(CTS_REQUEST_ARMY_EXPEDITION, order)), std::nullopt);
        // An hour is enough for the march to arrive and the battle to be settled.
        pass(3600);
    }
};

TEST_F(SetbacksTest, ABattleLostToALordOpensTheRevengeShopAndOneLostToAPlayerDoesNot) {
    // The player's raid has to come first: after the lord's, the shop is open, and it could no
    // longer be seen that this battle leaves it closed.
    raidBy(server->addAccount("stranger", sandbox::Start::Established).value());
    EXPECT_FALSE(isOpen(PVPLOST_SHOP_ITEM));

    raidBy(server->addLord("lord", sandbox::Start::Established).value());
    EXPECT_TRUE(isOpen(PVPLOST_SHOP_ITEM));
    EXPECT_FALSE(isOpen(HERO_DEATH_SHOP_ITEM));
    EXPECT_FALSE(isOpen(TROOP_DEATH_SHOP_ITEM));
}

TEST_F(SetbacksTest, TroopsThatCannotBeFedStarveByTheHourUntilTheRestCanBe) {
    ASSERT_FALSE(isOpen(TROOP_DEATH_SHOP_ITEM));
    // Far more troops than the farms can feed, so that with no food in store hunger starts at
    // once.
    setOwned(Swordsmen, 2'000'000);
    setOwned(FOOD, 0);
    pass(1800);
    EXPECT_EQ(idle(Swordsmen), 2'000'000) << "the first hour of hunger kills nobody";
    pass(2 * 3600);
    // Two and a half hours have passed, so after the first hour's grace one or two tenths have
    // gone, depending on where the hours fall: 2,000,000 * 0.9 = 1,800,000, and that * 0.9 =
    // 1,620,000.
    EXPECT_THAT(idle(Swordsmen), testing::AnyOf(1'800'000, 1'620'000)) << "a tenth dies each hour";
    EXPECT_TRUE(isOpen(TROOP_DEATH_SHOP_ITEM));

    // Days later only as many are left as the farms feed, and no more die.
    pass(60 * 3600);
    const Amount fed = idle(Swordsmen);
    EXPECT_LT(fed, 1'620'000);
    EXPECT_GT(fed, 0);
    // Five more hours would show further deaths if the number had not settled.
    pass(5 * 3600);
    EXPECT_EQ(idle(Swordsmen), fed);
}

TEST_F(SetbacksTest, AFedCityLosesNobody) {
    setOwned(Swordsmen, 100);
    // The store is empty here too, but what the farms bring in is enough for a hundred; three
    // hours are well past the first hour, in which nobody dies anyway.
    setOwned(FOOD, 0);
    pass(3 * 3600);
    EXPECT_EQ(idle(Swordsmen), 100);
    EXPECT_FALSE(isOpen(TROOP_DEATH_SHOP_ITEM));
}

TEST_F(SetbacksTest, AHeroExecutedByItsCaptorOpensTheShopForFallenHeroes) {
    // Taken before the login below, after which the global id is the captor's.
    const int me = global().playerid;
    logIn("captor");
    server->withPlayers([me](sandbox::Player& captor) {
        sandbox::Player owner(captor.world(), me);
        const sandbox::SavedHero& hero = owner.state<sandbox::HeroRoster>().heroes(0);
        // Hands the first hero of the owner to the captor as the outcome of a battle, without
        // marching any troops.
        sandbox::captivity::settleBattle(captor, owner, {idPair(hero.data().object())});
    });
    // The prison's wait is over within a day, and it holds a hero for a little longer.
    pass(24 * 3600 + 1800);
    server->withPlayers([](sandbox::Player& captor) {
        const auto& captives = captor.state<sandbox::Prison>().captives();
        ASSERT_FALSE(captives.empty());
        // The captive is named by its own index, not by its place in the list.
        sandbox::captivity::execute(captor, captives[0].index());
    });
    // Back to the first account, as the shop belongs to the one who lost the hero.
    logIn();
    followShops();
    EXPECT_TRUE(isOpen(HERO_DEATH_SHOP_ITEM));
    EXPECT_FALSE(isOpen(PVPLOST_SHOP_ITEM));
}

}  // namespace
}  // namespace lantern
