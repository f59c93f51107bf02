#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/views/general/LabelProperty.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A text on a panel that is as high as the wrapped text needs.
class DescriptionWidget : public LayoutView {
public:
    struct Options {
        std::optional<double> width{};
        std::string text{};
        LabelProperty labProperty{};
    };

    explicit DescriptionWidget(const Options& options);

    /// Also fits the panel to the text again.
    void setLabel(const LabelProperty& property);
    void setImgBkTexture(std::string_view background);
    void setWidgetSize(Size size);
    /// Of the middle of the text's left edge.
    void setLabelPos(Vec2 position) { text_.setPosition(position); }

private:
    Label& text_;
    double width_;
    double emptyHeight_;
    Size margin_{20, 20};
};

}  // namespace lantern
