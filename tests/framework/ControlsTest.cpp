/*
 * Drives a push button, a check box, a slider, a loading bar and a text field with simulated
 * touches, keys and time, then compares what their listeners heard with an expected sequence. The
 * fixtures register listeners that write into their own members, so a test body reads as a run of
 * gestures followed by checks. A button's click comes later than the tap, so a test has to let
 * time pass with wait before it counts clicks. The rules for edited text are also checked alone,
 * without a scene.
 */
#include <cmath>

#include "UiTest.h"
#include "engine/Keyboard.h"
#include "framework/ui/UICheckBoxButton.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UILoadingBar.h"
#include "framework/ui/UIPushButton.h"
#include "framework/ui/UISlider.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        button.onButtonPressed([this] { events.push_back("press"); });
        // The flag tells whether the finger is still on the button, so sliding off is recorded as
        // "leave" and lifting on it as "release".
        button.onButtonRelease([this](bool inside) { events.push_back(inside ? "release" : "leave"); });
        button.onButtonClicked([this] { ++clicks; });
    }

    Node& window = scene().add();
    UIPushButton& button = window.addChild(box<UIPushButton>({100, 50}));
    std::vector<std::string> events;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnceAndLateForTwoQuickTaps) {
    tap(button);
    wait(0.1);
    // The second tap comes 0.1 s after the first, while that click is still pending. Both together
    // give one click, which has arrived by 0.25 s.
    tap(button);
    EXPECT_EQ(clicks, 0);
    wait(0.15);
    EXPECT_EQ(clicks, 1);
    wait(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, FollowsTheFingerOffAndBack) {
    // pull leaves the finger down, here at x 250 and so beyond the button's width of 100. Coming
    // back inside counts as a new press.
    pull({50, 25}, {200, 0});
    finger().touchUp({60, 25});
    wait(1);
    EXPECT_THAT(events, ElementsAre("press", "leave", "press", "release"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DoesNotClickWhenLiftedOutsideCancelledOrDisabled) {
    drag({50, 25}, {200, 0});
    finger().touchDown({50, 25});
    finger().cancelTouches();
    finger().touchDown({50, 25});
    button.setButtonEnabled(false);
    finger().touchUp({50, 25});
    tap(button);
    wait(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.isButtonEnabled());
}

TEST_F(ButtonTest, DropsTheClickOfAButtonThatIsGone) {
    // A weak pointer watches the button without owning it, so expired() also proves that the
    // pending click does not keep it alive.
    const std::weak_ptr<Node> gone = weak(button);
    tap(button);
    window.removeSelf();
    wait(1);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DeliversTheClickOfACoveredScreenEvenIfItDropsTheScreen) {
    tap(button);
    // detach hands the window over, so covered keeps it alive and the pending click still comes.
    // The second listener then gives it up in mid-delivery, yet the third must be called: with the
    // fixture's own listener that makes 2.
    NodePtr covered = window.detach();
    button.onButtonClicked([&] { covered.reset(); });
    button.onButtonClicked([this] { ++clicks; });
    wait(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, WorksAgainInAPooledView) {
    const NodePtr pooled = shared(window);
    pooled->retainNodeListeners();
    tap(button);
    // Removal discards the pending click although pooled still holds the view. The retained
    // listeners are what make the later tap count.
    pooled->removeSelf();
    wait(1);
    EXPECT_EQ(clicks, 0);

    scene().addChild(pooled);
    tap(button);
    wait(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, MayCloseItsWindowAndRemoveALaterListener) {
    const std::size_t nodes = game.nodeCount();
    Ticket later;
    button.onButtonClicked([&] {
        window.removeSelf();
        later.cancel();
        // The button is used after its window was removed, so it must stay alive until its
        // listeners have run.
        button.setButtonLabelString("still here");
    });
    later = button.onButtonClicked([] { FAIL() << "a removed listener was called"; });
    tap(button);
    wait(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(game.nodeCount(), nodes);
}

using ControlsTest = UiTest;

TEST_F(ControlsTest, CheckBoxTellsOnlyOfTaps) {
    auto& check = scene().addChild(box<UICheckBoxButton>({44, 44}));
    std::vector<bool> heard;
    check.onToggled([&](bool selected) { heard.push_back(selected); });
    // Setting the state from code is silent, so the first thing heard is the tap that turns it
    // off.
    check.setButtonSelected(true);
    tap(check);
    tap(check);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(ControlsTest, SliderTellsOnlyOfTheFingerAndHoldsItsListStill) {
    auto& list = scene().add<UIListView>(Rect(0, 0, 200, 400));
    const auto slider = box<UISlider>({200, 400});
    list.insertRowView(slider);
    // Two rows of 400 in a view 400 high give the list room to scroll; without that an offset of 0
    // would prove nothing.
    list.insertRowView(box({200, 400}));
    std::vector<double> heard;
    slider->onSliderValueChanged([&](double value) { heard.push_back(value); });

    slider->setSliderValue(80);
    // On a width of 200, x 50 gives 25 and x 100 gives 50. The move to y 300 keeps x and reports
    // nothing, and x 500 is held to 100.
    pull({50, 100}, {50, 0});
    finger().touchMove({100, 300});
    finger().touchMove({500, 300});
    EXPECT_THAT(heard, ElementsAre(25, 50, 100));
    EXPECT_EQ(list.scrollOffset(), 0);
}

TEST_F(ControlsTest, ZeroSizesAndShareOfNothingDivideNothing) {
    auto& bar = scene().add<UILoadingBar>();
    auto& slider = scene().add<UISlider>();
    for (const auto& [given, shown] : {std::pair{std::nan(""), 0.0}, {-5.0, 0.0}, {250.0, 100.0}}) {
        bar.setPercent(given);
        slider.setSliderValue(given);
        EXPECT_EQ(bar.percent(), shown);
        EXPECT_EQ(slider.getSliderValue(), shown);
    }
}

TEST(EditedTextTest, TakesWhatTheCharsetAndTheLimitAllow) {
    using enum EditedText::Charset;
    // A limit of 0 means no limit; otherwise it counts kept characters, not bytes. With Digits and
    // 3, "-1x2.34" loses its sign, letter and point without using up the limit, then stops before
    // the 4. Bytes that form no whole character are dropped.
    const struct {
        EditedText::Charset charset;
        std::size_t limit;
        std::string typed;
        std::string kept;
    } cases[] = {
        {Line, 3, "城市迁移", "城市迁"},       {Line, 0, "a\r\nb\t", "a b"},  {Lines, 0, "a\r\nb", "a\nb"},
        {Line, 0, "a\xff\x80z\xe5\x9f", "az"}, {Digits, 3, "-1x2.34", "123"}, {Decimal, 0, "1.5.2", "1.52"},
    };
    for (const auto& [charset, limit, typed, kept] : cases) {
        EditedText text;
        text.setCharset(charset);
        text.setMaxLength(limit);
        text.insert(typed);
        EXPECT_EQ(text.text(), kept);
    }
}

class InputTest : public UiTest {
protected:
    InputTest() {
        input.onBegan([this](const std::string&) { events.push_back("began"); });
        input.onChanged([this](const std::string& text) { events.push_back(text); });
        input.onEnded([this](const std::string&) { events.push_back("ended"); });
        input.onReturn([this](const std::string&) { events.push_back("return"); });
    }
    // The field's last listener must not outlive `events`.
    ~InputTest() override { keys.dismiss(); }

    UIInput& input = scene().addChild(box<UIInput>({200, 50}));
    Keyboard& keys = game.keyboard();
    std::vector<std::string> events;
};

TEST_F(InputTest, EditsWholeCharactersAndWaitsForTheInputMethod) {
    input.setText("aé");
    tap(input);
    // Return during a composition is left to the input method, so no event follows until the typed
    // character replaces "chen". The last Delete stands at the end of the text and changes
    // nothing, hence no event for it either.
    keys.compose("chen");
    keys.press(EditKey::Return);
    keys.type("城");
    keys.press(EditKey::Left);
    keys.press(EditKey::Backspace);
    keys.press(EditKey::Delete);
    keys.press(EditKey::Delete);
    keys.press(EditKey::Return);
    keys.type("unheard");
    EXPECT_THAT(events, ElementsAre("began", "aé城", "a城", "a", "ended", "return"));
}

/// The texts that a player sees in the field.
std::vector<std::string> shownIn(const Node& node) {
    std::vector<std::string> texts;
    // A hidden node hides its whole subtree, so a placeholder that is merely made invisible does
    // not count as shown.
    if (!node.isVisible()) return texts;
    if (const auto text = node.shownText(); text && !text->empty()) texts.push_back(*text);
    for (const NodePtr& child : node.children())
        std::ranges::copy(shownIn(*child), std::back_inserter(texts));
    return texts;
}

TEST_F(InputTest, APlaceholderFillsOnlyAnEmptyFieldAndSeveralLinesTakeBreaks) {
    input.setPlaceHolder("Search");
    input.setCharset(UIInput::Charset::Lines);
    EXPECT_THAT(shownIn(input), ElementsAre("Search"));
    tap(input);
    keys.compose("chen");
    EXPECT_THAT(shownIn(input), ElementsAre("chen"));
    keys.type("a");
    keys.press(EditKey::Return);
    keys.type("b");
    EXPECT_THAT(shownIn(input), ElementsAre("a\nb"));
    EXPECT_TRUE(input.isEditing());
    for (int i = 0; i < 3; ++i)
        keys.press(EditKey::Backspace);
    EXPECT_THAT(shownIn(input), ElementsAre("Search"));

    // The player sees one dot for each character, while the listener still receives the real text.
    input.setPasswordEnabled(true);
    keys.type("城a");
    EXPECT_THAT(shownIn(input), ElementsAre("••"));
    EXPECT_THAT(events, ElementsAre("began", "a", "a\n", "a\nb", "a\n", "a", "", "城a"));
}

TEST_F(InputTest, MayCloseItsWindowWhileEditing) {
    // This runs after the fixture's listener, which has then already recorded "a". Removal gives
    // up the keyboard focus without an "ended" event.
    input.onChanged([this](const std::string&) { input.removeSelf(); });
    tap(input);
    keys.type("a");
    wait(frame);
    keys.type("b");
    EXPECT_EQ(keys.focusedField(), nullptr);
    EXPECT_THAT(events, ElementsAre("began", "a"));
}

}  // namespace
}  // namespace lantern
