#pragma once

#include "app/controllers/item/ItemScreens.h"
#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// Offers one item that a screen needs: to use it while it is owned, and else to buy one from the general
/// shop. Any choice closes it; the opener hears of a purchase from the bag.
class PropWindow : public WindowBase {
public:
    explicit PropWindow(const PropWindowRoute& route);

private:
    void showItem();
    void showOffer();
    void accept();

    PropWindowRoute route_;
    int shopID_;
};

}  // namespace lantern
