/*
 * Runs timed buffs as jobs of the type NoDefineQue, each naming its item as subject. Effects are
 * not stored with the job but looked up from the item each time, so sums, lists and remaining
 * times follow the tables. Changes drop or start jobs first and announce afterwards, so the pushed
 * list shows the new state. Where a shield is concerned, the public record is shown last.
 */
#include "sandbox/buff/Buffs.h"

#include <algorithm>

#include "app/config/item/ObjectLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "protocol/globalcmd/Buff.h"
#include "sandbox/player/Profile.h"
#include "sandbox/queue/Jobs.h"

namespace lantern::sandbox::buffs {
namespace {

using Effects = std::vector<BuffEffect>;

// The jobs come back as a vector of their own, so grant and end can drop jobs while they loop over
// it.
std::vector<Job> held(Player& player) {
    return jobs::running(player, QueueType::NoDefineQue);
}

/// None for a saved buff whose item the tables no longer have.
const Effects& effectsOf(const Player& player, const Job& buff) {
    // Static because the function returns a reference, which has to outlive the call.
    static const Effects none;
    const BuffObjectRow* item = player.lookup<ObjectLT>().findBuff(buff.subject.ObjectID);
    return item ? item->Result : none;
}

bool addsTo(const Effects& effects, int propertyID) {
    return std::ranges::count(effects, propertyID, &BuffEffect::propertyID) > 0;
}

// The first effect alone decides the kind. A buff without effects is of no kind, so grant neither
// prolongs nor replaces it.
bool isSameKind(const Effects& first, const Effects& second) {
    return !first.empty() && !second.empty() && first.front().propertyID == second.front().propertyID;
}

bool shields(const Effects& effects) {
    return addsTo(effects, PropertyAdditionID::WarFreeBuff);
}

/// The city's public record says whether a shield is up, so its owner sees the dome rise and fall with it.
void showShield(Player& player) {
    if (player.isHere()) profile::show(player, player);
}

}  // namespace

void grant(Player& player, int itemID, int count) {
    using namespace PropertyAdditionID;
    const BuffObjectRow* item = player.lookup<ObjectLT>().findBuff(itemID);
    require(item && item->NeedTime > 0, Err_NOT_USE);
    // Keeps a peace shield from starting during a war frenzy. The test is whether such a buff is
    // held at all, so one with 0 seconds left still refuses.
    require(!addsTo(item->Result, WarFreeBuff) || !remaining(player, WarFrenzy), Err_Buff_Use);

    Amount seconds = Amount{item->NeedTime} * count;
    for (const Job& buff : held(player)) {
        const Effects& effects = effectsOf(player, buff);
        if (!isSameKind(effects, item->Result)) continue;
        // Only identical effects hand over their time. An item of 3600 seconds used twice gives
        // 7200, and a running twin with 600 left makes it 7800; a buff of the same kind with other
        // effects is dropped and its time is lost.
        if (effects == item->Result) seconds = checkedSum(seconds, jobs::remaining(player, buff));
        jobs::drop(player, buff.timeID);
    }
    // Starts only after the old ones of its kind are dropped, so that they do not add up in sums.
    jobs::start(player, QueueType::NoDefineQue, seconds, {.subject = {itemID}});
    announce(player);
    if (shields(item->Result)) showShield(player);
}

void end(Player& player, int propertyID) {
    bool shieldEnded = false;
    for (const Job& buff : held(player)) {
        const Effects& effects = effectsOf(player, buff);
        if (!addsTo(effects, propertyID)) continue;
        // Remembers a shield whichever property was asked for, since a buff can have several
        // effects and ending it for one ends them all.
        shieldEnded = shieldEnded || shields(effects);
        jobs::drop(player, buff.timeID);
    }
    announce(player);
    if (shieldEnded) showShield(player);
}

// Drops nothing itself, as it is called for a job that has already ended.
void expire(Player& player, const Job& buff) {
    announce(player);
    if (shields(effectsOf(player, buff))) showShield(player);
}

double sum(Player& player, int propertyID) {
    return sums(player, std::span(&propertyID, 1)).front();
}

std::vector<double> sums(Player& player, std::span<const int> propertyIDs) {
    std::vector<double> totals(propertyIDs.size());
    for (const Job& buff : held(player))
        for (const BuffEffect& effect : effectsOf(player, buff))
            for (std::size_t index = 0; index < propertyIDs.size(); ++index)
                if (effect.propertyID == propertyIDs[index]) totals[index] += effect.value;
    return totals;
}

// Empty when no buff adds to the property, which differs from one with 0 seconds left. Of buffs
// with 300 and 900 seconds left, it gives 900.
std::optional<Amount> remaining(Player& player, int propertyID) {
    std::optional<Amount> longest;
    for (const Job& buff : held(player))
        if (addsTo(effectsOf(player, buff), propertyID))
            longest = std::max(longest.value_or(0), jobs::remaining(player, buff));
    return longest;
}

tutorial::BuffPropertyListPB list(Player& player) {
    tutorial::BuffPropertyListPB message;
    for (const Job& buff : held(player)) {
        tutorial::BuffPropertyPB& entry = *message.add_bufflist();
        *entry.mutable_timeinfo() = jobs::timeInfo(player, buff);
        for (const BuffEffect& effect : effectsOf(player, buff)) {
            tutorial::AddPropertyPB& property = *entry.add_addproperty();
            property.set_addpropertyid(effect.propertyID);
            property.set_value(effect.value);
        }
    }
    return message;
}

void announce(Player& player) {
    // Uses the same message as the reply to a list request, so the client receives the whole list
    // and not just the change.
    player.push(STC_REQUEST_BUFF_PROPERTY_LIST_BACK, list(player));
}

}  // namespace lantern::sandbox::buffs
