/*
 * Shows one of three child views for a row, building each on first need and keeping it for later
 * rows. setData picks and fills the view, and show hides the others.
 */
#include "app/views/resource/MarketLayer.h"

#include "app/controllers/city/buildingJumps.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/view/input.h"
#include "app/views/resource/MarketCellLayer.h"
#include "app/views/resource/MarketPlayerCellLayer.h"

namespace lantern {

void MarketLayer::setData(const MarketRow& row) {
    if (!row.data) {
        if (!more_) {
            more_ = &add<LayoutView>("anniu.json");
            onClick(more_->button("btn_moreinfo"), [building = row.building] { openBuildingInfo(building); });
        }
        return show(*more_);
    }
    // The own row is told from a member's by the player's id alone.
    if (row.data->playerID == sharedMgr<PlayerMgr>().GetPlayerid()) {
        if (!own_) own_ = &add<MarketPlayerCellLayer>();
        own_->setData(row);
        return show(*own_);
    }
    if (!member_) member_ = &add<MarketCellLayer>();
    member_->setData(row);
    show(*member_);
}

// A null entry is a view that no row has needed yet.
void MarketLayer::show(Node& shown) {
    for (Node* content : {static_cast<Node*>(own_), static_cast<Node*>(member_), static_cast<Node*>(more_)})
        if (content) content->setVisible(content == &shown);
    setSize(shown.size());
}

}  // namespace lantern
