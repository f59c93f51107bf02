#pragma once

#include <string>
#include <vector>

#include "app/util/view/palette.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/TextStyle.h"

namespace lantern {

/// A row of labels, perhaps over a band. It grows to its tallest label and stands on its bottom left corner.
class LabelsView : public Node {
public:
    struct Entry {
        std::string text{};
        /// With a width in its box, the text wraps.
        TextStyle style{};
        Color color = palette::text;
        /// Where its centre lies, as a share of the row's width.
        double scale = 1;
    };

    struct Options {
        std::vector<Entry> list{};
        bool bkVisible = false;
        std::string customBkImg = "text_bk_light.png";
        bool selected = false;
        std::string customSelectImg = "text_bk_blue.png";
        Size size{600, 0};
    };

    explicit LabelsView(const Options& options);

private:
    void addBand(const std::string& picture);
};

}  // namespace lantern
