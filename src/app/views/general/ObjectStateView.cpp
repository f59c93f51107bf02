/*
 * Shows a condition whose icon, text and mark can each be set alone or, for an object, all at
 * once. Both ways of giving an icon end in the same method, which replaces the holder's content.
 */
#include "app/views/general/ObjectStateView.h"

#include <utility>

#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/view/fitting.h"
#include "app/views/general/ObjectIconView.h"
#include "framework/ui/UIImage.h"

namespace lantern {

namespace {

constexpr double objectIconScale = 0.4;

}  // namespace

ObjectStateView::ObjectStateView(int objectID, std::optional<bool> state) : ObjectStateView() {
    refreshView(objectID, state);
}

void ObjectStateView::refreshView(int objectID, std::optional<bool> state) {
    const auto icon = make<ObjectIconView>(objectID);
    // Shrinks the icon as a whole: 106 points become about 42.
    icon->setScale(objectIconScale);
    loadIconTexture(icon);
    // Without a state this also hides a mark that was shown before.
    setState(state);
    setDescText(objectName(objectID));
}

void ObjectStateView::setState(std::optional<bool> state) {
    Sprite& mark = image("img_state");
    mark.setVisible(state.has_value());
    if (state) mark.setImage(*state ? "yes.png" : "no.png");
}

void ObjectStateView::loadIconTexture(std::string_view picture) {
    const auto icon = make<UIImage>(picture);
    // A plain picture is stretched to the holder's size, unlike a node, which keeps its own.
    icon->setSize(widget("panel_icon").size());
    loadIconTexture(icon);
}

void ObjectStateView::loadIconTexture(NodePtr icon) {
    Node& holder = widget("panel_icon");
    // Without this, each new icon would lie on top of the former ones.
    holder.removeAllChildren();
    addCentered(holder, std::move(icon));
}

void ObjectStateView::setDescText(std::string text) {
    label("lab_name").setText(std::move(text));
}

void ObjectStateView::setDescText(Amount number) {
    setDescText(convertkDecimalStyle(number));
}

}  // namespace lantern
