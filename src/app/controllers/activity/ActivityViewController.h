#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The events under way: the personal ones, then the alliance's, each kind only while its first event has
/// time left, and last the offer for rating the game while the server makes it. Every answer rebuilds the
/// rows.
class ActivityViewController : public SimpleControllerBase {
public:
    ActivityViewController();

    void refreshView();

private:
    void viewDidLoad() override;
};

}  // namespace lantern
