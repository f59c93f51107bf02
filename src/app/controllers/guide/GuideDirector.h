#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "app/controllers/guide/GuideScript.h"
#include "app/models/Manager.h"
#include "app/models/guide/GuideMgr.h"

namespace lantern {

class Node;

struct GuidePointerOptions {
    bool needHide = false;
    /// The pointer goes into the widget's parent, at the widget's position.
    bool addToParent = false;
};

/// Plays the tutorial over the live screens: runs the steps of a guide one after the other, and puts
/// pointers and single dialogues where screens ask for them. How far the player has come is GuideMgr's.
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

    /// Names the control that a shade step lets the player tap, and what that tap does. The screen calls it
    /// while it is built; a later call replaces an earlier one.
    void SetGuideWidget(GuideStep step, Node& widget, std::function<void()> callback);

    // These do nothing once their guide is finished.

    /// Puts a finger on the widget, or shows or hides the one that is there.
    void CheckGuide(guideID guide, Node& widget, GuidePointerOptions options = {});
    /// The finger stays hidden until it is that guide's turn.
    void CheckGuideInOrder(guideID guide, Node& widget, bool addToParent = false);
    /// The advisor speaks once. If a guide runs meanwhile, the tap that ends the speech also ends its step.
    void ShowGuideDialogue(guideID guide, int step = 1);

private:
    struct Target {
        std::weak_ptr<Node> widget;
        std::function<void()> callback;
    };

    void startChain(guideID first);
    void doNextStep();
    void doNextGuide(guideID after);
    const GuideStepRecord* find(GuideStep step) const;

    void run(GuideStep step, const GuideStepType::Dialogue& dialogue);
    void run(GuideStep step, const GuideStepType::Shade& shade);
    void run(GuideStep step, const GuideStepType::Delay& delay);
    void run(GuideStep step, const GuideStepType::Wait& wait);
    void run(GuideStep step, const GuideStepType::SendCmd& report);
    void run(GuideStep step, const GuideStepType::ShowHero& hero);

    void showLayer(const std::shared_ptr<Node>& layer);
    void clearLayer();
    void handOverToTasks();
    void askForPushSoon();

    GuideScript script_;
    std::map<std::pair<guideID, int>, Target> guideButtons_;
    /// What the running step shows.
    std::weak_ptr<Node> layer_;
};

}  // namespace lantern
