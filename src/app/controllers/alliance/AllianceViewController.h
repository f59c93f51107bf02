#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

struct AllianceEvent;
class MenuScrollView;

/// The own alliance: its header, mail to all members, its applications and gifts, and the menu of what it
/// offers, with counts of what waits. It leaves the alliance's screens when the player is removed or the
/// alliance is dismissed, wherever it stands on the stack.
class AllianceViewController : public SimpleControllerBase {
public:
    AllianceViewController() : SimpleControllerBase("lian_meng3.json") {}

    /// The menu's entries, which are also their rows' keys.
    enum Entry { Battle = 1, Shop, Board, ResourceHelp, Reinforce, Help, Members, Statistics, Manage };

private:
    void viewDidLoad() override;

    void addMenu();
    void listenToCounts();
    void onAllianceEvent(const AllianceEvent& event);
    void refreshHeader();
    void showPresident();
    void showApplications(const struct AllianceRecord& alliance);
    void showGiftCount();
    void showHelpCount();
    void showRallyCount();
    void showResourceHelpCount();
    void mailAll();
    void openWarHall();
    void showLeaving(std::string_view text);

    MenuScrollView* menu_ = nullptr;
    int presidentID_ = 0;
};

}  // namespace lantern
