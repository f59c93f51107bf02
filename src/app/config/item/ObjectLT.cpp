/*
 * Answers lookups on items, buff items and lots from three tables that the constructor indexes by
 * id. The getters for conditions, results and sale ask the buff index first and turn to the
 * general rows only when it has no entry, so one id gets all three answers from the same table. A
 * miss in both is logged once, by the general lookup.
 */
#include "app/config/item/ObjectLT.h"

#include "app/config/ItemLibClassify.h"
#include "base/Log.h"

namespace lantern {

// The cell holds the property before the value, so these two reads must keep their order.
void read(cells::Cell& cell, BuffEffect& effect) {
    cells::read(cell, effect.propertyID);
    cells::read(cell, effect.value);
}

ObjectLT::ObjectLT(const Tables& tables)
    : objects_(indexBy(tables.rows<ObjectRow>("L_Object"), &ObjectRow::Index)),
      buffs_(indexBy(tables.rows<BuffObjectRow>("L_BuffObject"), &BuffObjectRow::ObjID)),
      lots_(indexBy(tables.rows<PrivateObjectRow>("L_PrivateObject"), &PrivateObjectRow::Index)) {}

std::optional<Amounts> ObjectLT::GetCond(int objectID) const {
    // A buff row settles the answer even when its own condition is absent; the general row is not
    // asked then.
    if (const BuffObjectRow* buff = findBuff(objectID)) return buff->Cond;
    return columnOf(findOrLog(objectID), &ObjectRow::Cond);
}

std::optional<Yields> ObjectLT::GetResult(int objectID) const {
    const BuffObjectRow* buff = findBuff(objectID);
    if (!buff) return columnOf(findOrLog(objectID), &ObjectRow::Result);
    // A buff without effects gives an empty result, which callers can tell from the missing value
    // of an unknown id.
    if (buff->Result.empty()) return Yields{};
    // Only the kind of buff goes out, counted once: effects of 7 → 0.2 and 9 → 0.1 give the single
    // entry 7 → 1.
    return Yields{{.key = buff->Result.front().propertyID, .value = 1}};
}

std::optional<Amounts> ObjectLT::GetSellResult(int objectID) const {
    if (const BuffObjectRow* buff = findBuff(objectID)) return buff->SellResult;
    return columnOf(findOrLog(objectID), &ObjectRow::SellResult);
}

std::optional<int> ObjectLT::GetNeedTime(int objectID) const {
    const BuffObjectRow* buff = findBuff(objectID);
    // A general item is logged here too, since only buff rows have a duration.
    if (!buff) logWarning("物品{}不是Buff物品，请检查数据～～！", objectID);
    return columnOf(buff, &BuffObjectRow::NeedTime);
}

std::optional<std::int64_t> ObjectLT::speedUpSeconds(int objectID) const {
    if (ItemLibClassify::GetCateIDOID(objectID) != objectCateID::SEEP_UP_ITEM) return std::nullopt;
    const ObjectRow* row = find(objectID);
    // The emptiness check must come before front() below, which needs at least one entry.
    if (!row || row->Result.empty()) return std::nullopt;
    return row->Result.front().value;
}

const ObjectRow* ObjectLT::findOrLog(int objectID) const {
    const ObjectRow* row = find(objectID);
    if (!row) logWarning("不存在物品{}, 请检查数据！", objectID);
    return row;
}

}  // namespace lantern
