/*
 * Opens a kingdom of 100 lords from a fixed seed and checks how unevenly power, castles, stores,
 * troops and alliances are spread among them. The constructor copies what each lord and one
 * established player hold into plain values, and most tests compare only those. The research test
 * goes back to the live server and moves the clock by hand.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/research/ResearchState.pb.h"
#include "sandbox/troop/Troops.h"

namespace lantern {
namespace {

/// What the sandbox knows of one lord at the kingdom's birth.
struct Holding {
    Amount power = 0;
    int castle = 0;
    // In the order of the resources array below.
    std::vector<Amount> stores;
    Amounts troops;
    // Stays 0 for a lord without an alliance.
    int alliance = 0;
};

constexpr std::array resources{objectCateID::FOOD, objectCateID::WOOD, objectCateID::STONE, objectCateID::ORE,
                               objectCateID::SILVER};

/// A new kingdom of 100 lords, as the sandbox holds it, and an established player's own start beside it.
class GrowthTest : public testing::Test {
protected:
    GrowthTest() {
        server = std::make_unique<sandbox::Sandbox>(
            clock, sandbox::Options{.home = home.path(), .seed = 1, .lords = 100});
        player = server->addAccount("player", sandbox::Start::Established).value();
        // The world is read inside run(), and holdingOf() does not enter it by itself, so both
        // calls to it are made from here.
        server->run([&] {
            sandbox::World& world = server->world();
            for (const auto& lord : world.ledger<sandbox::Lord>().between(sandbox::FirstLordID, 1 << 30))
                holdings.push_back(holdingOf(static_cast<int>(lord.id)));
            own = holdingOf(player);
        });
    }

    // A problem logged at any time up to here fails the test. The server is still running at this
    // point, as members are destroyed after this body.
    ~GrowthTest() override { EXPECT_THAT(log.takeProblems(), testing::IsEmpty()); }

    Holding holdingOf(int id) {
        sandbox::World& world = server->world();
        sandbox::Player someone(world, id);
        Holding holding{.power = sandbox::goods::count(someone, objectCateID::POWER),
                        .castle = sandbox::city::buildingLevel(someone, Build_Cate::Build_Castle),
                        .troops = sandbox::troops::idle(someone),
                        .alliance = world.allianceOf(id).value_or(0)};
        // The initialiser above leaves the stores empty; they are appended in a fixed order so
        // that two holdings can be compared as whole vectors.
        for (const int resource : resources)
            holding.stores.push_back(sandbox::goods::count(someone, resource));
        return holding;
    }

    /// The lords' powers, the mightiest first.
    std::vector<Amount> powers() const {
        std::vector<Amount> all;
        for (const Holding& holding : holdings)
            all.push_back(holding.power);
        std::ranges::sort(all, std::greater{});
        return all;
    }

    /// Every level of research that the lords hold, together.
    int researched() {
        int levels = 0;
        server->run([&] {
            for (const auto& lord :
                 server->world().ledger<sandbox::Lord>().between(sandbox::FirstLordID, 1 << 30))
                for (const auto& [id, level] :
                     server->world().read<sandbox::ResearchState>(static_cast<int>(lord.id)).levels())
                    levels += level;
        });
        return levels;
    }

    // Members are destroyed in reverse order, so the server goes before the folder, the clock and
    // the log it works with.
    LogCapture log;
    ManualClock clock;
    TemporaryFolder home;
    std::unique_ptr<sandbox::Sandbox> server;
    int player = 0;
    std::vector<Holding> holdings;
    Holding own;
};

TEST_F(GrowthTest, AFewLordsAreMightyManyOfTheMiddleAndALongTailHasBarelyBegun) {
    const std::vector<Amount> ranked = powers();
    ASSERT_EQ(ranked.size(), 100U);
    // A set drops repeats, so the bound of 18 allows at most two of the top twenty powers to be
    // duplicates.
    const std::set<Amount> topTwenty(ranked.begin(), ranked.begin() + 20);
    EXPECT_GE(topTwenty.size(), 18U);
    // The upper of the two middle places among 100.
    const Amount median = ranked[50];
    EXPECT_GT(ranked.front(), 3 * median);
    // The middle half lies near the median; the weakest fifth far below it.
    for (std::size_t place = 25; place < 75; ++place) {
        // With a median of 900, places 25 to 74 must lie between 300 and 2700, and the last twenty
        // below 450.
        EXPECT_LT(ranked[place], 3 * median) << place;
        EXPECT_GT(ranked[place], median / 3) << place;
    }
    for (std::size_t place = 80; place < 100; ++place)
        EXPECT_LT(ranked[place], median / 2) << place;

    std::set<int> castles;
    for (const Holding& holding : holdings)
        castles.insert(holding.castle);
    // Counts distinct castle levels, not lords.
    EXPECT_GE(castles.size(), 15U);
}

TEST_F(GrowthTest, EachLordHoldsStoresAndTroopsOfItsOwnAndNoneThePlayersStart) {
    std::set<std::vector<Amount>> stores;
    std::set<Amounts> garrisons;
    for (const Holding& holding : holdings) {
        stores.insert(holding.stores);
        garrisons.insert(holding.troops);
        EXPECT_NE(holding.stores, own.stores);
        EXPECT_NE(holding.troops, own.troops);
    }
    // As many distinct entries as lords means that no two lords hold the same.
    EXPECT_EQ(stores.size(), holdings.size());
    EXPECT_EQ(garrisons.size(), holdings.size());
}

TEST_F(GrowthTest, AlliancesDifferInSizeAndStrength) {
    std::map<int, std::pair<int, Amount>> alliances;
    for (const Holding& holding : holdings) {
        if (holding.alliance == 0) continue;
        // The first lord of an alliance creates its entry with zero members and zero power.
        ++alliances[holding.alliance].first;
        alliances[holding.alliance].second += holding.power;
    }
    ASSERT_GE(alliances.size(), 20U);
    std::set<int> sizes;
    Amount strongest = 0;
    // Starts at the largest value so that the first alliance replaces it.
    Amount weakest = std::numeric_limits<Amount>::max();
    for (const auto& [aid, sizeAndPower] : alliances) {
        sizes.insert(sizeAndPower.first);
        strongest = std::max(strongest, sizeAndPower.second);
        weakest = std::min(weakest, sizeAndPower.second);
    }
    EXPECT_GE(sizes.size(), 5U);
    // If the weakest alliance had a total of 100, the strongest would need more than 800.
    EXPECT_GT(strongest, 8 * weakest);
}

TEST_F(GrowthTest, LordsStudyAsTheyGo) {
    const int before = researched();
    // Twelve hours in 720 steps of a minute, with a poll after each, so that the lords get their
    // turns along the way and not in one jump.
    for (int minute = 0; minute < 12 * 60; ++minute) {
        clock.advance(60);
        server->poll();
    }
    // The gain is summed over all lords, so a few idle ones do no harm.
    EXPECT_GT(researched(), before + 20);
}

}  // namespace
}  // namespace lantern
