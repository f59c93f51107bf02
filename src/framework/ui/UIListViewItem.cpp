/*
 * Keeps one content node and an optional background in a box that the list sizes and places.
 * Changes of size, margin or background are stored here and passed on to `list_` when there is
 * one. `arrange` then fits both children into the box it is given.
 */
#include "framework/ui/UIListViewItem.h"

#include "engine/NineSlice.h"
#include "framework/ui/UIListView.h"

namespace lantern {

UIListViewItem::UIListViewItem(NodePtr content) {
    addContent(std::move(content));
}

UIListViewItem* UIListViewItem::of(const Node& content) {
    return dynamic_cast<UIListViewItem*>(content.parent());
}

void UIListViewItem::addContent(NodePtr content) {
    if (!content) return;
    if (Node* previous = getContent()) previous->removeSelf();
    // Copied before the move below empties `content`. The item only watches the node; its place
    // among the children keeps it alive.
    content_ = content;
    addChild(std::move(content), CONTENT_Z_ORDER);
    fitContent();
}

void UIListViewItem::setItemSize(Size size) {
    if (size == itemSize_) return;
    itemSize_ = size;
    if (list_) list_->itemResized();
}

Size UIListViewItem::getItemSize() const {
    return {itemSize_.width + margin_.left + margin_.right, itemSize_.height + margin_.top + margin_.bottom};
}

void UIListViewItem::fitContent() {
    if (const Node* content = getContent()) setItemSize(content->boundingBox().size());
}

void UIListViewItem::setMargin(const Margin& margin) {
    margin_ = margin;
    if (list_) list_->layOut();
}

void UIListViewItem::setBg(std::string_view image) {
    if (background_) background_->removeSelf();
    background_ = &addChild(make<NineSlice>(image), BG_Z_ORDER);
    background_->setTag(BG_TAG);
    if (list_) list_->layOut();
}

void UIListViewItem::arrange(Size box, Vec2 alignment) {
    setSize(box);
    if (background_) {
        background_->setSize(box);
        background_->setPosition(box.center());
    }
    Node* content = getContent();
    if (!content) return;

    const Rect now = content->boundingBox();
    const Size spare(box.width - now.width, box.height - now.height);
    Vec2 corner = spare.at(alignment);
    if (margin_ != Margin()) {
        // A right margin outweighs a left one. Content 50 wide in a box of 200 with a right margin
        // of 10 gets x = 150 - 10 = 140.
        corner.x = margin_.right != 0 ? spare.width - margin_.right : margin_.left;
        corner.y = margin_.top != 0 ? spare.height - margin_.top : margin_.bottom;
    }
    // Shifting by the difference of the corners works for any anchor point.
    content->setPosition(content->position() + corner - now.origin());
}

}  // namespace lantern
