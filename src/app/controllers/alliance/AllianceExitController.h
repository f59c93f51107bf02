#pragma once

#include "app/controllers/alliance/AllianceDismissController.h"

namespace lantern {

/// A member leaves the alliance: the dismissal screen's warning and question, in its own words.
class AllianceExitController : public AllianceDismissController {
private:
    Terms terms() const override;
    void listenForSuccess() override;
    void send() override;
};

}  // namespace lantern
