#include "app/views/world/CollectSureWindow.h"

#include "app/util/view/input.h"
#include "app/views/WindowView/WindowBase.h"
#include "app/views/world/CollectRemarkWindow.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

constexpr double buttonScale = 0.6;
constexpr Size buttonSize{64, 64};

}  // namespace

void addFavouriteButton(WindowBase& host, WorldPoint pos, std::string remark) {
    auto& button = host.addToWindow(make<UIPushButton>(UIPushButton::Images{"button_collect.png"}));
    button.setName("btn_collect_site");
    button.setSize(buttonSize);
    button.setScale(buttonScale);
    // In the frame's band above the content, beside the title, where it lies over none of the words.
    const Node& view = host.view();
    const double band = view.parent()->size().height - view.position().y - view.size().height;
    button.setPosition({buttonSize.width * buttonScale / 2, view.size().height + band / 2});
    onClick(button, [&host, pos, remark = std::move(remark)] {
        openWindow<CollectRemarkWindow>(pos, remark);
        host.closeWindow();
    });
}

}  // namespace lantern
