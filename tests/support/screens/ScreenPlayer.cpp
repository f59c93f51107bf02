/*
 * Drives the real screens on an offscreen display. openDisplay builds the display, engine and
 * stage, and closeDisplay takes them down. Each question about the screen makes a fresh survey of
 * the visible nodes and looks the target up in it, so nothing found before a frame is reused after
 * it. Input goes through the engine's router and is followed by enough frames to take effect. The
 * stage only records requests for another scene or a restart.
 */
#include "tests/support/screens/ScreenPlayer.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/util/rules/i18n.h"
#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/OffscreenDisplay.h"
#include "engine/Scene.h"
#include "tools/driver/Target.h"
#include "tools/driver/Words.h"
#include "tools/driver/tidiness.h"

namespace lantern {

namespace {

constexpr double frameSeconds = 0.05;
/// A click falls due, and a window that it opens comes to rest.
constexpr double effectSeconds = 0.5;

struct TestStage : Stage {
    using Stage::Stage;
    void enterScene(SceneName scene) override { scenes.push_back(scene); }
    void restartIntoLauncher() override { ++restarts; }

    std::vector<SceneName> scenes;
    int restarts = 0;
};

/// A screen test has texts by their keys, and no kingdom whose players a `%id` could name. It plays in
/// English, so a quoted text stands as it is written.
std::string textOf(std::string_view word) {
    // A quoted word stands for itself and an @ word is looked up by the key after the sign.
    // Anything else throws, so a mistyped target is not mistaken for a missing widget.
    if (word.starts_with('"')) return driver::unquoted(word);
    if (!word.starts_with('@')) throw std::runtime_error(std::string(word) + " names no text");
    return i18n(word.substr(1));
}

std::optional<driver::Sighting> lookFor(const std::string& target, const driver::Survey& survey) {
    return driver::Target(target, textOf).find(survey);
}

driver::Sighting require(const std::string& target, const driver::Survey& survey) {
    const auto found = lookFor(target, survey);
    if (!found) throw std::runtime_error(target + " is not visible");
    return *found;
}

// Goes depth first with a node's own text before its children's, which is how a button yields the
// title inside it.
std::optional<std::string> firstText(const Node& node) {
    if (auto text = node.shownText()) return text;
    for (const NodePtr& child : node.children())
        if (auto text = firstText(*child)) return text;
    return std::nullopt;
}

}  // namespace

struct ScreenPlayer::Setting {
    Setting(Runtime& runtime, Language language) : engine(runtime, display), stage(language) {}

    // Must stay above engine, which is constructed with it: members are built in this order and
    // destroyed in reverse.
    OffscreenDisplay display{designSize};
    Engine engine;
    TestStage stage;
    driver::SolidPictures solids;
};

ScreenPlayer::ScreenPlayer() = default;
ScreenPlayer::~ScreenPlayer() = default;

Presenter& ScreenPlayer::openDisplay(Runtime& runtime, Language language) {
    setting_ = std::make_unique<Setting>(runtime, language);
    setting_->stage.showScene(make<Scene>());
    engine().advance(0);
    return setting_->stage;
}

void ScreenPlayer::closeDisplay() {
    // The scene goes while display, engine and stage all still exist. There is no setting yet when
    // the first startGame ends the previous game.
    if (setting_) engine().closeScene();
    setting_.reset();
}

const std::vector<SceneName>& ScreenPlayer::scenesAskedFor() const {
    return setting_->stage.scenes;
}

int ScreenPlayer::restartsAskedFor() const {
    return setting_->stage.restarts;
}

void ScreenPlayer::play(double seconds) {
    // Rounds to whole frames but plays at least one: 0.5 seconds are 10 frames, 0.12 are 2, and
    // 0.01 is still 1.
    for (long frames = std::max(1L, std::lround(seconds / frameSeconds)); frames > 0; --frames) {
        // Comes first, so that the frame already shows the new time and any messages that have
        // arrived.
        beforeFrame(frameSeconds);
        engine().advance(frameSeconds);
    }
}

void ScreenPlayer::tap(const std::string& target) {
    const driver::Survey survey(setting_->solids);
    // The same survey serves both steps, so the point belongs to the node that was found. A
    // visible target may still have no point that a finger can reach.
    const auto point = survey.reachablePoint(require(target, survey));
    if (!point) throw std::runtime_error(target + " is covered");
    tapAt(*point);
}

void ScreenPlayer::tapAt(Vec2 point) {
    engine().input().touchDown(point);
    engine().input().touchUp(point);
    play(effectSeconds);
}

void ScreenPlayer::pressBack() {
    engine().input().pressKey(Key::Back);
    play(frameSeconds);
}

bool ScreenPlayer::shows(const std::string& target) {
    return lookFor(target, driver::Survey(setting_->solids)).has_value();
}

std::string ScreenPlayer::textOf(const std::string& target) {
    return firstText(*require(target, driver::Survey(setting_->solids)).node).value_or("");
}

std::string ScreenPlayer::pictureOf(const std::string& target) {
    const driver::Survey survey(setting_->solids);
    return driver::pictureSeen(survey, *require(target, survey).node).value_or("");
}

double ScreenPlayer::opacityOf(const std::string& target) {
    // Uses lookFor and not require, because a target that has gone is a valid answer here, namely
    // 0.
    const auto found = lookFor(target, driver::Survey(setting_->solids));
    return found ? found->opacity : 0;
}

std::vector<std::string> ScreenPlayer::untidyLabels() {
    return driver::untidyLabels(driver::Survey(setting_->solids));
}

void ScreenPlayer::shot(const std::string& name) {
    const char* folder = std::getenv("LANTERN_SHOTS");
    // Without the variable nothing is drawn or written, so calls to shot can stay in a test.
    if (!folder) return;
    engine().draw();
    if (!setting_->display.savePng(Path(folder) / (name + ".png")))
        throw std::runtime_error("cannot write " + name);
}

}  // namespace lantern
