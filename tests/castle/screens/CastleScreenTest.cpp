/*
 * Checks the castle's screen as a player sees it: a stock that moves, a caption with its figure in
 * both reading directions, the rules for a city's name, and the march size. The CastleScreenTest
 * cases play against the sandbox server, while the scripted one feeds the managers messages of its
 * own before the screen opens. Time must be played after a screen is opened, before its parts are
 * read or tapped.
 */
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/ui/UIInput.h"
#include "protocol/globalcmd/Buff.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

class CastleScreenTest : public SandboxScreenTest {
protected:
    void openCastle() {
        openBuildingLayerByObjID(Build_Cate::Build_Castle);
        play(0.4);
    }

    // Leaves whatever the tap brought up on show, so that the caller can look for an objection.
    void rename(const std::string& name) {
        openScreen(ChangeNameRoute{sharedMgr<CityMgr>().GetCurrentCityID()});
        play(0.3);
        currentScene().find<UIInput>("field_name")->setText(name);
        tap("btn_certain");
    }
};

TEST_F(CastleScreenTest, TheStockMovesWhileTheTabIsShown) {
    enterGame(sandbox::Start::Established);
    openCastle();
    const std::string before = textOf("card_357/lab_own");

    play(2);
    EXPECT_NE(textOf("card_357/lab_own"), before);
}

TEST_F(CastleScreenTest, TheUpkeepFollowsItsCaptionOnTheSideItReadsToward) {
    for (const Language language : {Language::English, Language::Arabic}) {
        enterGame(sandbox::Start::Established, DevicePlatform::Desktop, language);
        openCastle();
        const auto* caption = currentScene().find<Label>("lab_upkeep_title");
        const auto* upkeep = currentScene().find<Label>("lab_upkeep");
        ASSERT_TRUE(caption && upkeep);
        // Measures the drawn letters, not the label's box, which may be wider than its text and
        // would hide a wrong gap.
        const auto letters = [](const Label& label) {
            const Rect own = label.textBounds();
            return Rect(label.toScreen(own.origin()), own.size());
        };
        const Rect words = letters(*caption);
        const Rect figure = letters(*upkeep);
        const bool fromRight = language == Language::Arabic;
        // Read from the left, a caption ending at 160 and a figure starting at 166 give 6. In
        // Arabic the figure stands on the caption's left, so the edges swap. An overlap makes the
        // gap negative.
        const double gap = fromRight ? words.x - figure.right() : figure.x - words.right();
        EXPECT_GT(gap, 0) << upkeep->text();
        EXPECT_LT(gap, 12) << upkeep->text();
    }
}

TEST_F(CastleScreenTest, ANameIsCheckedAndThenShowsOnTheOpenCard) {
    enterGame(sandbox::Start::Established);
    openCastle();

    // Lengths count characters, however many bytes each takes.
    std::string twelveLetters;
    for (int letter = 0; letter < 12; ++letter)
        twelveLetters += "苔";
    // Length is judged before style, and a leading space counts: with 24 letters it makes 25
    // characters and is too long, with 12 letters it is only bad style. The last three hold
    // characters that show nothing.
    const std::map<std::string, std::string> refusals{{"", "@content_nil"},
                                                      {"  ", "@content_wrong_style"},
                                                      {" " + std::string(24, 'x'), "@content_too_long"},
                                                      {std::string(25, 'x'), "@content_too_long"},
                                                      {" " + twelveLetters, "@content_wrong_style"},
                                                      {"\u3164", "@name_needs_letters"},
                                                      {"\u2800\u2800", "@name_needs_letters"},
                                                      {"Moss\u00ADKeep", "@name_needs_letters"}};
    for (const auto& [name, objection] : refusals) {
        rename(name);
        EXPECT_TRUE(shows(objection)) << name;
        pressBack();
    }
    // The 24 letters take 72 bytes and still fit. The two spaces at the end are cut before the
    // length is judged, and the card shows the name without them.
    rename(twelveLetters + twelveLetters + "  ");
    EXPECT_EQ(textOf("card_city/lab_title"), "City: " + twelveLetters + twelveLetters);
}

using ScriptedCastleTest = ScreenTest;

TEST_F(ScriptedCastleTest, TheMarchSizeTakesTheBuffsOwnEntry) {
    // Both managers are fetched first, so that they are there when the messages arrive.
    sharedMgr<CityMgr>();
    sharedMgr<BuffMgr>();
    receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                R"(item { objectid { ObjectID: 30000 PrivateID: 7 } itemCate: 2601 Count: 1
        cityData { BuildingList { buildingID { ObjectID: 20000 PrivateID: 1 } mapBlock { lv: 2 } } } })");
    receiveText(STC_REQUEST_BUFF_PROPERTY_LIST_BACK, R"(buffList { timeInfo { timeID: 1 remaining: 900 }
        addProperty { addPropertyID: 421 value: 0.5 } addProperty { addPropertyID: 426 value: 0.1 } })");

    openBuildingLayerByObjID(Build_Cate::Build_Castle);
    play(0.4);
    // 5,500 is 5,000 raised by the 0.1 of entry 426. Taking the 0.5 of entry 421, which comes
    // first in the same buff, would give 7,500.
    EXPECT_EQ(textOf("lab_march"), "March size: 5,500");
}

}  // namespace
}  // namespace lantern
