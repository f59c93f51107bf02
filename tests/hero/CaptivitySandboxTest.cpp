/*
 * Plays out the taking of heroes between a player and a lord on the sandbox server, then reads the
 * outcome through the client's managers. A test changes the world through server-side players,
 * lets the replies settle and compares the prison, the hero states and the error code of the last
 * tip. Time passes by moving the clock and entering the game again, so timers are checked as they
 * stand after an absence. The second fixture makes no battle of its own: it checks the captives
 * that an established start already brings.
 */
#include <vector>

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/i18n.h"
#include "sandbox/HeroFate.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/hero/Captivity.h"
#include "sandbox/hero/Heroes.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

/// Two established cities: the player's, and a lord's next to it.
class CaptivitySandboxTest : public SandboxTest {
protected:
    // The lord logs in first so that his id can be read from global().playerid. The last logIn
    // makes the player current again; without it the tests would look at the lord's own prison.
    void SetUp() override {
        enterGame(sandbox::Start::Established);
        logIn("lord");
        lordID = global().playerid;
        logIn();
    }

    /// Runs a change with the player and the lord.
    void withBoth(const std::function<void(sandbox::Player& me, sandbox::Player& lord)>& change) {
        // Both players are built on the same world, so a change that touches the two sides happens
        // in one call. A failed ASSERT leaves this helper alone, and the calling test goes on.
        ASSERT_TRUE(server->withPlayers([&](sandbox::Player& me) {
            sandbox::Player lord(me.world(), lordID);
            change(me, lord);
        }));
        // The client hears of the change through replies, so they are let in before a test reads
        // any manager.
        settle();
    }

    const Prison& prison() { return sharedMgr<CityMgr>().GetCurrentCityItem()->GetPrisonData(); }
    const BuildLT& buildings() { return lookup<BuildLT>(); }
    // Takes a pointer to one of the table's getters, which keeps the building and level 15 in one
    // place. The optional is dereferenced unchecked, so the table must hold the figure for that
    // level.
    Amount prisonFigure(std::optional<Amount> (BuildLT::*figure)(int, int) const) {
        return *(buildings().*figure)(Build_Cate::Build_Prison, 15);
    }

    std::vector<IdPair> lordHeroes() {
        std::vector<IdPair> ids;
        withBoth([&](sandbox::Player&, sandbox::Player& lord) {
            // The ids are copied out because the saved heroes are to be used only inside the
            // callback.
            for (const sandbox::SavedHero& hero : lord.state<sandbox::HeroRoster>().heroes())
                ids.push_back(idPair(hero.data().object()));
        });
        return ids;
    }

    // Reads the state from the server's saved hero, not from the client, which lists the player's
    // own heroes. The holder is written only if a pointer is given.
    HeroState lordHeroState(IdPair id, int* holder = nullptr) {
        HeroState state{};
        withBoth([&](sandbox::Player&, sandbox::Player& lord) {
            const sandbox::SavedHero& hero = sandbox::heroes::get(lord, id);
            state = sandbox::heroes::state(hero);
            if (holder) *holder = hero.data().baseproperty().capturedplayerid();
        });
        return state;
    }

    /// Time spent with the game closed, which is quicker to play than time spent in it.
    void away(Amount seconds) {
        // The clock moves before the game is entered, so the start already finds the time gone by.
        clock.advance(static_cast<double>(seconds));
        enterGame(sandbox::Start::Established);
    }

    // Settles first, so that the reply to the request just made is counted, and empties the tips
    // afterwards, so that each call tells only of what happened since the one before.
    int refusal() {
        settle();
        // The tip that tells of an execution's bonus is no refusal.
        std::erase_if(screen.tips,
                      [](const Tip& tip) { return tip.title == i18n("prison_kill_get_buff_title"); });
        // No tip gives Err_None, and a tip without a code gives -1, so an unexpected message
        // without a code still fails a comparison with Err_None.
        const int code = screen.tips.empty() ? Err_None : screen.tips.back().errcode.value_or(-1);
        screen.tips.clear();
        return code;
    }

    int lordID = 0;
};

// The steps build on each other: the first prisoner is executed, the second released, and whoever
// is left waits for the end of the term.
TEST_F(CaptivitySandboxTest, AWinnerHoldsWhatItsPrisonHasRoomForAndExecutesOnceTheWaitIsOver) {
    // Every hero of the lord is put at stake. He must have at least as many as the prison has room
    // for, or the size check below cannot hold.
    const std::vector<IdPair> atStake = lordHeroes();
    std::vector<IdPair> taken;
    withBoth([&](sandbox::Player& me, sandbox::Player& lord) {
        taken = sandbox::captivity::settleBattle(me, lord, atStake);
    });
    const auto room = buildings().GetCapturedCount(Build_Cate::Build_Prison, 15);
    ASSERT_EQ(taken.size(), static_cast<std::size_t>(*room));
    ASSERT_EQ(prison().prisonData.size(), taken.size());
    // A copy, since the execution below takes this entry out of the list while its index and hero
    // id are still needed.
    const Prisoner first = prison().prisonData.front();
    EXPECT_EQ(first.playerID, lordID);
    EXPECT_EQ(first.releaseTime->remaining(), prisonFigure(&BuildLT::GetCapturedTime));
    // The figure named a reduction serves here as the wait before a prisoner may be executed.
    EXPECT_EQ(first.executedTime->remaining(), prisonFigure(&BuildLT::GetExecutedReduction));
    int holder = 0;
    EXPECT_EQ(lordHeroState(first.heroID, &holder), HeroState::BeCaptured);
    EXPECT_EQ(holder, global().playerid);

    // Taken heroes are not taken twice.
    withBoth([&](sandbox::Player& me, sandbox::Player& lord) {
        EXPECT_TRUE(sandbox::captivity::settleBattle(me, lord, atStake).empty());
    });

    // Tried at once, with the whole wait still to run, and so refused. The same index is used
    // again after the wait.
    sharedMgr<CityMgr>().ExecuteHero(first.index);
    EXPECT_EQ(refusal(), Err_Not_Finished);
    away(prisonFigure(&BuildLT::GetExecutedReduction));
    sharedMgr<CityMgr>().ExecuteHero(first.index);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(lordHeroState(first.heroID, &holder), HeroState::Dead);
    // Death takes the hero out of the prison list but leaves the holder's id on the hero. A
    // release clears it, as the next test shows.
    EXPECT_EQ(holder, global().playerid);
    EXPECT_EQ(prison().prisonData.size(), taken.size() - 1);
    // After an execution the prison's own timer runs for the buff time of the altar at level 3,
    // which is how long the bonus checked next is to last.
    EXPECT_EQ(prison().timeInfo->remaining(), *buildings().GetBuffTime(Build_Cate::Build_Altar, 3));
    withBoth([](sandbox::Player& me, sandbox::Player&) {
        EXPECT_GT(sandbox::captivity::executionBonus(me, PropertyAdditionID::TroopAttack), 0);
    });

    // The executed hero has left the list, so the front is now a different prisoner.
    const Prisoner second = prison().prisonData.front();
    sharedMgr<CityMgr>().ReleaseHero(second.index);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(lordHeroState(second.heroID), HeroState::Idle);
    // The index no longer stands for anyone held, so a second release is a bad request and not a
    // silent success.
    sharedMgr<CityMgr>().ReleaseHero(second.index);
    EXPECT_EQ(refusal(), Err_Bad_Request);

    // The rest go free when their time is up.
    away(prisonFigure(&BuildLT::GetCapturedTime));
    // The full term is added to the wait already spent, so whoever remained is past release.
    EXPECT_TRUE(prison().prisonData.empty());
    EXPECT_EQ(lordHeroState(taken.back()), HeroState::Idle);
}

// The same rule seen from the losing side: here the player's hero is taken, so the client can
// follow it through its own HeroMgr.
TEST_F(CaptivitySandboxTest, ALostCityGivesUpItsFirstCommanderUntilItsTimeIsUp) {
    std::optional<IdPair> defender;
    withBoth([&](sandbox::Player& me, sandbox::Player&) {
        // Asked before the battle is applied, so that the expectation names the hero who stood to
        // defend beforehand.
        defender = sandbox::captivity::cityDefender(me);
        ASSERT_TRUE(defender);
        // With loserHeroes empty and loserDefended set, the hero who is taken can only come from
        // the city's defence.
        const sandbox::HeroBattle battle{
            .winnerID = lordID, .loserID = me.id(), .loserHeroes = {}, .loserDefended = true};
        me.world().service<sandbox::HeroFate>().apply(me.world(), battle);
    });
    // Looks the hero up at each use, because away() enters the game again and a reference kept
    // from before might not outlive that.
    const auto hero = [&] { return sharedMgr<HeroMgr>().GetHeroItemByID(*defender); };
    EXPECT_EQ(hero()->state(), HeroState::BeCaptured);
    EXPECT_EQ(hero()->capturedPlayerID(), lordID);
    // The lord's city carries his player id as its PrivateID, so the city and the holder are
    // checked against one number.
    EXPECT_EQ(hero()->capturedCityID().PrivateID, lordID);

    away(prisonFigure(&BuildLT::GetCapturedTime));
    EXPECT_EQ(hero()->state(), HeroState::Idle);
    EXPECT_EQ(hero()->capturedPlayerID(), 0);
}

/// An established player's start in a kingdom of lords.
class PastWarsSandboxTest : public SandboxTest {
protected:
    // The number of lords is set before the game is entered, so that the start is made with them.
    void SetUp() override {
        lords = 12;
        enterGame(sandbox::Start::Established);
    }

    // Finds a hero by type alone, whatever its PrivateID. A missing type throws, which fails the
    // test instead of handing back a reference to nothing.
    static const HeroItem& hero(int heroType) {
        for (const HeroItem* item : sharedMgr<HeroMgr>().GetSelfHeroItemList()) {
            if (item->id().ObjectID == heroType) return *item;
        }
        throw std::logic_error("no such hero");
    }
};

TEST_F(PastWarsSandboxTest, TheCityHoldsTwoLordsHeroesAndHasLostOneHeroToALordAndAnotherToItsPrison) {
    const Prison& prison = sharedMgr<CityMgr>().GetCurrentCityItem()->GetPrisonData();
    ASSERT_EQ(prison.prisonData.size(), 2U);
    for (const Prisoner& prisoner : prison.prisonData)
        EXPECT_TRUE(sandbox::isLord(prisoner.playerID)) << prisoner.playerID;
    EXPECT_NE(prison.prisonData[0].playerID, prison.prisonData[1].playerID);
    // The two prisoners show both stages: the first can be executed now and is still held, while
    // the second has part of its wait ahead.
    EXPECT_EQ(prison.prisonData[0].executedTime->remaining(), 0);
    EXPECT_GT(prison.prisonData[0].releaseTime->remaining(), 0);
    EXPECT_GT(prison.prisonData[1].executedTime->remaining(), 0);

    EXPECT_EQ(hero(10002).state(), HeroState::Dead);
    EXPECT_TRUE(sandbox::isLord(hero(10002).capturedPlayerID()));
    EXPECT_EQ(hero(10001).state(), HeroState::BeCaptured);
    EXPECT_TRUE(sandbox::isLord(hero(10001).capturedPlayerID()));

    // The lord lets the hero go when its time is up, whether the player is there or not.
    clock.advance(static_cast<double>(*lookup<BuildLT>().GetCapturedTime(Build_Cate::Build_Prison, 15)));
    enterGame(sandbox::Start::Established);
    // The end of the term frees the captive only; the dead hero stays dead however much time
    // passes.
    EXPECT_EQ(hero(10001).state(), HeroState::Idle);
    EXPECT_EQ(hero(10002).state(), HeroState::Dead);
    EXPECT_TRUE(sharedMgr<CityMgr>().GetCurrentCityItem()->GetPrisonData().prisonData.empty());
}

}  // namespace
}  // namespace lantern
