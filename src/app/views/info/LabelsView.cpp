/*
 * Places each label at its share of the row's width, grows the row to the tallest one, then puts
 * the bands behind.
 */
#include "app/views/info/LabelsView.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/NineSlice.h"

namespace lantern {

LabelsView::LabelsView(const Options& options) {
    // Without entries no size is set and no band is added.
    if (options.list.empty()) return;

    Size whole = options.size;
    for (const Entry& entry : options.list) {
        Label& label = add<Label>(entry.text, entry.style);
        label.setColor(entry.color);
        label.setX(whole.width * entry.scale);
        whole.height = std::max(whole.height, label.size().height);
    }
    // The final height is known only once all labels are measured, so centring needs its own pass.
    for (const NodePtr& label : children())
        label->setY(whole.height / 2);
    setSize(whole);

    // addBand stretches to size(), so it must follow setSize.
    if (options.bkVisible) addBand(options.customBkImg);
    if (options.selected) addBand(options.customSelectImg);
}

void LabelsView::addBand(const std::string& picture) {
    addChild(make<NineSlice>(picture), -1).align(anchor::bottomLeft, {}).setSize(size());
}

}  // namespace lantern
