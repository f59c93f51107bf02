#pragma once

#include <memory>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

class BlockData;

/// Starts a rally on a target: how long the alliance has to join, then the send-march screen, whose troops
/// the war hall limits.
class AllianceDeclareWindow : public WindowBase {
public:
    explicit AllianceDeclareWindow(std::shared_ptr<const BlockData> block);

private:
    void choose(int minutes);
    void setUpRally();

    std::shared_ptr<const BlockData> block_;
    int minutes_ = 5;
};

}  // namespace lantern
