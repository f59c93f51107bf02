/*
 * Opens the information windows and measures the views they are built from. The broad case visits
 * every building and research in two languages and scrolls each window to its end in search of
 * untidy labels. The others build a window, table or label row from small hand-made data and check
 * the marked line, the texts and the sizes, and the last one shows a posted hero on the sandbox
 * server.
 */
#include "app/views/info/MoreInformation.h"

#include <cmath>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/research/TechnologyLT.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/models/city/CityMgr.h"
#include "app/views/info/Form.h"
#include "app/views/info/LabelsTitleView.h"
#include "app/views/info/LabelsView.h"
#include "engine/Scene.h"
#include "framework/ui/UIListView.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

class MoreInformationTest : public ScreenTest {
protected:
    /// Pages through the open window, and closes it.
    void expectTidyToItsEnd(const std::string& name) {
        play(0.3);
        shot(name);
        UIListView& sections = *currentScene().find<UIListView>("list_sections");
        // Starting at -1 makes the first page count even when nothing scrolls. The loop ends once
        // a step of 600 no longer moves the list: with an end at 900 it checks offsets 0, 600 and
        // 900, then stops. This relies on the list holding the offset at its end.
        for (double offset = -1; offset < sections.scrollOffset();) {
            // Compared with an empty list, rather than tested for emptiness, so that a failure
            // prints the offending labels.
            EXPECT_EQ(untidyLabels(), std::vector<std::string>{}) << name;
            offset = sections.scrollOffset();
            sections.setScrollOffset(offset + 600);
        }
        shot(name + "_end");
        // The window must be gone before the next one opens, or its labels would be searched as
        // well.
        pressBack();
    }
};

TEST_F(MoreInformationTest, EveryBuildingAndResearchFitsInBothLanguages) {
    for (const Language language : {Language::English, Language::Chinese}) {
        startGame(net, language);
        const std::string suffix = language == Language::English ? "_en" : "_zh";
        for (const int type : lookup<BuildLT>().GetBuildIDList()) {
            ASSERT_TRUE(openScreen(BuildingInfoRoute{type}));
            expectTidyToItsEnd(std::to_string(type) + suffix);
        }
        for (const int research : lookup<TechnologyLT>().TechnologyIDList()) {
            ASSERT_TRUE(openScreen(TechnologyInfoRoute{research}));
            expectTidyToItsEnd(std::to_string(research) + suffix);
        }
    }
}

TEST_F(MoreInformationTest, MarksTheLastNamedLevelInEveryTableAndSaysWhenOneIsEmpty) {
    const std::vector<ColumnHead> heads{{"Level"}, {"Gain"}};
    // The tables name different current levels, 1 and 12. The later one wins for the whole window,
    // so the rows of level 12, "b" and "d", are marked in both, while the table without rows shows
    // a notice in place of a line.
    openWindow<MoreInformation>("Title",
                                MoreInfoData{{.tbHead = heads, .tbData = {{1, "a"}, {12, "b"}}, .currLv = 1},
                                             {.tbHead = heads, .tbData = {{1, "c"}, {12, "d"}}, .currLv = 12},
                                             {.subTitle = "Empty"}});
    play(0.3);

    EXPECT_TRUE(shows("curline/\"b\""));
    EXPECT_TRUE(shows("curline/\"d\""));
    EXPECT_FALSE(shows("curline#3"));
    EXPECT_TRUE(shows("@troop_lab_no_strongvs"));
}

TEST_F(MoreInformationTest, ATableShowsEveryCellOfARowAndGrowsForIt) {
    Form::Options table{.data = {{2000, 0.3}}, .scale = {0.5, 0.5}};
    // Measured before the second row is added, as the yardstick for the growth checked below.
    const double oneLine = make<Form>(table)->size().height;
    table.data.push_back({12345.5, "first", "second", "third"});
    const Form& form = currentScene().add<Form>(table);

    for (const std::string text : {"2,000", "0.3", "12,345.5"})
        EXPECT_TRUE(shows('"' + text + '"')) << text;
    // Texts beyond the first column share one cell, each on a line of its own, so the row needs
    // the height of three lines.
    EXPECT_EQ(textOf("~\"third\""), "first\nsecond\nthird");
    EXPECT_GT(form.size().height, 3 * oneLine);
    EXPECT_TRUE(untidyLabels().empty());
}

TEST_F(MoreInformationTest, ARowIsAsHighAsItsTallestCellInStepsOfThirty) {
    for (const std::string text : {"short", "two\nlines", "three\nwhole\nlines", "four\nlines\nof\ntext"}) {
        const double row = make<Form>(Form::Options{.data = {{1, text}}, .scale = {0.5, 0.5}})->size().height;
        const double cell =
            make<MoreInfoCell>(MoreInfoCell::Options{.text = text, .width = 180})->size().height;
        // A row takes the next multiple of 30 that holds its tallest cell, so a cell 70 high would
        // get a row of 90. The three checks together leave no other height.
        EXPECT_EQ(std::fmod(row, 30), 0) << text;
        EXPECT_GE(row, cell) << text;
        EXPECT_LT(row, cell + 30) << text;
    }
    EXPECT_EQ(make<Form>(Form::Options{.data = {{1, "short"}}})->size().height, 30);
}

TEST_F(MoreInformationTest, ALabelRowSpreadsItsLabelsAndGrowsToTheTallest) {
    const LabelsView& row = currentScene().add<LabelsView>(LabelsView::Options{
        .list = {{.text = "one", .scale = 0.2}, {.text = "two\nlines", .scale = 0.8}}, .bkVisible = true});
    // With the backing visible, the first child is that backing, stretched to the whole row, and
    // the labels follow in their order.
    const Node& tallest = *row.children().back();

    // The scale is a share of the row's width: 0.8 of 600 is 480.
    EXPECT_EQ(tallest.position().x, 480);
    EXPECT_EQ(row.size().height, tallest.size().height);
    EXPECT_EQ(row.children().front()->size(), row.size());
    EXPECT_EQ(make<LabelsTitleView>("Title")->size(), Size(600, 40));
}

using HeroPanelTest = SandboxScreenTest;

TEST_F(HeroPanelTest, ListsTheAdditionsOfAPostedHero) {
    enterGame(sandbox::Start::Established);
    // A start without a posted commander fails here by exception, as the panel would have no
    // additions to list.
    ASSERT_TRUE(openScreen(HeroInfoRoute{sharedMgr<CityMgr>().heroesAt(City_Position::Commander).at(0)}));
    play(0.5);
    shot("hero_panel");
    EXPECT_TRUE(shows("@text_moreinfo_hero_addition_name"));
    EXPECT_TRUE(shows("line/~\"%\""));
    EXPECT_TRUE(untidyLabels().empty());
}

}  // namespace
}  // namespace lantern
