#pragma once

#include <optional>
#include <string_view>

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A good in a shop's grid: its picture, its count in stock, its price with the currency's icon, the members
/// who marked it and its name. Each shop's cell says what a tap does.
class AllianceTestCell : public LayoutView {
public:
    AllianceTestCell();

    void setMoneyIcon(std::string_view image);
    void setObjectIcon(std::string_view image);
    /// Nothing is shown unless it is above 0; so too the count and its badge.
    void setMoneyNum(Amount price);
    void setObjectNum(Amount count);
    void setStarNum(Amount marks);
    void setDescText(std::string_view text);

    virtual void refreshView() {}

protected:
    virtual void btnDetailCheck() {}
};

}  // namespace lantern
