#pragma once

#include <string>

namespace lantern {

/// "1,234.5": the number's text, with the digits before its point in groups of three.
std::string groupedText(double number);

}  // namespace lantern
