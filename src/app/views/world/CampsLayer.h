#pragma once

#include <memory>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

class BlockData;

/// An army stationed on a tile. The player's own may be called home; an ally's scouted; any other's attacked.
class CampsLayer : public WindowBase {
public:
    explicit CampsLayer(std::shared_ptr<const BlockData> block);

private:
    std::shared_ptr<const BlockData> block_;
};

}  // namespace lantern
