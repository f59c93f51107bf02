#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The main screen's button to the help screen. It shows only while members wait for help, with their count.
class AllianceHelpButton : public LayoutView {
public:
    AllianceHelpButton();

private:
    void refresh();
};

}  // namespace lantern
