#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lantern::driver {

struct Screen {
    std::string name;
    /// False when nothing was opened.
    std::function<bool()> open;
};

/// The screens and windows that can be opened on the established city as it stands.
std::vector<Screen> screenTour();
/// Throws if the screen declines.
void open(const Screen& screen);
/// Closes every screen and window, the timed challenges' too.
void closeAll();

}  // namespace lantern::driver
