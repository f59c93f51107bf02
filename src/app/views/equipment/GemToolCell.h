#pragma once

#include <optional>

#include "app/constant/WholeDefine.h"
#include "app/views/item/ItemRow.h"
#include "protocol/IdPair.h"

namespace lantern {

/// One way to take a gem out of a piece of equipment.
struct GemItemInfo {
    /// The general shop's good that holds the tool; 0 for the way that needs none.
    int shopID = 0;
    GemDown_Cate downCate{};
    IdPair equipid{};
    int gemoid = 0;
    int slot = 0;
};

/// A row of the gem-removal screen. Its button removes the gem, buying the tool if none is owned, and leaves
/// the screen. A tool that is too weak for the gem is shown but cannot be chosen.
class GemToolCell : public ItemRow {
public:
    void setData(const GemItemInfo& info);

private:
    void btnUseCheck() override { removeGem(std::nullopt); }
    void btnBuyCheck() override { removeGem(info_.shopID); }
    void showTool();
    void removeGem(std::optional<int> boughtFrom) const;

    GemItemInfo info_;
};

}  // namespace lantern
