#pragma once

#include <vector>

#include "app/config/Amounts.h"
#include "base/Numbers.h"

namespace lantern {

struct WoundedKind {
    int ObjectID = 0;
    Amount injured = 0;
    Amount curing = 0;

    bool operator==(const WoundedKind&) const = default;
};

struct HospitalInfo {
    /// By ascending id.
    std::vector<WoundedKind> wounded;
    /// The beds of all the city's hospitals.
    Amount MarchSize = 0;
    Amount InjuredCount = 0;
    Amount CureCount = 0;
};

/// Troops to heal, and their price.
struct CurePlan {
    /// Kind → count.
    Amounts CureList;
    Amounts ResourceCond;
    /// Seconds; healing takes no addition and is not rounded.
    double RecruitTime = 0;
    /// The gold for the wait alone.
    Amount InstantCraft = 0;
};

/// The rules of healing.
namespace HospitalLogic {

HospitalInfo GetHospitalInfo();
CurePlan GetTroopCureInfo(const Amounts& cureList);
/// As many as the stock allows. The lowest kinds are served first, even where another split would heal more.
CurePlan GetAllTroopCureInfo();
/// How many of a kind can be healed with what the `planned` amounts leave of the stock; never below 0.
Amount GetCanCureMaxSize(const Amounts& planned, int kind);

}  // namespace HospitalLogic
}  // namespace lantern
