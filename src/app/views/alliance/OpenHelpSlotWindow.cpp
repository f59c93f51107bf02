/*
 * Offers to open a help slot for a needed number of items, showing the item, its description and
 * how many the player owns. One button opens the slot, the other leads to the screen where the
 * item can be got, and both close the window afterwards. The owned count decides at construction
 * whether the first button is enabled.
 */
#include "app/views/alliance/OpenHelpSlotWindow.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"

namespace lantern {

OpenHelpSlotWindow::OpenHelpSlotWindow(Params params)
    : WindowBase({.title = i18n("open_slot"), .layout = "jie_suo_dui_lie.json"}) {
    setName("OpenHelpSlotWindow");
    const std::string name = objectName(params.oid);
    label("lab_name").setText(name);
    image("img_icon").setImage(objectIcon(params.oid));
    label("lab_desc").setText(i18n("open_slot_desc", {{"name", name}, {"num", params.need}}));
    const Amount owned = ownedCount(params.oid);
    label("lab_own").setText(i18n("transmit_own", {{"num", groupedText(static_cast<double>(owned))}}));
    // Owning exactly the needed number is enough: with a need of 3, the button is enabled at 3 and
    // disabled at 2.
    button("btn_jiesuo").setButtonEnabled(owned >= params.need);
    onClick(button("btn_jiesuo"), [this] {
        sharedMgr<AllianceExtMgr>().OpenHelpSlot();
        closeWindow();
    });
    onClick(button("btn_get"), [this] {
        // The route goes by the shop item's category constant, not by the item id the window was
        // opened with.
        openScreen(PropGetRoute{.managerid = objectCateID::BATTLE_SLOT_SHOP_ITEM,
                                .title = objectName(objectCateID::BATTLE_SLOT_SHOP_ITEM)});
        closeWindow();
    });
}

}  // namespace lantern
