#include "app/controllers/alliance/AllianceExitController.h"

#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"

namespace lantern {

AllianceDismissController::Terms AllianceExitController::terms() const {
    return {.title = "alliance_right_11", .tips = "alliance_exit_tips", .question = "alliance_exit_notity"};
}

/// The own record in the other players' cache loses its alliance only once leaving has succeeded, so that a
/// refusal leaves no player who is a member by one record and none by the other.
void AllianceExitController::listenForSuccess() {
    listen(gViewEvent(), [](const ViewEventEnum::event_alliance_quit_success&) {
        OtherMgr& others = sharedMgr<OtherMgr>();
        const int me = sharedMgr<PlayerMgr>().GetPlayerid();
        if (others.GetPlayerDataEx(me)) {
            OtherMgr::PlayerRecord fields;
            fields.set_aid(0);
            others.updatePlayerData(std::move(fields), me);
        }
        popToMain();
    });
}

void AllianceExitController::send() {
    sharedMgr<AllianceBaseMgr>().Quit();
}

}  // namespace lantern
