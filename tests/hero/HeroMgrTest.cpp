/*
 * Checks the client's hero model and its rules against scripted messages, with no server behind
 * them. Replies are fed in as protobuf text, and the tests then read the managers, the requests
 * sent, and the tips and notices on the screen. The fixture begins with one owned hero at level 1
 * in one city, and each test shapes that hero with update() and post(). A request changes nothing
 * by itself here: the model moves only when a reply is received.
 */
#include "app/models/hero/HeroMgr.h"

#include "app/config/shop/ShopLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/Hero.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using namespace PropertyAdditionID;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;

// The two ids share a type and differ in PrivateID, so a lookup that went by type alone would take
// the stranger for the player's hero.
constexpr IdPair Aldric{10000, 1};
constexpr IdPair Stranger{10000, 9};
// The id of Aldric in protobuf text form, to be pasted into messages. The two must be changed
// together.
const std::string AldricID = "{ObjectID: 10000 PrivateID: 1}";

class HeroMgrTest : public ScriptedTest {
protected:
    HeroMgrTest() {
        // The result is dropped: the call is there to have the equipment manager in place before
        // the first message is received.
        sharedMgr<EquipCardMgr>();
        // The city is made and chosen before any hero arrives, as the tests later ask the city
        // manager who holds a post.
        sharedMgr<CityMgr>().AddCityItemByCityID({30000, 1});
        sharedMgr<CityMgr>().SetCurrentCityID({30000, 1});
        receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                    "item {objectid " + AldricID + " heroData {baseProperty {lv: 1}}}");
    }

    // The text stands for the hero's whole data. Whatever it leaves out falls back to its default,
    // so skills or equipment that a test still needs must be listed again.
    void update(const std::string& heroData) {
        receiveText(STC_USE_UPDATE_OBJECT_BACK,
                    "item {objectid " + AldricID + " heroData {" + heroData + "}}");
    }

    // Builds the text from numbers, with doubled braces for literal ones. update(7, 2, {{53001,
    // 3}}) gives "baseProperty {lv: 7} skillList {skillPoint: 2 skillData {key: 53001 value: 3}
    // }".
    void update(int level, int points, const Amounts& skills) {
        std::string listed;
        for (const auto& [id, skillLevel] : skills)
            listed += fmt::format("skillData {{key: {} value: {}}} ", id, skillLevel);
        update(fmt::format("baseProperty {{lv: {}}} skillList {{skillPoint: {} {}}}", level, points, listed));
    }

    // Stands for the server's answer to a change of post. With an error code it is a refusal that
    // still names the post asked for.
    void post(City_Position position, int err = Err_None) {
        receiveText(STC_SET_CITY_POSITION_BACK,
                    fmt::format("heroID {} position: {} err: {}", AldricID, static_cast<int>(position), err));
    }

    // Looks the hero up at each call. He must be present, since the pointer is dereferenced
    // without a test.
    const HeroItem& aldric() { return *heroes.GetHeroItemByID(Aldric); }

    // Member initializers run before the constructor's body, so the hero manager is already there
    // when the body feeds in the first hero.
    HeroMgr& heroes = sharedMgr<HeroMgr>();
};

// Follows one hero through two updates and a change of post, listening at three widths: this hero,
// the hero category and the whole manager.
TEST_F(HeroMgrTest, AnUpdateIsTheWholeTruthAndIsAnnouncedToTheHeroThenToAll) {
    std::string heard;
    keep(heroes.addObjectIDEventListener(10000, 1, [&](const HeroEvent&) { heard += "hero "; }));
    keep(heroes.addCateIDEventListener(objectCateID::HERO, [&](const HeroEvent&) { heard += "category "; }));
    // The last word has no space after it, so the whole string is compared, and a listener called
    // twice or out of turn would show.
    listen(heroes, [&](const HeroEvent&) { heard += "module"; });

    update(7, 2, {{53001, 3}, {53040, 1}});
    EXPECT_EQ(heard, "hero category module");
    // Emptied so that the change of post is seen to make a full announcement of its own.
    heard.clear();
    post(City_Position::Commander);
    EXPECT_EQ(heard, "hero category module");
    EXPECT_EQ(heroes.GetMaxHeroLV(), 7);
    EXPECT_EQ(aldric().GetUpgradeExpAndReward().Exp, 70'000);

    // Skill 53001 is left out this time and so falls from level 3 to 0 and is locked again, while
    // 53040 goes from 1 to 2. A lost skill is still found, as an entry at level 0.
    update(7, 2, {{53000, 1}, {53040, 2}});
    EXPECT_EQ(aldric().GetHeroSkill(53040)->lv_, 2);
    EXPECT_EQ(aldric().GetHeroSkill(53001)->lv_, 0);
    EXPECT_FALSE(aldric().GetHeroSkill(53001)->UnLock_);

    // An update for a hero who was never added does not create him.
    receiveText(STC_USE_UPDATE_OBJECT_BACK, "item {objectid {ObjectID: 10000 PrivateID: 9}}");
    EXPECT_THAT(heroes.GetSelfHeroItemList(Stranger), IsEmpty());
    EXPECT_THAT(HeroLogic::GetHeroListByCate(Hero_Cate::Attack_Cate), Optional(ElementsAre(10000)));
    // A category without heroes gives no list at all, which is different from an empty one.
    EXPECT_EQ(HeroLogic::GetHeroListByCate(Hero_Cate::Defense_Cate), std::nullopt);
}

// Each row sets the hero up and asks for one skill; a request goes out only if the client's own
// check lets it pass.
TEST_F(HeroMgrTest, OnlyASkillThatPassesTheCheckIsRequested) {
    // A skill listed at 0 is unlocked but not yet raised, and one not listed is locked. Skill
    // 53002 asks for hero level 20 and 53001 at level 1, so level 19 fails with everything else in
    // place. Unlocking 53001 passes with 0 points, while raising it once unlocked needs one.
    const struct {
        const char* what;
        int level;
        int points;
        Amounts skills;
        int skillID;
        bool ok;
    } cases[] = {
        {"unlocked, with a point", 1, 1, {{53001, 2}}, 53001, true},
        {"unlocked, without", 1, 0, {{53001, 0}}, 53001, false},
        {"unlocking takes no point", 1, 0, {}, 53001, true},
        {"at its top level", 30, 5, {{53001, 5}}, 53001, false},
        {"just enough", 20, 1, {{53001, 1}, {53002, 0}}, 53002, true},
        {"a hero level short", 19, 1, {{53001, 1}, {53002, 0}}, 53002, false},
        {"locked, a hero level short", 19, 1, {{53001, 1}}, 53002, false},
        {"no such skill", 20, 1, {}, 53999, false},
        {"a skill level short", 20, 1, {{53001, 0}, {53002, 0}}, 53002, false},
    };
    for (const auto& c : cases) {
        update(c.level, c.points, c.skills);
        // Cleared after the update, so that only what UpgradeSkill sends is counted for this row.
        net.sent.clear();
        heroes.UpgradeSkill(Aldric, c.skillID);
        EXPECT_EQ(sent(CTS_UPGRADE_SKILL).size(), c.ok ? 1u : 0u) << c.what;
    }

    // Relies on the state left by the last row: level 20, one point, 53001 at 0. The pairs read as
    // what is held and what is needed, so {0, 1} is the one condition not met, and it names 53001
    // as the skill to raise.
    const SkillCheck check = HeroLogic::IsCanUpgradeHeroSkill(aldric(), 53002);
    EXPECT_EQ(check.SkillPoint, (CondAmount{1, 1}));
    EXPECT_EQ(check.HeroLv, (CondAmount{20, 20}));
    EXPECT_EQ(check.SkillLv, (CondAmount{0, 1}));
    EXPECT_EQ(check.SkillLv->skillID, 53001);
}

// The result can name only one skill. It is the first that is lacking, and if none is, one that is
// met, so that there is still something to show.
TEST_F(HeroMgrTest, ALevelThatAsksForTwoSkillsNeedsBothAndNamesOneThatIsLacking) {
    const Amounts twoSkills{{53001, 1}, {53002, 1}};
    // In the last row the key 363 asks for a skill point. The hero has none, so the check fails
    // although the skill it names is met; ok and isMet() therefore have their own columns.
    const struct {
        const char* what;
        Amounts skills;
        Amounts conditions;
        bool ok;
        int named;
        bool namedIsMet;
    } cases[] = {
        {"the first lacking", {{53001, 0}, {53002, 1}}, twoSkills, false, 53001, false},
        {"the second lacking", {{53001, 1}, {53002, 0}}, twoSkills, false, 53002, false},
        {"both lacking", {{53001, 0}, {53002, 0}}, twoSkills, false, 53001, false},
        {"both held", {{53001, 1}, {53002, 1}}, twoSkills, true, 53002, true},
        {"the skills held, a point lacking",
         {{53001, 1}, {53002, 1}},
         {{53001, 1}, {363, 1}},
         false,
         53001,
         true},
    };
    for (const auto& c : cases) {
        // Level 1 and no points in each row, so that only the skills and the conditions make the
        // difference.
        update(1, 0, c.skills);
        const SkillCheck check = HeroLogic::CheckSkillConditions(aldric(), c.conditions);
        EXPECT_EQ(check.ok, c.ok) << c.what;
        ASSERT_TRUE(check.SkillLv) << c.what;
        EXPECT_EQ(check.SkillLv->skillID, c.named) << c.what;
        EXPECT_EQ(check.SkillLv->isMet(), c.namedIsMet) << c.what;
    }
}

TEST_F(HeroMgrTest, SkillsWorkOnlyAtTheirPostAndEquipmentAtAny) {
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, R"(item {objectid {ObjectID: 1000000 PrivateID: 4} Count: 1
                                                     equipData {gemSlot {index: 1 gemID: 75007}}})");
    // Puts on the card received just before and gives skill 53001 level 3. The second slot names
    // the same type with no PrivateID, which matches no card received.
    update(R"(skillList {skillData {key: 53001 value: 3}}
              equipSlot {Object {ObjectID: 1000000 PrivateID: 4}} equipSlot {Object {ObjectID: 1000000}})");
    // The stranger is asked about as well: a hero the player does not have must add nothing and
    // must not upset the sum.
    const auto addition = [](int id) {
        return sharedMgr<BuffMgr>().GetAdditionPercentage(id, {Stranger, Aldric});
    };
    // Without a post the skill gives nothing, but the equipment already counts towards the
    // percentage. The hero's own list of additions stays empty until he has a post.
    EXPECT_EQ(addition(FoodProduction), 0);
    EXPECT_DOUBLE_EQ(addition(CavalryAttack), 0.0255);
    EXPECT_THAT(HeroLogic::GetHeroAdditionList(Aldric), IsEmpty());

    // At this post the skill counts, 0.012 at level 3, and the list shows that alone: the
    // equipment's attack is left out because it does not belong to the post.
    post(City_Position::Aediles);
    EXPECT_DOUBLE_EQ(addition(FoodProduction), 0.012);
    EXPECT_THAT(HeroLogic::GetHeroAdditionList(Aldric), ElementsAre(Pair(FoodProduction, DoubleEq(0.012))));

    post(City_Position::Commander);
    // A hero holds one post at a time, so the move empties the old post and takes its bonus away.
    EXPECT_EQ(addition(FoodProduction), 0);
    EXPECT_THAT(sharedMgr<CityMgr>().heroesAt(City_Position::Aediles), IsEmpty());
    EXPECT_THAT(HeroLogic::GetHeroAdditionList(Aldric),
                ElementsAre(Pair(CavalryAttack, DoubleEq(0.0255)), Pair(TroopLoad, DoubleEq(0.011))));
}

// The text depends on the code and sometimes on the hero's state too. Err_HeroIsNotIdle has
// separate texts for dead, captured and otherwise busy, while a full post reads the same even for
// a dead hero.
TEST_F(HeroMgrTest, ARefusedPostSaysWhyAndMovesNobody) {
    const struct {
        HeroState state;
        int err;
        const char* text;
    } cases[] = {
        {HeroState::Dead, Err_City_Position_Max, "tip_error_city_position_max"},
        {HeroState::Dead, Err_HeroIsNotIdle, "tip_error_hero_dead"},
        {HeroState::BeCaptured, Err_HeroIsNotIdle, "tip_error_hero_captured"},
        {HeroState::Praying, Err_HeroIsNotIdle, "tip_error_hero_not_idle"},
        {HeroState::Idle, Err_Not_Found_Hero, "tip_errdefine_1000"},
    };
    for (const auto& c : cases) {
        update(fmt::format("baseProperty {{state: {}}}", static_cast<int>(c.state)));
        post(City_Position::Aediles, c.err);
        EXPECT_EQ(screen.tips.back().content, i18n(c.text));
        // The refusal names Aediles as the post, yet the hero must stay a Civilian: the position
        // in a failed reply is not to be applied.
        EXPECT_EQ(aldric().GetPosition(), City_Position::Civilian);
    }
}

TEST_F(HeroMgrTest, RequestsCarryOnlyTheFieldsOfTheirUseAndNeedAnOwnHero) {
    // Each hero goes through the same six calls. Only six requests leave in all, not twelve,
    // because those for the stranger are dropped before sending.
    for (const IdPair hero : {Aldric, Stranger}) {
        heroes.UsePropAddHeroEXP(hero, IdPair{100100}, std::nullopt, 3);
        heroes.UsePropAddHeroEXP(hero, std::nullopt, 120040, 1);
        heroes.ResetSkillPoint(hero);
        heroes.BuyUseResetSkillPoint(hero, 120011);
        heroes.SetHeroPosition(hero, City_Position::Vindicator);
        heroes.ReqReviveHero(hero);
    }
    EXPECT_EQ(net.sent.size(), 6u);
    const auto experience = sent(CTS_ADD_EXP_OBJECT);
    // The text form lists the fields that are set, so comparing it whole also proves that nothing
    // else was sent: an owned item has no buy or shopID, and a purchase has no propID.
    EXPECT_EQ(experience.at(0).ShortDebugString(),
              "heroID { ObjectID: 10000 PrivateID: 1 } propID { ObjectID: 100100 PrivateID: 0 } count: 3");
    EXPECT_EQ(experience.at(1).ShortDebugString(),
              "heroID { ObjectID: 10000 PrivateID: 1 } buy: true shopID: 120040 count: 1");
    EXPECT_EQ(sent(CTS_BUYUSE_RESET_SKILL_POINT).at(0).shopid(), 120011);
    EXPECT_EQ(sent(CTS_SET_CITY_POSITION).at(0).position(), 3);
}

// Four kinds of reply are played twice, once as success and once as refusal, and the screen is
// looked at only after all eight.
TEST_F(HeroMgrTest, SuccessIsShownAsANoticeAndARefusalOnlyAsATip) {
    const auto& revived = record<ViewEventEnum::event_relive_hero_success>(gViewEvent());
    // The goods row is taken from the table, so the item expected in the notice follows the shop's
    // data.
    const ShopRow& book = *lookup<ShopLT>().goods(objectCateID::HERO_GET_EXP_SHOP_ITEM).front();
    const auto replyToAll = [&](int err) {
        const auto reply = [&](const auto& command, const std::string& body) {
            // Set by hand before each reply, since no request was made. Every reply has to end the
            // waiting, refusals included, or the screen would stay blocked.
            screen.waiting = true;
            receiveText(command, fmt::format("{} err: {}", body, err));
            EXPECT_FALSE(screen.waiting) << command.name;
        };
        reply(STC_ADD_EXP_OBJECT_BACK, fmt::format("heroID {} shopID: {} count: 3", AldricID, book.Index));
        reply(STC_UPGRADE_SKILL_BACK, "Object " + AldricID + " skillList {skillData {key: 53001}}");
        reply(STC_BUYUSE_RESET_SKILL_POINT_BACK, "");
        reply(STC_REVIVE_HERO_BACK, "");
    };
    // The skill reply below carries no level for 53001, so the 4 expected in the notice can come
    // only from this update.
    update(5, 0, {{53001, 4}});

    replyToAll(Err_None);
    replyToAll(Err_Not_Found_Hero);

    EXPECT_EQ(revived.size(), 1u);
    ASSERT_EQ(screen.notices.size(), 2u);
    EXPECT_EQ(screen.notices[0].itemID, 10000);
    EXPECT_EQ(screen.notices[0].num, book.Result.front().key);
    EXPECT_EQ(screen.notices[0].count, 3);
    EXPECT_EQ(screen.notices[1].type, InfoType::SkillUp);
    EXPECT_EQ(screen.notices[1].num, 4);
    ASSERT_EQ(screen.tips.size(), 4u);
    EXPECT_EQ(screen.tips[0].content, i18n("tip_errdefine_1703"));
}

TEST_F(HeroMgrTest, AnotherPlayersHeroesAreKeptWithTheirPostsAndCardsUntilTheNextStart) {
    // A player whose heroes were never received gives no list, rather than an empty one.
    EXPECT_EQ(heroes.GetOtherPlayerHeroList(77), std::nullopt);
    receiveText(STC_OTHER_HEORLIST_DATA_BACK, R"(playerID: 77
        heroList {heroID {ObjectID: 10003 PrivateID: 2}
                  heroData {skillList {skillData {key: 53020 value: 3} skillData {key: 53040 value: 5}}
                            equipSlot {Object {ObjectID: 1000016 PrivateID: 8}}}
                  equipData {equipID {ObjectID: 1000016 PrivateID: 8} gemSlot {index: 2 gemID: 75000}}}
        heroPostList {heroID {ObjectID: 10003 PrivateID: 2} position: 3})");
    // A single hero's data joins the list received before instead of replacing it, hence two
    // heroes below. Its post comes in the same message.
    receiveText(STC_OTHER_HEOR_DATA_BACK, "playerID: 77 heroID {ObjectID: 10004 PrivateID: 3} post: 2");

    EXPECT_EQ(heroes.GetOtherPlayerHeroList(77)->size(), 2u);
    EXPECT_EQ(heroes.GetOtherPlayerHeroPost(77, {10004, 3}), City_Position::Aediles);
    // The card worn by the other player's hero is kept by the same manager as the player's own,
    // and the hero's additions below need it.
    EXPECT_NE(sharedMgr<EquipCardMgr>().GetEquipInfo({1000016, 8}), nullptr);
    EXPECT_THAT(HeroLogic::GetHeroAdditionList({10003, 2}, 77),
                ElementsAre(Pair(RangedAttack, DoubleEq(0.013)), Pair(TrapAttack, DoubleEq(0.033)),
                            Pair(Construction, DoubleEq(0.012))));

    // Refreshing the managers stands for the next start. It drops the player's own heroes as well,
    // so the highest level falls back to 0.
    gModuleMgr().RefreshAllMgr();
    EXPECT_EQ(heroes.GetOtherPlayerHeroByID(77, {10003, 2}), nullptr);
    EXPECT_EQ(heroes.GetMaxHeroLV(), 0);
}

}  // namespace
}  // namespace lantern
