/*
 * Compares the heroes that the sandbox server hands out with the client's own rules and tables. A
 * new city, an established one and a city given rewards are entered in turn, and the tests read
 * the client's managers for posts, skills, equipment and levels. Additions are reckoned on both
 * sides and must agree, so a change to the sums on one side needs the same change on the other.
 */
#include "app/config/equipment/EquipGemLT.h"
#include "app/constant/objectCateID.h"
#include "app/logic/equipment/EquipGemLogic.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::Contains;

class HeroSandboxTest : public SandboxTest {
protected:
    // Asked for anew at each use, since a test may enter the game again or receive another hero.
    static HeroMgr::Heroes heroes() { return sharedMgr<HeroMgr>().GetSelfHeroItemList(); }
};

TEST_F(HeroSandboxTest, ANewCityHasThreePostedHeroesAndWhatTheTutorialAsksFor) {
    enterGame();
    ASSERT_EQ(heroes().size(), 3u);
    for (const HeroItem* hero : heroes())
        EXPECT_EQ(hero->GetPosition(), lookup<HeroLT>().GetHeroPost(hero->id().ObjectID));

    const HeroItem& first = *heroes().front();
    EXPECT_TRUE(first.GetHeroSkill(53040)->UnLock_);
    EXPECT_FALSE(first.GetHeroSkill(53041)->UnLock_);
    EXPECT_TRUE(HeroLogic::IsCanUpgradeHeroSkill(first, 53040).ok);
    EXPECT_EQ(HeroLogic::GetEquipList(5).size(), 1u);
    const std::vector<DesignEntry> weapons = EquipGemLogic::GetDesignList(EquipCate::Weapon);
    const auto sickle = std::ranges::find(weapons, 1000003, &DesignEntry::equipID);
    // One of each material is owned, no more and no less. The sickle must be in the design list,
    // as the iterator is used without a test.
    EXPECT_THAT(sickle->cond, testing::Each(testing::Field(&MaterialUnit::own, 1)));
}

TEST_F(HeroSandboxTest, AnEstablishedCitysHeroesKeepTheRulesAndAddTheSameOnBothSides) {
    enterGame(sandbox::Start::Established);
    ASSERT_EQ(heroes().size(), 5u);
    sandbox::Player owner = player();
    const EquipGemLT& equipment = lookup<EquipGemLT>();
    for (const HeroItem* hero : heroes()) {
        SCOPED_TRACE(hero->id().ObjectID);
        // Points spent and unspent together must equal the level: a hero of level 10 with 4 free
        // points has skill levels that add up to 6.
        int points = hero->skillPoint();
        for (const auto& [id, skill] : hero->skillList()) {
            points += skill.lv_;
            // A condition is a key and an amount. If the key is one of the hero's skills, that
            // skill's level is compared; any other key is taken to mean the hero's level. For
            // {53001, 1} with 53001 at 0, the test is 0 >= 1 and fails.
            const auto isMet = [&](const auto& required) {
                const HeroSkill* other = hero->GetHeroSkill(required.first);
                return (other ? other->lv_ : hero->lv()) >= required.second;
            };
            EXPECT_EQ(skill.UnLock_,
                      std::ranges::all_of(hero->GetHeroSkillBaseInfo(id, 0)->UnlockCond, isMet))
                << id;
        }
        EXPECT_EQ(points, hero->lv());

        // Slots count from 1, and the count goes up outside the test for a card, so an empty slot
        // does not shift those after it.
        for (int slot = 1; const IdPair worn : hero->equipSlot()) {
            if (const EquipCardItem* card = sharedMgr<EquipCardMgr>().ownCard(worn)) {
                EXPECT_THAT(HeroLogic::GetEquipList(slot), Contains(worn));
                EXPECT_LE(equipment.GetEquipLimit(worn.ObjectID)->at(objectCateID::HERO_LV), hero->lv());
                EXPECT_EQ(equipment.GetHeroCate(worn.ObjectID),
                          lookup<HeroLT>().GetHeroCate(hero->id().ObjectID));
                // The link has to hold both ways: the hero names the card in his slot, and the
                // card names the hero as its owner.
                EXPECT_EQ(idPair(card->belongList().at(0).owner()), hero->id());
            }
            ++slot;
        }
        // The server sums every property in one pass, each as the client sums it alone.
        const auto additions = HeroLogic::GetHeroAdditionList(hero->id());
        std::vector<int> propertyIDs;
        for (const auto& [id, addition] : additions)
            propertyIDs.push_back(id);
        // Sized beforehand, with one place for each id and in the same order, because the server
        // writes its sums into it.
        std::vector<double> sums(propertyIDs.size());
        sandbox::heroes::addition(owner, *sandbox::heroes::find(owner, hero->id()), propertyIDs, sums);
        for (std::size_t index = 0; index < propertyIDs.size(); ++index)
            EXPECT_DOUBLE_EQ(sums[index], additions.at(propertyIDs[index])) << propertyIDs[index];
    }
    // Makes sure that the comparison in the loop had something to compare, as it would also pass
    // on empty lists.
    EXPECT_FALSE(HeroLogic::GetHeroAdditionList(heroes().front()->id()).empty());
    EXPECT_TRUE(EquipGemLogic::GetCanEquip());
}

TEST_F(HeroSandboxTest, RewardsOfHeroesExperienceAndCardsReachTheClientAndOutlastARestart) {
    enterGame();
    // 35,000 is expected to give level 3 with 5,000 left over, so reaching level 3 takes 30,000.
    ASSERT_TRUE(server->give(objectCateID::HERO_EXP, 35'000));
    ASSERT_TRUE(server->give(10001, 1));
    ASSERT_TRUE(server->give(1010003, 3));
    ASSERT_TRUE(server->withPlayers([](sandbox::Player& owner) {
        sandbox::goods::take(owner, {{1010003, 1}}, 1);
    }));
    // A hero type that does not exist is refused, and the count of four heroes below shows that
    // nothing was added for it.
    EXPECT_FALSE(server->give(10999, 1));
    settle();

    // Run once on the live game and once after entering it again, so the rewards are shown to be
    // saved and not only announced.
    const auto expectRewards = [] {
        ASSERT_EQ(heroes().size(), 4u);
        EXPECT_EQ(heroes()[0]->lv(), 3);
        EXPECT_EQ(heroes()[0]->exp(), 5'000);
        EXPECT_EQ(heroes()[0]->skillPoint(), 3);
        // The experience goes to the first hero alone; the next one stays at level 1.
        EXPECT_EQ(heroes()[1]->lv(), 1);
        // Three cards were given and one taken back, which leaves two.
        EXPECT_EQ(HeroLogic::GetEquipList(4).size(), 2u);
    };
    expectRewards();
    enterGame();
    expectRewards();

    // Far more than any level needs: the hero stops at the highest level, and the rest is dropped
    // instead of being kept as exp.
    ASSERT_TRUE(server->give(objectCateID::HERO_EXP, 900'000'000));
    settle();
    EXPECT_EQ(heroes()[0]->lv(), WholeDefine::HeroMaxLv);
    EXPECT_EQ(heroes()[0]->exp(), 0);
}

}  // namespace
}  // namespace lantern
