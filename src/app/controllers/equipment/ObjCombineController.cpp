/*
 * The grid of kinds drives everything: a tap stores selected_, showSelection derives product_ and
 * fills the places from the bag, and combine sends the product off. Success comes back as a view
 * event that starts celebrate, and endCelebration, called by a timer or by the next tap, resets
 * the choice. While waiting_ is set, bag changes redraw only the grid. clearView has to run before
 * showSelection, which shows parts but doesn't hide leftovers.
 */
#include "app/controllers/equipment/ObjCombineController.h"

#include <string>
#include <vector>

#include "app/config/equipment/EquipGemLT.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/logic/equipment/EquipGemLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/equipment/EquipmentEvents.h"
#include "app/models/item/BagMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/equipment/GridRow.h"
#include "app/views/equipment/ObjectCells.h"
#include "app/views/general/ObjectIconView.h"
#include "engine/Action.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr int Needed = 4;
constexpr double EffectTime = 2;

bool isGem(int cateID) {
    return cateID == objectCateID::GEM;
}

// Built from the ObjectID alone, the same way for naming a cell and for finding it again to mark
// it.
std::string cellName(int objectID) {
    return "obj_" + std::to_string(objectID);
}

// Replaces whatever the holder had, so repeated calls don't pile up icons. The scale follows the
// width only: a holder 120 wide and an icon 160 wide give 0.75. The icon takes no touches itself.
void showIcon(Node& holder, int objectID) {
    holder.removeAllChildren();
    auto& icon = addCentered(holder, make<ObjectIconView>(objectID));
    icon.setScale(holder.size().width / icon.size().width);
    icon.setTouchEnabled(false);
}

}  // namespace

ObjCombineController::ObjCombineController(int cateID) : UIViewController("baoshi.json"), cateID_(cateID) {
    setTitle(i18n(isGem(cateID) ? "gem_combine" : "material_combine"));
    button("btn_buy").setButtonLabelString(
        i18n(isGem(cateID) ? "btn_title_buy_gem" : "btn_title_buy_material"));
    label("lab_tip").setText(
        i18n(isGem(cateID) ? "combine_gem_not_enough_tip" : "combine_material_not_enough_tip"));
}

void ObjCombineController::viewDidLoad() {
    onClick(button("btn_combine"), [this] { combine(); });
    onClick(button("btn_buy"), [this] {
        const int shop =
            isGem(cateID_) ? objectCateID::GEM_GET_MORE_SHOP_ITEM : objectCateID::MATERIAL_GET_MORE_SHOP_ITEM;
        openScreen(PropGetRoute{.managerid = shop, .title = objectName(shop), .isCanUse = true});
    });
    onClick(button("btn_info"), [this] {
        openWindow<WindowWithALabel>(i18n(isGem(cateID_) ? "info_gem" : "info_material"),
                                     i18n(isGem(cateID_) ? "desc_gem" : "desc_materials"));
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_combine_gem_success&) { celebrate(); });
    // A change of the bag redraws the counts; the kind chosen stays chosen, with its new count.
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) {
        // The grid is redrawn even during the celebration, but the places are left alone then, as
        // clearing them would cut the fading short.
        showGrid();
        if (waiting_) return;
        clearView();
        showSelection();
    });
    // The idle float of the four places, one after another.
    for (int place = 1; place <= Needed; ++place) {
        Node& spent = widget("panel_obj_" + std::to_string(place));
        // The starts are staggered by 0.2, 0.4, 0.6 and 0.8 seconds, so the places float out of
        // step. Each round goes 10 up and 10 down again in four seconds, which leaves no drift.
        spent.runAction(
            sequence(delay(0.2 * place), call([&spent] {
                         spent.runAction(forever(sequence(moveBy(2, {0, 10}), moveBy(2, {0, -10}))));
                     })));
    }
    clearView();
    showGrid();
}

void ObjCombineController::showGrid() {
    std::vector<NodePtr> cells;
    for (const BagRow& row : EquipGemLogic::GetMergeList(cateID_)) {
        // The row is captured by value, since the tap comes long after the loop's reference has
        // ended.
        auto cell = make<ObjectCell>(cateID_, row.GoodID, row.Count, [this, row] { tapRow(row); });
        cell->setName(cellName(row.GoodID.ObjectID));
        cells.push_back(std::move(cell));
    }
    fillGrid(list("scroll_obj_list"), std::move(cells));
    // The cells are new after each rebuild, so the frame has to be set again.
    if (selected_) markChosen(list("scroll_obj_list"), cellName(*selected_));
}

void ObjCombineController::tapRow(const BagRow& row) {
    // A tap cuts a running celebration short, so the new choice starts from reset state instead of
    // being wiped by endCelebration afterwards.
    if (waiting_) endCelebration();
    // Gems are judged by level and materials by colour. The top grade is refused before clearView,
    // so outside a celebration the earlier choice stays on screen.
    const bool isTop =
        isGem(cateID_) ? EquipGemLogic::CheckGemMaxLv(row) : EquipGemLogic::CheckMaterialMaxColor(row);
    if (isTop) {
        openWindow<SimpleTipWindow>(
            {.title = i18n("tip_default_title"), .content = i18n("cannot_combine_already")});
        return;
    }
    clearView();
    selected_ = row.GoodID.ObjectID;
    markChosen(list("scroll_obj_list"), cellName(*selected_));
    showSelection();
}

// Touches widgets only. selected_ and product_ survive, which lets the bag listener clear the view
// and draw the same kind again with its new count.
void ObjCombineController::clearView() {
    for (int place = 1; place <= Needed; ++place)
        widget("panel_obj_" + std::to_string(place)).setVisible(false);
    widget("panel_obj_combine_info").setVisible(false);
    widget("panel_obj_combine").setVisible(false);
    label("lab_tip").setVisible(false);
    widget("panel_cur_obj").removeAllChildren();
    label("lab_cur_obj_name").setText("");
    button("btn_combine").setButtonEnabled(false);
}

void ObjCombineController::showSelection() {
    button("btn_combine").setButtonEnabled(false);
    if (!selected_) return;
    const Amount count = ownedCount(*selected_);
    // The last one was spent or is gone. Both members are dropped together, so that combine finds
    // no product left from the earlier kind.
    if (count == 0) {
        selected_.reset();
        product_.reset();
        return;
    }
    showIcon(widget("panel_cur_obj"), *selected_);
    label("lab_cur_obj_name").setText(objectName(*selected_));
    // Empty when the table has no product for this kind; the info panel then stays hidden and the
    // button disabled, however many are owned.
    product_ = lookup<EquipGemLT>().GetGemMergeID(*selected_);
    if (product_) {
        widget("panel_obj_combine_info").setVisible(true);
        showIcon(widget("panel_combine_obj"), *product_);
        label("lab_combine_obj_name").setText(objectName(*product_));
    }
    // Three owned give false and the tip appears; four or more with a known product give true and
    // the large icon pulses.
    const bool enough = count >= Needed && product_;
    if (enough) {
        Node& large = widget("panel_obj_combine");
        large.setVisible(true);
        showIcon(large, *product_);
        // Without this, the pulse of an earlier choice or the closing fade of a celebration would
        // go on working against the new one.
        large.stopAllActions();
        large.runAction(forever(sequence(fadeIn(2), fadeOut(2))));
    }
    button("btn_combine").setButtonEnabled(enough);
    label("lab_tip").setVisible(!enough);
    // Three owned fill places 1 to 3 and ten fill all four. The template argument brings both
    // numbers to one type for std::min.
    for (int place = 1; place <= std::min<Amount>(count, Needed); ++place) {
        Node& spent = widget("panel_obj_" + std::to_string(place));
        spent.setVisible(true);
        // A celebration may have left the place faded out, and being visible alone wouldn't bring
        // it back.
        spent.setOpacity(255);
        showIcon(spent, *selected_);
    }
}

void ObjCombineController::combine() {
    // product_ is set only through showSelection, so this also covers the case of no kind chosen.
    if (!product_) return;
    WaitingView::startWaiting(button("btn_combine"));
    // The request names the product, not the kind spent. Nothing is reset here; that waits for the
    // success event.
    sharedMgr<EquipCardMgr>().MergeGemOrMaterial(*product_);
}

void ObjCombineController::celebrate() {
    Node& large = widget("panel_obj_combine");
    // The endless pulse has to stop first, or it would go on changing the opacity set next.
    large.stopAllActions();
    large.setOpacity(255);
    widget("panel_gem_effect").setVisible(true);
    waiting_ = true;
    // The ids are kept in place order, so fades_[0] belongs to place 1, and endCelebration relies
    // on that offset.
    for (int place = 1; place <= Needed; ++place)
        fades_.push_back(widget("panel_obj_" + std::to_string(place)).runAction(fadeOut(EffectTime)));
    // If a tap has already ended the celebration, waiting_ is false and the timer leaves the newly
    // chosen kind alone.
    performWithDelay(EffectTime, [this] {
        if (waiting_) endCelebration();
    });
}

void ObjCombineController::endCelebration() {
    waiting_ = false;
    // The places float on: only their fading stops, so that a kind chosen now shows whole.
    for (std::size_t place = 0; place < fades_.size(); ++place)
        widget("panel_obj_" + std::to_string(place + 1)).stopAction(fades_[place]);
    // Emptied so that the next celebration again starts at index 0 for place 1.
    fades_.clear();
    widget("panel_gem_effect").setVisible(false);
    clearView();
    selected_.reset();
    product_.reset();
    markChosen(list("scroll_obj_list"), "");
    // clearView has just hidden the product. It is shown once more, stays for a second and fades
    // out over the next.
    Node& large = widget("panel_obj_combine");
    large.setVisible(true);
    large.runAction(sequence(delay(1), fadeOut(1)));
}

}  // namespace lantern
