#include "app/views/world/SupportArmyCell.h"

#include <fmt/core.h>

#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"

namespace lantern {

SupportArmyCell::SupportArmyCell(int index, DeclareBattleRecord::Army data)
    : LayoutView("lian_meng_zhan_zhen_huandong_3.json"), data_(std::move(data)) {
    setName(fmt::format("joined_{}", index));
    label("lab_num").setText(std::to_string(index));
    label("lab_troops").setText(convertNumberWithUnit(static_cast<double>(data_.troopCount)));
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == data_.playerID) fillName();
    });
    fillName();
    showArrival();
    every(1, [this] { showArrival(); });
}

void SupportArmyCell::fillName() {
    const auto* member = sharedMgr<OtherMgr>().GetPlayerData(data_.playerID);
    if (!member) {
        label("lab_player").setText(std::to_string(data_.playerID));
        return;
    }
    label("lab_player")
        .setText(
            i18n("alliance_player_tag", {{"tag", member->alliancetay()}, {"name", member->playername()}}));
    image("img_rank").setImage(objectIcon(member->alliancepost()));
}

void SupportArmyCell::showArrival() {
    const bool arrived = data_.arrive || !data_.timeInfo || data_.timeInfo->remaining() <= 0;
    label("lab_state")
        .setText(arrived ? i18n("alliance_arrive")
                         : getTimeStringBySeconds(static_cast<double>(data_.timeInfo->remaining())));
}

}  // namespace lantern
