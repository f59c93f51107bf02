#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// Where a gift code is typed and redeemed. The box is put away while the code is asked about and comes back
/// with whatever answer comes; a code that could not be asked about is given back as it was typed.
class InvitationCodeController : public SimpleControllerBase {
public:
    InvitationCodeController();

private:
    void viewDidLoad() override;
};

}  // namespace lantern
