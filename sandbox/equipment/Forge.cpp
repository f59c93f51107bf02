/*
 * Crafts equipment from materials, at once for gold or through a queue, and combines gems. A craft
 * first derives the recipe from the materials, then takes the cost and the materials, and then
 * either makes the card or starts a job. The job carries the recipe, the materials and the cost
 * paid, which is all that its end or its cancelling needs. Changes to the queue are followed by a
 * push of the whole list.
 */
#include "sandbox/equipment/Forge.h"

#include "app/config/ItemLibClassify.h"
#include "app/config/equipment/CraftOdds.h"
#include "app/config/equipment/EquipGemLT.h"
#include "app/config/general/GeneralLogic.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/EquipCard.h"
#include "sandbox/Lessons.h"
#include "sandbox/city/City.h"
#include "sandbox/city/Production.h"
#include "sandbox/equipment/Cards.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::forge {
namespace {

/// Material → units, from a request that may name a material more than once.
Amounts unitsOf(const tutorial::MergeEquipPB& request) {
    Amounts units;
    for (const tutorial::SingleDataPB& unit : request.item()) {
        // The range holds for one entry, not for the sum: entries of 2 and 1 for the same material
        // give 3.
        require(unit.value() >= 1 && unit.value() <= 4, Err_Bad_Request);
        require(ItemLibClassify::GetCateIDOID(unit.key()) == objectCateID::MATERIAL, Err_Bad_Request);
        units[unit.key()] += unit.value();
    }
    return units;
}

// Recipes are matched by kind, whatever the colour: 2 white units and 1 unit of another colour of
// that kind count as 3 white ones.
int recipeOf(const Player& player, const Amounts& units) {
    const EquipGemLT& equipment = player.lookup<EquipGemLT>();
    Amounts kinds;
    for (const auto& [materialID, count] : units)
        kinds[equipment.ReplaceToWhite(materialID)] += count;
    const std::optional<int> recipe = equipment.GetTargetID(kinds);
    require(recipe.has_value(), Err_Bad_Request);
    return *recipe;
}

/// What the recipe costs besides the materials, after its hero level is checked.
Amounts costOf(Player& player, int recipeID) {
    const EquipGemLT& equipment = player.lookup<EquipGemLT>();
    // The recipe's own materials are left out of the cost, since craft takes the units that the
    // player chose, in their colours.
    const Amounts materials = equipment.materialsOf(recipeID);
    Amounts cost;
    for (const auto& [id, needed] : equipment.GetMergeEquipCond(recipeID).value_or(Amounts{})) {
        // A condition to meet, not something to take.
        if (id == objectCateID::HERO_LV)
            require(heroes::highestLevel(player) >= needed, Err_Hero_Lv);
        else if (!materials.contains(id))
            cost[id] = needed;
    }
    return cost;
}

// Draws the colour from odds that depend on the units used. Each chance is subtracted from the
// mark until it falls below 0: with chances of 0.7, 0.2 and 0.1, a mark of 0.75 goes to 0.05 and
// then to -0.15, which draws the second colour. If rounding keeps the mark at 0 or above, the last
// colour stands; without any odds it is white.
void makeCard(Player& player, int recipeID, const Amounts& units) {
    const CraftOdds::Odds odds = CraftOdds::GetRate(units);
    double mark = player.world().random().fraction();
    Colors drawn = Colors::WHITE;
    for (const auto& [color, chance] : odds) {
        drawn = color;
        mark -= chance;
        if (mark < 0) break;
    }
    const auto results =
        player.lookup<EquipGemLT>().GetMergeResult(recipeID).value_or(std::map<Colors, int>{});
    const auto result = results.find(drawn);
    // Where the recipe names no design for the colour, the recipe's id is itself the design.
    cards::add(player, result == results.end() ? recipeID : result->second);
}

void pushList(Player& player) {
    player.push(STC_MERGE_EQUIP_LIST_BACK, list(player));
}

}  // namespace

void craft(Player& player, const tutorial::MergeEquipPB& request) {
    const Amounts units = unitsOf(request);
    const int recipeID = recipeOf(player, units);
    // The materials decide the recipe; the id sent must only agree with them.
    require(recipeID == request.reelid(), Err_Bad_Request);
    // Holds for instant work too, unlike in production::order.
    require(jobs::running(player, QueueType::EquipMergeProQue).empty(), Err_Queue_Full);
    const Amounts cost = costOf(player, recipeID);
    goods::take(player, cost, Err_Resource);
    goods::take(player, units, Err_Object_Enough);

    // A recipe without a time takes 0 seconds.
    const Amount needTime = player.lookup<EquipGemLT>().GetNeedTime(recipeID).value_or(0);
    const Amount seconds = production::hastened(player, needTime, PropertyAdditionID::MergeEquipSpeed);
    tellLesson(player, guideID::op_MergeEquip);
    if (request.isinstant()) {
        // Priced by the time after the speed addition, so a faster forge also makes instant work
        // cheaper or leaves it equal.
        const std::int64_t gold = player.lookup<GeneralLogic>().GetMinGlod(static_cast<double>(seconds));
        goods::take(player, {{objectCateID::GOLD, gold}}, Err_Gold);
        return makeCard(player, recipeID, units);
    }
    // The units are saved in their colours: the draw happens when the job ends and needs them for
    // its odds, and a cancelled job returns them.
    jobs::start(player, QueueType::EquipMergeProQue, seconds,
                {.subject = {recipeID, 0}, .goods = units, .paid = cost});
    pushList(player);
}

void combine(Player& player, int productID) {
    const std::optional<Amounts> cond = player.lookup<EquipGemLT>().GetMergeGemCond(productID);
    // An empty condition is refused as well, as the gem would otherwise cost nothing.
    require(cond.has_value() && !cond->empty(), Err_Bad_Request);
    goods::take(player, *cond, Err_Object_Enough);
    goods::give(player, {{productID, 1}});
}

tutorial::MergeEquipListPB list(Player& player) {
    tutorial::MergeEquipListPB list;
    for (const Job& job : jobs::running(player, QueueType::EquipMergeProQue)) {
        tutorial::MergeEquipJob& entry = *list.add_mergelist();
        entry.set_timeid(job.timeID);
        entry.set_reelid(job.subject.ObjectID);
        *entry.mutable_item() = toPairs(job.goods);
        *entry.mutable_city() = toMessage(city::id(player));
        *entry.mutable_timeinfo() = jobs::timeInfo(player, job);
    }
    return list;
}

jobs::Kind jobKind() {
    return {.onEnd =
                [](Player& player, const Job& job) {
                    // `subject` holds the recipe, not the design of the finished card, which is
                    // drawn only now.
                    makeCard(player, job.subject.ObjectID, job.goods);
                    pushList(player);
                },
            .onCancel =
                [](Player& player, const Job& job) {
                    // The materials come back whole: a unit has no half.
                    production::refund(player, job);
                    // Separate from the refund, which halves `paid`; craft keeps the materials out
                    // of `paid`, so nothing comes back twice.
                    goods::give(player, job.goods);
                    pushList(player);
                },
            .onShorten = [](Player& player, const Job&) { pushList(player); }};
}

}  // namespace lantern::sandbox::forge
