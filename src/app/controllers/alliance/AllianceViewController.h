#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "base/Subscription.h"

namespace lantern {

struct AllianceEvent;

/// The own alliance: its header, mail to all members and the menu of what it offers. It leaves the alliance's
/// screens when the player is removed or the alliance is dismissed, wherever it stands on the stack.
class AllianceViewController : public SimpleControllerBase {
public:
    AllianceViewController() : SimpleControllerBase("lian_meng3.json") {}

private:
    void viewDidLoad() override;

    void addMenu();
    void onAllianceEvent(const AllianceEvent& event);
    void refreshHeader();
    void showPresident();
    void mailAll();
    void openWarHall();
    void showLeaving(std::string_view text);

    int presidentID_ = 0;
};

}  // namespace lantern
