#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/controllers/share/ShareScreens.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/util/rules/i18n.h"
#include "framework/ui/UIButton.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// The More menu against the sandbox, whose reward service counts the questions about the binding reward.
class MoreMenuTest : public SandboxScreenTest {
protected:
    MoreMenuTest() {
        enterGame(sandbox::Start::Established);
        sharedMgr<ServerMgr>().SetCurrentServerID(1);
        server->serve("/webapi/getbind.php", [this](const sandbox::WebRequest&) {
            ++bindingAsked;
            return sandbox::WebAnswer{.status = bindingAnswer.first, .body = bindingAnswer.second};
        });
        play(2);
    }

    int bindingAsked = 0;
    std::pair<int, std::string> bindingAnswer{200, R"({"status": 1, "reward": "342,500"})"};
};

TEST_F(MoreMenuTest, AsksForTheBindingRewardEachTimeItShowsAndOnceEachTime) {
    initNavigationController(MoreHelpRoute{});
    play(1);
    EXPECT_EQ(bindingAsked, 1);

    // A window over the menu leaves it shown.
    tap("cell_1/btn_entry");
    play(1);
    pressBack();
    play(1);
    EXPECT_EQ(bindingAsked, 1);

    // A screen over it hides it, and closing that shows the menu again.
    tap("cell_2/btn_entry");
    play(1);
    EXPECT_EQ(bindingAsked, 1);
    pressBack();
    play(1);
    EXPECT_EQ(bindingAsked, 2);

    // Left and opened again from the bar, it shows once more; the bar's button while it is open changes
    // nothing.
    pressBack();
    play(1);
    initNavigationController(MoreHelpRoute{});
    play(1);
    initNavigationController(MoreHelpRoute{});
    play(1);
    EXPECT_EQ(bindingAsked, 3);
}

TEST_F(MoreMenuTest, TheBindingPanelShowsWhatTheMenuLearntEvenIfItsOwnQuestionGoesUnanswered) {
    bindingAnswer = {200, R"({"status": 3, "reward": "342,500"})"};
    initNavigationController(MoreHelpRoute{});
    play(1);

    bindingAnswer = {500, ""};
    openScreen(BundingEmailRoute{});
    play(1);
    EXPECT_EQ(bindingAsked, 2);
    EXPECT_EQ(textOf("btn_ok"), i18n("tip_repeat_get"));
    EXPECT_FALSE(currentScene().find<UIButton>("btn_ok")->isButtonEnabled());
}

}  // namespace
}  // namespace lantern
