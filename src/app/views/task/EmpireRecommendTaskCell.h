#pragma once

#include <optional>

#include "app/models/task/TaskItem.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

class ParticleSystem;
class Sprite;

/// The strip over the city that names the recommended empire task and leads to where it is done. Every
/// change of the empire list picks the task again and throws sparks; it sends no request of its own.
class EmpireRecommendTaskCell : public LayoutView {
public:
    /// The node's own painting, which the `draw` below, a redraw of its content, leaves in place.
    using Node::draw;
    EmpireRecommendTaskCell() : LayoutView("tui_jian_ren_wu.json") {}

    void setFingerPointVisible();
    /// The finger and the pulsing frame, as the tutorial asks for them.
    void addGuide();

protected:
    void setUp() override;

private:
    void draw();
    void onEmpireChanged();
    void onFirstChallengeClaimed();
    void startHighlight();
    void stopHighlight();
    void tap();

    std::optional<TaskItem> task_;
    Node* finger_ = nullptr;
    Sprite* highlight_ = nullptr;
    ParticleSystem* sparks_ = nullptr;
    /// From the first challenge's reward on, a tap reports that the player followed the strip.
    bool reportsGuideQuest_ = false;
};

}  // namespace lantern
