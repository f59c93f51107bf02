#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/PopInfo.h"

namespace lantern {

enum class SceneName { LoginScene, MainScene, EnterForegroundScene, MovieScene };

/// A window with a message and one button. A text left out takes the window's default.
struct Tip {
    std::optional<std::string> title;
    std::optional<std::string> content;
    /// Runs before the window closes.
    std::function<void()> callback;
    std::optional<std::string> btnTitle;
    bool hideCloseBtn = false;
    std::optional<int> errcode;
    /// Above 0: the seconds that a tip about a buff counts down.
    Amount time = 0;
};

/// A window with a question and two buttons.
struct Question {
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::function<void()> lBtnCallback;
    std::function<void()> rBtnCallback;
};

/// All that state and rules may ask of the screen. Tips are usually opened through ErrHandle.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// The busy blocker.
    virtual void startWaiting() = 0;
    virtual void stopWaiting() = 0;

    /// The loading screen without its backdrop, as it shows while connecting.
    virtual void startLoading(const std::string& text) = 0;
    /// Ends the loading screen and lifts the cloud curtain.
    virtual void stopLoading() = 0;

    /// A tip opened while a scene is about to be entered appears on that scene.
    virtual void popupTip(const Tip& tip) = 0;
    virtual void sureTip(const Question& question) = 0;
    virtual void setPopInfo(const PopInfo& info) = 0;
    virtual void openRecharge() = 0;
    /// One of `Sound`.
    virtual void playSound(std::string_view effect) = 0;

    /// Takes effect in the next frame.
    virtual void enterScene(SceneName scene) = 0;
    /// Destroys the game when this frame has ended, and starts again from the launcher.
    virtual void restartIntoLauncher() = 0;
    /// Drops the loading screen, waiting notices and the pictures of city and map, before the game is left.
    virtual void ReleaseGlobalData() = 0;
};

}  // namespace lantern
