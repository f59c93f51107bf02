#pragma once

#include <optional>

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A prize's icon, 96 points square: its picture on a ground, with a mark for the selected slot, a card's
/// back to cover it, and either the amount of a currency or a count.
class ItemIconCellLayer : public LayoutView {
public:
    struct Params {
        std::optional<int> key{};
        /// Shown only for gold and chips.
        Amount value = 0;
        Amount count = 0;
        bool countVisible = false;
        bool select = false;
        bool frameVisble = true;
        bool turnVisible = false;
    };

    explicit ItemIconCellLayer(const Params& params);

    void setIcon(int key);
    void setFrame(bool visible = true);
    void setBkVisible(bool visible = true);
    void setBkImage(std::string_view picture);
    void setSelected(bool selected = false);
    void setItemValue(int key, Amount value);
    void setItemCount(Amount count, bool visible);
    void setTurnVisible(bool visible);

    /// The ground of a prize's rank.
    static std::string_view rankGround(int rank);

private:
    int key_ = 0;
};

}  // namespace lantern
