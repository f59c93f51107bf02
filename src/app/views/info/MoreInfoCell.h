#pragma once

#include <string>

#include "app/logic/info/MoreInfoData.h"
#include "app/util/view/palette.h"
#include "engine/Node.h"

namespace lantern {

/// A text of a given width, perhaps after an icon. It is as high as the wrapped text, and stands on its
/// bottom left corner.
class MoreInfoCell : public Node {
public:
    struct Options {
        std::string text{};
        double fontsize = 20;
        bool bold = false;
        Color color = palette::text;
        ColumnAlign align = ColumnAlign::Left;
        double width = 370;
        std::string img{};
    };

    explicit MoreInfoCell(const Options& options);
};

}  // namespace lantern
