#include "app/views/player/PlayerInfoWindow.h"

#include <fmt/core.h>

#include "app/config/general/PlayerLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace lantern {

PlayerInfoWindow::PlayerInfoWindow(int playerID, std::string name)
    : WindowBase({.title = i18n("player_info_title"), .layout = "player_info_window.json"}),
      playerID_(playerID),
      name_(std::move(name)) {
    onClick(button("btn_mail_other"), [this] { writeTo(); });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.PlayerID == playerID_) showPlayer();
    });
    showPlayer();
}

void PlayerInfoWindow::showPlayer() {
    const OtherMgr::PlayerRecord* player = sharedMgr<OtherMgr>().GetPlayerData(playerID_);
    label("lab_name").setText(player ? player->playername() : name_);
    if (!player) return;
    image("img_head").setImage(lookup<PlayerLT>().GetIcon(player->icon()));
    const bool inAlliance = player->inalliance() && !player->alliancename().empty();
    const std::string alliance = fmt::format("[{}] {}", player->alliancetay(), player->alliancename());
    label("lab_alliance")
        .setText(inAlliance ? i18n("player_info_alliance", {{"name", alliance}})
                            : i18n("player_info_no_alliance"));
    label("lab_power")
        .setText(i18n("player_info_power",
                      {{"power", convertNumberWithUnit(static_cast<double>(player->power()))}}));
}

void PlayerInfoWindow::writeTo() {
    openScreen(MailSendRoute{.receivers = {playerID_}});
    close();
}

}  // namespace lantern
