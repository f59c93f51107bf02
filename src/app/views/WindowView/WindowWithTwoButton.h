#pragma once

#include "app/views/WindowView/TwoButtons.h"
#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// Two answers under content that a subclass supplies. They take the lowest 60 points of the content view, so
/// a layout given here leaves those free.
class WindowWithTwoButton : public WindowBase, public TwoButtons {
public:
    explicit WindowWithTwoButton(const WindowFrame& frame = {}) : WindowBase(frame) {
        addToWindowBottom(makeButtons(*this));
    }
};

}  // namespace lantern
