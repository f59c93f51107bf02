#pragma once

#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/TextStyle.h"

namespace lantern {

class Label;

/// What an owner may change about the text of a shared widget. What it leaves out stays as it is.
struct LabelProperty {
    std::optional<std::string> font{};
    std::optional<double> fontSize{};
    std::optional<Color> color{};
    std::optional<TextAlign> hAlign{};
    std::optional<VerticalAlign> vAlign{};
    /// For a `DescriptionWidget`: the room around the text, both sides together.
    std::optional<double> wMargin{};
    std::optional<double> hMargin{};

    void applyTo(Label& label) const;
};

}  // namespace lantern
