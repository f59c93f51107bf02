#pragma once

#include "app/controllers/general/UIViewController.h"
#include "protocol/IdPair.h"

namespace lantern {

/// One card's gems: its three slots, each leading to the choice of a gem or to its removal, the card's
/// bonuses with those of its gems, and the ways to break the card up and to buy gems. It follows the card's
/// changes.
class SettingGemsViewController : public UIViewController {
public:
    explicit SettingGemsViewController(IdPair card);

private:
    void viewDidLoad() override;
    void showSlots();
    void showProperties();
    void tapSlot(int slot);
    void breakUp();

    IdPair card_;
};

/// The bag's gems, the first chosen until the player picks one; confirming sets it in the slot and closes.
class SelectGemController : public UIViewController {
public:
    SelectGemController(IdPair card, int slot);

private:
    void viewDidLoad() override;
    void showGems();
    void choose(int gemID);

    IdPair card_;
    int slot_;
    int chosen_ = 0;
};

/// The free way and the three tools to take a gem out; each closes the screen.
class GemDownItemsController : public UIViewController {
public:
    GemDownItemsController(IdPair card, int gemID, int slot);

private:
    void viewDidLoad() override;
    void showWays();

    IdPair card_;
    int gemID_;
    int slot_;
};

}  // namespace lantern
