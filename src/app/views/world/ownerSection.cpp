/*
 * Fills the owner labels in one pass. The place is written first because it needs no record; the
 * five owner lines are then shown or hidden together, and their texts are set only when there is a
 * record.
 */
#include "app/views/world/ownerSection.h"

#include "app/util/rules/i18n.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

void showOwner(LayoutView& view, const tutorial::NotityPlayerPB* owner, WorldPoint place) {
    view.label("lab_position")
        .setText(i18n("worldmap_position", {{"K", place.kingdom}, {"X", place.x}, {"Y", place.y}}));
    // Set both ways, so a view that showed an owner before hides those lines when it is filled
    // again with null.
    for (const char* line : {"lab_owner", "lab_power", "lab_record", "lab_alliance", "lab_kingdom"})
        view.label(line).setVisible(owner != nullptr);
    if (!owner) return;
    view.label("lab_owner").setText(i18n("worldmap_owner", {{"owner", owner->playername()}}));
    view.label("lab_power").setText(i18n("worldmap_power", {{"power", owner->power()}}));
    view.label("lab_record").setText(i18n("worldmap_record", {{"num", owner->kills()}}));
    // An alliance id of 0 means no alliance, and the record's alliance name is then not read.
    const std::string alliance = owner->aid() != 0 ? owner->alliancename() : i18n("worldmap_no_alliance");
    view.label("lab_alliance").setText(i18n("worldmap_alliance", {{"alliance", alliance}}));
    view.label("lab_kingdom").setText(i18n("worldmap_kingdom", {{"kingdom", owner->kingdom()}}));
}

}  // namespace lantern
