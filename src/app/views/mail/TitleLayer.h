#pragma once

#include <string>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// A section header of a report, and a sub-title elsewhere: a centre text with a text at either side.
class TitleLayer : public LayoutView {
public:
    struct Texts {
        std::string title{};
        std::string left{};
        std::string right{};
    };

    explicit TitleLayer(const Texts& texts);

    void setTitleLabText(std::string text);
    void setLeftLabText(std::string text);
    void setRightLabText(std::string text);
};

}  // namespace lantern
