#pragma once

#include <string>
#include <vector>

namespace lantern::driver {

class Survey;

/// One line for each label of the topmost screen or window that is too long for its box, runs off the screen,
/// sticks out of its button or picture, or overlaps another, judged by the letters and not by their boxes;
/// one for each of its buttons and rows whose middle a tap would not reach, because another of its panels
/// lies there; and one for each notice or bubble over what the guide points at, a timer, or a titled button
/// of a window.
std::vector<std::string> untidyLabels(const Survey& survey);

}  // namespace lantern::driver
