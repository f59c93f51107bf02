#pragma once

#include <optional>

#include "framework/ui/LayoutView.h"
#include "protocol/IdPair.h"

namespace lantern {

class Armature;

/// The prayer tab: the chosen hero on the stage, the kinds of prayer with their offerings, and either the
/// buttons to pray, the wait with its speed-up, or the reward to claim. It draws again from every
/// announcement of the prayer manager, and counts the wait down from the prayer's live time record.
class PrayLayer : public LayoutView {
public:
    /// The node's own painting, which the `draw` below, a redraw of its content, leaves in place.
    using Node::draw;
    PrayLayer();

private:
    void draw();
    void showKind(int place, const std::string& suffix, const std::string& button);
    void showHero(IdPair hero, bool tappable);
    void forgetHero();
    void showWait();
    void openPicker();
    void pray(int tag);
    void speedUp();
    void claim();

    std::optional<IdPair> hero_;
    Armature* figure_ = nullptr;
};

}  // namespace lantern
