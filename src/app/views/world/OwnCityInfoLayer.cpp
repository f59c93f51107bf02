/*
 * Fills a window about the player's city in the constructor, from the block when it carries city
 * data and otherwise from the records the managers hold. Nothing is listened to, so the window
 * keeps what it showed on opening.
 */
#include "app/views/world/OwnCityInfoLayer.h"
#include "app/views/world/mapRelation.h"

#include "app/constant/Build_Cate.h"
#include "app/controllers/Stage.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/world/BlockData.h"
#include "app/util/rules/i18n.h"
#include "app/views/main/MainBottomLayer.h"
#include "app/views/main/MainLayer.h"
#include "app/views/world/ownerSection.h"

namespace lantern {
namespace {}  // namespace

OwnCityInfoLayer::OwnCityInfoLayer(std::shared_ptr<const BlockData> block, WorldPoint point)
    : WindowBase({.layout = "sjdt_tan_chu_kuang.json"}) {
    setName("OwnCityInfoLayer");
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    auto& others = sharedMgr<OtherMgr>();
    const auto* record = block ? block->GetCityData() : nullptr;
    // This needs a current city for its id; without one record stays null, and the title is left
    // as it is.
    if (!record && city) record = others.GetCityData(sharedMgr<PlayerMgr>().GetPlayerid(), city->id());
    if (record) setWindowTitle(record->cityname());
    // The castle's level stands in for a missing record, and with neither at hand the city counts
    // as level 1.
    const int level = record ? record->citylv()
                      : city ? city->GetBuildingLevel(Build_Cate::Build_Castle).lv
                             : 1;
    if (const auto model = cityModel(level)) image("img_city").setImage(*model + ".png");
    const auto* owner = block && block->GetBlongPlayer() ? block->GetBlongPlayer() : others.GetPlayerData();
    showOwner(*this, owner, point);
    onClick(button("btn_enter"), [this] {
        // The stage holds the main layer weakly, so it can be gone; the window then just closes.
        if (MainLayer* main = stage().mainLayer.lock().get()) main->layerBottom().btnHomeCallback();
        closeWindow();
    });
}

}  // namespace lantern
