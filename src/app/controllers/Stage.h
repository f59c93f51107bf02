#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/constant/Language.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/Presenter.h"
#include "app/util/view/SoundPlayer.h"
#include "base/Signal.h"

namespace lantern {

class MainLayer;
class Scene;
class UINavigationController;

/// What all screens share for one run of the game, and the presenter through which the state reaches them.
///
/// It is made after the engine and before the module manager, and the engine's scene is closed before either
/// ends. It holds nodes only weakly: the blocker, the loading screen and the curtain go with their scene.
class Stage : public Presenter {
public:
    /// Also has layouts and captions shown in that language.
    explicit Stage(Language language);

    /// Replaces the running scene at the end of the frame. Tips that nobody has seen yet move with it.
    void showScene(std::shared_ptr<Scene> scene);
    /// The scene that is about to be entered, or else the running one.
    Scene& frontScene() const;
    /// Keeps the tips above the loading screen while there is one.
    void restackTips();

    ScreenRegistry& registry() { return registry_; }
    SoundPlayer& sounds() { return sounds_; }

    void startWaiting() override;
    void stopWaiting() override;
    void startLoading(const std::string& text) override;
    void stopLoading() override;
    void popupTip(const Tip& tip) override;
    void sureTip(const Question& question) override;
    void setPopInfo(const PopInfo& info) override { popInfo.emit(info); }
    void openRecharge() override;
    void playSound(std::string_view effect) override { sounds_.playEffect(effect); }
    void ReleaseGlobalData() override;

    /// Each sets its own pointer when it is made.
    std::weak_ptr<UINavigationController> navigationController;
    std::weak_ptr<MainLayer> mainLayer;

    /// For the main screen's queue of notices: one more to show, and the order to drop those that wait.
    Signal<const PopInfo&> popInfo;
    Signal<> popInfoDropped;

    /// Someone speaks over the screen while any dialogue is up; notices keep quiet until the last one closes.
    void dialogueShown();
    void dialogueClosed();
    bool dialogueUp() const { return dialogues_ > 0; }
    Signal<> speechStarted;
    Signal<> speechEnded;

private:
    void showTip(const NodePtr& tip);

    ScreenRegistry registry_;
    SoundPlayer sounds_;
    std::weak_ptr<Scene> comingScene_;
    std::vector<std::weak_ptr<Node>> tips_;
    std::vector<std::weak_ptr<Node>> unseenTips_;
    int dialogues_ = 0;
};

/// The stage of the running game.
Stage& stage();

}  // namespace lantern
