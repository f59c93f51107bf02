/*
 * Drives a small game through the text commands of the driver and checks what they touch, report
 * and refuse. The fixture starts a session whose stages merely note their life and show an empty
 * scene; a test fills that scene with buttons, labels and lists, plays a script and compares the
 * returned failure message and the notes. Clicks and stage changes go into the same list of notes,
 * so their order can be checked too. One case replaces the stage with the game's real modules and
 * logs in to the sandbox.
 */
#include "tools/driver/Driver.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/general/GameTop.h"
#include "base/Runtime.h"
#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UIListViewItem.h"
#include "framework/ui/UIPushButton.h"
#include "platform/Device.h"
#include "sandbox/Sandbox.h"
#include "tests/support/RecordingPresenter.h"
#include "tools/driver/Session.h"

namespace lantern::driver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes its life, and leaves the scene to the test.
class NotingStage : public AppStage {
public:
    NotingStage(std::string name, std::vector<std::string>& notes) : name_(std::move(name)), notes_(notes) {
        notes_.push_back(name_ + " starts");
        // A coarse step keeps scripts short: "wait 1" takes about ten frames.
        engine().setFrameInterval(0.1);
        engine().replaceScene(make<Scene>());
    }
    ~NotingStage() override { notes_.push_back(name_ + " ends"); }

private:
    std::string name_;
    // Belongs to the fixture and has to outlive the stage, whose destructor still writes to it.
    std::vector<std::string>& notes_;
};

/// The game's state, logging in with no screen.
class LoggingInStage : public AppStage {
public:
    LoggingInStage(const AppContext& context, Presenter& screen, int port)
        : modules_({context.runtime, context.netCenter, context.device, screen}) {
        // Port and account have to be set before StartGame, which uses them to log in.
        modules_.gametop().SetServerPort("127.0.0.1", port);
        modules_.gametop().SetUserAccount("tester", "");
        modules_.gametop().StartGame();
    }

private:
    ModuleMgr modules_;
};

class Driving : public testing::Test {
protected:
    // The session has already started the launcher while the members were built, so its "launcher
    // starts" is dropped here and tests begin with no notes.
    Driving() { notes_.clear(); }

    StageMaker stage(const std::string& name) {
        return [this, name](const AppContext& context) {
            // Runs anew for each stage that starts, so context_ follows the current stage, also
            // after a restart.
            context_ = &context;
            return std::make_unique<NotingStage>(name, notes_);
        };
    }

    /// The failure's message, or nothing.
    std::string play(const std::string& script) {
        // Plays the script line by line and stops at the first failure, so an empty answer means
        // that the whole script passed. Exceptions of other types are not caught and fail the
        // test.
        std::istringstream lines(script);
        try {
            for (std::string line; std::getline(lines, line);)
                driver_.play(line);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "";
    }

    // Asks the engine each time, because a change of stage replaces the scene and a kept reference
    // would dangle.
    static Scene& scene() { return *engine().runningScene(); }

    static Node& named(Node& node, const std::string& name, Vec2 position) {
        node.setName(name);
        node.setPosition(position);
        return node;
    }

    static Label& label(Node& parent, const std::string& text, Vec2 position) {
        return static_cast<Label&>(named(parent.add<Label>(text, 20), "lab", position));
    }

    // Adds a button of 100 by 50 with the text "Use" at its middle, which notes its id when
    // clicked. All of them share the name btn_use, so the id tells a test which one was hit.
    Node& button(Node& parent, const std::string& id, Vec2 position) {
        auto& button = parent.add<UIPushButton>();
        button.setSize({100, 50});
        button.onButtonClicked([this, id](auto&&...) { notes_.push_back(id); });
        label(button, "Use", {50, 25});
        return named(button, "btn_use", position);
    }

    /// A list resting over a panel of its layout, which lies under the middle of the list's foot and its
    /// button.
    struct FootOverAPanel {
        UIListViewItem& foot;
        Node& button;
    };

    // The rows are 280 and 50 high in a list of 300, so the last one reaches from 320 down to 270
    // and is cut off at 300. Its button has its middle at 295, just below the panel's top edge at
    // 299.
    FootOverAPanel footOverAPanel(LayoutView& screen, UIListView& list) {
        list.setPosition({0, 300});
        UIListViewItem* last = nullptr;
        for (const double height : {280, 50}) {
            const NodePtr row = make<Node>();
            row->setSize({640, height});
            last = &list.insertRowView(row);
        }
        Node& info = button(*last, "", {320, 25});
        screen.add<NineSlice>("panel.png").align(anchor::topLeft, {0, 299}).setSize({640, 200});
        return {*last, info};
    }

    // Lays a dark layer over what the scene holds so far. It takes touches, as a window does, and
    // its opacity decides whether what lies behind still counts as visible.
    static Node& backdrop(int opacity) {
        Node& layer = named(scene().add<ColorLayer>(colors::black.withAlpha(opacity)), "backdrop", {});
        layer.setTouchEnabled(true);
        return layer;
    }

    // The order of these members matters. Building session_ runs the launcher's maker, which
    // writes to notes_ and context_, so both must exist by then; notes_ must also be destroyed
    // after the session, whose last stage still notes its end.
    std::vector<std::string> notes_;
    const AppContext* context_ = nullptr;
    RecordingPresenter screen_;
    std::ostringstream out_;
    Session session_{{}, {stage("launcher"), stage("game")}, false};
    Driver driver_{session_, out_};
};

TEST_F(Driving, TargetsAreNamesOrdinalsPathsTextsAndPoints) {
    // The lower button is added first, yet btn_use without a number means the upper one: matches
    // are counted from the top of the screen down, not in the order of adding.
    button(named(scene().add(), "row_low", {}), "low", {100, 100});
    button(named(scene().add(), "row_high", {}), "high", {100, 300});
    EXPECT_EQ(play(R"(# a comment
                      tap btn_use
                      tap btn_use#2
                      tap row_low/btn_use
                      tap row_high/"Use"
                      tap 100,100
                      expect row_low ~"Us"
                      expect-no btn_use#3)"),
              "");
    EXPECT_THAT(notes_, ElementsAre("high", "low", "low", "high", "low"));
}

TEST_F(Driving, WhatDoesNotComeTrueFailsAndSaysWhy) {
    label(scene(), "Gold", {300, 500});
    button(scene(), "hidden", {100, 100}).setVisible(false);
    // Pairs a command with a part of its message. The cases share one scene, so a command added
    // here must not change it for those that follow.
    const std::pair<const char*, const char*> cases[] = {
        {"tap btn_use", "not visible"},
        {"until btn_use", "not visible"},
        {R"(expect lab "Wood")", R"(reads "Gold")"},
        {R"(expect-no "Gold")", "is visible"},
        {"expect lab @no_such_key", "no text"},
        {"expect lab Gold", "double quotes"},
        {"tap 700,10", "off the screen"},
        {"tap lab#0", "no target"},
        {"drag lab 10", "DY is missing"},
        {"wait -1", "does not go back"},
        {"tidy up", "too many"},
        {"type hello", "no field"},
        {"jump", "no command"},
        {"sandbox kick", "nobody is logged in"},
        {"sandbox mute CTS_NONE", "no request"},
        {"layout nothing.json", "nothing.json"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT(play(line), HasSubstr(message)) << line;

    // An exception thrown by a timer during a frame has to reach the script as a failure with its
    // own text.
    scene().after(1, [] { throw std::runtime_error("boom"); });
    EXPECT_THAT(play("wait 2"), HasSubstr("boom"));
}

TEST_F(Driving, AWindowCoversASolidScreenHidesAndAMaskWithAHoleDoesNeither) {
    button(scene(), "clicked", {100, 100});
    Node& cover = backdrop(150);
    // Behind a half-transparent layer the button can still be seen but not tapped, by name or by
    // text.
    EXPECT_EQ(play("expect btn_use"), "");
    EXPECT_THAT(play("tap btn_use"), HasSubstr("covered by backdrop"));
    EXPECT_THAT(play(R"(tap "Use")"), HasSubstr("covered by backdrop"));
    // At full opacity the button no longer counts as visible at all.
    cover.setOpacity(255);
    EXPECT_EQ(play("expect-no btn_use"), "");
    EXPECT_THAT(notes_, IsEmpty());

    cover.setOpacity(150);
    // The handler claims touches to the right of 200 alone, so the tap at 100 falls through to the
    // button as through a hole.
    cover.setTouchHandler([](const TouchEvent& event) { return event.position.x > 200; });
    EXPECT_EQ(play("tap btn_use"), "");
    EXPECT_THAT(notes_, ElementsAre("clicked"));
}

TEST_F(Driving, TidyFindsEachKindOfFault) {
    // Pairs a part of the expected message with a step that spoils a tidy scene in one way.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"overlaps",
         [&] {
             label(scene(), "Wood", {320, 505});
         }},
        {"overlaps",
         [&] {
             button(scene(), "", {300, 500});
         }},
        {"too long",
         [&] {
             label(scene(), "A long line of words", {300, 100}).setBox({30, 20});
         }},
        {"off the screen",
         [&] {
             label(scene(), "Edge", {635, 100});
         }},
        {"sticks out",
         [&] {
             label(button(scene(), "", {300, 100}), "A long line of words", {50, 45});
         }},
    };
    for (const auto& [message, spoil] : cases) {
        scene().removeAllChildren();
        // The box of 300 by 100 reaches over the other label, but the drawn words do not meet. The
        // scene must pass before it is spoilt, which shows that the text is measured and not its
        // box.
        label(scene(), "Gold", {430, 500}).setBox({300, 100});
        label(scene(), "Boxes may overlap", {300, 475});
        EXPECT_EQ(play("tidy"), "");
        spoil();
        EXPECT_THAT(play("tidy"), HasSubstr(message));
    }
}

TEST_F(Driving, TidyIgnoresWhatIsClippedAwayOrBehindAWindow) {
    label(scene(), "Title", {300, 500});
    // The label sits at the height of the title, but the clip ends at 480, so nothing of it is
    // drawn there.
    Label& row = label(scene().add<ClipNode>(Rect(0, 0, 640, 480)), "Scrolled out", {300, 500});
    EXPECT_EQ(play("tidy"), "");

    // Brought into the clip, the row is drawn again, now well clear of the title.
    row.setY(300);
    label(backdrop(150), "Window", {300, 500});
    EXPECT_EQ(play("tidy"), "");
    // Added after the backdrop, this label lies in front of it like the window's own text, so the
    // two do collide.
    label(scene(), "Over the window", {300, 500});
    EXPECT_THAT(play("tidy"), HasSubstr("overlaps"));
}

TEST_F(Driving, TidyFindsAButtonBuriedUnderAnotherPanelOfItsLayoutWhileItsListRests) {
    auto& screen = scene().add<LayoutView>();
    auto& list = screen.add<UIListView>(Rect(0, 0, 640, 300));
    auto [last, info] = footOverAPanel(screen, list);
    EXPECT_THAT(play("tidy"), HasSubstr("btn_use is buried under"));

    // Scrolled, a list passes its rows beneath the panels round it; a row that it cuts off is no fault.
    list.setScrollOffset(10);
    EXPECT_EQ(play("tidy"), "");
    list.setScrollOffset(0);
    // Removes the button itself; info must not be used after this.
    info.removeSelf();
    EXPECT_EQ(play("tidy"), "");
    // Nor where a button of the layout lies beyond the list, under the middle of the row cut off.
    last.setTouchEnabled(true);
    // The row is cut off at 300 and has its middle at 295, which this button covers. Now that the
    // row takes touches itself, tidy could mistake it for a buried target.
    button(screen, "Send", {320, 275});
    EXPECT_EQ(play("tidy"), "");
}

TEST_F(Driving, TidyTakesWhatARecyclingListCutsOffForScrolledAway) {
    auto& screen = scene().add<LayoutView>();
    auto& list = screen.add<UIListViewEx>(Rect(0, 0, 640, 300));
    // The layout is the one that counts as a fault with a plain UIListView; only the type of the
    // list differs.
    footOverAPanel(screen, list);
    EXPECT_EQ(play("tidy"), "");
}

TEST_F(Driving, StagesChangeAfterTheFrameAndARestartKeepsOnlyTheHome) {
    context_->runtime.settings.setString("kept", "yes");
    Subscriptions phone;
    phone.listen(context_->device.native,
                 [&](const native::EnteredBackground&) { notes_.emplace_back("away"); });
    phone.listen(context_->device.native,
                 [&](const native::EnteredForeground&) { notes_.emplace_back("back"); });
    // The request is made inside a frame, and "asked" must be noted before "launcher ends": the
    // stage whose timer is running may not be destroyed beneath it.
    scene().after(0, [&] {
        context_->enterGame();
        notes_.emplace_back("asked");
    });
    EXPECT_EQ(play("wait 1\nbackground\nforeground"), "");
    context_->restart();
    EXPECT_EQ(play("wait 1\nrestart"), "");

    // The last four notes come from two restarts, one asked for through the context and one by the
    // command. Both lead back to the launcher, whichever stage was running.
    EXPECT_THAT(notes_, ElementsAre("asked", "launcher ends", "game starts", "away", "back", "game ends",
                                    "launcher starts", "launcher ends", "launcher starts"));
    EXPECT_EQ(context_->runtime.settings.getString("kept"), "yes");
    // What remains is the new scene alone, so no node of the earlier stages has been left behind.
    EXPECT_EQ(engine().nodeCount(), 1);
}

TEST_F(Driving, ASkipRunsEachTimerAsWaitingWouldInFewerFrames) {
    int ticks = 0;
    int frames = 0;
    scene().every(0.5, [&] { ++ticks; });
    scene().everyFrame([&](double) { ++frames; });
    EXPECT_EQ(play("skip 3600"), "");
    // 3600 divided by 0.5 makes 7200 ticks. With at most 61 frames, a frame covers 59 seconds or
    // more on average and has to run the timer over a hundred times, where waiting at 0.1 would
    // take 36000 frames.
    EXPECT_EQ(ticks, 7200);
    EXPECT_LE(frames, 61);
    EXPECT_THAT(play("skip -1"), HasSubstr("time does not go back"));
}

TEST_F(Driving, AWebAnswerArrivesInTheFrameOfItsRequest) {
    session_.shell().sandbox()->serve("/echo", [](auto&&...) { return sandbox::WebAnswer{.body = "echo"}; });
    const std::string url = fmt::format("http://{}/echo", context_->runtime.deployment.get("Domain"));
    // The scene holds on to what start returns, so that the request outlasts this statement.
    scene().keep(
        context_->device.http.start({url}, [&](const HttpAnswer& answer) { notes_.push_back(answer.body); }));
    session_.playFrame();
    EXPECT_THAT(notes_, ElementsAre("echo"));
}

/// The software renderer makes and frees a copy of some megabytes at each frame that turns or scales a large
/// picture; the game's heaps keep it for the next frame rather than taking fresh pages from the system again.
TEST_F(Driving, ACopyFreedAtTheEndOfAFrameComesBackWithoutFreshPages) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address checker has a heap of its own, which holds a freed block aside";
#endif
    constexpr std::size_t copyBytes = 4 * 1024 * 1024;
    // Gives the number of page faults served without disk access while a block of the copy's size
    // is taken, written from end to end and freed. Writing matters, since a page is normally not
    // handed out before it is touched.
    const auto pagesFirstTouched = [&] {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        auto* copy = static_cast<char*>(std::malloc(copyBytes));
        std::memset(copy, 1, copyBytes);
        // The copy is used, as the renderer's is, so that it is not left out.
        asm volatile("" : : "r"(copy) : "memory");
        std::free(copy);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        return after.ru_minflt - before.ru_minflt;
    };
    session_.playFrame();
    // The first round may take fresh pages and is not measured. Were the second to do so too, it
    // would show about 1024 faults with pages of 4 KiB, far above the limit of 64.
    pagesFirstTouched();
    EXPECT_LT(pagesFirstTouched(), 64);
}

TEST_F(Driving, SandboxCommandsReachAClientThatIsLoggedIn) {
    // The maker below captures the port by reference and may run as late as the next frame, so it
    // has to stay a local of the whole test.
    const int port = session_.shell().sandbox()->gamePort();
    session_.shell().enterStage(
        [&](const AppContext& context) { return std::make_unique<LoggingInStage>(context, screen_, port); });
    EXPECT_EQ(play("wait 1"), "");
    // The stage has no screens that would move the game on to its home, so the test sets the state
    // itself.
    global().gameStatus = gameStatusEnum::Home;

    EXPECT_THAT(play("sandbox give 1 1"), HasSubstr("cannot give"));
    EXPECT_THAT(play("sandbox send 1 1 0g"), HasSubstr("hexadecimal"));
    // After the drop, ten seconds of waiting must be enough for the client to be logged in again
    // without help.
    EXPECT_EQ(play(fmt::format("sandbox give {} 5\nsandbox drop\nwait 10", objectCateID::FOOD)), "");
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());
    EXPECT_EQ(play("sandbox kick"), "");
    EXPECT_FALSE(gModuleMgr().gametop().CheckLNState());
}

TEST_F(Driving, TheMonkeyRepeatsItself) {
    for (int row = 1; row <= 5; ++row)
        button(scene(), std::to_string(row), {100, 100 * row});
    EXPECT_EQ(play("monkey 7 40\nwait 1"), "");
    // Takes the notes of the first run and leaves the list empty for the second.
    const auto firstRun = std::exchange(notes_, {});
    EXPECT_EQ(play("monkey 7 40\nwait 1"), "");
    // Without a fair number of clicks, two empty runs would also count as equal.
    EXPECT_GT(firstRun.size(), 20);
    EXPECT_EQ(notes_, firstRun);
}

}  // namespace
}  // namespace lantern::driver
