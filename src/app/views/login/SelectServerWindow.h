#pragma once

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// Lists the servers. A tap on one announces the choice and closes the window.
class SelectServerWindow : public WindowBase {
public:
    SelectServerWindow();

private:
    void refreshView();
};

}  // namespace lantern
