#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

class Armature;

/// The chest on the city that pays for time spent in the game. It shows the closed chest and the time left
/// while the server's timer runs; once the server reports it ready it opens and sparkles, and a tap claims
/// it. A countdown that runs out changes nothing: only the server's next list opens the chest.
class OnlineButton : public LayoutView {
public:
    OnlineButton() : LayoutView("online_reward.json") {}

    /// Redraws from the manager's record.
    void initData();

protected:
    void setUp() override;

private:
    void showTime();
    void claim();

    Armature* chest_ = nullptr;
};

}  // namespace lantern
