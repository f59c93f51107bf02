#pragma once

#include <string>

#include "framework/ui/LayoutView.h"

namespace lantern {

class NumJump;
class UINavigationController;

/// The navigation bar above every full screen: the way back, the screen's title and the player's gold.
class TopLayer : public LayoutView {
public:
    explicit TopLayer(UINavigationController& navigationController);

    void setTitle(std::string title);
    void backButtonCallback();

private:
    void addGoldCounter();
    void refreshGold();
    void showGoldAction();

    UINavigationController& navigationController_;
    NumJump* goldValueJump_ = nullptr;
};

}  // namespace lantern
