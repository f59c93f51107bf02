/*
 * Turns each request to the screen into plain state that a test can read: flags for what is on,
 * and lists or a count for what happened. Nothing is shown and no question is answered.
 */
#pragma once

#include <string>
#include <vector>

#include "app/models/Presenter.h"

namespace lantern {

/// Stands where the screen would be and remembers what it was asked to show.
struct RecordingPresenter : Presenter {
    // A flag and not a count, so one stopWaiting ends any number of starts. Tests also set it
    // themselves to see whether a reply clears it.
    void startWaiting() override { waiting = true; }
    void stopWaiting() override { waiting = false; }
    void startLoading(const std::string&) override { loading = true; }
    void stopLoading() override { loading = false; }
    void popupTip(const Tip& tip) override { tips.push_back(tip); }
    void sureTip(const Question& question) override { questions.push_back(question); }
    void setPopInfo(const PopInfo& info) override { notices.push_back(info); }
    void openRecharge() override { ++rechargeOpened; }
    void playSound(std::string_view effect) override { sounds.emplace_back(effect); }
    void enterScene(SceneName scene) override { scenes.push_back(scene); }
    void restartIntoLauncher() override { restarted = true; }
    // Ends loading but leaves waiting and the recorded lists as they are.
    void ReleaseGlobalData() override { loading = false; }

    bool waiting = false;
    bool loading = false;
    bool restarted = false;
    int rechargeOpened = 0;
    std::vector<Tip> tips;
    std::vector<Question> questions;
    std::vector<PopInfo> notices;
    std::vector<SceneName> scenes;
    std::vector<std::string> sounds;
};

}  // namespace lantern
