#pragma once

#include <string>
#include <vector>

namespace lantern::driver {

class Survey;

/// One line for each label of the topmost screen or window that is too long for its box, runs off the screen,
/// sticks out of its button or picture, or overlaps another. It judges by the letters, not by their boxes.
std::vector<std::string> untidyLabels(const Survey& survey);

}  // namespace lantern::driver
