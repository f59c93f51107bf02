#pragma once

#include <map>

#include "app/config/troop/TroopLT.h"
#include "app/constant/StateDefine.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"

namespace lantern {

/// One kind of troop or trap in the current city: whether it is unlocked, and how many are in each state.
class TroopItem {
public:
    explicit TroopItem(int kind) : ObjectID_(kind) {}

    int ObjectID() const { return ObjectID_; }
    bool UnLock() const { return UnLock_; }
    Amount stateCount(TroopState state) const;
    /// The count over all states but `Troop_Cure`.
    Amount countOutsideCure() const;
    TroopCond GetTroopCond(Amount count = 1) const;

    void Product(Amount count, IdPair city, ProductionMode mode) const;
    void Dismiss(Amount count, IdPair city) const;

    /// Sets every count to 0. An unlocked kind stays unlocked.
    void init() { stateCount_.clear(); }
    void unlock() { UnLock_ = true; }
    void setStateCount(TroopState state, Amount count) { stateCount_[state] = count; }

private:
    int ObjectID_;
    bool UnLock_ = false;
    std::map<TroopState, Amount> stateCount_;
};

}  // namespace lantern
