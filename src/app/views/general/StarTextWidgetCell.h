#pragma once

#include <string>

#include "app/views/general/LabelProperty.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A text behind a star, as high as the wrapped text and anchored at its bottom right corner.
class StarTextWidgetCell : public LayoutView {
public:
    struct Options {
        std::string text{};
        LabelProperty labProperty{};
        double width = 640;
    };

    explicit StarTextWidgetCell(const Options& options);

    void refreshView(std::string text, const LabelProperty& property = {});
    void setLableAreaSize(Size size);
    void setLabel(const LabelProperty& property);

private:
    void fitText();

    Label& text_;
};

}  // namespace lantern
