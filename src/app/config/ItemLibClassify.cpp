/*
 * Answers which category, store, pile size and colour an object has. An object id is first looked
 * up in the sorted ranges of `itemID`, which give category and colour; the category is then
 * matched against the rule tables for store and pile size. The same rules are also read backwards
 * to list the categories of a store or pile size. All tables are constant, so the functions keep
 * no state and may be called in any order.
 */
#include "app/config/ItemLibClassify.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>

namespace lantern::ItemLibClassify {
namespace {

using namespace objectCateID;

/// A value that holds for a run of category ids.
struct CategoryRule {
    // Both ends belong to the run.
    IdRange categories;
    int value;
};

constexpr IdRange only(int category) {
    return {category, category};
}

// Must stay one above the highest store in `L_StoreHouse`, since `GetLibraryList` counts from 0 up
// to it.
constexpr int storeCount = 9;
// An ordinary number to callers: `GetPileNumByCID` returns it, and `GetCateIDListByPileNum` finds
// these categories when given it.
constexpr int unlimitedPile = 9999;
constexpr IdRange packages{FOOD_PACKAGE, CASINO_TOKEN_PACKAGE};

// The server keeps these too, though no object of the client falls in them.
constexpr int reservedProperty = 343;
constexpr IdRange reservedCategories{600, 611};

// clang-format off
constexpr CategoryRule L_StoreHouse[] = {
    {{SILVER, reservedProperty}, 0}, {only(POWER), 0}, {{NAME, ICON}, 0}, {{VIP_EXP, VIP_LV}, 0},
    {{KILLS, CHIP_COIN}, 0},
    {only(HERO), 1},
    {only(EQUIPMENT), 2},
    {{MATERIAL, GEM}, 3},
    {only(ITEM), 4}, {{BUFF_ITEM, SEEP_UP_ITEM}, 4}, {only(EXPEDITION_ITEM), 4}, {packages, 4},
    {only(CITY), 5}, {only(CAMP), 5},
    {{ARMY, TRAP_ARMY}, 6},
    {{ARMY_TECH, ECONOMY_TECH}, 7},
    {reservedCategories, 8},
};

// Maximum pile size by category. A category without a rule here yields no value, which is not the
// same as unlimited.
constexpr CategoryRule L_ObjectGroupSet[] = {
    {only(ALLIANCE_FUND), 1}, {{HERO, EQUIPMENT}, 1}, {{CITY, TRAP_ARMY}, 1}, {{ARMY_TECH, ECONOMY_TECH}, 1},
    {only(CAMP), 1},
    {only(GOLD), unlimitedPile}, {only(POWER), unlimitedPile}, {only(ICON), unlimitedPile},
    {{VIP_EXP, VIP_LV}, unlimitedPile}, {only(LOYAL_POINT), unlimitedPile}, {only(CHIP_COIN), unlimitedPile},
    {{MATERIAL, ITEM}, unlimitedPile}, {{BUFF_ITEM, SEEP_UP_ITEM}, unlimitedPile},
    {only(EXPEDITION_ITEM), unlimitedPile}, {packages, unlimitedPile}, {reservedCategories, unlimitedPile},
};
// clang-format on

std::optional<int> valueOf(const auto& rules, int category) {
    // The first matching rule wins, so the order matters if runs ever overlap.
    for (const CategoryRule& rule : rules)
        if (rule.categories.contains(category)) return rule.value;
    return std::nullopt;
}

// Expands runs into single ids in the order of the rules, not sorted by id. The run 600 to 611
// gives twelve entries, whether or not each id is in use.
std::vector<int> categoriesWith(const auto& rules, int value) {
    std::vector<int> categories;
    for (const CategoryRule& rule : rules) {
        if (rule.value != value) continue;
        for (int category = rule.categories.BEGINID; category <= rule.categories.ENDID; ++category)
            categories.push_back(category);
    }
    return categories;
}

// Touching ends count as a fault: 10 to 19 followed by 19 to 30 is refused, followed by 20 to 30
// it passes.
constexpr bool outOfOrder(const ItemRange& range, const ItemRange& next) {
    return range.ids.ENDID >= next.ids.BEGINID;
}
// `rangeOf` searches by halves and would miss objects in an unsorted or overlapping table, so such
// a table does not compile.
static_assert(std::ranges::adjacent_find(itemID, outOfOrder) == std::end(itemID));

// Finds the first range that ends at or after the id, then checks that the id is really inside.
// With ranges 10 to 19 and 30 to 39, the id 25 lands on the second and is rejected because it lies
// in the gap. Null means no range holds the id.
const ItemRange* rangeOf(int objectID) {
    const auto lastId = [](const ItemRange& range) { return range.ids.ENDID; };
    const ItemRange* range = std::ranges::lower_bound(itemID, objectID, {}, lastId);
    return range != std::end(itemID) && range->ids.contains(objectID) ? range : nullptr;
}

}  // namespace

std::vector<int> GetLibraryList() {
    std::vector<int> stores(storeCount);
    std::iota(stores.begin(), stores.end(), 0);
    return stores;
}

std::vector<int> GetCateIDListOfStore(int store) {
    return categoriesWith(L_StoreHouse, store);
}

std::optional<int> GetLibraryCID(int category) {
    return valueOf(L_StoreHouse, category);
}

// Objects without a category and categories without a store both end up in store 0.
int GetLibraryOID(int objectID) {
    const auto category = GetCateTypeOID(objectID);
    return category ? GetLibraryCID(*category).value_or(0) : 0;
}

// Scans the whole table, because a category may own several ranges; they come out in ascending
// order of id.
std::vector<ItemRange> GetObjectIDInfo(int category) {
    std::vector<ItemRange> ranges;
    for (const ItemRange& range : itemID)
        if (range.category == category) ranges.push_back(range);
    return ranges;
}

// An id outside all ranges may itself be a category id, which is then its own answer; any other id
// gives nothing.
std::optional<int> GetCateTypeOID(int objectID) {
    const ItemRange* range = rangeOf(objectID);
    return range ? range->category : GetCateTypeCID(objectID);
}

std::optional<int> GetCateTypeCID(int category) {
    if (std::ranges::find(all, category) == all.end()) return std::nullopt;
    return category;
}

// Unlike `GetCateTypeOID`, falls back to the id without checking that it is a known category, so
// there is always a result.
int GetCateIDOID(int objectID) {
    const ItemRange* range = rangeOf(objectID);
    return range ? range->category : objectID;
}

std::optional<int> GetPileNumByCID(int category) {
    return valueOf(L_ObjectGroupSet, category);
}

std::vector<int> GetCateIDListByPileNum(int pileSize) {
    return categoriesWith(L_ObjectGroupSet, pileSize);
}

// Nothing can mean either an unknown object or a range without a colour.
std::optional<Colors> GetPropertyColor(int objectID) {
    const ItemRange* range = rangeOf(objectID);
    return range ? range->COLOR : std::nullopt;
}

// Objects without a colour get the frame of `WHITE`. Levels count from 1 and the array from 0,
// hence the subtraction; the frames must stay in order of level.
std::string_view getQualityFrame(int objectID) {
    static constexpr std::array<std::string_view, 6> frames{"frame_gray.png",   "frame_green.png",
                                                            "frame_blue.png",   "frame_purple.png",
                                                            "frame_orange.png", "frame_red.png"};
    return frames[qualityLevel(GetPropertyColor(objectID).value_or(Colors::WHITE)) - 1];
}

}  // namespace lantern::ItemLibClassify
