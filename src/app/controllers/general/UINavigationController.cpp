/*
 * Keeps the stack of full screens, with the top one attached as a child and the covered ones held
 * only by their stack entries. Opening and closing change the stack before the screen's hooks run,
 * so a hook that opens or closes screens itself works on the current stack. Afterwards refreshView
 * shows or hides the whole controller to match. The free functions at the end find the controller
 * through the stage.
 */
#include "app/controllers/general/UINavigationController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/controllers/Stage.h"
#include "app/controllers/general/NavigationEvents.h"
#include "app/controllers/general/TopLayer.h"
#include "app/models/ModuleMgr.h"
#include "base/Runtime.h"
#include "engine/Engine.h"

namespace lantern {

namespace {

constexpr int screenOrder = 2;
constexpr int barOrder = 99;

void announceReturnToMain() {
    gViewEvent().dispatch(ViewEventEnum::event_navigation_controller_pop_to_root{});
}

}  // namespace

UINavigationController::UINavigationController() : navigationBar_(addChild(make<TopLayer>(*this), barOrder)) {
    Node::setSize(screenSize());
    setTouchEnabled(true);
    setVisible(false);
}

void UINavigationController::setUp() {
    stage().navigationController = weak(*this);
}

void UINavigationController::pushViewController(std::shared_ptr<UIViewController> screen,
                                                PushOptions options) {
    if (!screen) throw std::invalid_argument("viewController must not be nil");
    if (screen->navigationController_) throw std::logic_error("that screen is on the stack already");
    // If screens are open, this also hides the controller and announces the return to main before
    // the new screen goes on.
    if (options.isRoot) popToRootViewControllerAnimated();

    // Read after the root pop, since a closing screen's hook may have pushed another.
    UIViewController* covered = topViewController();
    screen->navigationController_ = this;
    viewControllers_.push_back({screen, std::move(options.key)});
    if (covered) covered->detach();

    // A screen that fails to load must still show, or the player would have no way back.
    runtime().guard([&] { load(*screen); });
    // Shows whatever is on top by now, which need not be the pushed screen if a hook opened or
    // closed one.
    showTopScreen();
    refreshView();
}

void UINavigationController::load(UIViewController& screen) {
    using Screen = UIViewController;
    navigationBar_.setTitle(screen.title());
    // The hooks run in this order, and any of them may close the screen. dismiss then clears
    // navigationController_, so after a close in viewDidLoad, viewDidAppear is not called.
    for (const auto hook : {&Screen::loadView, &Screen::bindWidget, &Screen::translateWidget,
                            &Screen::viewDidLoad, &Screen::viewDidAppear}) {
        if (screen.navigationController_) (screen.*hook)();
    }
}

void UINavigationController::popViewControllerAnimated() {
    if (UIViewController* top = topViewController()) closeViewController(*top);
}

void UINavigationController::closeViewController(UIViewController& screen) {
    // Keeps the screen alive after its entry is erased, until dismiss is done with it.
    const auto closing = shared(screen);
    // A screen that is not on the stack, such as one closed a second time, changes nothing.
    if (std::erase_if(viewControllers_, [&](const Entry& entry) { return entry.screen == closing; }) == 0)
        return;
    showTopScreen();
    dismiss(closing);
    refreshView();
}

void UINavigationController::popToRootViewControllerAnimated() {
    // The stack is emptied before any hook runs, so a screen pushed by viewDidDisappear lands on
    // the new stack and is not closed with the old ones.
    const std::vector<Entry> closing = std::exchange(viewControllers_, {});
    if (!closing.empty()) closing.back().screen->detach();
    for (const Entry& entry : closing)
        dismiss(entry.screen);
    refreshView();
}

void UINavigationController::dismiss(const std::shared_ptr<UIViewController>& screen) {
    // Cleared before the hook, which marks the screen as off the stack and lets a later push
    // accept it.
    screen->navigationController_ = nullptr;
    runtime().guard([&] { screen->viewDidDisappear(); });
    if (screen->keptAfterPop_) {
        // A kept screen is only detached and loses its subscriptions; it is not removed as the
        // others are.
        if (screen->parent()) screen->detach();
        return screen->endSubscriptions();
    }
    if (screen->parent()) return screen->removeSelf();

    // A covered screen may be closing from one of its own listeners, so it too lives until the frame ends.
    make()->addChild(screen).removeSelf();
}

void UINavigationController::showTopScreen() {
    UIViewController* top = topViewController();
    if (!top) return;
    navigationBar_.setTitle(top->title());
    // When a covered screen closes, the top one is still a child and must not be added twice.
    if (!top->parent()) addChild(shared(*top), screenOrder);
}

// The return is announced only on the step from visible to empty: closing one of two screens says
// nothing, closing the last one does.
void UINavigationController::refreshView() {
    const bool wasOpen = isVisible();
    setVisible(!viewControllers_.empty());
    if (wasOpen && viewControllers_.empty()) announceReturnToMain();
}

UIViewController* UINavigationController::topViewController() const {
    return viewControllers_.empty() ? nullptr : viewControllers_.back().screen.get();
}

// With A, B and C on the stack, C gives B. The bottom screen A gives null, as does a screen that
// is not on the stack.
UIViewController* UINavigationController::screenBelow(const UIViewController& screen) const {
    const auto found =
        std::ranges::find(viewControllers_, &screen, [](const Entry& entry) { return entry.screen.get(); });
    return found == viewControllers_.begin() || found == viewControllers_.end()
               ? nullptr
               : std::prev(found)->screen.get();
}

// An empty key never matches, since screens pushed without a key carry an empty one.
bool UINavigationController::holds(std::string_view key) const {
    return !key.empty() && std::ranges::find(viewControllers_, key, &Entry::key) != viewControllers_.end();
}

void UINavigationController::gotoWorldMapPos(Vec2 tilePos) const {
    if (const auto main = mainLayer.lock()) main->gotoWorldMapPos(tilePos);
}

void UINavigationController::gotoArmyPos(int queueID) const {
    if (const auto main = mainLayer.lock()) main->gotoArmyPos(queueID);
}

void UINavigationController::onExit() {
    if (!viewControllers_.empty()) announceReturnToMain();
}

void UINavigationController::onCleanup() {
    // The stage's pointer is cleared only if it still names this controller, so one that has since
    // taken its place stays registered.
    if (gNavigationController() == this) stage().navigationController.reset();
    for (const Entry& entry : std::exchange(viewControllers_, {})) {
        entry.screen->navigationController_ = nullptr;
        // The top screen is a child, and is cleaned up as one.
        if (!entry.screen->parent()) entry.screen->cleanup();
    }
}

// The raw pointer does not keep the controller alive, so it should be fetched for each use and not
// stored.
UINavigationController* gNavigationController() {
    return stage().navigationController.lock().get();
}

void popToMain() {
    if (UINavigationController* navigation = gNavigationController())
        navigation->popToRootViewControllerAnimated();
}

bool getLayerIsOpend(std::string_view key) {
    const UINavigationController* navigation = gNavigationController();
    return navigation && navigation->holds(key);
}

}  // namespace lantern
