#pragma once

#include <string>

#include "engine/Node.h"

namespace lantern {

class Label;

/// The banner with a window's title, anchored at its centre.
class WindowTitleWidget : public Node {
public:
    explicit WindowTitleWidget(std::string title);

    void setSubTitleText(std::string text);
    void setSubTitleColor(Color color);
    /// Scales the whole banner to this width.
    void setSubTitleSize(double width) { setScale(width / size().width); }

private:
    Label* label_;
};

}  // namespace lantern
