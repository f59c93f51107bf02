/*
 * Titles the screen and adds the whole VIP view to the list as one row.
 */
#include "app/controllers/vip/VIPController.h"

#include "app/util/rules/i18n.h"
#include "app/views/vip/VIPMainLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {

void VIPController::viewDidLoad() {
    setTitle(i18n("vip_title"));
    list("list_vip").addRow<VIPMainLayer>();
}

}  // namespace lantern
