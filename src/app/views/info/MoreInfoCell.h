#pragma once

#include <string>

#include "app/logic/info/MoreInfoData.h"
#include "engine/Node.h"

namespace lantern {

/// A text of a given width, perhaps after an icon. It is as high as the wrapped text, and stands on its
/// bottom left corner.
class MoreInfoCell : public Node {
public:
    static constexpr Color textColor{243, 233, 210};
    static constexpr Color titleColor{246, 220, 148};

    struct Options {
        std::string text{};
        double fontsize = 20;
        bool bold = false;
        Color color = textColor;
        ColumnAlign align = ColumnAlign::Left;
        double width = 370;
        std::string img{};
    };

    explicit MoreInfoCell(const Options& options);
};

}  // namespace lantern
