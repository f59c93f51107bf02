#pragma once

#include <optional>

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The herald over the city who calls the player to the limited challenge: a bubble that fades in and out
/// with a short text (it can begin, its reward waits, its time runs out), again every 20 s while the city is
/// bare. Covering screens, the challenge window and the tutorial keep the bubble away, and so does what the
/// player is asked to tap where it would speak: it waits for its next turn.
class LimitedChallengeChatTip : public LayoutView {
public:
    LimitedChallengeChatTip() : LayoutView("limitedchallengechattip.json") {}

protected:
    void setUp() override;

private:
    bool mayShow() const;
    void say(std::string_view key);
    void keepClear();
    void hideBubble();
    void refresh();
    void tick();
    void repeatCheck();
    void startRepeat();
    void openWindow();
    void onStopChat(bool state, const std::string& mark);

    bool isguild_ = true;
    bool guildend_ = true;
    bool timeend_ = true;
    bool starttask_ = true;
    std::optional<Amount> counter_;
    Ticket countdown_;
    Ticket repeat_;
};

}  // namespace lantern
