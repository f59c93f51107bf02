/*
 * Turns the player's post into a menu of numbered rights and opens a screen for the one that is
 * tapped. The number ties the parts together: it selects the title text, the picture and the case
 * in openRight, so a new right needs an entry in each of them. The post is fixed in the
 * constructor, and viewDidLoad builds the menu from it once.
 */
#include "app/controllers/alliance/AllianceManageController.h"

#include <fmt/core.h>

#include "app/constant/AllianceDefine.h"
#include "app/controllers/alliance/AlianceRightController.h"
#include "app/controllers/alliance/AllianceApplicationController.h"
#include "app/controllers/alliance/AllianceDemiseController.h"
#include "app/controllers/alliance/AllianceDescribeController.h"
#include "app/controllers/alliance/AllianceDismissController.h"
#include "app/controllers/alliance/AllianceExitController.h"
#include "app/controllers/alliance/AllianceInfoController.h"
#include "app/controllers/alliance/AllianceLanguageController.h"
#include "app/controllers/alliance/AllianceRenameController.h"
#include "app/controllers/alliance/AllianceSetRecruitController.h"
#include "app/controllers/alliance/AllianceShieldController.h"
#include "app/controllers/alliance/AllianceSignController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/general/MenuScrollView.h"

namespace lantern {

namespace {

/// Each right has a picture of its own.
constexpr std::array<std::string_view, 12> rightIcons{
    "icon_right_invite.png",  "icon_alliance_block.png", "icon_right_ranks.png",
    "icon_player_info.png",   "icon_right_rename.png",   "icon_right_introduce.png",
    "icon_right_recruit.png", "icon_right_badge.png",    "icon_right_handover.png",
    "icon_right_dismiss.png", "icon_right_leave.png",    "icon_right_language.png",
};

// Without a member record the result is AORG_APOS_NONE, which has no case in rightsOf and so ends
// in its empty default.
int ownPosition() {
    const tutorial::AllianceMemberPB* own = sharedMgr<AllianceBaseMgr>().GetPlayerInfo();
    return own ? own->post() : AORG_APOS_NONE;
}

}  // namespace

AllianceManageController::AllianceManageController()
    : SimpleControllerBase("alliance_menu_screen.json"), position_(ownPosition()) {}

std::vector<int> AllianceManageController::rightsOf(int position) {
    switch (position) {
        case AORG_APOS_MEMBER:
        case AORG_APOS_ELITE: return {3, 4, 11};
        case AORG_APOS_VICEPRESIDENT: return {1, 2, 3, 4, 6, 11};
        // Rights 5, 7, 8, 9, 10 and 12 stand in this list alone. Right 11, the exit screen, is
        // left out here and offered to the other three ranks instead.
        case AORG_APOS_PRESIDENT: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
        default: return {};
    }
}

void AllianceManageController::viewDidLoad() {
    setTitle(i18n("alliance_manage"));
    std::vector<MenuItem> items;
    // Rights count from 1 and pictures from 0: right 5 takes the text alliance_right_5 and
    // rightIcons[4], which is icon_right_rename.png. A number without a picture makes at() throw.
    // The callback copies the number, because the loop variable is gone by the time an item is
    // tapped.
    for (const int right : rightsOf(position_))
        items.push_back({.title = i18n(fmt::format("alliance_right_{}", right)),
                         .icon = std::string(rightIcons.at(static_cast<std::size_t>(right - 1))),
                         .callback = [right] { openRight(right); },
                         .tag = right});
    Node& room = widget("panel_content");
    room.add<MenuScrollView>(MenuScrollView::Options{.viewRect = Rect(room.size()), .itemlist = items});
}

// Static, so the callbacks kept in the menu hold just a number and no pointer to this controller.
// The cases must stay in step with the numbers in rightsOf; a number without a case does nothing.
void AllianceManageController::openRight(int right) {
    switch (right) {
        case 1: pushScreen<AllianceApplicationController>(); return;
        case 2: pushScreen<AllianceShieldController>(); return;
        case 3: pushScreen<AlianceRightController>(); return;
        // Made without an id, so the page receives std::nullopt, its constructor's default.
        case 4: pushScreen<AllianceInfoController>(); return;
        case 5: pushScreen<AllianceRenameController>(); return;
        case 6: pushScreen<AllianceDescribeController>(); return;
        case 7: pushScreen<AllianceSetRecruitController>(); return;
        case 8: pushScreen<AllianceSignController>(); return;
        case 9: pushScreen<AllianceDemiseController>(); return;
        case 10: pushScreen<AllianceDismissController>(); return;
        case 11: pushScreen<AllianceExitController>(); return;
        case 12: pushScreen<AllianceLanguageController>(); return;
        default: return;
    }
}

}  // namespace lantern
