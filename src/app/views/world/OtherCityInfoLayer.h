#pragma once

#include <memory>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

class BlockData;

/// Another lord's city: its owner, and what the player may do to it. An ally's city may be helped with
/// resources or reinforced; any other may be scouted, rallied against or attacked.
class OtherCityInfoLayer : public WindowBase {
public:
    explicit OtherCityInfoLayer(std::shared_ptr<const BlockData> block);

private:
    void bindOtherButtons();
    void bindAllyButtons();
    void showPlayer();

    std::shared_ptr<const BlockData> block_;
};

}  // namespace lantern
