/*
 * Supplies the layout file for screens built on this base.
 */
#include "app/controllers/general/CommonController.h"

namespace lantern {

CommonController::CommonController() : UIViewController("common_bk_2.json") {}

}  // namespace lantern
