/*
 * Shows the owned items that grant one kind of buff, explains the buff, and links to the alliance
 * screens. The rows are rebuilt from kind_.boosts whenever the bag reports a change to one of
 * those items. The second builder differs from the other kinds in its description and in not
 * asking before a replacement.
 */
#include "app/controllers/item/BuffResourcesController.h"

#include <fmt/core.h>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/item/BagMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/item/buffPrompts.h"

namespace lantern {

namespace {

// Without an alliance, the create screen opens first and the not-joined screen follows on top, but
// not if the first failed to open.
void openAllianceShop() {
    if (AllianceLogic::CheckCurrPlayerInAlliance())
        openScreen(AllianceShopListRoute{});
    else if (openScreen(AllianceCreateRoute{}))
        openScreen(NotJoinAllianceRoute{});
}

}  // namespace

void BuffResourcesController::viewDidLoad() {
    explain();
    rows_.bind(recycler("list_items"));
    showOwnedBoosts();
    onClick(button("btn_moreinfo"), openAllianceShop);

    listen(sharedMgr<BagMgr>(), [this](const BagEvent& event) {
        if (std::ranges::count(kind_.boosts, event.ObjectID) > 0) showOwnedBoosts();
    });
}

void BuffResourcesController::explain() {
    const std::string name = buffName(kind_.propertyID);
    const TextArgs words{{"name", name}, {"add", i18n(fmt::format("buff_add_{}", kind_.propertyID))}};
    setTitle(name);
    image("img_icon").setImage(kind_.icon);
    label("lab_desc")
        .setText(isSecondBuilder() ? i18n("buff_res_desc3", words) : i18n("buff_res_desc1", words));
    label("lab_source").setText(i18n("buff_res_desc2", words));
}

// An id of 0 in boosts is an unused place and is skipped, as are items the player has none of. The
// hint and the rows come from the same list, so they cannot disagree.
void BuffResourcesController::showOwnedBoosts() {
    std::vector<ItemsCell::Data> owned;
    for (const int itemID : kind_.boosts)
        if (itemID != 0 && ownedCount(itemID) > 0)
            owned.push_back({.objID = itemID, .asksBeforeReplacing = !isSecondBuilder()});
    label("lab_empty").setVisible(owned.empty());
    rows_.show(std::move(owned));
}

}  // namespace lantern
