/*
 * Fills the page of one rank from a table of limits that all instances share. viewDidLoad shows
 * the rank's picture and name, then adds a row for each operation in the entries whose position
 * matches.
 */
#include "app/controllers/alliance/AllianceRightInfoController.h"

#include <fmt/core.h>

#include "app/config/alliance/AllianceRules.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"

namespace lantern {

namespace {

/// One operation and whether the rank may perform it.
class RightRow : public LayoutView {
public:
    RightRow(AllianceLogic::Operation operation, bool allowed) : LayoutView("lian_meng_tequan_huadong.json") {
        label("lab_name")
            .setText(i18n(fmt::format("alliance_right_{}", AllianceLogic::operationName(operation))));
        // The picture is replaced only for a refusal; otherwise the layout's own stays.
        if (!allowed) image("img_yes").setImage("no.png");
    }
};

/// Computed once for the run: the rights follow from rules that do not change.
const std::vector<AllianceLogic::PositionLimit>& limits() {
    // Initialised on the first call; later calls return a reference to the same vector.
    static const std::vector<AllianceLogic::PositionLimit> computed = AllianceLogic::GetLimitByPosition();
    return computed;
}

}  // namespace

void AllianceRightInfoController::viewDidLoad() {
    setTitle(i18n("alliance_right_3"));
    // Without a rank only the title is set, and the dereferences below are not reached.
    if (!position_) return;
    image("img_obj").setImage(objectIcon(*position_));
    label("lab_obj_name").setText(objectName(*position_));
    UIListView& rows = list("list_rights");
    for (const AllianceLogic::PositionLimit& entry : limits()) {
        if (entry.position != *position_) continue;
        for (const auto& [operation, allowed] : entry.limit)
            rows.addRow<RightRow>(operation, allowed);
    }
}

}  // namespace lantern
