/*
 * Builds the smithy's menu from a fixed table of entries and keeps a progress bar in step with the
 * crafting queue. The menu is filled once on loading, whereas showCraft runs then and again as the
 * queue's callback, and decides from the queue alone whether to add, refresh or remove the bar.
 * bar_ is the state that carries over between those runs.
 */
#include "app/controllers/equipment/ForgeController.h"

#include <array>
#include <utility>

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/views/LoadingBar/TimeLBSpeedUpAndCancelView.h"
#include "app/views/general/BtnMoreInfoWidget.h"
#include "app/views/general/MenuCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr Size moreInfoSize{612, 64};

// The title serves twice: as the i18n key of the menu text and as the name of the cell.
struct Entry {
    const char* title;
    const char* icon;
    std::function<void()> open;
};

// The order is the order on screen, and the first entry is also the one the tutorial points at, so
// crafting has to stay at the top.
std::array<Entry, 6> entries() {
    using namespace objectCateID;
    return {{
        {"craft", "icon_blacksmith.png", [] { openScreen(CraftRoute{}); }},
        {"gem_combine", "icon_gem_combination.png", [] { openScreen(CombineRoute{GEM}); }},
        {"material_combine", "icon_material_combination.png", [] { openScreen(CombineRoute{MATERIAL}); }},
        {"equip_list", "icon_equip_view.png", [] { openScreen(ObjListRoute{EQUIPMENT}); }},
        {"gems_list", "icon_gem_view.png", [] { openScreen(ObjListRoute{GEM}); }},
        {"materials_list", "icon_material_view.png", [] { openScreen(ObjListRoute{MATERIAL}); }},
    }};
}

}  // namespace

ForgeController::ForgeController(IdPair smithy) : BuildingBaseController(smithy, "tie_jiang_pu.json") {}

void ForgeController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    listMenu();
    showCraft();
    keep(followQueue(QueueType::EquipMergeProQue, [this] { showCraft(); }));
}

void ForgeController::listMenu() {
    UIListView& menu = list("list_menu");
    Node* crafting = nullptr;
    // The array is a temporary that lives only as long as the loop. The cells can outlive it
    // because the texts are literals and the callback is copied.
    for (const Entry& entry : entries()) {
        auto& cell = menu.addRow<MenuCell>(
            MenuItem{.title = i18n(entry.title), .icon = entry.icon, .callback = entry.open});
        cell.setName(entry.title);
        // Remembers the first cell only. It is dereferenced below without a test, which holds as
        // long as the table has an entry.
        if (!crafting) crafting = &cell;
    }
    menu.addRow<BtnMoreInfoWidget>([smithy = buildingID()] { openBuildingInfo(smithy); }, moreInfoSize);
    // The tutorial's way to a first piece of equipment begins at crafting.
    openScreen(GuidePointerRoute{.guide = guideID::op_MergeEquip, .widget = weak(*crafting)});
    openScreen(GuideDialogueRoute{.guide = guideID::op_MergeEquip});
}

/// One job at most: crafting starts only while the queue is empty.
void ForgeController::showCraft() {
    std::optional<TimeInfo> running;
    // Jobs without time information or with no time left are passed over, so a finished job still
    // in the queue counts as none running.
    for (const QueueEntry& job : QueueLogic::GetTimeQueue(QueueType::EquipMergeProQue)) {
        if (job.timeInfo && job.timeInfo->remaining() > 0) running = job.timeInfo;
    }
    Node& holder = widget("panel_craft_bar");
    holder.setVisible(running.has_value());
    if (!running) {
        // bar_ is set to null before the bar is removed, so the member never points to a removed
        // node and the next craft builds a new bar.
        if (bar_) std::exchange(bar_, nullptr)->removeSelf();
        return;
    }
    // A bar already on screen takes the new times in place; adding another would stack two in the
    // holder.
    if (bar_) return bar_->refreshView(*running);
    const TimeLoadingBarBase::Options options{.timeInfo = *running, .size = holder.size()};
    bar_ = &addCentered(holder, make<TimeLBSpeedUpAndCancelView>(options));
    bar_->setCancelTip(i18n("cancel_craft_tip"));
}

}  // namespace lantern
