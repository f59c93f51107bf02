/*
 * Checks the cell that shows what heroes contribute, for a kind of troop and for the whole army,
 * and that no cell is made when there is no hero.
 */
#include "app/views/player/GainCell.h"

#include "app/config/general/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/city/CityMgr.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

constexpr int guard = 80000;
constexpr double width = 550;

std::string nameOf(int objectID) {
    return lookup<DescriptionLT>().GetName(objectID);
}

using GainCellTest = SandboxScreenTest;

TEST_F(GainCellTest, ATroopsGainsPageRoundEveryPostAndTheArmysShowCommandersOnly) {
    enterGame(sandbox::Start::Established);
    const CityItem& city = *sharedMgr<CityMgr>().GetCurrentCityItem();
    const std::vector<IdPair> heroes = city.GetHeroList();
    // With only two heroes, left and right would lead to the same one, and the check of the
    // direction would prove nothing.
    ASSERT_GE(heroes.size(), 3U);

    Node& gains = currentScene().addChild(makeWidget(TroopGainsRoute{guard, width}));
    EXPECT_TRUE(shows("btn_left"));
    // One tap for each hero comes full circle. With three heroes the names run 0, 1, 2 and the
    // last tap returns to 0, from where right leads to 2, the last.
    for (const IdPair hero : heroes) {
        EXPECT_EQ(textOf("lab_name"), nameOf(hero.ObjectID));
        tap("btn_left");
    }
    tap("btn_right");
    EXPECT_EQ(textOf("lab_name"), nameOf(heroes.back().ObjectID));
    // Read before the cell is removed. The removal also keeps the name lookups below from finding
    // the old cell's labels and buttons.
    const double troopHeight = gains.size().height;
    gains.removeSelf();

    const GainCell& army = currentScene().add<GainCell>(width, std::nullopt);
    EXPECT_EQ(textOf("lab_name"),
              nameOf(city.GetHeroListByPosition(City_Position::Commander).at(0).ObjectID));
    EXPECT_GT(army.size().height, troopHeight);
    // With one commander there is no other hero to turn to.
    ASSERT_EQ(city.GetHeroListByPosition(City_Position::Commander).size(), 1U);
    EXPECT_FALSE(shows("btn_left"));
    EXPECT_FALSE(shows("btn_right"));
}

using GainsWithoutHeroTest = ScreenTest;

TEST_F(GainsWithoutHeroTest, NothingIsShown) {
    EXPECT_EQ(makeWidget(TroopGainsRoute{guard, width}), nullptr);
}

}  // namespace
}  // namespace lantern
