#pragma once

#include "base/TextMap.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A bare screen for developers: it logs a typed account into the test server of the settings, past the
/// account login, the server list and the version check. The setting "developer_login" shows it in place of
/// the login.
class TotalController : public LayoutView {
public:
    TotalController() : LayoutView("TotalController.json") {}

private:
    void setUp() override;
    void startLogin() const;

    TextMap gameState_;
};

}  // namespace lantern
