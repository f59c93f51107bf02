#pragma once

#include <string>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// A section header of a report, and the group title of the alliance shops: a centre text with a text at
/// either side.
class TitleLayer : public LayoutView {
public:
    struct Texts {
        std::string title{};
        std::string left{};
        std::string right{};
    };

    explicit TitleLayer(const Texts& texts) : TitleLayer("zen_ca_bao_gao_huadong.json", texts) {}

    void setTitleLabText(std::string text);
    void setLeftLabText(std::string text);
    void setRightLabText(std::string text);
    void setTitleLabColor(Color color);

protected:
    TitleLayer(std::string_view layoutFile, const Texts& texts);
};

/// A line of a report, with the same three texts as a header.
class ContentLayer : public TitleLayer {
public:
    explicit ContentLayer(const Texts& texts) : TitleLayer("zen_ca_bao_gao_huadong2.json", texts) {}
};

}  // namespace lantern
