/*
 * Ties a screen to the navigation controller that holds it. Closing, finding the parent and
 * testing for the top all go through one pointer, and while it is null they do nothing, give null
 * or give false. The title is kept here and reaches the bar only from the screen on top.
 */
#include "app/controllers/general/UIViewController.h"

#include "app/controllers/general/TopLayer.h"
#include "app/controllers/general/UINavigationController.h"

namespace lantern {

UIViewController::UIViewController(std::string_view layoutFile) {
    if (!layoutFile.empty()) loadLayout(layoutFile);
    addBackEventView(*this, [this] { close(); });
}

void UIViewController::setTitle(std::string title) {
    title_ = std::move(title);
    if (isOnTop()) navigationController_->navigationBar().setTitle(title_);
}

void UIViewController::close() {
    if (navigationController_) navigationController_->closeViewController(*this);
}

UIViewController* UIViewController::parentViewController() const {
    return navigationController_ ? navigationController_->screenBelow(*this) : nullptr;
}

bool UIViewController::isOnTop() const {
    return navigationController_ && navigationController_->topViewController() == this;
}

UIViewController* screenOf(const Node& node) {
    // The search starts at the parent, so a screen passed in is not its own answer.
    for (Node* above = node.parent(); above; above = above->parent())
        if (auto* screen = dynamic_cast<UIViewController*>(above)) return screen;
    return nullptr;
}

}  // namespace lantern
