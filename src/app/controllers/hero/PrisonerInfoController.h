#pragma once

#include <optional>

#include "app/controllers/general/UIViewController.h"
#include "app/models/city/Prison.h"

namespace lantern {

/// One captive: its figure, whose it is, when it goes free and when it may be executed, and the buttons to
/// look at it, mail its owner, release or execute it. It closes at once on release or execution, and the
/// prison's list shows what the server decided.
class PrisonerInfoController : public UIViewController {
public:
    explicit PrisonerInfoController(const Prisoner& prisoner);

protected:
    /// For a fallen hero of the player's: the figure and the buttons, with no record or times.
    explicit PrisonerInfoController(int heroType);

private:
    void showOwner();
    void showTimes();
    void release();
    void execute();

    std::optional<Prisoner> prisoner_;
};

}  // namespace lantern
