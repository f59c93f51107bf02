#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/general/MapNavigator.h"
#include "app/controllers/general/UIViewController.h"

namespace lantern {

class TopLayer;

struct PushOptions {
    /// Closes every other screen first.
    bool isRoot = false;
    /// For `getLayerIsOpend`.
    std::string key{};
};

/// The stack of full screens, of which the top one shows under the navigation bar.
///
/// The main layer adds one as a child, and from then on it is `gNavigationController()`. With an empty stack
/// it is hidden; otherwise it keeps touches from whatever lies behind it. Any hook may open or close screens.
class UINavigationController : public Node {
public:
    UINavigationController();

    void pushViewController(std::shared_ptr<UIViewController> screen, PushOptions options = {});
    /// Closes the top screen. A screen that means itself calls its own `close`.
    void popViewControllerAnimated();
    void popToRootViewControllerAnimated();
    void closeViewController(UIViewController& screen);

    UIViewController* topViewController() const;
    UIViewController* screenBelow(const UIViewController& screen) const;
    std::size_t depth() const { return viewControllers_.size(); }
    bool holds(std::string_view key) const;
    TopLayer& navigationBar() const { return navigationBar_; }

    /// Forwarded to `mainLayer`, if there is one.
    void gotoWorldMapPos(Vec2 tilePos) const;
    void gotoArmyPos(int queueID) const;

    std::weak_ptr<MapNavigator> mainLayer;

protected:
    void setUp() override;
    void onExit() override;
    void onCleanup() override;

private:
    struct Entry {
        std::shared_ptr<UIViewController> screen;
        std::string key;
    };

    void load(UIViewController& screen);
    void dismiss(const std::shared_ptr<UIViewController>& screen);
    void showTopScreen();
    void refreshView();

    std::vector<Entry> viewControllers_;
    TopLayer& navigationBar_;
};

/// Null outside the main scene.
UINavigationController* gNavigationController();

/// Makes a screen of the caller's own feature and pushes it. Those of other features go by `openScreen`.
template <std::derived_from<UIViewController> Screen, class... Args>
std::shared_ptr<Screen> pushScreen(Args&&... args) {
    auto screen = make<Screen>(std::forward<Args>(args)...);
    if (UINavigationController* navigation = gNavigationController()) navigation->pushViewController(screen);
    return screen;
}

/// Closes every screen.
void popToMain();
/// Whether a screen that was pushed with this key is on the stack.
bool getLayerIsOpend(std::string_view key);

}  // namespace lantern
