#pragma once

#include <map>
#include <memory>

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

class AllianceCreateTabs;
class AllianceListView;
class CreateAllianceView;
class PlayerApplyAndInviteView;

/// The alliance screen of a player who belongs to none: found one, or join one. It leaves for the alliance's
/// own screen the moment the player is in one.
class AllianceCreateController : public SimpleControllerBase {
public:
    AllianceCreateController();

    static constexpr int createTab = 1;
    static constexpr int joinTab = 2;
    static constexpr int inviteTab = 3;

private:
    void viewDidLoad() override;
    void onEnter() override;
    void onExit() override;

    void tabCallback(int tag);
    /// Only the shown tab hears the lookups that both tabs ask.
    void enterShownTab();
    void showInviteCount();
    void enterAlliance();

    AllianceCreateTabs* tabs_ = nullptr;
    int shownTab_ = 0;
    CreateAllianceView* createView_ = nullptr;
    AllianceListView* listView_ = nullptr;
    PlayerApplyAndInviteView* inviteView_ = nullptr;
};

}  // namespace lantern
