/*
 * Checks the hero's skill trees and their popup by sending the state of one hero and reading what
 * the screens show and request. The hero has to be enlisted before update() can change it, which
 * the constructor does and a newly started game has to repeat. Later tests go beyond single texts:
 * one measures the layout of the research and skill trees alike, and the last lets a scripted
 * guide learn a skill from start to end.
 */
#include "app/constant/SpecialItem.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideDirector.h"
#include "app/controllers/research/ResearchScreens.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/views/research/HeroTechPopLayer.h"
#include "app/views/research/TechConfig.h"
#include "app/views/research/TechContentView.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/Hero.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The messages below spell out the same two numbers, so they have to change together.
constexpr IdPair hero{10000, 1};
constexpr int husbandry = 53001;
constexpr int husbandry2 = 53002;

class SkillScreens : public ScreenTest {
protected:
    SkillScreens() { enlist(); }

    void enlist() {
        sharedMgr<HeroMgr>();
        receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 10000 PrivateID: 1 } }");
    }

    void update(int level, int points, const Amounts& skills) {
        // The skillList brace stays open here for the skills added in the loop. The three braces
        // at the end close skillList, heroData and item, in that order.
        std::string data =
            fmt::format("baseProperty {{ lv: {} }} skillList {{ skillPoint: {} ", level, points);
        for (const auto& [id, skillLevel] : skills)
            data += fmt::format("skillData {{ key: {} value: {} }} ", id, skillLevel);
        receiveText(STC_USE_UPDATE_OBJECT_BACK,
                    "item { objectid { ObjectID: 10000 PrivateID: 1 } heroData { " + data + "} } }");
    }
};

TEST_F(SkillScreens, ThePopupShowsTheEffectsAndTheFirstObstacle) {
    const struct {
        int level;
        int points;
        // The popup takes each skill's level from this list. In the fifth case husbandry2 is
        // missing from it and still shows as 0/10.
        Amounts skills;
        int skillID;
        std::vector<std::string> shown;
        bool canLearn = false;
    } cases[] = {
        {9, 1, {{husbandry, 0}}, husbandry, {"0/5", "Current: 0%", "Next level: 0.2%"}, true},
        {9, 1, {{husbandry, 2}}, husbandry, {"2/5", "Current: 0.6%", "Next level: 1.2%"}, true},
        {9, 1, {{husbandry, 5}}, husbandry, {"5/5", "Current: 3%", "Highest level reached"}},
        {19,
         1,
         {{husbandry, 1}, {husbandry2, 0}},
         husbandry2,
         {"0/10", "Current: 0%", "Next level: 0.1%", "The hero must reach level 20."}},
        {19,
         1,
         {{husbandry, 0}},
         husbandry2,
         {"0/10", "Current: 0%", "Next level: 0.1%", "Raise Husbandry I first."}},
        {19,
         0,
         {{husbandry, 0}, {husbandry2, 0}},
         husbandry2,
         {"0/10", "Current: 0%", "Next level: 0.1%", "Not enough skill points."}},
    };
    for (const auto& c : cases) {
        update(c.level, c.points, c.skills);
        auto& popup = openWindow<HeroTechPopLayer>(hero, c.skillID);
        play(0.5);
        std::vector<std::string> shown;
        // The condition stands last, so that back() in the message of a failed button check names
        // the obstacle where there is one.
        for (const auto name : {"lab_level", "lab_curr_buff", "lab_next_buff", "lab_max_level", "lab_cond"})
            if (shows(name)) shown.push_back(textOf(name));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(popup.button("btn_study").isButtonEnabled(), c.canLearn) << c.shown.back();
        EXPECT_THAT(untidyLabels(), IsEmpty());
        popup.close();
    }
}

TEST_F(SkillScreens, LearningRedrawsThePopupTheTreeAndThePoints) {
    update(9, 1, {{husbandry, 2}});
    openScreen(AedilesTechRoute{hero});
    tap("tech_53001/btn_tech");
    tap("btn_study");
    EXPECT_THAT(sent(CTS_UPGRADE_SKILL), SizeIs(1));

    // Arrives before the reply to the request, and the popup must already show 3/5 from it.
    update(9, 0, {{husbandry, 3}});
    EXPECT_EQ(textOf("lab_level"), "3/5");
    // The reply itself is empty: the new level and points came with the update.
    receiveText(STC_UPGRADE_SKILL_BACK, "");
    shot("skill_popup");

    tap("btn_top_close");
    // The tree lay under the popup all the while and must have followed the update too.
    EXPECT_EQ(textOf("tech_53001/lab_tech_progress"), "3/5");
    EXPECT_EQ(textOf("lab_skill_point"), "Skill points: 0");
}

TEST_F(SkillScreens, AResetIsAskedForOnlyWithItsItem) {
    // Touched so that the bag exists when the item arrives further down.
    sharedMgr<BagMgr>();
    openScreen(CommanderTechRoute{hero});
    tap("btn_moreinfo");
    EXPECT_THAT(sent(CTS_RESET_SKILL_POINT), IsEmpty());
    // Without the item the tap opens a window in place of sending the request, and it has to be
    // closed before the button can be tapped again.
    EXPECT_NE(findOnScene<WindowBase>(), nullptr);
    pressBack();

    receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                fmt::format("item {{ objectid {{ ObjectID: {} PrivateID: 1 }} Count: 1 }}",
                            SpecialItem::REGRET_PORTIAL));
    tap("btn_moreinfo");
    EXPECT_THAT(sent(CTS_RESET_SKILL_POINT), SizeIs(1));
}

TEST_F(SkillScreens, TheThreeTreesAndTheirPopupAreTidyFromTopToBottom) {
    for (const auto& [language, suffix] : {std::pair{Language::English, "en"}, {Language::Chinese, "zh"}}) {
        startGame(net, language);
        // The new game knows no hero, and update() only changes one that is there.
        enlist();
        update(22, 4, {{53040, 5}, {53041, 2}, {53042, 0}, {53001, 3}, {53003, 1}, {53020, 3}, {53022, 1}});
        openScreen(CommanderTechRoute{hero});
        openScreen(AedilesTechRoute{hero});
        openScreen(VindicatorTechRoute{hero});

        while (UIViewController* tree = navigation().topViewController()) {
            for (const int offset : {0, 450, 900}) {
                tree->list("list_tree").setScrollOffset(offset);
                EXPECT_THAT(untidyLabels(), IsEmpty()) << tree->title();
                shot(fmt::format("skills_{}_{}_{}", suffix, navigation().depth(), offset));
            }
            tree->close();
        }

        auto& popup = openWindow<HeroTechPopLayer>(hero, 53041);
        play(0.5);
        EXPECT_THAT(untidyLabels(), IsEmpty());
        shot(fmt::format("skill_popup_{}", suffix));
        popup.close();
    }
}

/// A line that ran behind another cell would show a prerequisite that is none.
TEST_F(SkillScreens, EveryTreeLeavesItsLinesAClearWayDown) {
    using namespace TechTrees;
    for (const TechTree& tree : {combat, wallTraps, economics, commander, aediles, vindicator}) {
        // Only the skill trees belong to a hero; the technology trees are built without one.
        const auto owner = tree.cate == objectCateID::HERO_TECH ? std::optional(hero) : std::nullopt;
        auto& view = currentScene().add<TechContentView>(
            TechContentView::Options{.tree = tree, .hero = owner, .size = {612, 648}});
        std::map<int, const TechCell*> cells;
        // Relies on the ids of a tree running without gaps from firstID, techNum of them.
        for (int id = tree.firstID; id < tree.firstID + tree.techNum; ++id)
            cells[id] = view.find<TechCell>(fmt::format("tech_{}", id));

        for (const auto& [id, cell] : cells) {
            for (const auto& [neededID, level] : cell->entry().UnlockCond) {
                // Conditions may also name something outside this tree, such as the level of a
                // building, and no line is drawn between cells for those.
                if (!cells.contains(neededID)) continue;
                const Vec2 from = cells.at(neededID)->screenBox().center();
                const Vec2 to = cell->screenBox().center();
                // y grows upwards, so the needed cell must stand above the one it unlocks.
                EXPECT_GT(from.y, to.y) << id;
                for (const auto& [otherID, other] : cells) {
                    const Rect box = other->screenBox();
                    // Strict on both sides, which leaves out the two ends and the cells in their
                    // rows.
                    const bool liesBetween = box.center().y < from.y && box.center().y > to.y;
                    // Tests the column of the needed cell, down which the line runs. With a line
                    // from (100, 500) to (300, 100), a cell centred at (110, 300) and 80 wide
                    // spans 70 to 150 and would cover it, while one centred at (300, 300) would
                    // not.
                    EXPECT_FALSE(liesBetween && box.containsPoint({from.x, box.center().y}))
                        << id << " " << otherID;
                }
            }
        }
        view.removeSelf();
    }
}

TEST_F(SkillScreens, AGuideLeadsThroughLearningASkillAndOutAgain) {
    using namespace GuideStepType;
    update(9, 1, {{husbandry, 0}});
    openScreen(AedilesTechRoute{hero});
    // A script of its own keeps the test independent of the one the game would play. Its four
    // shades each wait for a tap, and the delays pass by themselves.
    const GuideRecord learning{{{type_delay{}},
                                {type_delay{}},
                                {type_shade{}},
                                {type_shade{}},
                                {type_delay{}},
                                {type_shade{}},
                                {type_shade{}}}};
    sharedMgr<GuideDirector>().setScript({{guideID::op_AddSkill, learning}});
    openScreen(DoGuideRoute{guideID::op_AddSkill});
    // One round for each type_shade step above, so the two numbers must stay equal.
    for (int shade = 0; shade < 4; ++shade) {
        // Longer than the busy blocker waits for the reply.
        pass(16);
        play(1);
        tap("btn_guide");
    }
    EXPECT_THAT(sent(CTS_UPGRADE_SKILL), SizeIs(1));
    // The tree opened at the start must be closed as well, so the guide has led all the way out.
    EXPECT_EQ(navigation().depth(), 0);
}

}  // namespace
}  // namespace lantern
