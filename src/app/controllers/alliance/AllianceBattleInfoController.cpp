/*
 * Draws one rally's slots from a held copy of its record and starts what a slot's button offers. A
 * newer record with the same declareID replaces the copy and rebuilds the rows, while each
 * event_declaredata_back has the manager's list searched for that id. A miss sets over_, which is
 * never reset. A free slot leads through join(), which asks CheckCanHelp() before it hands a march
 * to MarchController; a locked one leads to the window for opening a slot.
 */
#include "app/controllers/alliance/AllianceBattleInfoController.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/alliance/AllianceRules.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/world/MarchController.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/alliance/AllianceBattleTopLayer.h"
#include "app/views/alliance/OpenHelpSlotWindow.h"
#include "app/views/world/SupportArmyCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr int SlotItem = 102020;

bool isOwn(int playerID) {
    return playerID == sharedMgr<PlayerMgr>().GetPlayerid();
}

/// A slot that is free to join, or one that the sponsor may open.
class SlotCell : public LayoutView {
public:
    SlotCell(int index, bool free, std::function<void()> action)
        : LayoutView("lian_meng_zhan_zhen_huandong_5.json") {
        setName(fmt::format("slot_{}", index));
        label("lab_num").setText(std::to_string(index));
        // The layout carries both buttons, and the one for the other state is removed for good. A
        // cell therefore can't turn from locked to free; rebuild() makes a new one.
        UIPushButton& used = button(free ? "btn_check" : "btn_lock");
        button(free ? "btn_lock" : "btn_check").removeSelf();
        label("lab_slot").setText(i18n(free ? "alliance_free_slot" : "alliance_locked_slot"));
        onClick(used, std::move(action));
    }
};

}  // namespace

AllianceBattleInfoController::AllianceBattleInfoController(int, DeclareBattleRecord data)
    : UIViewController("lian_meng_zhan_zhen.json"), data_(std::move(data)) {}

void AllianceBattleInfoController::viewDidLoad() {
    setName("AllianceBattleInfoController");
    setTitle(objectName(Build_Cate::Build_WarHalls));
    // Set before any listener is added, because checkStillListed() uses top_ without a null check.
    top_ = &widget("panel_top").add<AllianceBattleTopLayer>(data_);
    listen(gViewEvent(), [this](const ViewEventEnum::event_declaredata_change& event) {
        // The event may carry another rally's record, which must not replace this one.
        if (event.data.declareID != data_.declareID) return;
        data_ = event.data;
        rebuild();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_declaredata_back&) { checkStillListed(); });
    rebuild();
}

void AllianceBattleInfoController::checkStillListed() {
    // Once over, later lists are not searched, so showOver() runs a single time.
    if (over_) return;
    const std::vector<DeclareBattleRecord>& listed = sharedMgr<AllianceExtMgr>().declareList();
    if (std::ranges::count(listed, data_.declareID, &DeclareBattleRecord::declareID) > 0) return;
    over_ = true;
    top_->showOver();
    rebuild();
}

void AllianceBattleInfoController::rebuild() {
    UIListView& rows = list("list_slots");
    rows.removeAllItems();
    const int joined = static_cast<int>(data_.armyList.size());
    const bool sponsor = isOwn(data_.atkData.playerid());
    for (int slot = 1; slot <= WholeDefine::MaxHelpSlot; ++slot) {
        // Slots count from 1 and armyList from 0. With 2 marches joined and maxArmyCount 3, slots
        // 1 and 2 show marches, 3 is free, and those from 4 up to MaxHelpSlot are locked rows for
        // the sponsor and no rows for others. When the rally is over the loop ends at slot 3.
        if (slot <= joined)
            rows.addRow<SupportArmyCell>(slot, data_.armyList[slot - 1]);
        else if (over_)
            break;
        else if (slot <= data_.maxArmyCount)
            rows.addRow<SlotCell>(slot, true, [this] { join(); });
        else if (sponsor)
            rows.addRow<SlotCell>(slot, false, [this] { openSlot(); });
    }
}

/// The time comes first, so that the sponsor too hears that the rally has left.
std::optional<std::string> AllianceBattleInfoController::CheckCanHelp() const {
    if (over_) return i18n("tip_alliance_rally_over");
    // join() reads timeInfo without a check of its own, so a record without it has to be refused
    // here.
    if (!data_.timeInfo || data_.timeInfo->remaining() <= 0) return i18n("tip_alliance_help_tip");
    if (isOwn(data_.atkData.playerid())) return i18n("tip_alliance_helpself_tip");
    return std::nullopt;
}

void AllianceBattleInfoController::join() {
    if (const auto refusal = CheckCanHelp()) {
        ErrHandle::PopupTip({.content = *refusal});
        return;
    }
    // With maxCapacity 5000 and curTroopCount 4200 the march may bring 800; a rally already at its
    // capacity gives 0.
    MarchController::March({.point = worldPoint(data_.atkData.point()),
                            .mType = BattleQueue_Cate::BattleQueue_AllianceHelp,
                            .maxCount = std::max<Amount>(0, data_.maxCapacity - data_.curTroopCount),
                            .moveTime = static_cast<double>(data_.timeInfo->remaining()),
                            .declareID = data_.declareID});
}

// The item count is worked out at the press, from the maxArmyCount of the newest record.
void AllianceBattleInfoController::openSlot() {
    addWidgetToCurWindow(
        make<OpenHelpSlotWindow>(OpenHelpSlotWindow::Params{
            .oid = SlotItem, .need = AllianceExtLogic::GetOpenHelpSlotItemCount(data_.maxArmyCount)}),
        DrawOrder::window);
}

}  // namespace lantern
