#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The strip over an alliance shop: the icon, name and amount of the currency it takes, and a help button.
class AllianceShopTitleView : public LayoutView {
public:
    explicit AllianceShopTitleView(std::optional<int> cateid = std::nullopt);

    /// Loyalty and the fund bring their icon and name; any other id is only kept.
    void setMoneyType(int cateid);
    std::optional<int> cateid() const { return cateid_; }
    void setMoneyIcon(std::string_view image);
    void setMoneyNum(std::optional<std::string> text);
    void setMoneyName(std::optional<std::string> text);

private:
    std::optional<int> cateid_;
};

}  // namespace lantern
