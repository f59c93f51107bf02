#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/constant/AllianceDefine.h"

/// The rules of an alliance that need no state, so that the sandbox shares them: rights, limits and badges.
namespace lantern::AllianceLogic {

enum class Operation {
    Invite,
    CancelInvite,
    RejectApply,
    ApproveApply,
    AppointPresident,
    AppointManager,
    AppointElite,
    AppointMember,
    Remove,
    ModifyLabel,
    ModifyDescription,
    AddToBlackList,
    RemoveFromBlackList,
    OpenAutoRecruit,
    CloseAutoRecruit,
    SetBadge,
    Dismiss,
    GetAllianceGift,
    UseAllianceFundShop,
};

/// What one position may do, whomever it is done to.
struct PositionLimit {
    int position = AORG_APOS_NONE;
    std::map<Operation, bool> limit;
};

/// "appointelite" and so on; empty for a value that is no operation.
std::string_view operationName(Operation operation);
/// "none", "member", "elite", "manager" or "president"; empty for any other number.
std::string_view PosNumToString(int position);

/// Some operations also need a target of lower rank; without `objectpos` only the operator's position counts.
bool operationPositionCheck(Operation operation, int operatorpos,
                            std::optional<int> objectpos = std::nullopt);
/// The five positions, highest first.
std::vector<PositionLimit> GetLimitByPosition();

namespace MemberLimit {
inline constexpr int HeadCount = 80;
inline constexpr int ViceCount = 5;
}  // namespace MemberLimit

constexpr int GetMemberLimit() {
    return MemberLimit::HeadCount;
}

/// Only vice presidents are limited in number.
constexpr std::optional<int> GetMemberLimit(int position) {
    if (position != AORG_APOS_VICEPRESIDENT) return std::nullopt;
    return MemberLimit::ViceCount;
}

/// Both ends are included.
struct BadgeIdRange {
    int begin_id = 0;
    int end_id = 0;

    constexpr bool holds(int id) const { return begin_id <= id && id <= end_id; }
    /// One step on, or back, from `id`; past either end it comes round to the other.
    constexpr int step(int id, int by) const {
        if (id + by < begin_id) return end_id;
        if (id + by > end_id) return begin_id;
        return id + by;
    }
};

inline constexpr BadgeIdRange flag_range{1000, 1016};
inline constexpr BadgeIdRange badge_range{2000, 2078};
/// The emblems after this one are complete badges, drawn without a flag.
inline constexpr int LastEmblemOnFlag = 2056;

// Whatever the names suggest, true means that the id is valid.
constexpr bool isFlagIllegal(int id) {
    return flag_range.holds(id);
}

constexpr bool isBadgeIllegal(int id) {
    return badge_range.holds(id);
}

}  // namespace lantern::AllianceLogic

namespace lantern::AllianceExtLogic {

/// The items that open the next slot of a rally with `curCount` open ones: 1, 5, 25 and so on.
std::int64_t GetOpenHelpSlotItemCount(int curCount);

/// How full a bar of `done` out of `total` is, in whole percent, rounded up or down and at most 100. A bar
/// without a total is empty.
int ceilPercent(std::int64_t done, std::int64_t total);
int floorPercent(std::int64_t done, std::int64_t total);

/// How many a balance pays for at a price; none at a price of 0.
std::int64_t affordable(std::int64_t balance, std::int64_t price);
/// Where a count slider of 1 to `limit` stands for a count, from 0 to 100; a limit of 1 stands at the end.
int sliderOfCount(std::int64_t count, std::int64_t limit);
/// The count that a slider moved to `percent` chooses, from 1 up.
std::int64_t countOfSlider(double percent, std::int64_t limit);

}  // namespace lantern::AllianceExtLogic
