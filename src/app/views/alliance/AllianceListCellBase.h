#pragma once

#include "framework/ui/LayoutView.h"
#include "protocol/proto/AllianceBasePB.pb.h"

namespace lantern {

/// An alliance in a list, made from its id alone: hidden until its record arrives, then filled in, and again
/// whenever the record changes or its president's name arrives. Each kind of row keeps its own buttons.
class AllianceListCellBase : public LayoutView {
public:
    AllianceListCellBase();

    /// A reused row forgets the alliance it showed.
    void setData(int aid);
    int allianceID() const { return aid_; }

protected:
    /// Sets the buttons that this kind of row keeps.
    virtual void showButtons(const tutorial::AllianceInfoPB& info) = 0;

private:
    void fill();
    void showLeader();

    int aid_ = 0;
    int leaderID_ = 0;
};

/// A row of the player's own applications: it says so, and withdraws one.
class PlayerApplyListCell : public AllianceListCellBase {
public:
    PlayerApplyListCell();

protected:
    void showButtons(const tutorial::AllianceInfoPB&) override {}
};

/// A row of the invitations the player has received: accept or refuse.
class PlayerInvitedListCell : public AllianceListCellBase {
public:
    PlayerInvitedListCell();

protected:
    void showButtons(const tutorial::AllianceInfoPB&) override {}
};

/// A row of the ranked list of alliances: its one button applies, or joins one that admits anyone.
class AllianceListCell : public AllianceListCellBase {
public:
    AllianceListCell();

protected:
    void showButtons(const tutorial::AllianceInfoPB& info) override;
};

}  // namespace lantern
