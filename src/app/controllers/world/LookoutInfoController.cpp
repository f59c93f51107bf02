/*
 * Fills a plain text screen with the watchtower's name and description, both looked up by its
 * building kind.
 */
#include "app/controllers/world/LookoutInfoController.h"

#include "app/constant/Build_Cate.h"
#include "app/util/rules/descriptions.h"

namespace lantern {

void LookoutInfoController::viewDidLoad() {
    setName("LookoutInfoController");
    setTitle(objectName(Build_Cate::Build_Watchtower));
    label("lab_details").setText(objectDescription(Build_Cate::Build_Watchtower));
}

}  // namespace lantern
