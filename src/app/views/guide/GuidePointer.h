#pragma once

#include <optional>

#include "app/constant/WholeDefine.h"
#include "engine/Node.h"

namespace lantern {

/// A bouncing finger whose tip rests on the node's position.
class GuidePointer : public Node {
public:
    /// The pointer of a guide appears when that guide's turn comes, and goes when it is finished.
    explicit GuidePointer(std::optional<guideID> guide = std::nullopt);
};

}  // namespace lantern
