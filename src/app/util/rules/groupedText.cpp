/*
 * Writes the number as plain text first, then groups that text.
 */
#include "app/util/rules/groupedText.h"

#include "app/util/rules/formats.h"
#include "base/Numbers.h"

namespace lantern {

std::string groupedText(double number) {
    return withGroupedFigures(numberText(number));
}

}  // namespace lantern
