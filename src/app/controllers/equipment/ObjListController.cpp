#include "app/controllers/equipment/ObjListController.h"

#include <vector>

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
    showGrid();
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) { showGrid(); });
}

void ObjListController::showGrid() {
    std::vector<NodePtr> cells;
    for (const BagRow& entry : sharedMgr<BagMgr>().GetCateBagInfo(cateID_).value_or(BagMgr::Rows{})) {
        const IdPair id = entry.GoodID;
        const auto tapped = [this, id] { action_(id); };
        if (cateID_ == objectCateID::EQUIPMENT)
            cells.push_back(make<EquipCell>(id, tapped));
        else
            cells.push_back(make<ObjectCell>(cateID_, id, entry.Count, tapped));
    }
    fillGrid(list("list_objects"), std::move(cells));
}

}  // namespace lantern
