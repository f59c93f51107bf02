/*
 * Shows the head of a rally and keeps it in step with events. The constructor fills the names, the
 * troops and the departure from the record it is given. Later a changed player record redraws the
 * names, and a new rally record replaces data_ before the troops and the countdown are drawn
 * again. The space for the departure holds either a running bar or a line of text, and departure_
 * is set only while the bar is there.
 */
#include "app/views/alliance/AllianceBattleTopLayer.h"

#include <fmt/core.h>

#include "app/constant/WholeDefine.h"
#include "app/controllers/Stage.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/LoadingBar/TimeLoadingBarWithTip.h"
#include "app/views/alliance/allianceLook.h"
#include "app/views/main/MainLayer.h"

namespace lantern {
namespace {

constexpr Size barSize{300, 33};

}  // namespace

AllianceBattleTopLayer::AllianceBattleTopLayer(DeclareBattleRecord data)
    : LayoutView("lian_meng_zhan_zhen_biaoti.json"), data_(std::move(data)) {
    setName("AllianceBattleTopLayer");
    onClick(button("btn_goto"), [this] { goToTarget(); });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type != OperateType::CHANGE) return;
        if (event.PlayerID == data_.atkData.playerid() || event.PlayerID == data_.defData.playerid())
            fillNames();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_declaredata_change& event) {
        // The event is sent for every rally, so those with another declareID are passed over.
        if (event.data.declareID != data_.declareID) return;
        data_ = event.data;
        fillTroops();
        showDeparture();
    });
    fillNames();
    fillTroops();
    showDeparture();
}

void AllianceBattleTopLayer::fillNames() {
    label("lab_player").setText(allianceLook::playerWithTag(data_.atkData.playerid()));
    // A monster has no player record, so its name comes from the block's own ID.
    const bool monster = static_cast<MapBlockCate>(data_.defData.blockcate()) == MapBlockCate::Block_Monster;
    label("lab_target_player")
        .setText(monster ? objectName(data_.defData.blockid())
                         : allianceLook::playerWithTag(data_.defData.playerid()));
}

void AllianceBattleTopLayer::fillTroops() {
    label("lab_troop_count")
        .setText(fmt::format("{}/{}", convertNumberWithUnit(static_cast<double>(data_.curTroopCount)),
                             convertNumberWithUnit(static_cast<double>(data_.maxCapacity))));
}

void AllianceBattleTopLayer::showDeparture() {
    // The old bar goes first, since it counts down the time record of the earlier data; without
    // this a second bar would lie on top of it.
    removeDeparture();
    Label& marching = label("lab_battle");
    // A rally in battle, one without a time record and one whose time is up all read as marching,
    // and no bar is made.
    if (data_.inBattle || !data_.timeInfo || data_.timeInfo->remaining() <= 0) {
        marching.setText(i18n("marching"));
        return;
    }
    marching.setText("");
    Node& holder = widget("panel_time");
    auto& bar = holder.add<TimeLoadingBarWithTip>(TimeLoadingBarWithTip::Options{
        .timeInfo = data_.timeInfo, .size = barSize, .tip = i18n("march_time")});
    bar.setName("bar_departure");
    // The bar is centred: in a holder 400 wide it starts at (400 - 300) / 2 = 50.
    bar.setPosition({(holder.size().width - barSize.width) / 2, 0});
    bar.addLBFinishEventListener([this, &marching] {
        removeDeparture();
        marching.setText(i18n("marching"));
    });
    departure_ = &bar;
}

void AllianceBattleTopLayer::removeDeparture() {
    // Clearing the pointer makes a second call harmless, which matters because showOver, the bar's
    // end and each new record all come through here.
    if (departure_) departure_->removeSelf();
    departure_ = nullptr;
}

void AllianceBattleTopLayer::showOver() {
    removeDeparture();
    label("lab_battle").setText(i18n("alliance_rally_over"));
}

/// The map opens under the screens, which close.
void AllianceBattleTopLayer::goToTarget() {
    // Without a main layer there is no map to go to, so the screens stay open. The lock also keeps
    // the layer alive while the screens above it close.
    const auto main = stage().mainLayer.lock();
    if (!main) return;
    popToMain();
    main->gotoWorldMapPos(std::optional<WorldPoint>(worldPoint(data_.defData.point())));
}

}  // namespace lantern
