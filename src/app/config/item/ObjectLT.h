#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"

namespace lantern {

/// What using an object needs and yields, and what selling it yields.
struct ObjectRow {
    int Index = 0;
    std::optional<Amounts> Cond;
    Yields Result;
    Amounts SellResult;

    LANTERN_COLUMNS(Index, Cond, Result, SellResult)
};

/// One property that a buff adds to.
struct BuffEffect {
    int propertyID = 0;
    double value = 0;

    bool operator==(const BuffEffect&) const = default;
};

void read(cells::Cell& cell, BuffEffect& effect);

/// A buff item. Its first effect says what kind of buff it is; that of a combined buff is a group id.
struct BuffObjectRow {
    int ObjID = 0;
    std::optional<Amounts> Cond;
    int NeedTime = 0;
    std::vector<BuffEffect> Result;
    Amounts SellResult;

    LANTERN_COLUMNS(ObjID, Cond, NeedTime, Result, SellResult)
};

/// A lot that chests draw from: exactly one of its entries comes out, each as likely as its rate.
struct PrivateObjectRow {
    int Index = 0;
    Yields Result;

    LANTERN_COLUMNS(Index, Result)
};

/// The definitions of items, packages and buff items. A buff row hides a general row of the same id.
/// The `Get` functions log an id that has no row.
class ObjectLT {
public:
    explicit ObjectLT(const Tables& tables);

    const ObjectRow* find(int objectID) const { return findRow(objects_, objectID); }
    const BuffObjectRow* findBuff(int objectID) const { return findRow(buffs_, objectID); }
    const PrivateObjectRow* findLot(int lotID) const { return findRow(lots_, lotID); }

    /// Absent for an object that cannot be used from an item row.
    std::optional<Amounts> GetCond(int objectID) const;
    /// For a buff item one entry, whose key is the kind of buff.
    std::optional<Yields> GetResult(int objectID) const;
    std::optional<Yields> GetBuffResult(int objectID) const { return GetResult(objectID); }
    std::optional<Amounts> GetSellResult(int objectID) const;
    /// The seconds that a buff lasts.
    std::optional<int> GetNeedTime(int objectID) const;

    /// The seconds that one speed-up item saves; absent for any other object.
    std::optional<std::int64_t> speedUpSeconds(int objectID) const;

private:
    const ObjectRow* findOrLog(int objectID) const;

    KeyIndex<ObjectRow> objects_;
    KeyIndex<BuffObjectRow> buffs_;
    KeyIndex<PrivateObjectRow> lots_;
};

}  // namespace lantern
