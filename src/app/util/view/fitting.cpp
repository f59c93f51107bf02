#include "app/util/view/fitting.h"

#include <string>

#include "app/util/rules/formats.h"
#include "engine/Label.h"

namespace lantern {

void setShortenedText(Label& label, std::string_view text) {
    TextStyle unbounded = label.style();
    unbounded.box = {};
    const double textWidth = make<Label>(std::string(text), unbounded)->textSize().width;
    label.setWraps(false);
    label.setText(convertOmissionText(label.size().width, text, textWidth));
}

}  // namespace lantern
