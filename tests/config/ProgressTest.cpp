/*
 * Plays the shipped tables through to the end to show that no building or research is locked
 * behind something unreachable. A simulated player raises levels pass after pass until a pass
 * changes nothing, and then everything must stand at its top level. Time and income are left out:
 * a cost counts as payable once the storage could hold it.
 */
#include <map>

#include "app/config/ItemLibClassify.h"
#include "app/config/buildingdata/BuildLT.h"
#include "app/config/buildingdata/CityFigures.h"
#include "app/config/research/TechnologyLT.h"
#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

/// A player with endless patience, who raises whatever the levels and the storage reached so far allow.
class PatientPlayer {
public:
    explicit PatientPlayer(const Tables& tables)
        : buildings_(tables.get<BuildLT>()), researches_(tables.get<TechnologyLT>()) {}

    // An id not seen before is entered at level 0, so asking also fills the map.
    int level(int id) { return levels_[id]; }

    // Raises each building and research by at most one level and tells whether the map changed.
    // Levels gained early in a pass already count for what comes later in it.
    bool raiseWhatCanBeRaised() {
        const auto before = levels_;
        for (const int id : buildings_.GetBuildIDList()) {
            const BuildRow* next = buildings_.GetBaseInfo(id, level(id) + 1);
            if (next && canMeet(next->BuildCond.value_or(Amounts{}))) ++levels_[id];
        }
        for (const int id : researches_.TechnologyIDList()) {
            // The row of level 0 holds the condition that opens the research, and it must be met
            // besides those of the next level.
            const TechnologyRow* unlock = researches_.find(id, 0);
            const TechnologyRow* next = researches_.find(id, level(id) + 1);
            if (unlock && !canMeet(unlock->UnlockCond)) continue;
            if (next && canMeet(next->UnlockCond) && canMeet(next->ResearchCond)) ++levels_[id];
        }
        return levels_ != before;
    }

private:
    /// So many of every producer fit on the city's plots together.
    static constexpr int producersOfAKind = 6;

    // Each need is compared with the most the player could hold, and nothing is spent. An empty
    // list is met.
    bool canMeet(const Amounts& conditions) {
        for (const auto& [id, needed] : conditions)
            if (needed > mostOf(id)) return false;
        return true;
    }

    // The most of an id that can be had at present: the level cap for heroes, one full pile for
    // items, the storage for resources. Anything else is taken as a building or research and
    // answers with its level, so an unknown id gives 0 and blocks whatever needs it.
    Amount mostOf(int id) {
        if (id == objectCateID::HERO_LV) return WholeDefine::HeroMaxLv;
        if (ItemLibClassify::GetCateIDOID(id) == objectCateID::ITEM)
            return ItemLibClassify::GetPileNumByCID(objectCateID::ITEM).value();
        const int producer = ResourceToBuild(id);
        if (producer == Build_Cate::Build_Err) return level(id);

        CityFigures city(buildings_);
        // All six producers are taken to stand at the level reached so far, so storage grows as
        // that building is raised.
        for (int count = 0; count < producersOfAKind; ++count)
            city.add(producer, level(producer));
        return city.capacity(producer);
    }

    const BuildLT& buildings_;
    const TechnologyLT& researches_;
    std::map<int, int> levels_;
};

TEST_F(ShippedTables, LetEveryBuildingAndResearchReachItsTopLevel) {
    PatientPlayer player(tables);
    // This ends because levels never fall and a level without a row cannot be reached.
    while (player.raiseWhatCanBeRaised()) {
    }

    const auto& buildings = tables.get<BuildLT>();
    // The fixed counts here and below keep the loops from passing on an empty or shortened list.
    ASSERT_EQ(buildings.GetBuildIDList().size(), 22);
    for (const int id : buildings.GetBuildIDList())
        EXPECT_EQ(player.level(id), buildings.GetBuildingMaxLevel(id)) << id;

    const auto& researches = tables.get<TechnologyLT>();
    ASSERT_EQ(researches.TechnologyIDList().size(), 42);
    for (const int id : researches.TechnologyIDList())
        EXPECT_EQ(player.level(id), researches.GetTechnologyMaxLevel(id)) << id;
}

}  // namespace
}  // namespace lantern
