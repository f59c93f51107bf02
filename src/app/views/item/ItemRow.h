#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/config/Amounts.h"
#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// What every list of items shows of one: picture, name, description, owned count and buttons; 612 wide.
///
/// A list's own row derives from it and says what the buttons do. Its `setData` starts with `showObject` or
/// `showTexts`, which clear all else, and then adds what it offers:
///
///     showObject(shopID);
///     showOwned(count);
///     count > 0 ? offerUse() : offerBuyAndUse(price);
class ItemRow : public LayoutView {
protected:
    ItemRow();

    /// The green button.
    virtual void btnUseCheck() {}
    /// The gold button.
    virtual void btnBuyCheck() {}

    /// For an item, or for a shop's good.
    void showObject(int objectID);
    void showTexts(std::string name, std::string description, std::string_view icon,
                   std::string_view frame = "frame_gray.png");
    void setHeading(std::string name);
    void showOwned(Amount count);
    /// Lists what is certain to come out, when there is more than one thing inside. The row grows by it.
    void showContents(const Yields& contents);

    /// Beside a purchase, it stands to the left.
    UIPushButton& offerUse(bool enabled = true);
    /// The same button, in the purple of what costs nothing.
    UIPushButton& offerFree();
    UIPushButton& offerBuy(Amount price);
    UIPushButton& offerBuyAndUse(Amount price);

private:
    void withdrawOffers();
    void arrangeButtons();
    void setContentsHeight(double height);

    Size plainSize_;
    Vec2 usePlace_;
};

}  // namespace lantern
