/*
 * Shows another player's city and offers actions that depend on the relation to its holder. The
 * constructor fills in what the block knows and shows one of two panels, for allies or for others.
 * Buttons of both panels are bound either way, and their handlers close the window after acting.
 */
#include "app/views/world/OtherCityInfoLayer.h"

#include <fmt/core.h>

#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/resource/ResourceScreens.h"
#include "app/controllers/world/MarchController.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/world/BlockData.h"
#include "app/util/rules/i18n.h"
#include "app/views/world/CollectSureWindow.h"
#include "app/views/world/DetectCostWindow.h"
#include "app/views/world/mapRelation.h"
#include "app/views/world/ownerSection.h"
#include "protocol/proto/NotityDataPB.pb.h"

namespace lantern {
namespace {}  // namespace

OtherCityInfoLayer::OtherCityInfoLayer(std::shared_ptr<const BlockData> block)
    : WindowBase({.wType = WindowType::Medium, .layout = "sjdt_tan_chu_kuang3.json"}),
      block_(std::move(block)) {
    setName("OtherCityInfoLayer");
    // Null when the block carries no city record; the title and pictures then stay as the layout
    // has them.
    const auto* city = block_->GetCityData();
    if (city) {
        setWindowTitle(city->cityname());
        if (const auto model = cityModel(city->citylv())) image("img_city").setImage(*model + ".png");
        // Keeps the level within the pictures 1 to 30: level 0 shows b_lv1.png.
        image("img_level").setImage(fmt::format("b_lv{}.png", std::clamp(city->citylv(), 1, 30)));
    }
    showOwner(*this, block_->GetBlongPlayer(), city ? worldPoint(city->point()) : block_->GetPoint());
    addFavouriteButton(*this, block_->GetPoint(), city ? city->cityname() : "");
    // Any relation but allied gets the other panel, so exactly one of the two is visible.
    const bool allied = relationTo(block_->playerID()) == Relation::allied;
    widget("panel_ally").setVisible(allied);
    widget("panel_other").setVisible(!allied);
    bindOtherButtons();
    bindAllyButtons();
}

void OtherCityInfoLayer::showPlayer() {
    // The qualifier is needed because this method hides the free function of the same name.
    lantern::showPlayer(block_->playerID());
    closeWindow();
}

void OtherCityInfoLayer::bindOtherButtons() {
    onClick(button("btn_data"), [this] { showPlayer(); });
    onClick(button("btn_detect"), [this] {
        openWindow<DetectCostWindow>(block_->GetPoint());
        closeWindow();
    });
    // An alliance ID not yet known counts as 0 here, so the button stays disabled until one is
    // known when the window opens.
    button("btn_assembly").setButtonEnabled(sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(0) != 0);
    onClick(button("btn_assembly"), [this] {
        openScreen(AllianceDeclareRoute{block_});
        closeWindow();
    });
    onClick(button("btn_attack"), [this] {
        MarchController::March({.point = block_->GetPoint(), .blockData = block_});
        closeWindow();
    });
}

void OtherCityInfoLayer::bindAllyButtons() {
    onClick(button("btn_data_ally"), [this] { showPlayer(); });
    onClick(button("btn_res_help"), [this] {
        // Read at the tap and not kept from the constructor, so the handler works with the record
        // the block holds by then.
        const auto* city = block_->GetCityData();
        const CityItem* own = sharedMgr<CityMgr>().GetCurrentCityItem();
        // The player's own city has to have a market before help can be sent; own is tested first
        // because it may be null.
        if (own && own->IsBuildingExist(Build_Cate::Build_Market) && city)
            openScreen(MarketHelpRoute{*city});
        else
            noBuildPopWindow(Build_Cate::Build_Market);
        closeWindow();
    });
    onClick(button("btn_save"), [this] {
        const auto* city = block_->GetCityData();
        // An embassy capacity of 0 leaves no room for support, so a tip appears instead of the
        // support screen. A missing city record gives the same tip.
        if (city && city->embassycapacity() > 0)
            openScreen(SupportRoute{*city});
        else
            ErrHandle::PopupTip({.content = i18n("tip_embassy_capacity_not_enough")});
        closeWindow();
    });
}

}  // namespace lantern
