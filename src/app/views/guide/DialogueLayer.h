#pragma once

#include <functional>
#include <string>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// Someone speaks over the dimmed screen. Any tap closes it; it begins without a speaker. While it is up the
/// main screen's notices wait, so that none is drawn over its words and goes by unread.
class DialogueLayer : public LayoutView {
public:
    /// `dismissed` runs after the tap has closed it.
    DialogueLayer(std::string text, std::function<void()> dismissed);

    void showAdvisor();
    void showGoblin();
    /// With the hero's name, and a burst of light behind.
    void showHero(int heroID);
    /// It closes the dialogue too, and runs `go` in place of `dismissed`.
    void addGoButton(std::string title, std::function<void()> go);
    /// Closes it as a tap does.
    void dismiss() { dismiss_(); }
    /// For words that come unasked: a tap beside the speaker and the words closes them and goes on to what
    /// lies beneath, so that the player's tap is not lost to a reminder that came up a moment before.
    void letTapsBesideThrough() { tapsBesideGoThrough_ = true; }

protected:
    void onEnter() override;
    void onExit() override;
    bool onTouch(const TouchEvent& event) override;

private:
    void setSpeaker(NodePtr speaker);
    std::function<void()> closingBefore(std::function<void()> callback);

    bool isOnWords(Vec2 point);

    std::function<void()> dismiss_;
    bool tapsBesideGoThrough_ = false;
};

}  // namespace lantern
