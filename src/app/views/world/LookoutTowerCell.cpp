/*
 * Builds a watchtower row from its layout; the detail button pushes the LookoutInfoController
 * screen and passes it nothing about the row.
 */
#include "app/views/world/LookoutTowerCell.h"

#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/world/LookoutInfoController.h"
#include "app/util/view/input.h"

namespace lantern {

LookoutTowerCell::LookoutTowerCell() : LayoutView("liao_wang_ta_huadong.json") {
    setName("LookoutTowerCell");
    onClick(button("btn_detail"), [] { pushScreen<LookoutInfoController>(); });
}

}  // namespace lantern
