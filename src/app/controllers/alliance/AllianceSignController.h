#pragma once

#include "app/config/alliance/AllianceRules.h"
#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// Steps through emblems and flags and sends the pair shown. After a refusal the confirm button stays off
/// until the player resets.
class AllianceSignController : public SimpleControllerBase {
public:
    /// The node's own painting, which the `draw` below, a redraw of its content, leaves in place.
    using Node::draw;
    AllianceSignController() : SimpleControllerBase("geng_gai_lian_meng_biaozi.json") {}

private:
    void viewDidLoad() override;

    void reset();
    void stepEmblem(int by);
    void stepFlag(int by);
    void draw();
    void confirm();

    int topUrl_ = AllianceLogic::badge_range.begin_id;
    int bottomUrl_ = AllianceLogic::flag_range.begin_id;
};

}  // namespace lantern
