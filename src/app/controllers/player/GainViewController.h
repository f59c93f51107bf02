#pragma once

#include "app/controllers/general/UIViewController.h"

namespace lantern {

/// What the player gains now: the economy's additions in one table, then the army's with the share of each
/// commander, one hero at a time. It shows them as they stood when it opened.
class GainViewController : public UIViewController {
public:
    GainViewController();

private:
    void viewDidLoad() override;
};

}  // namespace lantern
