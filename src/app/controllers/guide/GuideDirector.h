#pragma once

#include <map>
#include <memory>
#include <utility>

#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/guide/GuideScript.h"
#include "app/models/Manager.h"
#include "app/models/guide/GuideMgr.h"

namespace lantern {

/// Plays the tutorial over the live screens: runs the steps of a guide one after the other, and puts
/// pointers and single dialogues where screens ask for them by route. How far the player has come is
/// GuideMgr's.
///
/// It never leaves the player locked in: a step that cannot be shown or does not end gives the guide up.
class GuideDirector : public Manager {
public:
    GuideDirector();
    /// A running guide goes on through a new login.
    void Refresh() override {}
    void setScript(GuideScript script) { script_ = std::move(script); }

    /// The tutorial of the first start, from its first unfinished guide.
    void StartGuide();
    /// The same for the guides of the hero screen.
    void StartHeroGuide();
    /// Runs the step in place of any other, even if its guide is finished.
    void doGuide(GuideStep step);
    void ExitGuide();

    /// A later call for the same step replaces an earlier one.
    void SetGuideWidget(const GuideTargetRoute& target);
    /// Where there is a pointer already, it only shows or hides that one.
    static void CheckGuide(const GuidePointerRoute& wanted);
    /// If a guide runs meanwhile, the tap that ends the speech also ends its step.
    void ShowGuideDialogue(GuideStep step);

private:
    void startChain(guideID first);
    void doNextStep();
    void doNextGuide(guideID after);
    const GuideStepRecord* find(GuideStep step) const;

    void PopDialogue(GuideStep step);
    void AddShade(GuideStep step, const GuideStepType::type_shade& shade);
    void DelayGuide(const GuideStepType::type_delay& delay);
    void WaitGuide(guideID guide);
    /// Reports the guide and steps on, whichever it is.
    void FinishGuide(guideID guide);
    void ShowHero(int heroid);

    void showLayer(const std::shared_ptr<Node>& layer);
    void clearLayer();
    void handOverToTasks();
    void askForPushSoon();

    GuideScript script_;
    std::map<std::pair<guideID, int>, GuideTargetRoute> guideButtons_;
    /// What the running step shows.
    std::weak_ptr<Node> layer_;
};

}  // namespace lantern
