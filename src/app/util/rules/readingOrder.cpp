/*
 * Gives items sortable places, so that lists read alike everywhere they use these functions. The
 * places are compared as tuples: group first, then the two numbers within it.
 */
#include "app/util/rules/readingOrder.h"

#include <array>

#include "app/config/item/ObjectLT.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"

namespace lantern {
namespace {

using namespace objectCateID;

constexpr std::array headerOrder{GOLD, FOOD, WOOD, STONE, ORE, SILVER};

// The order of these names is the order of the groups in a list.
enum Group { SpeedUps, Resources, Others };

}  // namespace

int headerPlace(int objectID) {
    // Gold gives 0 and silver 5; an id that is not found gives 6, the array's size.
    return int(std::ranges::find(headerOrder, objectID) - headerOrder.begin());
}

std::tuple<int, std::int64_t, std::int64_t> readingPlace(int objectID) {
    const ObjectLT& objects = lookup<ObjectLT>();
    if (const auto seconds = objects.speedUpSeconds(objectID)) return {SpeedUps, *seconds, 0};
    const ObjectRow* row = objects.find(objectID);
    // An item that yields 1000 food gets {Resources, 1, 1000}. One with several results, or with a
    // result outside the header, falls through to the last group.
    if (row && row->Result.size() == 1 && headerPlace(row->Result.front().key) < std::ssize(headerOrder))
        return {Resources, headerPlace(row->Result.front().key), row->Result.front().value};
    return {Others, 0, 0};
}

}  // namespace lantern
