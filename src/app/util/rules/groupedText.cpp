#include "app/util/rules/groupedText.h"

#include <algorithm>

#include "app/util/rules/formats.h"
#include "base/Numbers.h"

namespace lantern {

std::string groupedText(double number) {
    std::string text = numberText(number);
    const std::size_t point = std::min(text.find('.'), text.size());
    const auto whole = parseInteger(text.substr(0, point));
    // "-0.5" would lose its sign with its whole part.
    if (whole && *whole != 0) text.replace(0, point, convertkDecimalStyle(*whole));
    return text;
}

}  // namespace lantern
