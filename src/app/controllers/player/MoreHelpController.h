#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The menu behind "More": twelve entries that lead to the avatar picker, the profile, the heroes, four
/// buildings, the rankings, the black list, the settings, logging out and the invitation code. It keeps the
/// avatar of its first entry current, and a badge of new comments on its second.
class MoreHelpController : public SimpleControllerBase {
public:
    static constexpr int entries = 12;

    MoreHelpController() : SimpleControllerBase("geng_duo_bang_zu.json") {}

private:
    void viewDidLoad() override;
    void onEnter() override;

    void open(int entry);
    void openTroopBuilding(int buildType, const char* whileBuilt, const char* without);
    void logOut();
    void showAvatar();
    void showNewComments();
};

}  // namespace lantern
