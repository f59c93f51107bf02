#pragma once

#include <optional>
#include <set>

#include "app/models/Manager.h"
#include "app/models/guide/GuideEvents.h"

namespace tutorial {
class StepStatePB;
}

namespace lantern {

/// One step of a guide; steps count from 1.
struct GuideStep {
    guideID guide;
    int step = 1;

    bool operator==(const GuideStep&) const = default;
};

/// Where the player stands in the tutorial: which guides are finished, as the server has it, and which step
/// is on the screen. Reporting a guide changes nothing until the server answers.
class GuideMgr : public Manager {
public:
    GuideMgr();
    /// The running step stays.
    void Refresh() override { finished_.clear(); }

    void RequestGuideData();
    void FinishGuideStep(guideID guide);
    /// Asks for the resource tile that the gathering guide sends the player to.
    void ReqCreateNewResource();

    bool GuideIsFinish(guideID guide) const { return finished_.contains(guide); }
    /// Whether the turn of a pointer guide has come. Never, for a guide outside their order.
    bool CanStartGuide(guideID guide) const;

    bool InGuide() const { return runningStep_.has_value(); }
    std::optional<GuideStep> runningStep() const { return runningStep_; }
    void setRunningStep(std::optional<GuideStep> step) { runningStep_ = step; }

private:
    void GuideDataRsp(const tutorial::StepStatePB& reply);
    void ResetData(guideID guide, bool isFinished);

    std::set<guideID> finished_;
    std::optional<GuideStep> runningStep_;
};

}  // namespace lantern
