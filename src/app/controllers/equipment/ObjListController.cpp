/*
 * Shows one category of the bag through either of two grids: cards go by id to cards_, while gems
 * and materials become named cells in a plain list. showGrid serves the first drawing and every
 * later bag change, and tap marks the object in the grid that applies before it calls action_.
 */
#include "app/controllers/equipment/ObjListController.h"

#include <string>
#include <vector>

#include "app/config/ItemLibClassify.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/equipment/GridRow.h"
#include "app/views/equipment/ObjectCells.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

const char* titleOf(int cateID) {
    if (cateID == objectCateID::GEM) return "gems_list";
    if (cateID == objectCateID::MATERIAL) return "materials_list";
    return "equip_list";
}

}  // namespace

ObjListController::ObjListController(int cateID, std::function<void(IdPair)> action)
    : UIViewController("obj_list.json"), cateID_(cateID), action_(std::move(action)) {
    setTitle(i18n(titleOf(cateID)));
}

void ObjListController::viewDidLoad() {
    // cards_ is bound before showGrid first hands it ids; for the other categories it stays
    // unused.
    if (cateID_ == objectCateID::EQUIPMENT)
        cards_.bind(recycler("list_objects"), [this](IdPair card) { tap(card); });
    showGrid();
    // A card's gems redraw its own cell; other categories of the bag change nothing here.
    listen(sharedMgr<BagMgr>(), [this](const BagEvent& event) {
        if (ItemLibClassify::GetCateIDOID(event.ObjectID) == cateID_) showGrid();
    });
}

void ObjListController::showGrid() {
    // A category without an entry in the bag becomes an empty list and so an empty grid.
    const BagMgr::Rows entries = sharedMgr<BagMgr>().GetCateBagInfo(cateID_).value_or(BagMgr::Rows{});
    if (cateID_ == objectCateID::EQUIPMENT) {
        std::vector<IdPair> ids;
        ids.reserve(entries.size());
        for (const BagRow& entry : entries)
            ids.push_back(entry.GoodID);
        return cards_.show(std::move(ids));
    }
    std::vector<NodePtr> cells;
    for (const BagRow& entry : entries) {
        // Copied out of the row, because the cell's handler runs after the loop's reference has
        // ended.
        const IdPair id = entry.GoodID;
        auto cell = make<ObjectCell>(cateID_, id, entry.Count, [this, id] { tap(id); });
        cell->setName(cellName(id));
        cells.push_back(std::move(cell));
    }
    fillGrid(list("list_objects"), std::move(cells));
    // The object tapped last stays framed while the bag holds it.
    if (chosen_) markChosen(list("list_objects"), cellName(*chosen_));
}

// Leaves out the rest of the pair, so two objects with one ObjectID would share a name. Only gems
// and materials are named this way; cards are marked by their whole id.
std::string ObjListController::cellName(IdPair id) {
    return "obj_" + std::to_string(id.ObjectID);
}

void ObjListController::tap(IdPair id) {
    if (cateID_ == objectCateID::EQUIPMENT) {
        cards_.choose(id);
    } else {
        // Kept so that showGrid can frame the object again after a rebuild, which makes new cells.
        chosen_ = id;
        markChosen(list("list_objects"), cellName(id));
    }
    // Comes last, so the object is already marked when the action opens something over the grid.
    action_(id);
}

}  // namespace lantern
