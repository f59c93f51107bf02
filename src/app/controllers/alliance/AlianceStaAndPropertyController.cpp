/*
 * Shows an alliance's statistics as two forms, one for its battles and one for its ranks. The
 * constructor settles the alliance and sends the request; viewDidLoad draws what is held and then
 * listens. Each draw reads the manager's data afresh by aid_ and rebuilds both forms, so no state
 * besides the id is kept between draws.
 */
#include "app/controllers/alliance/AlianceStaAndPropertyController.h"

#include <fmt/core.h>

#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/palette.h"
#include "app/views/info/Form.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

// Used for the title cell and the form alike, so that the centred title spans the whole table.
constexpr double formWidth = 598;

/// A titled table of labels on the left and values on the right.
Form::Options formOf(std::string_view title, std::vector<TableRow> rows) {
    return {.formtitle = {{.text = i18n(title),
                           .fontsize = 28,
                           .color = palette::blue,
                           .align = ColumnAlign::Center,
                           .width = formWidth}},
            .data = std::move(rows),
            .scale = {1, 1},
            .alignlist = {ColumnAlign::Right, ColumnAlign::Left},
            .f_width = formWidth,
            .fontSize = 22,
            .scaleline = true};
}

// The label comes first and the value second, matching the right and left alignment that formOf
// gives its two columns.
TableRow rowOf(std::string_view key, TableCell value) {
    return {TableCell(i18n(key)), std::move(value)};
}

}  // namespace

// Takes the given id, else the own alliance's, else 0 when the player has no alliance.
AlianceStaAndPropertyController::AlianceStaAndPropertyController(std::optional<int> aid)
    : UIViewController("lian_meng_sp.json"),
      aid_(aid.value_or(sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(0))) {
    sharedMgr<AllianceExtMgr>().RequestAllianceBattleInfo(aid_);
}

void AlianceStaAndPropertyController::viewDidLoad() {
    setName("AlianceStaAndPropertyController");
    setTitle(i18n("alliance_statistic_property"));
    // The ground is shared with the rankings, whose band and list this screen does not use.
    widget("panel_rank").setVisible(false);
    draw();
    // The event is not checked for its alliance. An answer about another one merely redraws the
    // same figures, since draw looks them up by aid_.
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_alliance_battle_info&) { draw(); });
}

/// Every value missing counts as 0, so a screen without statistics shows zeros and the ratio 0:0.
void AlianceStaAndPropertyController::draw() {
    const tutorial::AllianceBattleInfoPB* held = sharedMgr<AllianceExtMgr>().GetBattleInfoList(aid_);
    // With nothing held, an empty message stands in, whose unset numbers read as 0.
    const tutorial::AllianceBattleInfoPB info = held ? *held : tutorial::AllianceBattleInfoPB{};
    UIListView& forms = list("scroll_view");
    // The list is emptied because draw runs again on each answer and would otherwise stack two
    // more forms below the old ones.
    forms.removeAllItems();
    // The ratio is written as plain wins and losses and is not reduced: 12 wins and 4 losses give
    // "12:4", not "3:1". That also avoids a division when there are no losses.
    forms.addRow<Form>(formOf(
        "alliance_sp_power_title",
        {rowOf("alliance_sp_attack", info.attack()), rowOf("alliance_sp_citydestroy", info.citydestroy()),
         rowOf("alliance_sp_battlewin", info.battlewin()), rowOf("alliance_sp_battlelost", info.battlelost()),
         rowOf("alliance_sp_battleratio", fmt::format("{}:{}", info.battlewin(), info.battlelost()))}));
    forms.addRow<Form>(
        formOf("alliance_sp_rank_title", {rowOf("alliance_sp_power_rank", info.powerrank()),
                                          rowOf("alliance_sp_troopkilled_rank", info.troopkilledrank()),
                                          rowOf("alliance_sp_citydestroy_rank", info.citydestroyrank()),
                                          rowOf("alliance_sp_attack_rank", info.attackrank()),
                                          rowOf("alliance_sp_battlewin_rank", info.battlewinrank()),
                                          rowOf("alliance_sp_ratio_rank", info.ratiorank())}));
}

}  // namespace lantern
