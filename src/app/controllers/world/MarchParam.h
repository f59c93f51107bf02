#pragma once

#include <memory>
#include <optional>

#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "protocol/WorldPoint.h"

namespace lantern {

class BlockData;

/// What a march is to do: where, of which kind, and the limits of its caller.
struct MarchParam {
    WorldPoint point;
    BattleQueue_Cate mType = BattleQueue_Cate::BattleQueue_Battle;
    std::shared_ptr<const BlockData> blockData{};
    /// A further limit of the soldiers.
    std::optional<Amount> maxCount{};
    /// The longest the march may take, in seconds.
    std::optional<double> moveTime{};
    /// How long a rally gathers, in seconds.
    std::optional<Amount> time{};
    std::optional<int> declareID{};
};

}  // namespace lantern
