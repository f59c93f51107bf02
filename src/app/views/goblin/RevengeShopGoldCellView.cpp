#include "app/views/goblin/RevengeShopGoldCellView.h"

#include "app/views/general/ItemIcon.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr double iconSide = 132;
constexpr double lineIconSide = 50;

}  // namespace

/// The thing on its quality's ground and in its frame, in place of the line's own pictures.
void RevengeShopGoldCellView::showContentIcon(LayoutView& line, int objectID) {
    Sprite& place = line.image("img_icon");
    place.setVisible(false);
    line.image("img_kk").setVisible(false);
    line.image("img_sbg").setVisible(false);
    auto& icon = place.parent()->add<ItemIcon>(objectID, true, true, Size{iconSide, iconSide});
    icon.setScale(lineIconSide / iconSide);
    icon.setPosition(place.position());
}

}  // namespace lantern
