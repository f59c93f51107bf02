#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

class LoadingBarWithTip;

/// The alliance's gift level with its experience, and the gifts that wait for the player. It never asks for
/// the gifts itself: the manager does, and this screen follows its list.
class AllianceGiftController : public SimpleControllerBase {
public:
    AllianceGiftController() : SimpleControllerBase("li_wu.json") {}

private:
    void viewDidLoad() override;
    void refreshGiftInfo();
    void refreshListView();

    LoadingBarWithTip* bar_ = nullptr;
};

}  // namespace lantern
