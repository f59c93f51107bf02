#pragma once

#include "app/controllers/general/UIViewController.h"

namespace lantern {

/// The other members' jobs that the player may help, one by one or all at once. Helping changes nothing here:
/// the rows follow the next help list.
class AllianceHelpController : public UIViewController {
public:
    AllianceHelpController();

private:
    void viewDidLoad() override;
    void refresh();
    void helpAll();
};

}  // namespace lantern
