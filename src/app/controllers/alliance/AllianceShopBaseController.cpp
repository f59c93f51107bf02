/*
 * Gives the shop screens a common frame: a title strip with a help button, and helpers that append
 * text rows and group titles to one list. Rows appear in the order of the calls, so the derived
 * class decides the layout.
 */
#include "app/controllers/alliance/AllianceShopBaseController.h"

#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/alliance/AllianceShopTitleView.h"
#include "app/views/general/DescriptionWidget.h"
#include "app/views/mail/TitleLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {

AllianceShopBaseController::AllianceShopBaseController() : SimpleControllerBase("alliance_shop.json") {}

void AllianceShopBaseController::viewDidLoad() {
    setTitle(i18n("alliance_shop"));
    // Null until this line, and titleView() dereferences it unchecked. A derived class must
    // therefore run this viewDidLoad before it touches the strip.
    title_ = &addCentered(widget("panel_title"), make<AllianceShopTitleView>());
    onClick(title_->button("btn_help"), [this] { btnHelpCheck(); });
}

UIListView& AllianceShopBaseController::listview() {
    return list("list_goods");
}

void AllianceShopBaseController::addDescriptionWidget(std::string text) {
    listview().addRow<DescriptionWidget>(DescriptionWidget::Options{.width = 600, .text = std::move(text)});
}

void AllianceShopBaseController::addSubTitleWidget(std::string text) {
    listview()
        .addRow<TitleLayer>(TitleLayer::Texts{.title = std::move(text)})
        .setTitleLabColor(macros::COLOR_BLUE);
}

void AllianceShopBaseController::btnHelpCheck() {
    // Read at the tap, because the derived shop sets its currency after the handler is attached.
    // With no currency, or one that has no text here, neither comparison holds and no window
    // opens.
    const std::optional<int> currency = title_->cateid();
    if (currency == objectCateID::LOYAL_POINT)
        addWidgetToCurWindow(
            make<WindowWithALabel>(i18n("alliance_help_loyal_title"), i18n("alliance_help_loyal_desc")),
            DrawOrder::window);
    else if (currency == objectCateID::ALLIANCE_FUND)
        addWidgetToCurWindow(
            make<WindowWithALabel>(i18n("alliance_help_found_title"), i18n("alliance_help_found_desc")),
            DrawOrder::window);
}

}  // namespace lantern
