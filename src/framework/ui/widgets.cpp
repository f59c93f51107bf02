/*
 * Builds nodes and widgets, the richer ones from parameter structs, and hands them back as shared
 * pointers for the caller to attach. newButton gets its title from newLabel, and loadLayer falls
 * back on newNode when a layout gives nothing.
 */
#include "framework/ui/widgets.h"

#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "framework/layoutloader/LayoutLoader.h"
#include "framework/ui/CustomerListView.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UIImage.h"
#include "framework/ui/UIPushButton.h"

namespace lantern::widgets {

NodePtr newNode() {
    return make();
}

NodePtr newLayer() {
    NodePtr layer = make();
    layer->setSwallowsTouches(false);
    return layer;
}

std::shared_ptr<Label> newLabel(const LabelParams& params) {
    auto label = make<Label>(params.text, params.fontSize);
    label->setFont(params.font);
    label->setColor(params.color);
    label->setAlignment(params.align);
    label->setBox(params.box);
    return label;
}

std::shared_ptr<UIPushButton> newButton(const ButtonParams& params) {
    auto button = make<UIPushButton>(
        UIPushButton::Images{params.normal, params.pressed, params.disabled},
        UIButton::Options{params.scale9, params.flipX, params.flipY, params.touchInSprite});
    // An absent text makes no label at all, while an empty string still makes one. Colour,
    // alignment and box stay at the defaults of LabelParams.
    if (params.text) {
        button->setButtonLabel(
            newLabel({.text = *params.text, .font = params.font, .fontSize = params.fontSize}));
    }
    return button;
}

std::shared_ptr<Sprite> newImageView(const ImageParams& params) {
    std::shared_ptr<Sprite> image;
    if (params.scale9) {
        image = make<NineSlice>(params.image);
    } else {
        image = make<UIImage>(params.image);
    }
    // Without a size the image keeps the one it was made with.
    if (params.size) image->setSize(*params.size);
    return image;
}

std::shared_ptr<UIScrollView> newScrollView(const ScrollParams& params) {
    auto view = make<UIScrollView>(params.viewRect, params.direction);
    // innerSize is read only here; the two list makers below ignore it.
    if (params.innerSize) view->setInnerContainerSize(*params.innerSize);
    return view;
}

std::shared_ptr<UIListView> newListView(const ScrollParams& params) {
    return make<UIListView>(params.viewRect, params.direction);
}

std::shared_ptr<CustomerListView> newCustomerListView(const ScrollParams& params) {
    return make<CustomerListView>(params.viewRect, params.direction);
}

NodePtr loadLayer(std::string_view filename) {
    NodePtr root = layoutloader().load(filename);
    // An empty node stands in for a null root, so callers can use the result without a check.
    return root ? root : newNode();
}

std::shared_ptr<LayoutView> loadLayerEx(std::string_view filename) {
    return make<LayoutView>(filename);
}

}  // namespace lantern::widgets
