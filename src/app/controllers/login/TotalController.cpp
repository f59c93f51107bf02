/*
 * Logs in with a typed account name and server settings, and reports when the game has started.
 * The name lives in gameState_, which is loaded in setUp, edited by the field and saved on login.
 */
#include "app/controllers/login/TotalController.h"

#include "app/models/Presenter.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/gameState.h"
#include "app/util/view/input.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/TextNode.h"
#include "framework/ui/UIInput.h"

namespace lantern {

void TotalController::setUp() {
    gameState_ = getGameState();
    // The developer account fills in just when no name was saved. This also guarantees the entry
    // that startLogin reads with at().
    gameState_.try_emplace("username", runtime().deployment.get("developer_account"));

    field("edit_username").setText(gameState_["username"]);
    field("edit_username").onChanged([this](const std::string& name) {
        // An emptied field is ignored, so the last name that was not empty stays in use.
        if (!name.empty()) gameState_["username"] = name;
    });
    onClick(button("btn_start_login"), [this] { startLogin(); });

    listen(sharedMgr<CityMgr>(), [](const BuildingEvent& event) {
        logInfo("TotalController: building {}-{} has changed", event.ObjectID, event.PrivateID);
    });
    listen(gModuleMgr().gametop(), [this](const GameTop::GAMESTART& start) {
        presenter().stopLoading();
        if (auto* state = find<TextNode>("lab_state"))
            state->setText(fmt::format("Game Ready! PID: {}", start.playerid));
    });
}

// Server and account must be set before StartGame. A port that cannot be read as a number becomes
// 0.
void TotalController::startLogin() const {
    saveGameState(gameState_);

    const Deployment& settings = runtime().deployment;
    GameTop& gametop = gModuleMgr().gametop();
    gametop.SetServerPort(settings.get("developer_server"),
                          static_cast<int>(parseInteger(settings.get("developer_port")).value_or(0)));
    gametop.SetUserAccount(gameState_.at("username"), settings.get("developer_proof"));
    gametop.StartGame();
}

}  // namespace lantern
