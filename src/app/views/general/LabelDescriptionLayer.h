/*
 * Wraps a single label of a layout, with its text and colour open to change at any time.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// One line or two of description, with no background.
class LabelDescriptionLayer : public LayoutView {
public:
    explicit LabelDescriptionLayer(std::string dec = {}, std::optional<Color> color = {})
        : LayoutView("lab_dec.json") {
        // Without a colour the layout's own stays, whereas the text is replaced even when it is
        // empty.
        if (color) setLabColor(*color);
        setDescription(std::move(dec));
    }

    void setDescription(std::string text) { label("lab_description").setText(std::move(text)); }
    void setLabColor(Color color) { label("lab_description").setColor(color); }
};

}  // namespace lantern
