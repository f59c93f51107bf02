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
    button.setPosition({buttonSize.width * buttonScale / 2, host.getViewSize().height});
    onClick(button, [&host, pos, remark = std::move(remark)] {
        openWindow<CollectRemarkWindow>(pos, remark);
        host.closeWindow();
    });
}

}  // namespace lantern
