#pragma once

#include <optional>

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

class Sprite;

/// The window of the limited challenge: its head and rewards while it waits to begin or to be claimed, its
/// goals while it runs. Each redraw sets the buttons by the phase, so a fresh record always offers the right
/// one. Its shade keeps taps from the screen beneath; taps beside it leave it open, and the back key closes
/// it as it closes a window.
class LimitedChallengeLayer : public LayoutView {
public:
    LimitedChallengeLayer() : LayoutView("limited_challenge.json") {}

protected:
    void setUp() override;
    void onCleanup() override;

private:
    enum class Phase { ready, running, finished };

    static Phase phaseNow();
    void redraw();
    void showPhase(Phase phase);
    void runCountdown();
    void tick();
    void onRewardReceived();
    void claim();
    void goTo(int taskID);
    void closeLayer();

    Sprite* glow_ = nullptr;
    Amount counter_ = 0;
    Ticket countdown_;
};

}  // namespace lantern
