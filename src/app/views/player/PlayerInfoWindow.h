#pragma once

#include "app/controllers/player/PlayerScreens.h"
#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// What one may do with a player met in the chat or a ranking, or with an alliance of a ranking: open the
/// profile or the alliance's page, invite, write, block, go to the city, apply. A row of another kingdom
/// can do none of it.
class PlayerInfoWindow : public WindowBase {
public:
    explicit PlayerInfoWindow(PlayerInfoWindowRoute route);

private:
    bool isOtherKingdom() const;
    void showInvite();
    void showApply();
    void openInfo();
    void openProfileIfKnown();
    void block();
    void goTo();

    PlayerInfoWindowRoute route_;
    int playerAlliance_ = 0;
    bool askedForProfile_ = false;
};

}  // namespace lantern
