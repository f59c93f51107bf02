/*
 * Indexes the content's tables once, in the constructor, and answers every later question from
 * those indexes. Resource tiles and monsters are looked up by block id, animations by monster id,
 * and the throne rows and protected ground by position. The getters for single columns all pass
 * through loggedColumn, which does the lookup, logs a miss and picks the column.
 */
#include "app/config/world/WorldMapLT.h"

#include <stdexcept>

#include "base/Log.h"

namespace lantern {
namespace {

// Declares the position alone, since membership in the set is all that is kept of such a row.
struct ProtectBlockRow {
    std::vector<int> Pos;

    LANTERN_COLUMNS(Pos)
};

// Any other length, an empty list included, throws and so stops the construction of WorldMapLT.
// {175, 176} becomes the key (175, 176), while {175} throws. The table's name serves the message
// alone.
std::pair<int, int> positionOf(const std::vector<int>& pos, const std::string& table) {
    if (pos.size() != 2) throw TableError(table + ", column Pos: a position is an x and a y");
    return {pos[0], pos[1]};
}

// The member pointer chooses the column, so one template serves both row types. A missing row is
// logged and still handed on as null, which columnOf turns into an empty optional.
template <class Row, class Field>
std::optional<Field> loggedColumn(const KeyIndex<Row>& index, int blockID, Field Row::*field) {
    const Row* row = findRow(index, blockID);
    if (!row) logInfo("地块blocakid={}不存在!", blockID);
    return columnOf(row, field);
}

}  // namespace

WorldMapLT::WorldMapLT(const Tables& tables)
    : resourceGather_(
          indexBy(tables.rows<ResourceGatherRow>("L_ResourceGather"), &ResourceGatherRow::BlockID)),
      monster_(indexBy(tables.rows<MonsterRow>("L_Monster"), &MonsterRow::BlockID)),
      animations_(
          indexBy(tables.rows<MonsterAnimationRow>("L_MonsterAnimation"), &MonsterAnimationRow::MonsterID)) {
    // Stores the row's address, not a copy, so the table's rows have to outlive this object. If
    // two rows share a position, the later one replaces the earlier.
    for (const ThroneRow& row : tables.rows<ThroneRow>("L_Throne"))
        thrones_[positionOf(row.Pos, "L_Throne")] = &row;
    // A position that is listed twice is kept once.
    for (const ProtectBlockRow& row : tables.rows<ProtectBlockRow>("L_ProtectBlock"))
        protectBlock_.insert(positionOf(row.Pos, "L_ProtectBlock"));
}

std::optional<int> WorldMapLT::GetLV(int blockID) const {
    return loggedColumn(resourceGather_, blockID, &ResourceGatherRow::Lv);
}

std::optional<int> WorldMapLT::GetBaseGatherSpeed(int blockID) const {
    return loggedColumn(resourceGather_, blockID, &ResourceGatherRow::BaseGatherSpeed);
}

std::optional<Amounts> WorldMapLT::GetTotalResource(int blockID) const {
    return loggedColumn(resourceGather_, blockID, &ResourceGatherRow::TotalResource);
}

std::optional<Yields> WorldMapLT::GetReward(int blockID) const {
    return loggedColumn(resourceGather_, blockID, &ResourceGatherRow::Reward);
}

std::optional<int> WorldMapLT::Getcount(int blockID) const {
    return loggedColumn(resourceGather_, blockID, &ResourceGatherRow::count);
}

// Searches the monster index, where GetLV searches the resource one. An id with a resource row but
// no monster row is logged here and gives no value.
std::optional<int> WorldMapLT::GetMLV(int blockID) const {
    return loggedColumn(monster_, blockID, &MonsterRow::Lv);
}

std::optional<Amounts> WorldMapLT::GetTroop(int blockID) const {
    return loggedColumn(monster_, blockID, &MonsterRow::Troop);
}

std::optional<int> WorldMapLT::GetMCount(int blockID) const {
    return loggedColumn(monster_, blockID, &MonsterRow::count);
}

}  // namespace lantern
