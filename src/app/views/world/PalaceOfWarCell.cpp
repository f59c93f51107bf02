/*
 * Shows one battle record as a row whose buttons and troop figures depend on type_. The
 * constructor wires the buttons and listeners, then calls fillLabels() and showCountdown() once
 * each. Events from OtherMgr run only fillLabels(), which looks the players and the city up again,
 * so a refill never adds a second countdown bar. The battle record itself is held by value in
 * data_ and is not replaced.
 */
#include "app/views/world/PalaceOfWarCell.h"

#include <fmt/core.h>

#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/world/SupportController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/LoadingBar/TimeLoadingBarWithTip.h"
#include "app/views/alliance/allianceLook.h"
#include "app/views/world/mapRelation.h"

namespace lantern {
namespace {

constexpr int rallies = 1;
constexpr Size barSize{300, 33};

}  // namespace

PalaceOfWarCell::PalaceOfWarCell(int type, DeclareBattleRecord data)
    : LayoutView("zhan_zhen_dian_tan_huadong.json"), type_(type), data_(std::move(data)) {
    setName(fmt::format("rally_{}", data_.declareID));
    button("btn_detail").setVisible(type_ == rallies);
    button("btn_reinforce").setVisible(type_ != rallies);
    onClick(button("btn_detail"), [this] { openScreen(AllianceBattleInfoRoute{type_, data_}); });
    onClick(button("btn_reinforce"), [this] {
        // The city is looked up at the press, since its record may come after the row was built;
        // while there is none, the press does nothing.
        const auto* city =
            sharedMgr<OtherMgr>().GetCityData(data_.defData.playerid(), idPair(data_.defData.city()));
        if (city) SupportController::Show({.targetCity = *city});
    });
    // Either side's record can change a name in the row, so both ids are checked and events about
    // other players are passed over.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.PlayerID == data_.atkData.playerid() || event.PlayerID == data_.defData.playerid())
            fillLabels();
    });
    // A defender with no city, such as a monster, has no object id above 0 and so no city record
    // to wait for.
    if (const IdPair city = idPair(data_.defData.city()); city.ObjectID > 0)
        keep(sharedMgr<OtherMgr>().addObjectIDEventListener(city.ObjectID, city.PrivateID,
                                                            [this](const OtherCityEvent&) { fillLabels(); }));
    fillLabels();
    showCountdown();
}

void PalaceOfWarCell::fillLabels() {
    label("lab_atk").setText(allianceLook::playerWithTag(data_.atkData.playerid()));
    // A monster is named by its block id, because there is no player behind it to look up.
    const bool monster = static_cast<MapBlockCate>(data_.defData.blockcate()) == MapBlockCate::Block_Monster;
    label("lab_def").setText(monster ? objectName(data_.defData.blockid())
                                     : allianceLook::playerWithTag(data_.defData.playerid()));
    const auto* city =
        sharedMgr<OtherMgr>().GetCityData(data_.defData.playerid(), idPair(data_.defData.city()));
    label("lab_def_city").setText(city ? city->cityname() : "");
    if (type_ == rallies) {
        label("lab_troops")
            .setText(fmt::format("{}/{}", convertNumberWithUnit(static_cast<double>(data_.curTroopCount)),
                                 convertNumberWithUnit(static_cast<double>(data_.maxCapacity))));
    } else if (city) {
        // embassycapacity() counts the room still left, so the troops inside are the difference: a
        // size of 1000 with 400 left gives 600, shown against 1000. While no city record is held
        // the label is left alone.
        const Amount inside = city->embassymarchsize() - city->embassycapacity();
        label("lab_troops")
            .setText(fmt::format("{}/{}", convertNumberWithUnit(static_cast<double>(inside)),
                                 convertNumberWithUnit(static_cast<double>(city->embassymarchsize()))));
    }
    // A missing city record counts as no room, so the button stays off until the record comes. The
    // player's own city cannot be reinforced from here either.
    const bool room = city && city->embassycapacity() > 0;
    button("btn_reinforce").setButtonEnabled(room && !isOwn(data_.defData.playerid()));
}

/// Once the rally's time is up the bar gives way to the word that it marches.
void PalaceOfWarCell::showCountdown() {
    // A battle under way, one without a time and one whose time has run out all get the word at
    // once, and no bar is made.
    if (data_.inBattle || !data_.timeInfo || data_.timeInfo->remaining() <= 0) {
        label("lab_state").setVisible(true);
        return;
    }
    Node& holder = widget("panel_time");
    auto& bar = holder.add<TimeLoadingBarWithTip>(TimeLoadingBarWithTip::Options{
        .timeInfo = data_.timeInfo, .size = barSize, .tip = i18n("march_time")});
    bar.setName("bar_rally");
    // Centres the bar across its holder: in a holder 400 wide, a bar of 300 starts at 50.
    bar.setPosition({(holder.size().width - barSize.width) / 2, 0});
    bar.addLBFinishEventListener([this, &bar] {
        bar.removeSelf();
        label("lab_state").setVisible(true);
    });
}

}  // namespace lantern
