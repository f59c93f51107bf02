/*
 * Decides which alliance position may do what, and does the small sums for help slots, percentages
 * and sliders. `operationPositionCheck` and `GetLimitByPosition` both rest on the `rights` table,
 * so a change there reaches single checks and the full listing alike. Nothing here keeps state, so
 * calls may come in any order.
 */
#include "app/config/alliance/AllianceRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/constant/WholeDefine.h"

namespace lantern::AllianceLogic {
namespace {

// `Junior` confines a right to objects that rank strictly below the operator.
enum class Target { Anyone, Junior };

struct Right {
    Operation operation;
    std::string_view name;
    /// The lowest position that has the right.
    PositionNum lowest;
    Target target = Target::Anyone;
};

using enum Operation;

// An operation without an entry here is refused to everyone and has an empty name.
constexpr std::array rights{
    Right{Invite, "invite", AORG_APOS_VICEPRESIDENT},
    Right{CancelInvite, "cancelinvite", AORG_APOS_VICEPRESIDENT},
    Right{RejectApply, "rejectapply", AORG_APOS_VICEPRESIDENT},
    Right{ApproveApply, "approveapply", AORG_APOS_VICEPRESIDENT},
    Right{AppointPresident, "appointpresident", AORG_APOS_PRESIDENT, Target::Junior},
    Right{AppointManager, "appointmanager", AORG_APOS_PRESIDENT, Target::Junior},
    Right{AppointElite, "appointelite", AORG_APOS_VICEPRESIDENT, Target::Junior},
    Right{AppointMember, "appointmember", AORG_APOS_VICEPRESIDENT, Target::Junior},
    Right{Remove, "remove", AORG_APOS_VICEPRESIDENT, Target::Junior},
    Right{ModifyLabel, "modifylabel", AORG_APOS_PRESIDENT},
    Right{ModifyDescription, "modifydescription", AORG_APOS_VICEPRESIDENT},
    Right{AddToBlackList, "addtoblacklist", AORG_APOS_VICEPRESIDENT, Target::Junior},
    Right{RemoveFromBlackList, "removefromblacklist", AORG_APOS_VICEPRESIDENT, Target::Junior},
    Right{OpenAutoRecruit, "openautorecruit", AORG_APOS_PRESIDENT},
    Right{CloseAutoRecruit, "closeautorecruit", AORG_APOS_PRESIDENT},
    Right{SetBadge, "setbadge", AORG_APOS_PRESIDENT},
    Right{Dismiss, "dismiss", AORG_APOS_PRESIDENT},
    Right{GetAllianceGift, "getalliancegift", AORG_APOS_NONE},
    Right{UseAllianceFundShop, "usealliancefundshop", AORG_APOS_VICEPRESIDENT},
};

const Right* findRight(Operation operation) {
    const auto found = std::ranges::find(rights, operation, &Right::operation);
    return found == rights.end() ? nullptr : &*found;
}

/// A number that is no position ranks with a player who has none.
int rankOf(int position) {
    // Without this, an unknown number above the president's would pass every check of `lowest`.
    return PosNumToString(position).empty() ? AORG_APOS_NONE : position;
}

}  // namespace

std::string_view operationName(Operation operation) {
    const Right* right = findRight(operation);
    return right ? right->name : "";
}

// `rankOf` takes the empty text to mean "no such position", so a new position needs its own case
// here.
std::string_view PosNumToString(int position) {
    switch (position) {
        case AORG_APOS_NONE: return "none";
        case AORG_APOS_MEMBER: return "member";
        case AORG_APOS_ELITE: return "elite";
        case AORG_APOS_VICEPRESIDENT: return "manager";
        case AORG_APOS_PRESIDENT: return "president";
        default: return "";
    }
}

bool operationPositionCheck(Operation operation, int operatorpos, std::optional<int> objectpos) {
    const Right* right = findRight(operation);
    if (!right || rankOf(operatorpos) < right->lowest) return false;
    // Without an object's position only the operator's own rank counts. Equals are refused: a vice
    // president cannot remove another.
    return right->target == Target::Anyone || !objectpos || rankOf(*objectpos) < operatorpos;
}

std::vector<PositionLimit> GetLimitByPosition() {
    std::vector<PositionLimit> limits;
    // Highest position first; stepping by one relies on the positions being consecutive numbers.
    for (int position = AORG_APOS_PRESIDENT; position >= AORG_APOS_NONE; --position) {
        PositionLimit& entry = limits.emplace_back(PositionLimit{.position = position});
        for (const Right& right : rights)
            entry.limit[right.operation] = operationPositionCheck(right.operation, position);
    }
    return limits;
}

}  // namespace lantern::AllianceLogic

namespace lantern::AllianceExtLogic {

// One item up to the base number of slots, then five times more for each further slot: two above
// the base cost 25, if the cap allows.
std::int64_t GetOpenHelpSlotItemCount(int curCount) {
    constexpr int Growth = 5;
    // The count is the server's: no slot lies beyond the last, and the price must not overflow.
    const int slots = std::min(curCount, WholeDefine::MaxHelpSlot);
    std::int64_t items = 1;
    for (int slot = WholeDefine::BaseHelpSlot; slot < slots; ++slot)
        items *= Growth;
    return items;
}

// Rounds up, so the least progress shows: 1 of 300 gives 1, but 299 of 300 already gives 100.
int ceilPercent(std::int64_t done, std::int64_t total) {
    if (total <= 0 || done <= 0) return 0;
    return static_cast<int>(std::min<std::int64_t>(100, (done * 100 + total - 1) / total));
}

// Rounds down, so 100 appears only when all is done: 299 of 300 gives 99.
int floorPercent(std::int64_t done, std::int64_t total) {
    if (total <= 0 || done <= 0) return 0;
    return static_cast<int>(std::min<std::int64_t>(100, done * 100 / total));
}

std::int64_t affordable(std::int64_t balance, std::int64_t price) {
    if (price <= 0 || balance <= 0) return 0;
    return balance / price;
}

int sliderOfCount(std::int64_t count, std::int64_t limit) {
    const std::int64_t steps = limit - 1;
    const std::int64_t step = count - 1;
    // A limit of 1 leaves no steps to divide by, so its only count fills the slider.
    if (step == 0 && steps == 0) return 100;
    if (step < 0 || steps <= 0 || step > steps) return 0;
    // Count 1 sits at 0 and the limit at 100: 3 of 5 is step 2 of 4, hence 50.
    return static_cast<int>(step * 100 / steps);
}

std::int64_t countOfSlider(double percent, std::int64_t limit) {
    const double steps = static_cast<double>(std::max<std::int64_t>(0, limit - 1));
    // Rounding up undoes the cut in `sliderOfCount`: 2 of 4 gives 33, and 0.99 steps become 1
    // again, hence 2. This holds up to 100 steps; beyond that, counts share percentages. A limit
    // below 1 yields 1.
    return static_cast<std::int64_t>(std::ceil(steps * std::clamp(percent, 0.0, 100.0) / 100)) + 1;
}

}  // namespace lantern::AllianceExtLogic
