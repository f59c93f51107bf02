#pragma once

#include <functional>
#include <map>
#include <set>

#include "app/constant/objectCateID.h"
#include "app/models/Manager.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/troop/TroopEvents.h"
#include "app/models/troop/TroopItem.h"
#include "app/models/troop/TroopQueue.h"

namespace tutorial {
class CityDataPB;
class CureTroopListPB;
class CureTroopPB;
class TroopDataPB;
class TroopProductDataPB;
class TroopProductPB;
}  // namespace tutorial

namespace lantern {

/// Mirrors the troops and traps of the current city, and the jobs that train, build and heal them.
/// The reply to a request changes nothing: jobs arrive as lists, counts as troop data, and unlocks from the
/// store house.
class BarracksMgr : public Manager, public StoreOwner, public QueueOwner {
public:
    using TroopData = google::protobuf::RepeatedPtrField<tutorial::TroopDataPB>;

    BarracksMgr();
    void Refresh() override;
    /// Asks for the running jobs; the start-up notice follows once both lists are in.
    void Init();

    /// Kind → item, for `ARMY` or `TRAP_ARMY`.
    const std::map<int, TroopItem>& trooplist(int category = objectCateID::ARMY) const;
    /// Null for an id that is no kind.
    const TroopItem* GetTroopItem(int kind) const;
    /// True when the kind is *un*locked.
    bool CheckTroopLock(int kind) const;
    /// 0 while the kind is locked. Throws for an id that is no kind.
    Amount GetIdleTroopCount(int kind) const;
    Amount GetIdleTroopTotalCount(int category = objectCateID::ARMY) const;
    /// The idle count too, but of the locked kinds as well.
    Amount GetTroopTotalCount(int category = objectCateID::ARMY) const;
    Amount GetResourceLoad() const;

    /// Food an hour, for the idle troops, the city's armies and its guests.
    Amount GetTroopUpKeep() const;
    double GetReduceUpKeepPercentage() const;
    /// The embassy signs up with what the allies' reinforcements eat.
    void setReinforceUpKeepSource(std::function<Amount()> source) { reinforceUpKeep_ = std::move(source); }

    const TroopQueue& productList() const { return productList_; }
    const TroopQueue& trapProductList() const { return trapProductList_; }
    const TroopQueue& cureList() const { return cureList_; }

    // These two send nothing for a locked kind.
    void ProductTroop(int kind, Amount count, ProductionMode mode);
    void DismissTroop(int kind, Amount count);
    /// `cureList` is kind → count.
    void CureTroop(const Amounts& cureList, ProductionMode mode);
    void ReqTroopProductInfo();
    void ReqTroopCureList();

    /// Replaces every count; a kind that is named is also unlocked.
    void UpdateData(const TroopData& troopData);
    using StoreOwner::UpdateData;
    void AddData(const tutorial::StoreItemPB& entry) override;

    std::vector<QueueJob> queueJobs(QueueType queueType) const override;
    void UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) override;
    void RemoveTimeQueue(int timeID) override;

private:
    enum class FirstReply { ProductData, CureList };

    void onProductData(const tutorial::TroopProductDataPB& list);
    void onProductReply(const tutorial::TroopProductPB& reply);
    void onProductFinish(const tutorial::TroopProductPB& job);
    void onCureList(const tutorial::CureTroopListPB& list);
    void onCureReply(const tutorial::CureTroopPB& reply);
    void onCureFinish(const tutorial::CureTroopPB& job);
    void onTroopCenter(const tutorial::CityDataPB& record);
    void onDismissReply(const tutorial::TroopProductPB& reply);

    void InitCompleteNotice(FirstReply reply);
    void setCounts(const tutorial::TroopDataPB& record);
    TroopItem* findItem(int kind);
    TroopQueue* queueFor(const tutorial::TroopProductPB& job);
    TroopQueue* queueHolding(int timeID);

    std::map<int, std::map<int, TroopItem>> trooplist_;
    TroopQueue productList_{QueueType::ArmyProQue};
    TroopQueue trapProductList_{QueueType::TrapProQue};
    TroopQueue cureList_{QueueType::CureProQue};
    std::set<FirstReply> awaited_;
    std::function<Amount()> reinforceUpKeep_;
};

}  // namespace lantern
