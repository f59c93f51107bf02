/*
 * Feeds hand-written server messages to the client and checks what the research manager then
 * holds, announces, requests and quotes. The helpers unlock(), update() and run() share the text
 * of entry() and differ in the message and state they send, which lets a test walk a technology
 * from idle to running and back. Nothing answers by itself: a request only lands in net.sent, and
 * each reply has to be received explicitly. The quotes rest on the castle and stock that the
 * constructor sends.
 */
#include "app/constant/Sound.h"
#include "app/logic/research/TechnologyLogic.h"
#include "protocol/globalcmd/Technology.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "tests/troop/ScriptedTown.h"

namespace lantern {
namespace {

using namespace objectCateID;
using enum OperateState;
using enum OperateType;
using testing::ElementsAre;
using testing::IsEmpty;
using Conditions = std::map<int, CondAmount>;

constexpr int scouting = 50000;
constexpr int cropRotation = 52000;

class Research : public ScriptedTown {
protected:
    Research() { receiveStock(5000); }

    // Only wood varies, so a test can make one resource short by calling this again. The castle is
    // at level 2 and there is no institute.
    void receiveStock(Amount wood) {
        receiveCity({{FOOD, 5000}, {WOOD, wood}, {STONE, 5000}, {ORE, 5000}, {SILVER, 10000}},
                    {{Build_Cate::Build_Castle, 2}});
    }

    // Doubled braces are fmt's escape for single ones. PrivateID 8 is the instance that a request
    // must name to be accepted.
    static std::string entry(int id, const std::string& data) {
        return fmt::format("item {{ objectid {{ ObjectID: {} PrivateID: 8 }} technologyData {{ {} }} }}", id,
                           data);
    }

    void unlock(int id, int level = 0) {
        receiveText(STC_USE_OR_ADD_OBJECT_BACK, entry(id, fmt::format("lv: {} state: 1", level)));
    }

    void update(int id, const std::string& data) { receiveText(STC_USE_UPDATE_OBJECT_BACK, entry(id, data)); }

    void run(int id, int timeID) {
        update(id, fmt::format("state: 2 timeInfo {{ timeID: {} remaining: 60 endTime: 'soon' }}", timeID));
    }

    static QueueChange change(OperateType type, int timeID) { return {type, QueueType::TechProQue, timeID}; }
};

TEST_F(Research, AddsTheBonusOfTheLevelHeldUntilANewGame) {
    unlock(cropRotation, 3);
    // Held at level 0, so it must add nothing to wood production.
    unlock(52001);
    // An id the client does not know is logged once and left out of the category's list.
    unlock(52999, 1);
    const BuffMgr& additions = sharedMgr<BuffMgr>();
    EXPECT_DOUBLE_EQ(additions.GetAdditionPercentage(PropertyAdditionID::FoodProduction), 0.15);
    EXPECT_EQ(additions.GetAdditionPercentage(PropertyAdditionID::WoodProduction), 0);
    EXPECT_EQ(log.count("52999"), 1);
    EXPECT_EQ(academy.GetTechnologyListByCate(ECONOMY_TECH).size(), 9);

    // Has to take back the bonus held in BuffMgr as well as the levels, or the next game would
    // start with it.
    academy.Refresh();
    EXPECT_EQ(academy.GetTechnologyLevel(cropRotation), 0);
    EXPECT_EQ(additions.GetAdditionPercentage(PropertyAdditionID::FoodProduction), 0);
}

TEST_F(Research, AnnouncesItsJobFromStartToEnd) {
    const auto& events = record<TechnologyEvent>(academy);
    unlock(scouting);
    EXPECT_THAT(events, IsEmpty());

    run(scouting, 7);
    receiveText(STC_TIME_SPEED_UP_BACK, "timeInfo { timeID: 7 queueCate: 3 remaining: 20 }");
    // The speed-up cut the remaining time from 60 to 20 seconds, and 5 more leave 15.
    pass(5);
    EXPECT_EQ(academy.GetTechnologyItem(scouting)->timeInfo()->remaining(), 15);
    // Runs well past the 15 seconds left, yet the sound may play only once.
    pass(30);
    update(scouting, "lv: 1 state: 1");
    // The same update again must not announce a second removal.
    update(scouting, "lv: 1 state: 1");
    EXPECT_THAT(takeQueueChanges(), ElementsAre(change(ADD, 7), change(CHANGE, 7), change(REMOVE, 7)));
    EXPECT_THAT(screen.sounds, ElementsAre(Sound::TimeOver));
    EXPECT_EQ(events.size(), 3);

    run(scouting, 8);
    receiveText(STC_TIME_CANCEL_BACK, "timeID: 8");
    // The cancel and the idle state that follows it both end job 8, but only one REMOVE may come
    // out.
    update(scouting, "lv: 1 state: 1");
    EXPECT_THAT(takeQueueChanges(), ElementsAre(change(ADD, 8), change(REMOVE, 8)));
}

TEST_F(Research, IsRequestedOnlyForAnUnlockedInstance) {
    EXPECT_FALSE(academy.ResearchTechnology(scouting, 0));
    unlock(scouting);
    // The technology is unlocked now, but as instance 8, so 9 is refused before anything is sent.
    EXPECT_FALSE(academy.ResearchTechnology(scouting, 9));
    EXPECT_THAT(net.sent, IsEmpty());

    EXPECT_TRUE(academy.ResearchTechnology(scouting, 8));
    EXPECT_EQ(sent(CTS_RESEARCH_TECHNOLOGY).at(0).ShortDebugString(),
              "technologyID { ObjectID: 50000 PrivateID: 8 } researchWay: 0");
    receiveText(STC_RESEARCH_TECHNOLOGY_BACK, "err: 1501");
    EXPECT_EQ(screen.tips.at(0).errcode, 1501);
}

TEST_F(Research, ShowsWhatUnlocksItWhileLocked) {
    const ResearchCheck locked = TechnologyLogic::IsCanResearchTechnology(scouting);
    EXPECT_EQ(locked.state, NotCond);
    // CondAmount holds the owned amount first and the needed one second: castle level 2 where 1 is
    // enough. The condition is met and the state is NotCond although the technology is locked, so
    // the state alone does not tell that it can be researched.
    EXPECT_EQ(locked.Preposition, (Conditions{{Build_Cate::Build_Castle, {2, 1}}}));
    EXPECT_THAT(locked.ResourceCond, IsEmpty());
    EXPECT_EQ(locked.ResearchTime, 10);
    EXPECT_EQ(locked.InstantCraft, 5);
    EXPECT_FALSE(TechnologyLogic::IsCanTechnology());
}

TEST_F(Research, PutsPrerequisitesBeforeResourcesBeforeTheQueue) {
    unlock(scouting);
    receiveBuff(PropertyAdditionID::ResearchSpeed, 0.15);
    ResearchCheck check = TechnologyLogic::IsCanResearchTechnology(scouting);
    EXPECT_EQ(check.state, NotCond);
    EXPECT_THAT(check.Preposition, IsEmpty());
    // The speed bonus shortens the 10 seconds to 9, in whole seconds.
    EXPECT_EQ(check.RealTime, 9);
    EXPECT_TRUE(TechnologyLogic::IsCanTechnology());

    run(cropRotation, 7);
    check = TechnologyLogic::IsCanResearchTechnology(scouting);
    EXPECT_EQ(check.state, QueueFull);
    EXPECT_EQ(check.EndTime, "soon");

    // The other research is still running, so this shows that a lack of resources is reported
    // ahead of a full queue.
    receiveStock(3000);
    check = TechnologyLogic::IsCanResearchTechnology(scouting);
    EXPECT_EQ(check.state, ResourceLack);
    EXPECT_EQ(check.ResourceCond.at(WOOD), (CondAmount{3000, 5000}));
    // The 2000 missing wood adds 40 to the basic price of 5.
    EXPECT_EQ(check.InstantCraft, 5 + 40);

    unlock(52001, 4);
    check = TechnologyLogic::IsCanResearchTechnology(52001);
    EXPECT_EQ(check.state, PrepositionLack);
    // Conditions already met are listed too: its own level, 4 of 4, stands beside the missing
    // institute, 0 of 9.
    EXPECT_EQ(check.Preposition, (Conditions{{Build_Cate::Build_Institute, {0, 9}}, {52001, {4, 4}}}));
    // The bonus of level 5, the one to be researched, not of level 4, which is held.
    EXPECT_EQ(check.Result, (Rates{{PropertyAdditionID::WoodProduction, 0.25}}));
}

TEST_F(Research, CannotGoPastItsTopLevel) {
    unlock(scouting, 10);
    EXPECT_EQ(TechnologyLogic::IsCanResearchTechnology(scouting).state, PrepositionLack);
    EXPECT_FALSE(TechnologyLogic::IsCanTechnology());
}

}  // namespace
}  // namespace lantern
