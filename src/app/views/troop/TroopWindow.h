#pragma once

#include <string_view>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// The base of the popups about one kind of troop or trap, which drop in from above and leave the same way.
/// It shows the kind's name and facts, and its stats button opens `TroopInfoLayer`.
class TroopWindow : public WindowBase {
public:
    TroopWindow(int kind, std::string_view layoutFile);

    /// Its listeners and timers end at once, although it stays until it has slid out.
    void closeWindow() override;

protected:
    int kind() const { return kind_; }
    /// Some of the kind were dismissed through the stats button.
    virtual void troopsDismissed() {}

    void onEnter() override;

private:
    void openStats();
    Node& panel() const { return *view().parent(); }

    int kind_;
    bool isClosing_ = false;
};

}  // namespace lantern
