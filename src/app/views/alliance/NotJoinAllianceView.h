#pragma once

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// Tells a player without an alliance what joining one brings. It is laid over the screen that offers to
/// found or join one.
class NotJoinAllianceView : public WindowBase {
public:
    NotJoinAllianceView();

    /// The alliance list's search box may then be typed into.
    void closeWindow() override;
};

}  // namespace lantern
