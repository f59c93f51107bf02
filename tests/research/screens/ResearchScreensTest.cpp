/*
 * Drives the academy, the trees, the cost screen and the technology popup with taps and received
 * messages, then reads the texts, buttons and requests that come out. The fixture starts with
 * castle and academy at level 21, plenty of stock and a finished guide, and single tests take some
 * of that away. Several tests send messages while a screen is open, to check that it redraws
 * without being opened again. Cases that share a test close their screens or popup before the next
 * one starts.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/research/AcademyViewController.h"
#include "app/controllers/research/ResearchScreens.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/research/TechConfig.h"
#include "app/views/research/TechnologyCellLayer.h"
#include "app/views/research/TechnologyPopLayer.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/Guide.h"
#include "protocol/globalcmd/Technology.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "tests/guide/guideNotice.h"
#include "tests/support/screens/ScreenTest.h"
#include "tests/troop/ScriptedTown.h"

namespace lantern {
namespace {

using namespace objectCateID;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int scouting = 50000;
constexpr int cropRotation = 52000;
constexpr int forestry = 52001;
constexpr int instance = 8;
constexpr IdPair institute{Build_Cate::Build_Institute, 2};

class ResearchScreens : public ScreenTest {
protected:
    ResearchScreens() { furnish(); }

    /// What a game that has just started needs for the academy.
    void furnish() {
        // The managers are touched first so that they exist when the messages below arrive.
        sharedMgr<CityMgr>();
        sharedMgr<ResearchInstituteMgr>();
        sharedMgr<GuideMgr>();
        receiveStock(10'000'000);
        // An unfinished guide would put its dialogue and finger over the screens of the other
        // tests.
        setGuideFinished(true);
    }

    void setGuideFinished(bool isFinished) {
        receive(guideNotice(guideID::op_ResearchTechnology, isFinished));
    }

    // Sends the buildings along at the same levels each time, so a later call changes nothing but
    // the stock.
    void receiveStock(Amount each) {
        receive(STC_USE_OR_ADD_OBJECT_BACK,
                cityNotice({{FOOD, each}, {WOOD, each}, {STONE, each}, {ORE, each}, {SILVER, each}},
                           {{Build_Cate::Build_Castle, 21}, {Build_Cate::Build_Institute, 21}}));
    }

    static std::string entry(int id, const std::string& data) {
        return fmt::format("item {{ objectid {{ ObjectID: {} PrivateID: {} }} technologyData {{ {} }} }}", id,
                           instance, data);
    }

    void unlock(int id, int level = 0) {
        receiveText(STC_USE_OR_ADD_OBJECT_BACK, entry(id, fmt::format("lv: {} state: 1", level)));
    }

    // Sends an update where unlock() sends an addition. It also ends a running job, as state 1
    // carries no timer, and opens a technology that was locked.
    void reach(int id, int level) {
        receiveText(STC_USE_UPDATE_OBJECT_BACK, entry(id, fmt::format("lv: {} state: 1", level)));
    }

    // The level is the one held while the job runs, so level 0 means that level 1 is being
    // researched. Each job gets timer 7, so one has to end before the next begins.
    void run(int id, int level) {
        const std::string time = "timeInfo { timeID: 7 queueCate: 3 remaining: 600 interval: 600 }";
        receiveText(STC_USE_UPDATE_OBJECT_BACK, entry(id, fmt::format("lv: {} state: 2 {}", level, time)));
    }

    // Goes through the academy, the economics tree and the popup to the costs, so the screens
    // below are the ones a player would have. The id must therefore belong to the economics tree.
    void openCosts(int id) {
        pushScreen<AcademyViewController>(institute);
        tap("tech_economics");
        tap(fmt::format("tech_{}/btn_tech", id));
        tap("btn_study");
    }

    // The names come in the fixed order of this list, whatever the layout. The top screen must be
    // the one with the costs, since all three buttons are looked up on it.
    std::vector<std::string> enabledButtons() {
        std::vector<std::string> names;
        for (const auto name : {"btn_instant_build", "btn_upgrade", "btn_upgrade_now"})
            if (navigation().topViewController()->button(name).isButtonEnabled()) names.emplace_back(name);
        return names;
    }
};

TEST_F(ResearchScreens, TheAcademysTimerFollowsTheResearch) {
    unlock(cropRotation);
    pushScreen<AcademyViewController>(institute);
    EXPECT_FALSE(shows("panel_research"));

    run(cropRotation, 0);
    EXPECT_EQ(textOf("lab_research"), "Researching Crop Rotation, level 1");
    EXPECT_TRUE(shows(R"(~"00:10:00")"));
    // Changes the running timer in place: 90 seconds must show as 00:01:30 without a new research
    // message.
    receiveText(STC_TIME_SPEED_UP_BACK, "timeInfo { timeID: 7 queueCate: 3 remaining: 90 interval: 600 }");
    EXPECT_TRUE(shows(R"(~"00:01:30")"));

    // The panel closes on the new state, not on the clock, which still has 90 seconds to go.
    reach(cropRotation, 1);
    EXPECT_FALSE(shows("panel_research"));
    EXPECT_TRUE(shows("lab_idle"));
}

TEST_F(ResearchScreens, EachWayToPayIsSentAndLeavesItsScreens) {
    const struct {
        const char* button;
        Amount stock;
        // Serves as the expected value and as the index of the request. Requests pile up over the
        // cases, so these must stay in the order 0, 1, 2.
        int way;
        // 1 leaves just the academy, 2 the academy with the tree on top.
        std::size_t screensLeft;
    } cases[] = {
        {"btn_upgrade", 9000, 0, 1}, {"btn_instant_build", 9000, 1, 1}, {"btn_upgrade_now", 1, 2, 2}};

    unlock(cropRotation);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Set before the costs open: 9000 covers them for the first two buttons, while 1 leaves
        // them short for btn_upgrade_now.
        receiveStock(c.stock);
        openCosts(cropRotation);
        tap(c.button);
        EXPECT_EQ(sent(CTS_RESEARCH_TECHNOLOGY).at(c.way).researchway(), c.way);
        EXPECT_EQ(navigation().depth(), c.screensLeft);
        popToMain();
    }
}

TEST_F(ResearchScreens, TheGuidePointsTheWayToTheFirstResearch) {
    // Has to come before the academy opens, as the constructor has marked the guide finished.
    setGuideFinished(false);
    unlock(cropRotation);
    pushScreen<AcademyViewController>(institute);
    play(5);
    EXPECT_THAT(untidyLabels(), IsEmpty());
    tap("DialogueLayer");

    // Each target appears only after the tap before it, so the order is the path itself. The last
    // tap sends the one request.
    for (const std::string step : {"tech_economics", "tech_52000", "btn_study", "btn_upgrade"}) {
        play(0.5);
        EXPECT_TRUE(shows(step + "/img_finger")) << step;
        tap(step);
    }
    EXPECT_EQ(sent(CTS_RESEARCH_TECHNOLOGY).size(), 1u);
}

TEST_F(ResearchScreens, TheButtonsWaitForTheUnlockAndEndAtTheTopLevel) {
    unlock(cropRotation, 1);
    openCosts(forestry);
    EXPECT_THAT(enabledButtons(), IsEmpty()) << "its condition is met, but the server has not unlocked it";

    unlock(forestry, 9);
    run(cropRotation, 1);
    EXPECT_THAT(enabledButtons(), ElementsAre("btn_instant_build")) << "another research is running";
    // Ends the other job first, so that the next one can only be forestry's own.
    reach(cropRotation, 2);
    run(forestry, 9);
    EXPECT_THAT(enabledButtons(), IsEmpty()) << "it is itself on the way to the next level";

    reach(forestry, 10);
    EXPECT_THAT(enabledButtons(), IsEmpty());
    EXPECT_EQ(textOf("lab_cur_level"), "10/10");
}

TEST_F(ResearchScreens, ThePopupShowsTheBonusesOfItsLevel) {
    const struct {
        // Each row lists just the labels that are visible, so a missing entry is checked as well:
        // at level 10 the bonuses and the button are gone, and scouting has no bonus lines at all.
        // Crop rotation gains 5% a level, so level 2 shows 10% now and 15% next.
        int id;
        int level;
        std::vector<std::string> shown;
    } cases[] = {
        {cropRotation, 0, {"0/10", "Current bonus: 0%", "Next level: 5%", "Research"}},
        {cropRotation, 2, {"2/10", "Current bonus: 10%", "Next level: 15%", "Research"}},
        {cropRotation, 10, {"10/10", "Highest level reached"}},
        {scouting, 3, {"3/10", "Research"}},
        {51001, 0, {"0/1", "Research"}},
    };
    for (const auto& c : cases) {
        unlock(c.id, c.level);
        auto& popup = openWindow<TechnologyPopLayer>(IdPair{c.id, instance});
        play(0.5);
        std::vector<std::string> shown;
        for (const auto name : {"lab_level", "lab_curr_buff", "lab_next_buff", "lab_max_level", "btn_study"})
            if (shows(name)) shown.push_back(textOf(name));
        EXPECT_EQ(shown, c.shown);
        popup.close();
    }
}

TEST_F(ResearchScreens, TheCategoryCellsOpenTreesThatFollowTheResearch) {
    int number = 0;
    for (const TechTree& tree : TechConfig) {
        // Cells are numbered from 1 in the order of TechConfig, so each must open the tree of the
        // same position.
        auto& cell = currentScene().add<TechnologyCellLayer>(++number);
        tap("btn_to");
        // Removed once used, so the next tap on btn_to can only reach the new cell.
        cell.removeSelf();

        const std::string root = fmt::format("tech_{}/", tree.firstID);
        EXPECT_EQ(navigation().topViewController()->title(), i18n(tree.title));
        EXPECT_TRUE(shows(root + "img_tech_lock"));
        reach(tree.firstID, 3);
        EXPECT_FALSE(shows(root + "img_tech_lock"));
        EXPECT_EQ(textOf(root + "lab_tech_progress"), "3/10");
        popToMain();
    }
}

TEST_F(ResearchScreens, TheFixedTreesAndTheirPopupAreTidyInBothLanguages) {
    for (const auto& [language, suffix] : {std::pair{Language::English, "en"}, {Language::Chinese, "zh"}}) {
        // Starts a new game in the other language, so stock, buildings and levels have to be sent
        // again.
        startGame(net, language);
        furnish();
        // The levels are mixed so that the trees show partly raised, finished, fresh and locked
        // cells at once.
        unlock(scouting, 3);
        unlock(51000, 10);
        unlock(cropRotation, 1);
        unlock(forestry);
        openScreen(CombatTechRoute{});
        openScreen(WallTrapsTechRoute{});
        openScreen(EconomicsTechRoute{});

        // Works down the stack from the last tree opened and ends when no screen is left, so the
        // close() below is what stops the loop. The depth in the picture's name keeps the trees
        // apart.
        while (UIViewController* tree = navigation().topViewController()) {
            for (const int offset : {0, 700, 1400}) {
                tree->list("list_tree").setScrollOffset(offset);
                EXPECT_THAT(untidyLabels(), IsEmpty()) << tree->title() << " " << offset;
                shot(fmt::format("research_{}_{}_{}", suffix, navigation().depth(), offset));
            }
            tree->close();
        }

        auto& popup = openWindow<TechnologyPopLayer>(IdPair{cropRotation, instance});
        play(0.5);
        EXPECT_THAT(untidyLabels(), IsEmpty());
        shot(fmt::format("research_popup_{}", suffix));
        popup.close();
    }
}

}  // namespace
}  // namespace lantern
