/*
 * Keeps a single loading screen on the scene and steers it through static calls. start reuses the
 * screen it finds or makes one, then applies the given parameters; the other calls reach it
 * through current. Both start and stop have the stage restack its tips once the screen has
 * changed.
 */
#include "app/controllers/general/LoadingIndicatorLayer.h"

#include <algorithm>

#include "app/config/general/TipLT.h"
#include "app/controllers/Stage.h"
#include "app/models/ModuleMgr.h"
#include "app/util/view/scene.h"
#include "base/Runtime.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"

namespace lantern {

namespace {

constexpr int runnerFrames = 12;
constexpr double outlineWidth = 2;
constexpr double outlinedTitleSize = 30;

// With no running scene the answer is null, and the search is not tried.
LoadingIndicatorLayer* current() {
    return engine().runningScene() ? findOnScene<LoadingIndicatorLayer>() : nullptr;
}

}  // namespace

LoadingIndicatorLayer::LoadingIndicatorLayer() : background_(add<Sprite>()) {
    setName("LoadingIndicatorLayer");
    loadLayout("deng_dai_jie_mian.json");
    label("lab_tips").setText(lookup<TipLT>().drawTip(runtime().random));
    image("img_animation").runAction(forever(animate({numberedFrames("benpao", runnerFrames)})));
    setKeyHandler([](Key) { return true; });

    background_.setImage("login_bk.png");
    background_.setPosition(screenSize().center());
    // The larger ratio makes the picture cover the whole screen: a 400 by 200 picture on an 800 by
    // 600 screen gets max(2, 3) = 3 and overlaps at the sides. A picture without a size is left
    // unscaled, as the division needs both sides above zero.
    if (const Size picture = background_.size(); !picture.empty())
        background_.setScale(
            std::max(screenSize().width / picture.width, screenSize().height / picture.height));
}

void LoadingIndicatorLayer::start(const LoadingParams& params) {
    auto* screen = findOnScene<LoadingIndicatorLayer>();
    if (!screen) screen = &addWidgetToCurWindow(make<LoadingIndicatorLayer>(), DrawOrder::loading);
    screen->apply(params);
    stage().restackTips();
}

void LoadingIndicatorLayer::apply(const LoadingParams& params) {
    if (params.text) label("lab_title").setText(*params.text);
    if (params.withbackground) background_.setVisible(*params.withbackground);
    if (params.showtips) label("lab_tips").setVisible(*params.showtips);
}

bool LoadingIndicatorLayer::isUp() {
    return current() != nullptr;
}

void LoadingIndicatorLayer::stop() {
    if (auto* screen = current()) screen->removeSelf();
    stage().restackTips();
}

void LoadingIndicatorLayer::stopTheAnimation() {
    auto* screen = current();
    if (!screen) return;
    screen->widget("Image_41").setVisible(false);
    // The running animation repeats forever, so it has to be stopped explicitly.
    screen->widget("img_animation").stopAllActions();
}

void LoadingIndicatorLayer::setOutLine() {
    auto* screen = current();
    if (!screen) return;
    screen->label("lab_title").setFontSize(outlinedTitleSize);
    for (const auto* name : {"lab_title", "lab_tips"}) {
        screen->label(name).setColor(colors::white);
        screen->label(name).setOutline(colors::black, outlineWidth);
    }
}

}  // namespace lantern
