#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "app/models/Manager.h"
#include "app/models/queue/TimerItem.h"
#include "protocol/IdPair.h"
#include "protocol/proto/BuffPB.pb.h"

namespace tutorial {
class SingleDataPB;
}

namespace lantern {

/// A buff that adds to this property has begun or been renewed (CHANGE), or has ended (REMOVE).
struct BuffEvent {
    OperateType type;
    int addPropertyID = 0;
};

/// A setback has opened a revenge shop: its goods are to be requested, and the player perhaps reminded.
struct RevengeShopEvent {
    int shopID = 0;
    std::optional<RevengeCate> reminder;
};

/// A running buff. One whose countdown has run out stays, and counts, until the server drops it.
struct Buff {
    TimeInfo timeInfo;
    std::vector<tutorial::AddPropertyPB> addProperty;
    TimerItem Timer;
};

/// Mirrors the player's buffs, and sums what research, heroes, buildings, buffs, VIP and the altar add to a
/// property.
class BuffMgr : public Manager {
public:
    using AdditionSource = std::function<double(int addID, const std::vector<IdPair>& heroidList)>;

    BuffMgr();
    void Refresh() override;

    /// Research, heroes and buildings each sign up with what they add.
    void addAdditionSource(AdditionSource source) { sources_.push_back(std::move(source)); }
    /// The city signs up with what its altar adds while an execution's time runs.
    void setExecuteBuffSource(std::function<Rates()> source) { executeBuffSource_ = std::move(source); }

    /// The plain sum, 0.25 meaning +25 %. Only the heroes that are listed count.
    double GetAdditionPercentage(int addID, const std::vector<IdPair>& heroidList = {}) const;
    Rates GetExecuteBuffList() const;

    /// Null when no buff adds to the property. Good until the next list arrives.
    const Buff* GetBuff(int addID) const;
    /// The last list as it was received.
    const std::optional<tutorial::BuffPropertyListPB>& GetBuffList() const { return lastList_; }

    void ReqBuffList();
    /// Asks the server to end the player's peace shield.
    void DeleteProtect();

private:
    void BuffListRsp(const tutorial::BuffPropertyListPB& list);
    void RevengeBuffListRsp(const tutorial::SingleDataPB& notice);
    void dropBuffsMissingFrom(const tutorial::BuffPropertyListPB& list);
    void hold(const tutorial::BuffPropertyPB& received);
    void announce(OperateType type, const std::vector<tutorial::AddPropertyPB>& properties) const;

    std::map<int, Buff> bufflist_;
    std::optional<tutorial::BuffPropertyListPB> lastList_;
    std::vector<AdditionSource> sources_;
    std::function<Rates()> executeBuffSource_;
};

}  // namespace lantern
