#include <SDL.h>

#include <cstdlib>

#include "engine/Keyboard.h"
#include "engine/Window.h"
#include "tests/engine/EngineTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;

/// What the window makes of the desktop's own events, in a window that nobody sees.
class Desktop : public testing::Test, public TextReceiver {
protected:
    Desktop() {
        engine_.replaceScene(make<Scene>());
        engine_.advance(0);
        Node& pad = engine_.runningScene()->add();
        pad.setSize({640, 960});
        pad.setTouchHandler([this](const TouchEvent& event) {
            heard_.push_back(fmt::format("{} {}", phaseName(event.phase), event.position.y));
            return true;
        });
        pad.setKeyHandler([this](Key key) {
            heard_.push_back(key == Key::Back ? "back" : "menu");
            return true;
        });
        pad_ = &pad;
    }
    ~Desktop() override { EXPECT_THAT(log_.takeProblems(), testing::IsEmpty()); }

    /// Window points run down from the top; the screen's run up from the bottom.
    static void mouse(Uint32 type, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = 100;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = 100;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

    static void key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }

    static void composing(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTEDITING;
        SDL_strlcpy(event.edit.text, text, sizeof(event.edit.text));
        SDL_PushEvent(&event);
    }

    std::vector<std::string> pump() {
        window_.pumpEvents(engine_);
        return std::exchange(heard_, {});
    }

    void insertText(std::string_view text) override { heard_.push_back(fmt::format("typed {}", text)); }
    void setComposition(std::string_view text) override {
        heard_.push_back(fmt::format("composing {}", text));
    }
    void pressKey(EditKey /*key*/) override { heard_.push_back("edit key"); }
    void focusLost() override { heard_.push_back("focus lost"); }

    // SDL's own window that nobody sees. A graphics driver would leak as it is unloaded.
    const bool unseen_ =
        setenv("SDL_VIDEODRIVER", "offscreen", 1) == 0 && setenv("SDL_RENDER_DRIVER", "software", 1) == 0 &&
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1) == 0 && setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
    std::vector<std::string> heard_;
    LogCapture log_{LogLevel::Problem};
    TemporaryFolder home_;
    ManualClock clock_;
    Runtime runtime_{clock_, Files(home_.path())};
    Window window_{"test", Size(640, 960)};
    Engine engine_{runtime_, window_};
    Node* pad_ = nullptr;
};

TEST_F(Desktop, TheMouseIsAFingerWhoseMovesComeOnceAFrameAndBeforeTheLift) {
    mouse(SDL_MOUSEBUTTONDOWN, 900);
    for (const int y : {890, 880, 870})
        mouse(SDL_MOUSEMOTION, y);
    mouse(SDL_MOUSEBUTTONUP, 860);
    mouse(SDL_MOUSEMOTION, 800);
    EXPECT_THAT(pump(), ElementsAre("began 60", "moved 90", "moved 100", "ended 100"));
}

/// The desktop tells that the keys went to another window some moments after it happened, which may fall
/// between a click's press and lift. The mouse still belongs to this window, which hears the lift.
TEST_F(Desktop, AClickGoesOnWhileTheKeysGoToAnotherWindow) {
    mouse(SDL_MOUSEBUTTONDOWN, 900);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    mouse(SDL_MOUSEBUTTONUP, 900);
    EXPECT_THAT(pump(), ElementsAre("began 60", "ended 60"));
}

TEST_F(Desktop, PasteTypesAndEscapeEndsTypingBeforeItGoesBack) {
    engine_.keyboard().focus(*pad_, *this);
    ASSERT_EQ(SDL_SetClipboardText("苔藓 Moss"), 0);
    key(SDLK_v, KMOD_LCTRL);
    key(SDLK_v);
    composing("chen");
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    EXPECT_THAT(pump(), ElementsAre("typed 苔藓 Moss", "composing chen"));

    composing("");
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE);
    EXPECT_THAT(pump(), ElementsAre("composing ", "focus lost", "back"));
}

}  // namespace
}  // namespace lantern
