/*
 * Shows one help request from its own copy of the record, so the progress stays as it was when the
 * row was made. Only the asker's details can arrive later, and a change event for that player runs
 * fill again.
 */
#include "app/views/alliance/AllianceHelpCell.h"

#include <fmt/core.h>

#include "app/controllers/general/WaitingView.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {

AllianceHelpCell::AllianceHelpCell(tutorial::AllianceHelpPB data)
    : LayoutView("lian_meng_hu_zu_lie_biao_huandong.json"), data_(std::move(data)) {
    setName(fmt::format("help_{}", data_.timeid()));
    label("lab_help_type").setText(i18n(fmt::format("alliance_help_type_{}", data_.type())));
    onClick(button("btn_help"), [this] {
        WaitingView::startWaiting(button("btn_help"));
        // The asker's id and the time id together name the request to the manager.
        sharedMgr<AllianceExtMgr>().GetAllianceAcceptHelp(data_.playerid(), data_.timeid());
    });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == data_.playerid()) fill();
    });
    fill();
}

void AllianceHelpCell::fill() {
    // With 3 helps of 10 the label reads 3/10, and the bar is set from the same two numbers.
    label("lab_help_time").setText(fmt::format("{}/{}", data_.helptime(), data_.maxtime()));
    progress("loadingbar").setPercent(AllianceExtLogic::ceilPercent(data_.helptime(), data_.maxtime()));
    const auto* asker = sharedMgr<OtherMgr>().GetPlayerData(data_.playerid());
    // Without the asker's record the name and icon stay as they are until a later fill.
    if (!asker) return;
    label("lab_player").setText(asker->playername());
    image("img_icon").setImage(objectIcon(asker->alliancepost()));
}

}  // namespace lantern
