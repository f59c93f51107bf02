#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"

namespace lantern {

class UIPushButton;
class WindowBase;

/// The two answers of a window: to confirm at the left, to cancel at the right. Each runs its listener and
/// then closes the window.
class TwoButtons {
public:
    /// Each replaces that side's listener.
    void addLeftButtonListener(std::function<void()> listener) { left_ = std::move(listener); }
    void addRightButtonListener(std::function<void()> listener) { right_ = std::move(listener); }
    void setLeftButtonTitleText(std::string text);
    void setRightButtonTitleText(std::string text);

protected:
    /// Makes the row for the window to place.
    NodePtr makeButtons(WindowBase& window);

private:
    UIPushButton* leftButton_ = nullptr;
    UIPushButton* rightButton_ = nullptr;
    std::function<void()> left_;
    std::function<void()> right_;
};

}  // namespace lantern
