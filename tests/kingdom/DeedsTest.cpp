#include <gmock/gmock.h>

#include <set>

#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/kingdom/Census.h"
#include "sandbox/kingdom/Lives.h"
#include "sandbox/march/Army.pb.h"
#include "sandbox/troop/Troops.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

/// An established player in a kingdom of 100 lords, who watches what goes on about them.
class DeedsTest : public SandboxTest {
protected:
    void SetUp() override {
        lords = 100;
        enterGame(sandbox::Start::Established);
        began = server->world().now();
    }

    sandbox::kingdom::Census census() {
        sandbox::kingdom::Census counts;
        server->withPlayers(
            [&](sandbox::Player& player) { counts = sandbox::kingdom::census(player.world(), player.id()); });
        return counts;
    }

    /// A look every minute: the kinds of march seen under way, and when each army sent against the player
    /// set out.
    void watch(std::int64_t seconds) {
        for (std::int64_t passed = 0; passed < seconds; passed += 60) {
            pass(60);
            for (const auto& [kind, count] : census().marches)
                kinds.insert(kind);
            server->withPlayers([&](sandbox::Player& player) {
                const std::int64_t home = sandbox::placeOf(worldPoint(sandbox::city::point(player)));
                for (const auto& army : player.world().ledger<sandbox::Army>().at(home))
                    if (army.owner != player.id()) raids.emplace(army.id, army.record.begins() - began);
            });
        }
    }

    Amount wounded() {
        Amount count = 0;
        server->withPlayers([&](sandbox::Player& player) {
            for (const auto& [kind, soldiers] : sandbox::troops::injured(player))
                count += soldiers;
        });
        return count;
    }

    std::int64_t began = 0;
    std::set<std::string> kinds;
    std::map<std::int64_t, std::int64_t> raids;
};

TEST_F(DeedsTest, LordsMarchOfEveryKindFightAndRaidThePlayerOnlyOnceThreeHoursHavePassed) {
    const auto first = census();
    EXPECT_EQ(first.lords, 100);
    EXPECT_GE(first.alliances, 20);
    // The established player starts as a member of one of them.
    EXPECT_GT(first.allianceMembers, 1);
    const Amount woundedBefore = wounded();

    watch(6 * 3600);
    EXPECT_THAT(kinds,
                testing::IsSupersetOf({"gather", "hunt", "attack", "reinforce", "scout", "trade", "home"}));
    const auto last = census();
    EXPECT_GT(last.battles, 0);
    ASSERT_FALSE(raids.empty());
    for (const auto& [army, setOut] : raids)
        EXPECT_GE(setOut, sandbox::kingdom::GraceSeconds) << "army " << army;
    EXPECT_GT(last.reports, first.reports);
    EXPECT_GT(wounded(), woundedBefore);
}

TEST_F(DeedsTest, AShieldedPlayerIsNotRaided) {
    server->withPlayers([](sandbox::Player& player) { sandbox::buffs::grant(player, 42002); });
    watch(5 * 3600);
    EXPECT_THAT(raids, testing::IsEmpty());
}

}  // namespace
}  // namespace lantern
