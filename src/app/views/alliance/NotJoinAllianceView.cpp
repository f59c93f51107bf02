/*
 * Fills a window with the list of alliance benefits, fitted inside a panel of the layout. When the
 * window closes, it sends a view event about edit boxes after the base class has done its own
 * closing.
 */
#include "app/views/alliance/NotJoinAllianceView.h"

#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/util/rules/i18n.h"
#include "app/views/general/StarTextWidget.h"

namespace lantern {

namespace {

constexpr double benefitsInset = 5;

}  // namespace

NotJoinAllianceView::NotJoinAllianceView()
    : WindowBase({.title = i18n("join_alliance"), .layout = "jiao_qian_jie_mian2.json"}) {
    Node& room = widget("panel_benefits");
    const Size size = room.size();
    // The inset is taken off on both sides, so a panel 400 wide gives the text 390, and the
    // position below moves it in by 5 to centre it.
    auto benefits = make<StarTextWidget>(
        StarTextWidget::Options{.viewSize = {size.width - 2 * benefitsInset, size.height - 2 * benefitsInset},
                                .textList = AllianceLogic::GetJoinAllianceBenfit(),
                                .labProperty = {.fontSize = 20}});
    benefits->setPosition({benefitsInset, benefitsInset});
    room.addChild(std::move(benefits));
    onClick(button("btn_close"), [this] { close(); });
}

void NotJoinAllianceView::closeWindow() {
    WindowBase::closeWindow();
    gViewEvent().dispatch(ViewEventEnum::event_editbox_enable_change{});
}

}  // namespace lantern
