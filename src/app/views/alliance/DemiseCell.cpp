/*
 * Shows one alliance member as a row with name and power, and lets the player hand the alliance
 * over to them. The row is filled at construction from the shared player records and filled again
 * when a change event names this member. The button sends nothing by itself: it opens a question,
 * and the handover is called from that window's confirming button.
 */
#include "app/views/alliance/DemiseCell.h"

#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "base/Numbers.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

/// A long name shrinks this far before it is cut.
constexpr double nameLeastScale = 0.8;

}  // namespace

DemiseCell::DemiseCell(AllianceMember data)
    : LayoutView("zhuan_ran_lin_dao_quan.json"), data_(std::move(data)) {
    onClick(button("btn_check"), [this] { confirm(); });
    // Change events may concern other players, so the id is compared before the row is redrawn.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == data_->pid()) showPlayer();
    });
    showPlayer();
}

void DemiseCell::showPlayer() {
    Label& name = label("lab_name");
    const auto* player = sharedMgr<OtherMgr>().GetPlayerData(data_->pid());
    if (!player) {
        // Without a record the id stands in for the name and the power reads 0, until a change
        // event brings the real figures.
        name.setText(numberText(data_->pid()));
        label("lab_points").setText("0");
        return;
    }
    setShortenedText(name, player->playername(), nameLeastScale);
    label("lab_points").setText(numberText(static_cast<double>(player->power())));
}

void DemiseCell::confirm() {
    // The id is copied into the callback, so the answer does not need this cell to be alive still.
    openWindow<SimpleWindow>(SimpleWindow::Options{
        .title = i18n("btn_tittle_notity"),
        .content = i18n("alliance_demise_notity"),
        .lBtnTitle = i18n("btn_title_sure"),
        .lBtnCallback =
            [pid = data_->pid()] {
                sharedMgr<AllianceBaseMgr>().Demise(pid);
                popToMain();
            },
        .rBtnTitle = i18n("btn_title_cancel"),
    });
}

}  // namespace lantern
