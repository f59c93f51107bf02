/*
 * Shows who holds a camp tile and offers the actions that fit the player's relation to that
 * holder. The constructor does all the work: it looks up the owner, fills the owner section, sets
 * which buttons are visible and wires them. The handlers read the block again when clicked, so the
 * window shares ownership of it for as long as it is open.
 */
#include "app/views/world/CampsLayer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/world/MarchController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/world/BlockData.h"
#include "app/util/rules/i18n.h"
#include "app/views/world/DetectCostWindow.h"
#include "app/views/world/mapRelation.h"
#include "app/views/world/ownerSection.h"

namespace lantern {

CampsLayer::CampsLayer(std::shared_ptr<const BlockData> block)
    : WindowBase(
          {.title = i18n("camps_title"), .wType = WindowType::Medium, .layout = "yin_di_jie_mian.json"}),
      block_(std::move(block)) {
    setName("CampsLayer");
    const int owner = block_->GetArmyData().playerID;
    // An id of 0 or below means no player to look up. The owner section is then given a null
    // record along with the tile's position.
    const auto* record = owner > 0 ? sharedMgr<OtherMgr>().GetPlayerData(owner) : nullptr;
    showOwner(*this, record, block_->GetPoint());
    // Own camps show the recall button alone; allied ones show data and scouting; others add the
    // attack to these two.
    const Relation relation = relationTo(owner);
    button("btn_callback").setVisible(relation == Relation::own);
    button("btn_data").setVisible(relation != Relation::own);
    button("btn_detect").setVisible(relation != Relation::own);
    button("btn_attack").setVisible(relation == Relation::other);

    onClick(button("btn_callback"), [this] {
        sharedMgr<ArmyMgr>().ReqCallBackArmy(block_->GetArmyData().armyID);
        closeWindow();
    });
    onClick(button("btn_data"), [this, owner] {
        showPlayer(owner);
        closeWindow();
    });
    onClick(button("btn_detect"), [this] { openWindow<DetectCostWindow>(block_->GetPoint()); });
    onClick(button("btn_attack"), [this] {
        MarchController::March({.point = block_->GetPoint(), .blockData = block_});
        closeWindow();
    });
}

}  // namespace lantern
