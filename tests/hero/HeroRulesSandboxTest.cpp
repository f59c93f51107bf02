/*
 * Sends hero requests from the client's managers to the sandbox server and checks both the answer
 * and the state that comes back. A request is followed by refusal(), which lets the replies in and
 * gives the code of the last tip, so the order is always request, refusal, then expectations.
 * Where the client cannot bring about a case, such as a hero's death, the test changes the saved
 * hero on the server directly. Item and gold counts are set beforehand and compared afterwards to
 * show what was used up.
 */
#include "app/config/buildingdata/BuildLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/SpecialItem.h"
#include "app/constant/objectCateID.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/Heroes.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

/// The heroes of an established city, by type.
constexpr int Aediles = 10004;
// These are hero types and not posts: Aediles is the hero with ObjectID 10004, while
// City_Position::Aediles is the place he holds.
constexpr int Commander = 10000;
constexpr int Civilian = 10001;
// The book is an item used from the bag, whereas ExperienceBookGood is a shop id and is passed
// where a purchase is meant.
constexpr int ExperienceBook = 97008;
constexpr int ExperienceBookGood = 127100;

class HeroRulesSandboxTest : public SandboxTest {
protected:
    void SetUp() override { enterGame(sandbox::Start::Established); }

    // The tests keep the returned reference across several replies and read new values through it,
    // so the manager has to update a hero in place.
    static const HeroItem& hero(int type) {
        for (const HeroItem* each : sharedMgr<HeroMgr>().GetSelfHeroItemList()) {
            if (each->id().ObjectID == type) return *each;
        }
        throw std::out_of_range("no such hero");
    }

    /// The code of the last refusal shown, after letting the replies in.
    int refusal() {
        settle();
        // Err_None means that no tip was shown, and -1 that the last one had no code.
        const int code = screen.tips.empty() ? Err_None : screen.tips.back().errcode.value_or(-1);
        screen.tips.clear();
        return code;
    }

    // Gold is kept with the player and everything else in the bag, so the count is asked of a
    // different manager for each.
    static Amount ownedCount(int objectID) {
        if (objectID == objectCateID::GOLD) return sharedMgr<PlayerMgr>().GetGoodsCount(objectID);
        return static_cast<Amount>(sharedMgr<BagMgr>().GetCountByOID(objectID));
    }

    // The bonus as the server reckons it, for whoever holds the post at this moment. It must be
    // asked again after each change of skill or post.
    double foodBonus() {
        double bonus = 0;
        server->withPlayers([&](sandbox::Player& owner) {
            const auto aediles = sandbox::city::heroesAt(owner, City_Position::Aediles);
            bonus = sandbox::additions::sum(owner, PropertyAdditionID::FoodProduction, aediles);
        });
        return bonus;
    }

    /// Fails unless every addition that an aedile raises, asked for together, is the same to the bit as
    /// asked for alone.
    void expectSumsAsAlone() {
        server->withPlayers([&](sandbox::Player& owner) {
            const auto aediles = sandbox::city::heroesAt(owner, City_Position::Aediles);
            const std::vector<double> together =
                sandbox::additions::sums(owner, PropertyAdditionID::AedilesAdditionID, aediles);
            // The sums come back in the order of the ids asked for, so one index serves for both
            // lists.
            for (std::size_t index = 0; index < together.size(); ++index) {
                const int propertyID = PropertyAdditionID::AedilesAdditionID[index];
                // EXPECT_EQ is meant here: EXPECT_DOUBLE_EQ would forgive a difference in the last
                // few bits.
                EXPECT_EQ(together[index], sandbox::additions::sum(owner, propertyID, aediles)) << propertyID;
            }
        });
    }

    // Only sends the request. The change is not to be relied on until refusal() has let the reply
    // in.
    void setPost(int type, City_Position post) {
        sharedMgr<HeroMgr>().SetHeroPosition(hero(type).id(), post);
    }
};

TEST_F(HeroRulesSandboxTest, ASkillRisesByOneWhileItsConditionsHoldAndCountsOnlyAtItsPost) {
    const double before = foodBonus();
    // Read beforehand, so that the rise can be seen to cost exactly one point.
    const int points = hero(Aediles).skillPoint();
    sharedMgr<HeroMgr>().UpgradeSkill(hero(Aediles).id(), 53002);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(hero(Aediles).GetHeroSkill(53002)->lv_, 1);
    EXPECT_EQ(hero(Aediles).skillPoint(), points - 1);
    EXPECT_GT(foodBonus(), before);
    expectSumsAsAlone();

    // A second Aediles is refused; a Civilian brings the bonus down.
    setPost(Civilian, City_Position::Aediles);
    // The post is still held by the established aedile, and it has room for one.
    EXPECT_EQ(refusal(), Err_City_Position_Max);
    setPost(Aediles, City_Position::Civilian);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(hero(Aediles).GetPosition(), City_Position::Civilian);
    // Compared with the bonus from before the skill was raised: with nobody at the post even the
    // earlier share is gone.
    EXPECT_LT(foodBonus(), before);

    // A skill whose requirements do not hold, and one at its top, are refused.
    server->withPlayers([id = hero(Aediles).id()](sandbox::Player& owner) {
        // raiseSkill is called on the server itself, because the client's check would hold such
        // requests back and the server's own refusal would never be reached.
        sandbox::SavedHero& saved = sandbox::heroes::get(owner, id);
        EXPECT_THROW(sandbox::heroes::raiseSkill(owner, saved, 53001), sandbox::Refusal);
        EXPECT_THROW(sandbox::heroes::raiseSkill(owner, saved, 53013), sandbox::Refusal);
        // This id belongs to no skill at all, and it has to be refused in the same way rather than
        // added to the hero.
        EXPECT_THROW(sandbox::heroes::raiseSkill(owner, saved, 53999), sandbox::Refusal);
    });
}

// Three attempts: without the item, with it, and by buying it with gold.
TEST_F(HeroRulesSandboxTest, AResetNeedsItsItemOwnedOrBoughtAndGivesBackEveryPoint) {
    const HeroItem& commander = hero(Commander);
    setOwned(SpecialItem::REGRET_PORTIAL, 0);
    sharedMgr<HeroMgr>().ResetSkillPoint(commander.id());
    EXPECT_EQ(refusal(), Err_Not_Found_Reset_SP_Item);
    // The points are still spent, so the refused reset has changed nothing.
    EXPECT_GT(commander.GetHeroSkill(53040)->lv_, 0);

    setOwned(SpecialItem::REGRET_PORTIAL, 1);
    sharedMgr<HeroMgr>().ResetSkillPoint(commander.id());
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(commander.GetHeroSkill(53040)->lv_, 0);
    // A hero has one point for each level, so with every skill back at 0 the free points equal the
    // level.
    EXPECT_EQ(commander.skillPoint(), commander.lv());
    EXPECT_EQ(ownedCount(SpecialItem::REGRET_PORTIAL), 0);

    setOwned(objectCateID::GOLD, 100'000);
    // Spends a point again, so that the bought reset has something to undo; otherwise the check
    // for level 0 would hold without it. Both requests are answered in the one refusal() below, in
    // the order sent.
    sharedMgr<HeroMgr>().UpgradeSkill(commander.id(), 53040);
    sharedMgr<HeroMgr>().BuyUseResetSkillPoint(commander.id(), SpecialItem::SHOP_REGRET_PORTIAL);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(commander.GetHeroSkill(53040)->lv_, 0);
    EXPECT_LT(ownedCount(objectCateID::GOLD), 100'000);
    // What is bought is used at once and never stays in the bag, so the only trace is the gold
    // that is gone.
    EXPECT_EQ(ownedCount(SpecialItem::REGRET_PORTIAL), 0);
}

TEST_F(HeroRulesSandboxTest, ExperienceItemsOwnedOrBoughtRaiseLevelAndPoints) {
    const HeroItem& civilian = hero(Civilian);
    const int level = civilian.lv();
    const int points = civilian.skillPoint();
    setOwned(ExperienceBook, 30);
    sharedMgr<HeroMgr>().UsePropAddHeroEXP(civilian.id(), IdPair{ExperienceBook, 0}, std::nullopt, 30);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_GT(civilian.lv(), level);
    // Each level gained brings one point, so the two differences must agree however many levels
    // the thirty books are worth.
    EXPECT_EQ(civilian.skillPoint() - points, civilian.lv() - level);
    EXPECT_EQ(ownedCount(ExperienceBook), 0);

    const Amount exp = civilian.exp();
    setOwned(objectCateID::GOLD, 10'000);
    sharedMgr<HeroMgr>().UsePropAddHeroEXP(civilian.id(), std::nullopt, ExperienceBookGood, 1);
    EXPECT_EQ(refusal(), Err_None);
    // Only a difference is asked for, not a rise: exp counts within the level, so it can become
    // smaller when the book lifts the hero to the next one.
    EXPECT_NE(civilian.exp(), exp);
    EXPECT_LT(ownedCount(objectCateID::GOLD), 10'000);

    // Nothing for an item that gives no experience, nor a count out of bounds.
    sharedMgr<HeroMgr>().UsePropAddHeroEXP(civilian.id(), IdPair{SpecialItem::REGRET_PORTIAL, 0},
                                           std::nullopt, 1);
    EXPECT_EQ(refusal(), Err_Bad_Request);
    // A negative count must be turned down before it is reckoned with, or using items could add to
    // them.
    sharedMgr<HeroMgr>().UsePropAddHeroEXP(civilian.id(), IdPair{ExperienceBook, 0}, std::nullopt, -3);
    EXPECT_EQ(refusal(), Err_Bad_Request);
}

TEST_F(HeroRulesSandboxTest, ARevivedHeroComesBackAtTheLevelTheAltarKeepsWithItsEquipment) {
    const HeroItem& commander = hero(Commander);
    // A copy, to be compared with the slots after the revival.
    const std::vector<IdPair> worn = commander.equipSlot();
    server->withPlayers([id = commander.id()](sandbox::Player& owner) {
        sandbox::SavedHero& saved = sandbox::heroes::get(owner, id);
        // The state is written straight into the saved data, so the client knows nothing of it
        // until announce sends the hero out.
        saved.mutable_data()->mutable_baseproperty()->set_state(static_cast<int>(HeroState::Dead));
        sandbox::heroes::announce(owner, saved);
    });
    settle();
    ASSERT_EQ(commander.state(), HeroState::Dead);
    // Everything the hero ever earned: what his level stands for plus what he has towards the
    // next. It is taken before the revival, which changes both.
    const Amount total = lookup<HeroLT>().GetHeroExpByLv(commander.lv()) + commander.exp();

    setOwned(SpecialItem::HERO_REVIVE, 0);
    sharedMgr<HeroMgr>().ReqReviveHero(commander.id());
    EXPECT_EQ(refusal(), Err_Not_Found_Revive_Item);

    setOwned(SpecialItem::HERO_REVIVE, 1);
    sharedMgr<HeroMgr>().ReqReviveHero(commander.id());
    EXPECT_EQ(refusal(), Err_None);
    const int altar =
        sharedMgr<CityMgr>().GetCurrentCityItem()->GetBuildingLevel(Build_Cate::Build_HeroExpAltar).lv;
    const double keeps = *lookup<BuildLT>().GetInheritExp(Build_Cate::Build_HeroExpAltar, altar);
    EXPECT_EQ(commander.state(), HeroState::Idle);
    // The share kept is rounded down and then turned back into a level. A total of 1,001 with a
    // share of 0.5 would leave 500, and the level is looked up from that.
    EXPECT_EQ(commander.lv(), lookup<HeroLT>().GetHeroLv(static_cast<Amount>(std::floor(total * keeps))));
    // Revival also undoes the skills, so all the points of the new level are free to spend.
    EXPECT_EQ(commander.skillPoint(), commander.lv());
    EXPECT_EQ(commander.GetHeroSkill(53040)->lv_, 0);
    EXPECT_EQ(commander.equipSlot(), worn);
    EXPECT_EQ(ownedCount(SpecialItem::HERO_REVIVE), 0);

    // The hero is alive again, so there is nobody to revive. The refusal names the hero and not
    // the item, although the item is used up too.
    sharedMgr<HeroMgr>().ReqReviveHero(commander.id());
    EXPECT_EQ(refusal(), Err_Not_Found_Hero);
}

}  // namespace
}  // namespace lantern
