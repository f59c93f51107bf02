/*
 * Lists the kinds of buff in recycled rows and opens the matching item screen for the tapped one.
 * Each row reads the running buff from BuffMgr when it is given its data, so a refresh of the list
 * is enough to bring its value and time bar up to date. Whether the buff shop sells the kind
 * decides which of two screens follows.
 */
#include "app/controllers/item/BuffShopController.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "app/constant/buffKinds.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/item/BuffItemController.h"
#include "app/controllers/item/BuffResourcesController.h"
#include "app/models/buff/BuffMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/LoadingBar/TimeLoadingBarBase.h"
#include "app/views/item/buffPrompts.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

namespace {

/// "25%"; empty for a buff that is only on or off, or that multiplies.
std::string percentText(const Buff& buff, int propertyID) {
    constexpr double roundingSlack = 1e-9;  // 0.29 * 100 lies just under 29.
    // A buff can carry several additions, so the one for this property is looked up, and a missing
    // one counts as 0. A value of 0.25 gives 25, while 0, 1 and anything above 1 give no text.
    const auto addition =
        std::ranges::find(buff.addProperty, propertyID, &tutorial::AddPropertyPB::addpropertyid);
    const double value = addition == buff.addProperty.end() ? 0 : addition->value();
    return value > 0 && value < 1 ? fmt::format("{}%", std::floor(value * 100 + roundingSlack)) : "";
}

/// One kind of buff. While none of it runs, the texts take the middle of the row.
class BuffShopCell : public LayoutView {
public:
    BuffShopCell() : LayoutView("buff_type_cell.json"), textsAboveBar_(widget("panel_texts").position().y) {
        onClick(button("btn_to"), [this] { btnToCheck(); });
    }

    void setData(const BuffKind& kind) {
        kind_ = kind;
        setName(fmt::format("row_{}", kind.propertyID));
        image("img_icon").setImage(kind.icon);
        label("lab_name").setText(buffName(kind.propertyID));
        label("lab_desc").setText(buffDescription(kind.propertyID));

        const Buff* buff = sharedMgr<BuffMgr>().GetBuff(kind.propertyID);
        label("lab_buff").setText(buff ? percentText(*buff, kind.propertyID) : "");
        refreshTime(buff);
    }

private:
    // Rows are reused, so the old bar is removed first and the position is set in both cases. It
    // is worked out from the place remembered at construction, not from the current one, or the
    // shifts would add up: with a panel 20 high, a row without a buff always sits 10 from that
    // place.
    void refreshTime(const Buff* buff) {
        Node& panel = widget("panel_loadingbar");
        panel.removeAllChildren();
        if (buff)
            panel.add<TimeLoadingBarBase>(
                TimeLoadingBarBase::Options{.timeInfo = buff->timeInfo, .size = panel.size()});
        widget("panel_texts").setY(textsAboveBar_ - (buff ? 0 : panel.size().height / 2));
    }

    void btnToCheck() const {
        if (kind_.isSoldInBuffShop())
            pushScreen<BuffItemController>(kind_);
        else
            pushScreen<BuffResourcesController>(kind_);
    }

    BuffKind kind_;
    double textsAboveBar_;
};

}  // namespace

void BuffShopController::viewDidLoad() {
    setTitle(i18n("buff_shop_title"));
    UIListViewEx& kinds = recycler("list_buffs");
    RecycledRows<BuffShopCell, BuffKind> rows;
    rows.bind(kinds);
    rows.show({buffKinds.begin(), buffKinds.end()});

    // The list is captured and not the local rows object, which ends with this method.
    listen(sharedMgr<BuffMgr>(), [&kinds](const BuffEvent&) { kinds.refreshData(); });
}

}  // namespace lantern
