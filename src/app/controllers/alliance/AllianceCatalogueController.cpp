/*
 * Lists the alliance fund's goods as a title and a grid for each tab, with the fund's amount in
 * the title view. Shop events that carry the fund shop's id drive the list: REFRESHLIST redraws
 * the grids that stand, and any other type rebuilds everything. The listeners are in place before
 * the shop is requested, so its answer finds them.
 */
#include "app/controllers/alliance/AllianceCatalogueController.h"

#include <array>

#include "app/constant/objectCateID.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/alliance/AllianceCatalogueCell.h"
#include "app/views/alliance/AllianceShopListView.h"
#include "app/views/alliance/AllianceShopTitleView.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

struct Group {
    AllianceDetailTabs tab;
    std::string_view title;
};

// The order here is the order on the screen. A tab that is not named here is not shown, even if
// the catalogue has goods for it.
constexpr std::array groups{
    Group{AllianceDetailTabs::Combat_AS, "battle"}, Group{AllianceDetailTabs::Treasures_AS, "treasure"},
    Group{AllianceDetailTabs::General_AS, "hero"}, Group{AllianceDetailTabs::SpeedUp_AS, "speed_up"}};

}  // namespace

void AllianceCatalogueController::viewDidLoad() {
    AllianceShopBaseController::viewDidLoad();
    setName("AllianceCatalogueController");
    titleView().setMoneyType(objectCateID::ALLIANCE_FUND);
    updateAllianceFund();
    keep(sharedMgr<AllianceBaseMgr>().addCateIDEventListener(
        objectCateID::ALLIANCE_FUND, [this](const GoodsEvent&) { updateAllianceFund(); }));
    listen(sharedMgr<AllianceExtMgr>(), [this](const AllianceShopEvent& event) {
        if (event.managerID != objectCateID::ALLIANCE_FUND_SHOP_ITME) return;
        if (event.type == OperateType::REFRESHLIST)
            refreshCell();
        else
            refreshShopList();
    });
    sharedMgr<AllianceExtMgr>().RequestAllianceShop();
}

void AllianceCatalogueController::refreshShopList() {
    listview().removeAllItems();
    // These are plain pointers to grids that the list view has been given. They go together with
    // the rows, or refreshCell() would reach grids that were removed.
    grids_.clear();
    addDescriptionWidget(i18n("alliance_shop_desc"));
    const AllianceLT::GoodsByTab& catalogue = AllianceExtLogic::GetAllianceFundShopItemList();
    for (const Group& group : groups) {
        const auto found = catalogue.find(group.tab);
        // A tab without goods gets neither a title nor a grid.
        if (found == catalogue.end() || found->second.empty()) continue;
        addSubTitleWidget(i18n(group.title));
        const std::vector<int>& goods = found->second;
        // The lambda holds its own copy of the ids, so making a cell later doesn't depend on the
        // catalogue staying unchanged.
        auto grid = make<AllianceShopListView>(
            goods.size(), [goods](std::size_t index) { return make<AllianceCatalogueCell>(goods[index]); });
        // The pointer is taken before the move, which leaves grid empty.
        grids_.push_back(grid.get());
        listview().insertRowView(std::move(grid));
    }
}

void AllianceCatalogueController::refreshCell() {
    for (AllianceShopListView* grid : grids_)
        grid->refreshView();
}

/// Until the own alliance's record is held the amount stays; its arrival raises the event that writes it.
void AllianceCatalogueController::updateAllianceFund() {
    if (const AllianceRecord* alliance = sharedMgr<AllianceBaseMgr>().GetAllianceInfo())
        titleView().setMoneyNum(convertkDecimalStyle(alliance->info.alliancefund()));
}

}  // namespace lantern
