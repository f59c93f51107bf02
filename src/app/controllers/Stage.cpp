/*
 * Puts the state's requests on screen: tips go onto the front scene as nodes, while waiting and
 * loading are handed to their own layers. Tips are tracked twice, in tips_ for their draw order
 * and in unseenTips_ for those that must follow a change of scene during their first moments.
 * showScene notes the new scene before the engine swaps it in, so a tip raised later in the same
 * frame already lands on it. Both lists hold weak pointers, so neither keeps a closed tip alive.
 */
#include "app/controllers/Stage.h"

#include <stdexcept>

#include "app/controllers/general/CloudLayer.h"
#include "app/controllers/general/LoadingIndicatorLayer.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"
#include "engine/Scene.h"
#include "framework/layoutloader/LayoutLoader.h"

namespace lantern {

namespace {

/// A tip that has been up for less has not been seen.
constexpr double glanceSeconds = 0.3;

}  // namespace

Stage::Stage(Language language) {
    engine().pictures().setLanguage(std::string(languageInfo(language).code));
    layoutloader().setTranslator([](std::string_view key) { return i18n(key); });
    layoutloader().setReadsFromRight(readsRightToLeft(language));
    addAllRoutes(registry_);
}

void Stage::showScene(std::shared_ptr<Scene> scene) {
    // A tip that was closed meanwhile has expired or lost its parent, and is left behind rather
    // than brought back.
    for (const auto& entry : unseenTips_)
        if (const NodePtr tip = entry.lock(); tip && tip->parent()) scene->addChild(tip);
    // Has to come before the move below, which empties the pointer.
    comingScene_ = scene;
    engine().replaceScene(std::move(scene));
}

// Only the step from 0 to 1 emits here, and only the step from 1 to 0 in dialogueClosed. With two
// dialogues up, the first close is silent and the second emits. Each call needs one matching
// close, or the count drifts.
void Stage::dialogueShown() {
    if (dialogues_++ == 0) speechStarted.emit();
}

void Stage::dialogueClosed() {
    if (--dialogues_ == 0) speechEnded.emit();
}

// The weak pointer goes on naming the scene after it was entered; once that scene is gone, the
// engine's running one is taken. Throws when there is neither.
Scene& Stage::frontScene() const {
    const auto coming = comingScene_.lock();
    Scene* scene = coming ? coming.get() : engine().runningScene();
    if (!scene) throw std::logic_error("there is no scene");
    return *scene;
}

void Stage::restackTips() {
    // Must run first, because the loop below uses lock() without a null check.
    std::erase_if(tips_, [](const auto& tip) { return tip.expired(); });
    const int order = LoadingIndicatorLayer::isUp() ? DrawOrder::aboveLoading : DrawOrder::tip;
    for (const auto& tip : tips_)
        tip.lock()->setZOrder(order);
}

void Stage::showTip(const NodePtr& tip) {
    frontScene().addChild(tip);
    tips_.push_back(tip);
    unseenTips_.push_back(tip);
    restackTips();

    // A node's actions run only once its scene is shown, and a scene may still be asked for in this frame.
    tip->performWithDelay(glanceSeconds, [this, seen = tip.get()] {
        // The raw pointer is only compared, never followed. Capturing a shared one would let the
        // tip own itself through its own action.
        std::erase_if(unseenTips_,
                      [seen](const auto& entry) { return entry.expired() || entry.lock().get() == seen; });
        restackTips();
    });
}

void Stage::startWaiting() {
    WaitingView::startWaiting();
}

void Stage::stopWaiting() {
    WaitingView::stopWaiting();
}

void Stage::startLoading(const std::string& text) {
    LoadingIndicatorLayer::start({.text = text, .withbackground = false});
    LoadingIndicatorLayer::setOutLine();
    LoadingIndicatorLayer::stopTheAnimation();
}

void Stage::stopLoading() {
    LoadingIndicatorLayer::stop();
    CloudLayer::hide();
}

void Stage::popupTip(const Tip& tip) {
    const auto window = make<SimpleTipWindow>(SimpleTipWindow::Options{.title = tip.title,
                                                                       .content = tip.content.value_or(""),
                                                                       .btnTitle = tip.btnTitle,
                                                                       .callback = tip.callback,
                                                                       .errcode = tip.errcode});
    if (tip.hideCloseBtn) window->HideCloseBtn();
    // A time of 0 or less leaves the window's own setting alone.
    if (tip.time > 0) window->Settime(tip.time);
    showTip(window);
}

void Stage::sureTip(const Question& question) {
    showTip(make<SimpleWindow>(SimpleWindow::Options{.title = question.title,
                                                     .content = question.content.value_or(""),
                                                     .lBtnCallback = question.lBtnCallback,
                                                     .rBtnCallback = question.rBtnCallback}));
}

void Stage::openRecharge() {
    openScreenOnce(FirstPayRoute{});
}

void Stage::ReleaseGlobalData() {
    LoadingIndicatorLayer::stop();
    popInfoDropped.emit();

    auto& loader = sharedMgr<ResLoadMgr>();
    loader.Refresh();
    loader.unloadTexture({TextureGroup::map, TextureGroup::main});
    layoutloader().PurgeFileNodePool();
}

// Throws std::bad_cast when the presenter in place is not a Stage.
Stage& stage() {
    return dynamic_cast<Stage&>(presenter());
}

}  // namespace lantern
