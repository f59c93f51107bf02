#pragma once

#include <string>
#include <string_view>

#include "app/util/view/input.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

class UINavigationController;

/// A full screen, shown by pushing it on the navigation controller.
///
/// The hooks from `loadView` to `viewDidAppear` run once, in that order, when it is pushed. While another
/// screen covers it, it is off the scene (`onExit`, later `onEnter` again): its actions pause, but its
/// listeners and timers go on. `viewDidDisappear` runs once, when it leaves the stack.
class UIViewController : public LayoutView {
public:
    /// With a layout, or without one.
    explicit UIViewController(std::string_view layoutFile = {});

    const std::string& title() const { return title_; }
    /// What the navigation bar reads while this screen is on top.
    void setTitle(std::string title);

    /// Closes this very screen, wherever it is in the stack. Does nothing once it is closed.
    void close();

    /// For a screen that its owner pushes again and again: a pop then takes it off the scene without cleaning
    /// it up, and ends only what it listens to. Its hooks run again at the next push, and its owner cleans
    /// it up when it is done with it.
    void keepAfterPop() { keptAfterPop_ = true; }

    /// These are null while the screen is not on the stack; the second also for the lowest screen.
    UINavigationController* navigationController() const { return navigationController_; }
    UIViewController* parentViewController() const;
    bool isOnTop() const;

protected:
    virtual void loadView() {}
    virtual void bindWidget() {}
    virtual void translateWidget() {}
    virtual void viewDidLoad() {}
    virtual void viewDidAppear() {}
    virtual void viewDidDisappear() {}

private:
    friend class UINavigationController;

    std::string title_;
    UINavigationController* navigationController_ = nullptr;
    bool keptAfterPop_ = false;
};

/// The screen that a row or widget lies on, or null when it lies on none.
UIViewController* screenOf(const Node& node);

}  // namespace lantern
