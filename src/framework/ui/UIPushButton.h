#pragma once

#include <string>
#include <string_view>

#include "framework/ui/UIButton.h"

namespace lantern {

/// The button of every screen. It flashes when pressed and clicks a moment after the finger lifts.
///
/// One click is pending at a time. It still arrives when the button's screen has been covered meanwhile, and
/// never once the button has been cleaned up.
class UIPushButton : public UIButton {
public:
    static constexpr double clickDelay = 0.2;

    struct Images {
        std::string normal{};
        std::string pressed{};
        std::string disabled{};
    };

    UIPushButton() : UIButton(Options{}) {}
    explicit UIPushButton(const Images& images, const Options& options = {});

    void loadTextureNormal(std::string_view image) { setButtonImage(State::Normal, image); }
    void loadTexturePressed(std::string_view image) { setButtonImage(State::Pressed, image); }
    void loadTextureDisabled(std::string_view image) { setButtonImage(State::Disabled, image); }

    void flashButtonImg();
    /// Clicks now, in place of any pending click.
    void dispatchClickEvent();

    /// Drops the pending clicks of all buttons at or below `root`, for a view that is about to show something
    /// else.
    static void dropPendingClicks(Node& root);

protected:
    void touchBegan() override { flashButtonImg(); }
    void tapped() override;
    void onCleanup() override;

private:
    Subscription pendingClick_;
};

}  // namespace lantern
