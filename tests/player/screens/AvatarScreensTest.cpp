/*
 * Follows a chosen avatar through the screens: the More menu's first entry shows the current
 * picture and opens the picker, where the mark moves to the avatar that is tapped. Each step plays
 * on for a moment before the result is read.
 */
#include "app/config/general/PlayerLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/util/view/scene.h"
#include "engine/Sprite.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

class AvatarScreensTest : public SandboxScreenTest {
protected:
    AvatarScreensTest() {
        enterGame(sandbox::Start::Established);
        play(2);
        openScreen(MoreHelpRoute{});
        play(1);
    }

    static std::string moreEntryPicture() {
        return currentScene().find<Node>("cell_1")->find<Sprite>("img_icon")->image();
    }
};

TEST_F(AvatarScreensTest, AChosenAvatarIsMarkedInThePickerAndShownOnTheMenuAtOnce) {
    const PlayerLT& avatars = lookup<PlayerLT>();
    EXPECT_EQ(moreEntryPicture(), avatars.GetIcon(1));
    tap("cell_1/btn_entry");
    play(1);
    EXPECT_TRUE(shows("icon_1/mark_current"));

    tap("btn_icon#5");
    play(1);
    EXPECT_TRUE(shows("icon_5/mark_current"));
    EXPECT_FALSE(shows("icon_1/mark_current"));
    pressBack();
    play(1);
    // Closing the picker is enough: the menu beneath it shows the new picture without being opened
    // again.
    EXPECT_EQ(moreEntryPicture(), avatars.GetIcon(5));
}

}  // namespace
}  // namespace lantern
