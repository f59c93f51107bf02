/*
 * Shows one joined march from the data it was built with. The name is filled at once and again
 * when the member's record changes, while the arrival is set up once and then moves on by the
 * bar's own finish event.
 */
#include "app/views/world/SupportArmyCell.h"

#include <fmt/core.h>

#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/LoadingBar/TimeLoadingBarBase.h"

namespace lantern {
namespace {

constexpr Size barSize{100, 33};

}  // namespace

SupportArmyCell::SupportArmyCell(int index, DeclareBattleRecord::Army data)
    : LayoutView("lian_meng_zhan_zhen_huandong_3.json"), data_(std::move(data)) {
    setName(fmt::format("joined_{}", index));
    label("lab_num").setText(std::to_string(index));
    label("lab_troops").setText(convertkDecimalStyle(data_.troopCount));
    // Other players' events and other kinds of change are passed over.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == data_.playerID) fillName();
    });
    fillName();
    showArrival();
}

void SupportArmyCell::fillName() {
    const auto* member = sharedMgr<OtherMgr>().GetPlayerData(data_.playerID);
    if (!member) {
        // The id stands in for the name until a record comes, and the rank picture is left
        // untouched.
        label("lab_player").setText(std::to_string(data_.playerID));
        return;
    }
    label("lab_player")
        .setText(
            i18n("alliance_player_tag", {{"tag", member->alliancetay()}, {"name", member->playername()}}));
    image("img_rank").setImage(objectIcon(member->alliancepost()));
}

/// A march still on its way shows its progress; at its end the bar gives way to the word that it arrived.
void SupportArmyCell::showArrival() {
    Label& state = label("lab_state");
    // A march without a time counts as arrived, as does one whose time has run out.
    if (data_.arrive || !data_.timeInfo || data_.timeInfo->remaining() <= 0) {
        state.setText(i18n("alliance_arrive"));
        return;
    }
    state.setText("");
    // The bar joins the label's parent so that the label's bounding box can be used for its
    // position directly.
    auto& bar = state.parent()->add<TimeLoadingBarBase>(
        TimeLoadingBarBase::Options{.timeInfo = data_.timeInfo, .size = barSize});
    bar.setName("bar_arrival");
    // Lines up the two centres: for a label centred at (200, 50), the bar of 100 by 33 goes to
    // (150, 33.5).
    bar.setPosition(state.boundingBox().center() - barSize.center());
    bar.addLBFinishEventListener([this, &bar] {
        bar.removeSelf();
        label("lab_state").setText(i18n("alliance_arrive"));
    });
}

}  // namespace lantern
