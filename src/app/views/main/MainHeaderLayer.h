#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

class NumJump;

/// The band over the city with the player's hero, name, power, VIP level and gold, and the medallions below
/// it that lead to buffs, offers and events. Its countdowns only show what the managers count down.
class MainHeaderLayer : public LayoutView {
public:
    /// Of the band alone.
    static constexpr double barHeight = 112;

    MainHeaderLayer();

private:
    void bindButtons();
    void listenToManagers();
    void openOffer();

    void refreshNumbers();
    void refreshAvatar();
    void refreshVip();
    void refreshCountdowns();
    void addOfferAnimation();
    void pointAtHero();

    NumJump& power_;
    NumJump& gold_;
    Node* skillReminder_ = nullptr;
    Node* vipGlow_ = nullptr;
    Node* offerAnimation_ = nullptr;
    /// The hero whom a tap on the avatar opens.
    int heroIndex_ = 1;
};

}  // namespace lantern
