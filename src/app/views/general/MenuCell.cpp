/*
 * Fills a menu row from an item and routes its touches. The background and the arrow button have
 * separate handlers that look up the listeners when touched, so listeners set after construction
 * count too. Widening comes first and shifts the layout's parts by a fixed amount instead of
 * scaling them.
 */
#include "app/views/general/MenuCell.h"

#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"
#include "app/util/view/input.h"
#include "app/views/general/BadgeLayer.h"

namespace lantern {

namespace {

constexpr Vec2 badgeInset{20, 20};

/// Takes a copy, since a listener may replace itself.
void tell(std::function<void()> listener) {
    if (listener) listener();
}

}  // namespace

MenuCell::MenuCell(const MenuItem& item, std::optional<double> width)
    : LayoutView("buff_jianli_huadong.json"), rowListener_(item.callback) {
    if (width) setWidth(*width);
    setTitle(item.title);
    setIcon(item.icon);

    Sprite& background = image("img_bk");
    // A touch on the row also goes on to what is beneath.
    background.setSwallowsTouches(false);
    addWidgetTouchEventListener(background, [this] { tell(rowListener_); });
    onClick(button("btn_to"), [this] { tell(arrowListener_ ? arrowListener_ : rowListener_); });
}

void MenuCell::setTitle(std::string title) {
    label("lab_obj_name").setText(std::move(title));
}

void MenuCell::setIcon(std::string_view icon) {
    if (!icon.empty()) image("img_obj").setImage(icon);
}

void MenuCell::setBadgeCount(int count) {
    BadgeLayer::showOn(*this, count, badgeInset);
}

void MenuCell::setWidth(double width) {
    // Taken once before the loop, because the loop resizes this node as well. From 600 to 640 it
    // is 40, and each stretched part widens by 40.
    const double growth = width - size().width;
    for (Node* stretched :
         {static_cast<Node*>(this), &widget("panel_cell"), &widget("img_bk"), &widget("lab_obj_name")}) {
        const Rect box = stretched->boundingBox();
        // Anchoring at the corner where the box already starts keeps the left edge in place while
        // the part grows to the right.
        stretched->align(anchor::bottomLeft, box.origin()).setSize({box.width + growth, box.height});
    }
    // The row's far end moves with its edge: the arrow, or the icon where the row reads from the right.
    const bool fromRight = readsRightToLeft(gModuleMgr().services().language);
    Node& farEnd = fromRight ? static_cast<Node&>(image("img_obj")) : button("btn_to");
    farEnd.setX(farEnd.position().x + growth);
}

}  // namespace lantern
