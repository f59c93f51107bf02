/*
 * Shows a member's city, with the name and power taken from the member's record, which may come
 * after the cell is made. fill runs at construction and again on each change of that record.
 * reinforce looks the city up, shows its room in AllianceReinfoceWin, and goes on to
 * SupportController when the player confirms.
 */
#include "app/views/alliance/AllianceSupportCell.h"

#include <fmt/core.h>

#include "app/controllers/world/SupportController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/alliance/AllianceReinfoceWin.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"

namespace lantern {

AllianceSupportCell::AllianceSupportCell(tutorial::MemberCityPB data)
    : LayoutView("lian_meng_zeng_yuan_huadong.json"), data_(std::move(data)) {
    setName(fmt::format("member_{}", data_.playerid()));
    button("btn_manage").setVisible(data_.playerid() != sharedMgr<PlayerMgr>().GetPlayerid());
    onClick(button("btn_manage"), [this] { reinforce(); });
    // Registered before the first fill, so a record that is still on its way fills the labels when
    // it comes.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == data_.playerid()) fill();
    });
    fill();
}

void AllianceSupportCell::fill() {
    const auto* member = sharedMgr<OtherMgr>().GetPlayerData(data_.playerid());
    if (!member) return;
    label("lab_name").setText(member->playername());
    label("lab_power").setText(numberText(static_cast<double>(member->power())));
}

/// The city's record is read at the tap, so the room is the latest known.
void AllianceSupportCell::reinforce() {
    const auto* city = sharedMgr<OtherMgr>().GetCityData(data_.playerid(), idPair(data_.city()));
    // A city whose record is not held and one with no room left get the same notice.
    if (!city || city->embassycapacity() <= 0) {
        openWindow<SimpleTipWindow>(SimpleTipWindow::Options{
            .title = i18n("notice"), .content = i18n("tip_embassy_capacity_not_enough")});
        return;
    }
    // The callback runs later, when the pointer from the manager may no longer be valid, so it
    // captures a copy of the city.
    const tutorial::NotityCityPB target = *city;
    addWidgetToCurWindow(make<AllianceReinfoceWin>(AllianceReinfoceWin::Params{
                             .capacity = city->embassycapacity(),
                             .marchSize = city->embassymarchsize(),
                             .callback = [target] { SupportController::Show({.targetCity = target}); }}),
                         DrawOrder::window);
}

}  // namespace lantern
