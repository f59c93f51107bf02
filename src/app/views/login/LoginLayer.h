#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

class EnterGameView;

/// Leads from the start to the main scene: has the account log in, drops the enter-game panel once the
/// servers are known, and loads the city when the game's data is ready. It has no button of its own.
class LoginLayer : public LayoutView {
public:
    LoginLayer() : LayoutView("LoginLayer.json") {}

private:
    void setUp() override;
    void startLogin();
    void showEnterGameView();
    void loginCallBack();
    static void enterMainScene();

    EnterGameView* panel_ = nullptr;
};

}  // namespace lantern
