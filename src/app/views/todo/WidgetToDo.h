#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The main screen's button to the to-do list; it glows while there is anything to do. It also keeps the
/// reminders up to date with what happens in the game, and passes on the news of a revenge shop.
class WidgetToDo : public LayoutView {
public:
    WidgetToDo();

private:
    void watchTheGame();
    void refreshToDoStatus();
};

}  // namespace lantern
