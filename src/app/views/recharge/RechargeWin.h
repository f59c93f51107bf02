#pragma once

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

class LoadingBarVip;

/// The package window: the patron level with its bar and every offer with its first rewards. It asks for the
/// list when it opens and draws itself from each answer; a purchase closes it.
class RechargeWin : public WindowBase {
public:
    RechargeWin();

private:
    void updateRecharge();
    void showLevel();
    void showOffers();

    LoadingBarVip* bar_ = nullptr;
};

}  // namespace lantern
