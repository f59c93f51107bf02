#pragma once

#include <map>
#include <vector>

#include "app/controllers/general/UIViewController.h"

namespace lantern {

class PrayShareRewardCell;

/// The prayer site: the prayer tab, and the gifts that players have shared, the newest at the top. A gift row
/// whose player is not yet known shows what it can and is filled in when the player's record comes.
class PrayController : public UIViewController {
public:
    PrayController();

private:
    void viewDidLoad() override;
    void showTab(int tag);
    void showGifts();

    int tab_ = 0;
    std::map<int, std::vector<PrayShareRewardCell*>> waiting_;
};

}  // namespace lantern
