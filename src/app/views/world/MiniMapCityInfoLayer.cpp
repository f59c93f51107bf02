/*
 * Opens with the bare site and fills in owner and city when both records are at hand. The
 * constructor tries at once, and later events for the same player try again until fill succeeds.
 */
#include "app/views/world/MiniMapCityInfoLayer.h"
#include "app/views/world/mapRelation.h"

#include <fmt/core.h>

#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/i18n.h"
#include "app/views/world/CollectSureWindow.h"
#include "app/views/world/MiniMapScrollLayer.h"
#include "app/views/world/ownerSection.h"
#include "app/views/world/siteJump.h"

namespace lantern {
namespace {}  // namespace

MiniMapCityInfoLayer::MiniMapCityInfoLayer(int playerID, IdPair cityID, WorldPoint point)
    : WindowBase({.wType = WindowType::Medium, .layout = "cityinfo.json"}),
      playerID_(playerID),
      cityID_(cityID),
      point_(point) {
    setName("MiniMapCityInfoLayer");
    onClick(button("btn_jump"), [this] { jump(); });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.PlayerID == playerID_) fill();
    });
    // With no owner yet, the section is drawn from the point alone; fill draws it again with the
    // record.
    showOwner(*this, nullptr, point_);
    fill();
}

void MiniMapCityInfoLayer::fill() {
    const auto* owner = sharedMgr<OtherMgr>().GetPlayerData(playerID_);
    const auto* city = sharedMgr<OtherMgr>().GetCityData(playerID_, cityID_);
    // filled_ stops later events from adding a second favourite button.
    if (!owner || !city || filled_) return;
    filled_ = true;
    setWindowTitle(city->cityname());
    showOwner(*this, owner, point_);
    if (const auto model = cityModel(city->citylv())) image("img_city").setImage(*model + ".png");
    // Pictures are picked for levels 1 to 30, so level 0 shows b_lv1.png and level 35 b_lv30.png.
    image("img_level").setImage(fmt::format("b_lv{}.png", std::clamp(city->citylv(), 1, 30)));
    addFavouriteButton(*this, point_, city->cityname());
}

void MiniMapCityInfoLayer::jump() {
    jumpToSite(point_);
    // The mini map may already be gone, so it is looked up rather than held.
    if (auto* map = findOnScene<MiniMapScrollLayer>()) map->closeWindow();
    popToMain();
    closeWindow();
}

}  // namespace lantern
