#include "app/controllers/equipment/ObjListController.h"

#include <vector>

#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/equipment/ObjectCells.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr int Columns = 4;
constexpr double Width = 600;

const char* titleOf(int cateID) {
    if (cateID == objectCateID::GEM) return "gems_list";
    if (cateID == objectCateID::MATERIAL) return "materials_list";
    return "equip_list";
}

/// Four cells side by side, the gaps as wide as the margins.
class GridRow : public Node {
public:
    explicit GridRow(std::vector<NodePtr> cells) {
        const double cellWidth = cells.front()->size().width;
        const double gap = (Width - Columns * cellWidth) / (Columns + 1);
        setSize({Width, cells.front()->size().height});
        double x = gap;
        for (NodePtr& cell : cells) {
            cell->setPosition({x, 0});
            x += cellWidth + gap;
            addChild(std::move(cell));
        }
    }
};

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
    UIListView& rows = list("list_objects");
    rows.removeAllItems();
    std::vector<NodePtr> cells;
    const auto flush = [&] {
        if (!cells.empty()) rows.addRow<GridRow>(std::exchange(cells, {}));
    };
    for (const BagRow& entry : sharedMgr<BagMgr>().GetCateBagInfo(cateID_).value_or(BagMgr::Rows{})) {
        const IdPair id = entry.GoodID;
        const auto tapped = [this, id] { action_(id); };
        if (cateID_ == objectCateID::EQUIPMENT)
            cells.push_back(make<EquipCell>(id, tapped));
        else
            cells.push_back(make<ObjectCell>(cateID_, id, entry.Count, tapped));
        if (cells.size() == Columns) flush();
    }
    flush();
}

}  // namespace lantern
