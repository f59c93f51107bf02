#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The rights of the own rank, each leading to its screen. The rank is read once, when the menu is made:
/// a member record that has not come yet gives an empty menu, and the request for it.
class AllianceManageController : public SimpleControllerBase {
public:
    AllianceManageController();

    /// The rights that a rank is offered, in menu order.
    static std::vector<int> rightsOf(int position);

private:
    void viewDidLoad() override;

    static void openRight(int right);

    int position_;
};

}  // namespace lantern
