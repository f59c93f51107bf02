#pragma once

#include <optional>

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

class TabBarTwoBtnLayer;

/// Inviting friends: the share tab shows the own code to pass on and takes a friend's; the reward tab lists
/// the tiers of invited friends. It asks the web service each time it opens, and chooses its opening tab when
/// the answer comes; each tab is filled once, from what is held when it is first chosen.
class FBSharedController : public SimpleControllerBase {
public:
    enum Enum_Tab { SHARED = 1, REWARD = 2 };

    explicit FBSharedController(std::optional<Enum_Tab> tab = std::nullopt);

private:
    void viewDidLoad() override;
    void openTab();
    void showTab(int tag);

    Enum_Tab openingTab_;
    TabBarTwoBtnLayer* tabs_ = nullptr;
    Node* shareView_ = nullptr;
    Node* rewardView_ = nullptr;
};

}  // namespace lantern
