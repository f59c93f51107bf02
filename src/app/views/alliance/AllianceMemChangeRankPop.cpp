/*
 * Turns a member's post into at most two appointments, one up and one down, and ties each to a
 * button. movesOf picks the manager's methods, sender wraps them as plain calls, and bind switches
 * off a button that has none.
 */
#include "app/views/alliance/AllianceMemChangeRankPop.h"

#include "app/constant/AllianceDefine.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

namespace {

using Appointment = AllianceBaseMgr::result (AllianceBaseMgr::*)(int);

// An empty side means that there is no such move.
struct Moves {
    std::optional<Appointment> up;
    std::optional<Appointment> down;
};

// For an elite, the president gets AppointVice and AppointMember, a vice president only
// AppointMember. A vice president's post can be lowered only when byVice is false.
Moves movesOf(int post, bool byVice) {
    switch (post) {
        case AORG_APOS_MEMBER: return {&AllianceBaseMgr::AppointElite, std::nullopt};
        case AORG_APOS_ELITE:
            return {byVice ? std::nullopt : std::optional<Appointment>(&AllianceBaseMgr::AppointVice),
                    &AllianceBaseMgr::AppointMember};
        case AORG_APOS_VICEPRESIDENT:
            return {std::nullopt,
                    byVice ? std::nullopt : std::optional<Appointment>(&AllianceBaseMgr::AppointElite)};
        // A president, or an unknown post, can be moved neither way.
        default: return {};
    }
}

std::function<void(int)> sender(std::optional<Appointment> appoint) {
    if (!appoint) return nullptr;
    return [appoint = *appoint](int pid) { (sharedMgr<AllianceBaseMgr>().*appoint)(pid); };
}

}  // namespace

AllianceMemChangeRankPop::AllianceMemChangeRankPop(std::string name, AllianceMember member)
    : WindowBase({.title = i18n("btn_title_rank"),
                  .wType = WindowType::Medium,
                  .layout = "lian_meng5_change_rank.json"}),
      member_(std::move(member)) {
    label("lab_name_0").setText(std::move(name));
    const tutorial::AllianceMemberPB* own = sharedMgr<AllianceBaseMgr>().GetPlayerInfo();
    // This only tells a vice president from everyone else; whether the player outranks the member
    // is tested in AllianceManagePopWin before this window opens.
    const bool byVice = own && own->post() == AORG_APOS_VICEPRESIDENT;
    const Moves moves = movesOf(member_->post(), byVice);
    bind("btn_up", sender(moves.up));
    bind("btn_down", sender(moves.down));
}

void AllianceMemChangeRankPop::bind(std::string_view name, std::function<void(int pid)> appoint) {
    UIPushButton& move = button(name);
    move.setButtonEnabled(bool(appoint));
    if (!appoint) return;
    // The appointment is sent before the window closes, while member_ is surely still there.
    onClick(move, [this, appoint = std::move(appoint)] {
        appoint(member_->pid());
        close();
    });
}

}  // namespace lantern
