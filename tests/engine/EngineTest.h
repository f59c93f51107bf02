#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/OffscreenDisplay.h"
#include "engine/Scene.h"

namespace lantern {

/// An engine with a running scene and an empty content folder. A problem that a test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double frame = 0.1;

    EngineTest() {
        write("pictures.json", R"({"sheets": {}, "pictures": {}})");
        engine_.replaceScene(make<Scene>());
        engine_.advance(0);
    }

    ~EngineTest() override { EXPECT_THAT(log_.takeProblems(), testing::IsEmpty()); }

    Scene& scene() { return *engine_.runningScene(); }

    void play(double seconds) {
        for (long i = std::lround(seconds / frame); i > 0; --i)
            engine_.advance(frame);
    }

    void write(const Path& name, std::string_view bytes) {
        ASSERT_TRUE(writeFile(content_.path() / name, bytes));
    }

    /// The colour last drawn at a point of the screen.
    Color colorAt(int x, int y) { return display_.pixel(x, int(designSize.height) - 1 - y); }

    /// A callback that notes `what` in `heard_`.
    std::function<void()> note(std::string what) {
        return [this, what] { heard_.push_back(what); };
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard_, {}); }

    std::vector<std::string> heard_;
    LogCapture log_{LogLevel::Problem};
    TemporaryFolder content_;
    ManualClock clock_;
    Runtime runtime_{clock_, Files(content_.path() / "home", content_.path())};
    OffscreenDisplay display_{designSize};
    Engine engine_{runtime_, display_};
};

inline const char* phaseName(TouchPhase phase) {
    constexpr std::array names{"began", "moved", "ended", "cancelled", "added", "removed"};
    return names.at(std::size_t(phase));
}

inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << ',' << point.y;
}

}  // namespace lantern
