#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/component/IDEvent.h"
#include "app/models/Manager.h"
#include "app/models/equipment/EquipCardItem.h"
#include "app/models/equipment/EquipmentEvents.h"
#include "app/models/item/BagMgr.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/queue/QueueOwner.h"

namespace tutorial {
class MergeEquipJob;
class MergeEquipListPB;
class MergeEquipPB;
class MergeGemPB;
}  // namespace tutorial

namespace lantern {

/// A running crafting job. It stays, with no time left, until a crafting list leaves it out.
struct MergeEquipJob {
    int reelID = 0;
    /// The materials spent, one id for each unit.
    std::vector<int> item;
    IdPair city;
    TimeInfo timeInfo;
    TimerItem Timer;
};

/// Mirrors the player's equipment and crafting jobs, and keeps the cards seen on other players' heroes.
/// It applies no rule: screens ask EquipGemLogic first, and every change arrives as a store-house notice.
///
/// Beside the map of cards it keeps a row of each card's id and level in one block, in the same order. A
/// list of hundreds of cards is built from those: the map's nodes lie apart, and walking them from a frame
/// that finds them out of the cache waits on memory for each card in turn.
class EquipCardMgr : public Manager, public IDEvent<EquipEvent>, public StoreOwner, public QueueOwner {
public:
    using Cards = std::map<IdPair, EquipCardItem>;

    EquipCardMgr();
    void Refresh() override;

    const Cards& equiplist() const { return equiplist_; }
    /// One row for each card of `equiplist`, in its order, with the card's level.
    const BagMgr::Rows& cardRows() const { return cardRows_; }
    /// By time id.
    const std::map<int, MergeEquipJob>& equipMergeList() const { return equipMergeList_; }
    /// Null unless the card is the player's.
    const EquipCardItem* ownCard(IdPair card) const;
    /// The player's card, else another player's, else null.
    const EquipCardItem* GetEquipInfo(IdPair card) const;

    // These five send nothing for a card that is not the player's.
    void WearEquip(IdPair hero, IdPair card, int slotIndex);
    void UnloadEquip(IdPair hero, IdPair card, int slotIndex);
    void InlayGem(IdPair card, int gemID, int slotIndex);
    /// With a shop entry, the way's tool is bought with gold and spent at once.
    void UnloadGem(IdPair card, int gemID, int slotIndex, GemDown_Cate way,
                   std::optional<int> shopID = std::nullopt);
    void DisintegrateEquip(IdPair card);

    /// `materials` has one id for each unit.
    void MergeEquip(int recipeID, bool isInstant, const std::vector<int>& materials);
    /// Names what is to be made, not what is spent.
    void MergeGemOrMaterial(int productID);
    void ReqMergeEquipList();

    void AddData(const tutorial::StoreItemPB& entry) override;
    void UpdateData(const tutorial::StoreItemPB& entry) override;
    void AddOtherEquipData(const tutorial::EquipPB& data);

    std::vector<QueueJob> queueJobs(QueueType queueType) const override;
    void UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) override;
    void RemoveTimeQueue(int timeID) override;

private:
    void MergeGemRsp(const tutorial::MergeGemPB& reply);
    void MergeEquipRsp(const tutorial::MergeEquipPB& reply);
    void MergeEquipListRsp(const tutorial::MergeEquipListPB& list);
    void endJobsMissingFrom(const tutorial::MergeEquipListPB& list);
    void hold(const tutorial::MergeEquipJob& received);

    Cards equiplist_;
    BagMgr::Rows cardRows_;
    Cards otherEquipList_;
    std::map<int, MergeEquipJob> equipMergeList_;
};

}  // namespace lantern
