#pragma once

#include "app/views/alliance/AllianceListCellBase.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

class PlayerApplyAndInviteTabs;

/// The invitations tab: the player's own applications, to withdraw, and the invitations received, to accept
/// or refuse. Each list shows the last 20 that the server sent.
class PlayerApplyAndInviteView : public LayoutView {
public:
    PlayerApplyAndInviteView();

    static constexpr int applyTab = 1;
    static constexpr int inviteTab = 2;

private:
    void showTab(int tag);
    void showApplications();
    void showInvitations();

    PlayerApplyAndInviteTabs* tabs_ = nullptr;
    RecycledRows<PlayerApplyListCell, int> applications_;
    RecycledRows<PlayerInvitedListCell, int> invitations_;
};

}  // namespace lantern
