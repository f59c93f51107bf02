/*
 * Turns taps on a numbered menu into screens, tips or a logout. Loading binds every button to open
 * with its entry number, and open chooses the target. Entries for buildings first look for the
 * highest one of their type in the current city. The avatar and the comment badge are drawn on
 * loading and again when their events arrive.
 */
#include "app/controllers/player/MoreHelpController.h"

#include <fmt/core.h>

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/controllers/share/ShareScreens.h"
#include "app/logic/ErrHandle.h"
#include "app/models/city/CityMgr.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/share/SharedMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/general/BadgeLayer.h"
#include "platform/Device.h"

namespace lantern {
namespace {

// Gives the path of a widget inside an entry, so cell(1, "btn_entry") is "cell_1/btn_entry".
std::string cell(int entry, std::string_view widget) {
    return fmt::format("cell_{}/{}", entry, widget);
}

/// The building of that type with the highest level, if the city has one.
const BuildingItem* highestOf(int buildType) {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    // No current city is treated like a city without the building, so callers have one null case
    // to handle.
    if (!city) return nullptr;
    const BuildingItem* highest = nullptr;
    for (const auto& [id, building] : city->BuildingList()) {
        if (id.ObjectID != buildType) continue;
        // On equal levels the first one met stays, as only a higher level replaces it.
        if (!highest || building.lv() > highest->lv()) highest = &building;
    }
    return highest;
}

}  // namespace

void MoreHelpController::viewDidLoad() {
    setTitle(i18n("more_help_title"));
    // Entries count from 1, as the cells of the layout do. The number is captured by value, so
    // each button keeps its own.
    for (int entry = 1; entry <= entries; ++entry)
        onClick(button(cell(entry, "btn_entry")), [this, entry] { open(entry); });
    showAvatar();
    showNewComments();
    // The handle is kept with the screen, so the avatar follows changes to the icons for as long
    // as the screen holds it.
    keep(followAmount(objectCateID::ICON, [this] { showAvatar(); }));
    listen(gViewEvent(), [this](const ViewEventEnum::event_new_comment&) { showNewComments(); });
}

/// Each time the menu shows, the reward for binding the account is asked again.
void MoreHelpController::onEnter() {
    SimpleControllerBase::onEnter();
    sharedMgr<SharedMgr>().requestBundingEmailRewardList();
}

void MoreHelpController::open(int entry) {
    const int own = sharedMgr<PlayerMgr>().GetPlayerid();
    // The case numbers must match the order of the cells in the layout; moving a cell there means
    // moving its case here.
    switch (entry) {
        case 1: openScreen(SetIconRoute{}); break;
        case 2: openScreen(PlayerInfoRoute{own}); break;
        case 3: openScreen(HeroViewRoute{}); break;
        case 4:
            openTroopBuilding(Build_Cate::Build_Barrack, "tip_barracks_building", "tip_barracks_null");
            break;
        case 5:
            // Unlike the other buildings, the wall gives no tip: without one the tap does nothing,
            // and its level is not looked at.
            if (const BuildingItem* wall = highestOf(Build_Cate::Build_Wall)) openBuildingScreen(wall->id());
            break;
        case 6: openTroopBuilding(Build_Cate::Build_Smithy, "tip_smithy_building", "tip_smithy_null"); break;
        case 7:
            openTroopBuilding(Build_Cate::Build_Institute, "tip_institute_building", "tip_institute_null");
            break;
        case 8: openScreen(RankRoute{}); break;
        case 9: openScreen(BlackListRoute{}); break;
        case 10: openScreen(SettingRoute{}); break;
        case 11: logOut(); break;
        // The buttons pass 1 to 12, so only entry 12 comes here.
        default: openScreen(InvitationCodeRoute{}); break;
    }
}

// Level 0 counts as still being built. Since the highest building is taken, levels 0 and 3 open
// the one at 3, and the whileBuilt tip shows only when none is above 0.
void MoreHelpController::openTroopBuilding(int buildType, const char* whileBuilt, const char* without) {
    const BuildingItem* building = highestOf(buildType);
    if (!building)
        ErrHandle::PopupTip({.content = i18n(without)});
    else if (building->lv() == 0)
        ErrHandle::PopupTip({.content = i18n(whileBuilt)});
    else
        openBuildingScreen(building->id());
}

void MoreHelpController::logOut() {
    NativeLayer& native = device().native;
    // Only a guest is asked to confirm; a player with an account is logged out at once. In the
    // window, the left button logs out and the right one has no callback.
    if (!native.IsGuest()) return native.Logout();
    openWindow<SimpleWindow>({.title = i18n("warming"),
                              .content = i18n("tip_account"),
                              .lBtnTitle = i18n("btn_title_sure"),
                              .lBtnCallback = [] { device().native.Logout(); },
                              .rBtnTitle = i18n("btn_title_cancel")});
}

void MoreHelpController::showAvatar() {
    image(cell(1, "img_icon")).setImage(sharedMgr<PlayerMgr>().GetIconPng());
}

void MoreHelpController::showNewComments() {
    // The badge sits on the icon of entry 2, the one that opens the player's own profile.
    BadgeLayer::showOn(widget<Node>(cell(2, "img_icon")), sharedMgr<CommentMgr>().getNewComment());
}

}  // namespace lantern
