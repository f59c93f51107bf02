/*
 * Asks for a remark and sends it with the position to the favourites. The remark is kept in
 * remark_ as the text changes, so the confirm button sends that member without reading the field.
 */
#include "app/views/world/CollectRemarkWindow.h"

#include "app/models/ModuleMgr.h"
#include "app/models/world/CollectSiteMgr.h"
#include "app/util/rules/i18n.h"
#include "framework/ui/UIInput.h"

namespace lantern {

CollectRemarkWindow::CollectRemarkWindow(WorldPoint pos, std::string remark)
    : WindowBase({.title = i18n("collect_title"), .layout = "collect_remark.json"}),
      pos_(pos),
      remark_(std::move(remark)) {
    setName("CollectRemarkWindow");
    label("lab_position")
        .setText(i18n("market_jumpto_coordinate", {{"K", pos.kingdom}, {"X", pos.x}, {"Y", pos.y}}));
    UIInput& field = this->field("field_remark");
    field.onChanged([this](const std::string& text) { take(text); });
    field.onReturn([this](const std::string& text) { take(text); });
    onClick(button("btn_cancel"), [this] { closeWindow(); });
    onClick(button("btn_ok"), [this] {
        sharedMgr<CollectSiteMgr>().sendCollectSite(pos_, remark_);
        closeWindow();
    });
}

// Serves both field events. If "iron" was taken and the field is then emptied in one go, "iron" is
// still what gets saved; two blanks, however, are taken as a remark.
void CollectRemarkWindow::take(const std::string& text) {
    if (text != "" && text != " ") remark_ = text;
}

}  // namespace lantern
